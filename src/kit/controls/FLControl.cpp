#include "kit/controls/FLControl.h"

#include "kit/controls/Focus.h"
#include "kit/look/Shapes.h"

#include <QMouseEvent>
#include <QPainter>

namespace fenlock {

FLControl::FLControl(QWidget* parent, WhileDisabled whileDisabled)
    : QAbstractButton(parent), whileDisabled_(whileDisabled)
{
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void FLControl::setStringValue(const QString& string)
{
    setText(string);
    setShortcut({});
}

void FLControl::drawFocus(QPainter& painter) const
{
    if (showsFocus(*this))
        drawFocusRing(painter, rect(), Colors(palette()));
}

void FLControl::drawAsArrow(QPainter& painter, Qt::ArrowType direction) const
{
    const Colors colors(palette());
    const bool reacts = isDown() || isHovered();
    if (reacts)
        drawBox(painter, rect(), metrics::controlRadius, withAlpha(colors.text, isDown() ? 0.14F : 0.07F));
    drawChevron(painter, QRectF(rect()).center(), direction, reacts ? colors.text : colors.secondaryText);
    drawFocus(painter);
}

bool FLControl::event(QEvent* event)
{
    // A control lights up under the pointer. Qt repaints it for the hover events, but sends none while a menu is
    // open: the pointer that leaves for a menu would leave the control lit.
    if (event->type() == QEvent::Enter || event->type() == QEvent::Leave)
        update();
    if (isEnabled() || whileDisabled_ == WhileDisabled::IgnoresClicks)
        return QAbstractButton::event(event);

    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        mousePressEvent(static_cast<QMouseEvent*>(event));
        return true;
    case QEvent::MouseMove:
        mouseMoveEvent(static_cast<QMouseEvent*>(event));
        return true;
    case QEvent::MouseButtonRelease:
        mouseReleaseEvent(static_cast<QMouseEvent*>(event));
        return true;
    default:
        return QAbstractButton::event(event);
    }
}

void FLControl::mouseReleaseEvent(QMouseEvent* event)
{
    // QAbstractButton clicks when it is down and the release lies inside; this leaves only the first condition.
    QMouseEvent inside(event->type(), rect().center(), event->globalPosition(), event->button(), event->buttons(),
                       event->modifiers());
    QAbstractButton::mouseReleaseEvent(&inside);
}

void FLControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    drawRect(painter);
}

} // namespace fenlock
