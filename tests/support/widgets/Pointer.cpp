/*
 * Builds mouse events by hand and delivers them straight to a widget. A drag is pressAt, then
 * dragTo as often as needed, then releaseAt; nothing is remembered between the calls, so the
 * caller must keep that order.
 */
#include "support/widgets/Pointer.h"

#include <QApplication>
#include <QMouseEvent>

namespace fenlock::test {
namespace {

// `button` is the one that changed, `held` those down afterwards: a release names the left button
// but holds none. The widget has handled the event on return.
void send(QWidget& widget, QEvent::Type type, QPointF point, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, point, widget.mapToGlobal(point), button, held, {});
    QApplication::sendEvent(&widget, &event);
}

} // namespace

void pressAt(QWidget& widget, QPointF point)
{
    // Qt moves the focus only for presses that come from the window system.
    if (widget.isEnabled() && (widget.focusPolicy() & Qt::ClickFocus))
        widget.setFocus(Qt::MouseFocusReason);
    send(widget, QEvent::MouseButtonPress, point, Qt::LeftButton, Qt::LeftButton);
}

void dragTo(QWidget& widget, QPointF point)
{
    send(widget, QEvent::MouseMove, point, Qt::NoButton, Qt::LeftButton);
}

void releaseAt(QWidget& widget, QPointF point)
{
    send(widget, QEvent::MouseButtonRelease, point, Qt::LeftButton, {});
}

void clickAt(QWidget& widget, QPointF point)
{
    pressAt(widget, point);
    releaseAt(widget, point);
}

void hoverAt(QWidget& widget, QPointF point)
{
    send(widget, QEvent::MouseMove, point, Qt::NoButton, {});
}

} // namespace fenlock::test
