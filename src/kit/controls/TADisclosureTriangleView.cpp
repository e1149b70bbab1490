/*
 * Draws the checked state as a down arrow and the unchecked state as a right arrow; a click
 * switches between them.
 */
#include "kit/controls/TADisclosureTriangleView.h"

namespace fenlock {

TADisclosureTriangleView::TADisclosureTriangleView(QWidget* parent) : FLControl(parent, WhileDisabled::TakesClicks)
{
    setCheckable(true);
}

void TADisclosureTriangleView::drawRect(QPainter& painter)
{
    drawAsArrow(painter, isChecked() ? Qt::DownArrow : Qt::RightArrow);
}

} // namespace fenlock
