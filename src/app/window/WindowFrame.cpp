/*
 * Keeps the window's place and size between runs, and one content size that the resizable tabs
 * share. The event filter marks moves and resizes, a timer or a direct call to recordSize takes
 * them over, and applySize turns the shared size back into window limits.
 */
#include "app/window/WindowFrame.h"

#include "kit/look/Geometry.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace fenlock {
namespace {

constexpr char windowFrameKey[] = "Main Window Frame 2";
constexpr char contentFrameKey[] = "Main Window Content Frame 2";

} // namespace

WindowFrame::WindowFrame(QWidget& window, const QWidget& content, UserDefaults& defaults)
    : window_(window), content_(content), defaults_(defaults), currentSize_(content.minimumSize())
{
    const auto frame = rectFromString(defaults.value(windowFrameKey).toString());
    const auto contentFrame = rectFromString(defaults.value(contentFrameKey).toString());
    // Both frames must be readable; otherwise the content's minimum size stands.
    if (frame && contentFrame) {
        // A size of 3000 x 1500 saved on a larger desktop becomes 1920 x 1080 where that is all
        // the screens offer.
        currentSize_ = contentFrame->size().boundedTo(window.screen()->virtualSize());
        if (QGuiApplication::screenAt(frame->topLeft())) // That screen may have been unplugged since.
            window.move(frame->topLeft());
    }

    settling_.setSingleShot(true);
    settling_.setInterval(std::chrono::milliseconds(500));
    // Each event restarts the timer, so the frame is recorded after half a second of rest, not
    // during a drag.
    settling_.callOnTimeout(this, &WindowFrame::recordSize);
    // Keeps the layout from setting size limits of its own over those of applySize.
    window.layout()->setSizeConstraint(QLayout::SetNoConstraint);
    window.installEventFilter(this);
}

void WindowFrame::setResizable(bool resizable)
{
    // Must come before resizable_ changes: a pending size belongs to the tab being left.
    recordSize();
    resizable_ = resizable;
    applySize();
}

void WindowFrame::orderOut()
{
    recordSize();
    window_.hide();
    if (settledPosition_)
        window_.windowHandle()->setFramePosition(*settledPosition_);
}

void WindowFrame::save()
{
    recordSize();
    defaults_.setValue(windowFrameKey, stringFromRect({window_.pos(), window_.size()}));
    // Before the first setResizable there is no shared size worth saving, and the stored one
    // stays.
    if (resizable_.has_value())
        defaults_.setValue(contentFrameKey, stringFromRect({content_.pos(), currentSize_}));
}

QSize WindowFrame::chromeSize() const
{
    // What surrounds the content: a layout minimum of 980 x 640 around a content of 800 x 560
    // leaves 180 x 80.
    return window_.layout()->totalMinimumSize() - content_.minimumSize();
}

void WindowFrame::recordSize()
{
    // Clears the mark as it reads it, so a second call without a new move or resize does nothing.
    if (!std::exchange(saveResizeInfo_, false))
        return;
    settledPosition_ = window_.pos();
    if (resizable_ == true)
        currentSize_ = window_.size() - chromeSize();
}

void WindowFrame::applySize()
{
    // With a large font the panes need more than the usual room.
    const QSize smallest = chromeSize() + content_.minimumSize().expandedTo(content_.minimumSizeHint());
    window_.setMinimumSize(smallest);
    // Equal limits fix the size of a tab that is not resizable. The resize below is then held to
    // them, while currentSize_ waits unchanged for the next resizable tab.
    window_.setMaximumSize(resizable_ == true ? QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX) : smallest);
    window_.resize(chromeSize() + currentSize_);
    // A tab that needs more room than the shared size grows the window, and the grown size is the one shared.
    if (resizable_ == true)
        currentSize_ = window_.size() - chromeSize();
}

void WindowFrame::undoMaximize()
{
    window_.setWindowState(window_.windowState() & ~Qt::WindowMaximized);
    applySize();
    // Comes after applySize, whose resize sets the mark again through the event filter.
    saveResizeInfo_ = false;
    emit zoomRequested();
}

bool WindowFrame::eventFilter(QObject*, QEvent* event)
{
    if ((event->type() == QEvent::Resize || event->type() == QEvent::Move) && window_.isVisible()) {
        saveResizeInfo_ = true;
        settling_.start();
    } else if (event->type() == QEvent::Show && !event->spontaneous()) {
        // Only a show by the program counts, not one that the window system reports.
        applySize();
    } else if (event->type() == QEvent::WindowStateChange && window_.isMaximized()) {
        // Queued, so the state is not changed again while its own change is still being handled.
        QMetaObject::invokeMethod(this, &WindowFrame::undoMaximize, Qt::QueuedConnection);
    }
    // The filter only watches; the window still gets each event.
    return false;
}

} // namespace fenlock
