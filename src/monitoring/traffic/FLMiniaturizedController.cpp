/*
 * Makes a small monitor window when it is first shown, and swaps it for another window on zoom.
 * createWindow connects the window's controls and hands its gauge widgets to gauges_;
 * windowShouldZoom hides the window and then either emits otherWindowRequested or has the
 * navigator show the main window. A lock set earlier is kept in locked_ and applied on creation.
 */
#include "monitoring/traffic/FLMiniaturizedController.h"

#include "kit/controls/KeyState.h"
#include "kit/menus/Command.h"

#include <QShortcut>

namespace fenlock {

bool FLMiniaturizedController::specialZoomKeyIsDown()
{
    return IsKeyPressed(Qt::ControlModifier) || IsKeyPressed(Qt::ShiftModifier);
}

FLMiniaturizedController::FLMiniaturizedController(PaneContext& context, SmallWindow::Kind kind)
    : context_(context), kind_(kind), floating_(context.defaults.value("Floating").toBool())
{
}

void FLMiniaturizedController::showWindow()
{
    if (!IBwindow_)
        createWindow();
    gauges_->setGaugesMenuIndex();
    IBwindow_->show();
    IBwindow_->raise();
    IBwindow_->activateWindow();
}

void FLMiniaturizedController::setLocked(bool locked)
{
    locked_ = locked;
    if (gauges_)
        gauges_->setLocked(locked);
}

void FLMiniaturizedController::createWindow()
{
    SmallWindow& window = IBwindow_.emplace(context_, kind_);
    // Set before the first show, because changing window flags hides a visible widget.
    window.setWindowFlag(Qt::WindowStaysOnTopHint, floating_);
    gauges_.emplace(context_, *window.IBgauges_, *window.IBresetButton_).setLocked(locked_);

    connect(&window, &SmallWindow::closed, this, [this] { context_.navigator.terminate(); });
    connect(window.IBzoom_, &QPushButton::clicked, this, &FLMiniaturizedController::windowShouldZoom);
    // Shift+F11 holds Shift down, so specialZoomKeyIsDown sends it to the other small window,
    // while F11 alone leads to the main one.
    for (const char* keys : {"F11", "Shift+F11"})
        new QShortcut(QKeySequence(keys), &window, this, &FLMiniaturizedController::windowShouldZoom);
    new QShortcut(QKeySequence("Ctrl+Q"), &window, &window, &QWidget::close);
    newCloseWindowCommand(window);
}

void FLMiniaturizedController::windowShouldZoom()
{
    IBwindow_->hide();
    if (specialZoomKeyIsDown())
        emit otherWindowRequested();
    else
        context_.navigator.showMainWindow();
}

} // namespace fenlock
