/*
 * Paints a disc, as large as the control allows and centred in it, whose fill tells the control's
 * state, with the label on top in the window colour.
 */
#include "kit/controls/TAGrayRoundButton.h"

#include "kit/controls/Focus.h"
#include "kit/look/Shapes.h"

#include <QPainter>

#include <algorithm>

namespace fenlock {

TAGrayRoundButton::TAGrayRoundButton(QWidget* parent) : FLControl(parent, WhileDisabled::TakesClicks)
{
    setStringValue("?");
}

void TAGrayRoundButton::drawRect(QPainter& painter)
{
    const Colors colors(palette());
    const double diameter = std::min(width(), height());
    const QRectF disc((width() - diameter) / 2, (height() - diameter) / 2, diameter, diameter);

    // The first match wins, so a press hides the focus colour, and focus hides hovering. A
    // disabled button can still be down, hence the test for isEnabled.
    const QColor fill = isDown() && isEnabled() ? colors.text
                        : showsFocus(*this)     ? colors.accent
                        : isHovered()           ? mix(colors.secondaryText, colors.text, 0.3F)
                                                : colors.secondaryText;
    drawBox(painter, disc, diameter / 2, fill);

    QFont label = font();
    label.setBold(true);
    // A diameter of 20 gives 13 pixels. A pixel size must be above 0, even when the control has
    // shrunk to nothing.
    label.setPixelSize(std::max(1, qRound(diameter * 0.65)));
    painter.setFont(label);
    painter.setPen(colors.window);
    painter.drawText(disc, Qt::AlignCenter, stringValue());
}

} // namespace fenlock
