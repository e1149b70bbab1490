#pragma once

#include "monitoring/traffic/GaugeController.h"
#include "monitoring/traffic/SmallWindow.h"

namespace fenlock {

/// One of the two small monitor windows, which take the main window's place. Closing it quits.
class FLMiniaturizedController : public QObject {
    Q_OBJECT

public:
    /// Whether a zoom just now asks for the other kind of small window: Control or Shift is down.
    static bool specialZoomKeyIsDown();

    FLMiniaturizedController(PaneContext& context, SmallWindow::Kind kind);

    void showWindow();
    void setLocked(bool locked);

signals:
    /// The window has gone, and the other small window is to show.
    void otherWindowRequested();

private:
    void createWindow();
    void windowShouldZoom();

    PaneContext& context_;
    SmallWindow::Kind kind_;
    bool floating_;
    bool locked_ = false;
    std::optional<SmallWindow> IBwindow_; ///< Made when it is first shown.
    std::optional<GaugeController> gauges_;
};

} // namespace fenlock
