/*
 * Draws a small button that shows its state by shade: the box takes more of the text color under
 * the pointer and most while pressed, when the picture darkens or lightens to the text color too.
 */
#include "kit/tables/FLTableHeaderZoomView.h"

#include "kit/look/Pictures.h"
#include "kit/look/Shapes.h"
#include "platform/Text.h"

namespace fenlock {

FLTableHeaderZoomView::FLTableHeaderZoomView(QWidget* parent) : QAbstractButton(parent)
{
    setObjectName("zoomButton");
    setAccessibleName(fenlock::text("Zoom the list"));
    setToolTip(accessibleName());
    setFocusPolicy(Qt::TabFocus);
    // Makes Qt repaint when the pointer enters or leaves, which paintEvent relies on for
    // underMouse().
    setAttribute(Qt::WA_Hover);
    resize(sizeHint());
}

void FLTableHeaderZoomView::paintEvent(QPaintEvent*)
{
    constexpr int radius = 4;
    const Colors colors(palette());
    QPainter painter(this);
    drawBox(painter, rect(), radius, mix(colors.field, colors.text, isDown() ? 0.14f : underMouse() ? 0.07f : 0.0f));
    drawTintedPicture(painter, "Zoom List", centeredSquare(rect(), 14), isDown() ? colors.text : colors.secondaryText);
    if (hasFocus())
        drawFocusRing(painter, rect(), colors, radius);
}

} // namespace fenlock
