/*
 * Paints one arrow in a direction fixed at construction; its name serves as tooltip and accessible
 * name, since no text is drawn.
 */
#include "kit/controls/ArrowButton.h"

namespace fenlock {

ArrowButton::ArrowButton(Qt::ArrowType direction, const QString& name, QWidget* parent)
    : FLControl(parent), direction_(direction)
{
    setAccessibleName(name);
    setToolTip(name);
    setAutoRepeat(true);
}

void ArrowButton::drawRect(QPainter& painter)
{
    drawAsArrow(painter, direction_);
}

} // namespace fenlock
