/*
 * Draws a card over the whole widget, reading the palette afresh at each paint.
 */
#include "kit/controls/BackgroundViews.h"

#include "kit/look/Shapes.h"

#include <QPainter>

namespace fenlock {

void TAWhiteBackgroundView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawCard(painter, rect(), Colors(palette()));
}

} // namespace fenlock
