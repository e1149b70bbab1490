#pragma once

#include "platform/Result.h"
#include "screen-saver/FenlockSaverView.h"

#include <QWindow>

namespace fenlock {

/// Puts the saver's views where they are to run.
class SaverHost : public QObject {
public:
    /// On every screen, until the user touches a key or the mouse.
    void showFullScreen();
    void showInWindow();
    /// Inside a window of another program, such as XScreenSaver. A small one is taken for a preview.
    Result<> showInside(WId window);

    /// Runs the sheet that orders the services, over the window if there is one.
    void configure();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FenlockSaverView& addView(QSize size, bool isPreview);

    SaverSession session_;
    std::unique_ptr<QWindow> foreignWindow_;
    std::vector<std::unique_ptr<FenlockSaverView>> views_;
    std::optional<QPointF> restingPointer_;
};

} // namespace fenlock
