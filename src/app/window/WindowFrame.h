#pragma once

#include "platform/UserDefaults.h"

#include <QObject>
#include <QPoint>
#include <QSize>
#include <QTimer>

#include <optional>

class QWidget;

namespace fenlock {

/// The main window's place and size. The resizable tabs share a size, which outlasts the fixed tabs and the program.
/// The window is never maximized: that asks for a small monitor window instead.
class WindowFrame : public QObject {
    Q_OBJECT

public:
    /// `content` is the part of the window in which the tabs show. Puts the window where it last was.
    WindowFrame(QWidget& window, const QWidget& content, UserDefaults& defaults);

    /// Gives the window the resizable tabs' size, or holds it at its smallest. Its top left corner stays.
    void setResizable(bool resizable);
    /// Hides the window so that it comes back in the same place.
    void orderOut();
    void save();

signals:
    void zoomRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QSize chromeSize() const;
    void recordSize();
    void applySize();
    void undoMaximize();

    QWidget& window_;
    const QWidget& content_;
    UserDefaults& defaults_;
    std::optional<bool> resizable_; ///< None until a tab is shown.
    std::optional<QPoint> settledPosition_;
    QSize currentSize_;           ///< Of the content.
    bool saveResizeInfo_ = false; ///< A move or resize has yet to be recorded.
    /// A resize counts only once it has settled, because a maximize may announce its size before its state.
    QTimer settling_;
};

} // namespace fenlock
