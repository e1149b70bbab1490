/*
 * Draws and drives a checkable button that can form one segment of a joined row. drawRect paints
 * the background first, then the icon or, without one, the title, and last the focus box. The
 * check and release overrides keep a chosen radio button from being clicked off, and setBordered
 * decides whether the button answers to the mouse and the Tab key.
 */
#include "kit/controls/FLBlueButton.h"

#include "kit/controls/Focus.h"
#include "kit/look/Pictures.h"
#include "kit/look/Shapes.h"

#include <QKeyEvent>
#include <QPainter>

namespace fenlock {

FLBlueButton::FLBlueButton(const QString& title, Segment segment, Behavior behavior, QWidget* parent)
    : FLControl(parent), segment_(segment), behavior_(behavior)
{
    setStringValue(title);
    setCheckable(true);
    setIconSize({metrics::smallPicture, metrics::smallPicture});
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
}

void FLBlueButton::setBordered(bool bordered)
{
    bordered_ = bordered;
    // Without a border the button leaves the Tab order; hitButton reads the same flag to refuse
    // clicks.
    setFocusPolicy(bordered ? Qt::TabFocus : Qt::NoFocus);
}

QSize FLBlueButton::sizeHint() const
{
    const int content = icon().isNull() ? fontMetrics().horizontalAdvance(stringValue()) : iconSize().width();
    return {content + 24, std::max(metrics::controlHeight, fontMetrics().height() + metrics::spacing)};
}

void FLBlueButton::drawRect(QPainter& painter)
{
    drawBackground(painter);
    const Colors colors(palette());
    const QColor ink = isLit() ? colors.onAccent : colors.text;
    if (icon().isNull()) {
        painter.setPen(ink);
        painter.drawText(rect(), Qt::AlignCenter, stringValue());
    } else {
        const QRectF area = centeredSquare(rect(), iconSize().width());
        // Tinting needs a picture under the icon's name; an icon without one is painted in its own
        // colours even when lit.
        if (isLit() && !picture(icon().name()).isNull())
            drawTintedPicture(painter, icon().name(), area, ink);
        else
            icon().paint(&painter, area.toRect(), Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
    }
    if (showsFocus(*this))
        drawBox(painter, rect().adjusted(2, 2, -2, -2), metrics::controlRadius - 2, Qt::transparent,
                isLit() ? ink : colors.accent);
}

void FLBlueButton::drawBackground(QPainter& painter) const
{
    const Colors colors(palette());
    const QColor rest = isLit() ? colors.accent : palette().color(QPalette::Button);
    // Pressed wins over hovered, and hovering shades a bordered button only.
    const QColor fill = mix(rest, colors.text, isDown() ? 0.18F : isHovered() && bordered_ ? 0.06F : 0);

    // An inner end lies beyond the edge, and so is cut off square.
    const double beyond = 2 * metrics::controlRadius;
    // The Left segment moves its right edge out by two radii, which puts the rounded corners there
    // outside the widget. The Right one mirrors this, and any other moves out on both sides.
    const QRectF box =
        QRectF(rect()).adjusted(segment_ == Segment::Left ? 0 : -beyond, 0, segment_ == Segment::Right ? 0 : beyond, 0);
    const QColor border = isLit() ? fill : colors.border;
    painter.setOpacity(isEnabled() ? 1 : 0.7);
    drawBox(painter, box, metrics::controlRadius, fill, border);
    // The box's own left border was cut off with that end, so a one-pixel line divides the segment
    // from its neighbour.
    if (segment_ != Segment::Left)
        painter.fillRect(0, 1, 1, height() - 2, border);
    // The title, icon and focus box that drawRect adds next must not inherit the fading.
    painter.setOpacity(1);
}

bool FLBlueButton::hitButton(const QPoint& position) const
{
    return bordered_ && FLControl::hitButton(position);
}

void FLBlueButton::nextCheckState()
{
    if (behavior_ != Behavior::Momentary && !isChosenRadio())
        FLControl::nextCheckState();
}

void FLBlueButton::mouseReleaseEvent(QMouseEvent* event)
{
    // QAbstractButton clicks on release only while it is down, so raising it first keeps a chosen
    // radio button from sending another click.
    if (isChosenRadio())
        setDown(false);
    FLControl::mouseReleaseEvent(event);
}

void FLBlueButton::keyReleaseEvent(QKeyEvent* event)
{
    // Does the same for a release of the Space key.
    if (isChosenRadio())
        setDown(false);
    FLControl::keyReleaseEvent(event);
}

} // namespace fenlock
