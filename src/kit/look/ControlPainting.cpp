/*
 * Paints the controls: buttons, check boxes, radio buttons, fields, combo boxes, spin boxes,
 * sliders and progress bars. The state in the Canvas picks the colours, with reacting() giving the
 * shared response to hovering and pressing. Compound controls ask the style where their parts are
 * through partRect(), then paint from back to front. A combo box borrows the look of a button or a
 * field, and a spin box that of a field.
 */
#include "kit/look/StylePainting.h"

#include <QAbstractItemView>

namespace fenlock::painting {
namespace {

constexpr int indicatorSide = 16;

// Pressing goes before hovering, as a pressed control is usually under the pointer too: 13%
// towards the text colour against 5%.
QColor reacting(const Canvas& canvas, const QColor& fill)
{
    return mix(fill, canvas.colors.text, canvas.is(QStyle::State_Sunken) ? 0.13f : canvas.isHovered() ? 0.05f : 0.0f);
}

QRect partRect(const Canvas& canvas, QStyle::ComplexControl control, QStyle::SubControl part)
{
    return canvas.style.subControlRect(control, qstyleoption_cast<const QStyleOptionComplex*>(&canvas.option), part,
                                       canvas.widget);
}

// Paints the square of a check box or the circle of a radio button, depending on `radius`, and
// returns it so that the caller can centre its mark there.
QRectF indicator(const Canvas& canvas, qreal radius, bool marked)
{
    const Colors& colors = canvas.colors;
    const QRectF box = centeredSquare(canvas.rect, indicatorSide);
    if (marked)
        drawBox(canvas.painter, box, radius, reacting(canvas, colors.accent));
    else
        drawBox(canvas.painter, box, radius, reacting(canvas, colors.field),
                mix(colors.border, colors.secondaryText, 0.4f));
    return box;
}

} // namespace

// A default button that is disabled does not count, and button() paints it like an ordinary one.
bool isAccented(const Canvas& canvas)
{
    return canvas.is(QStyle::State_Enabled) &&
           canvas.as<QStyleOptionButton>().features.testFlag(QStyleOptionButton::DefaultButton);
}

void button(const Canvas& canvas)
{
    const Colors& colors = canvas.colors;
    if (isAccented(canvas)) {
        drawBox(canvas.painter, canvas.rect, metrics::controlRadius, reacting(canvas, colors.accent));
        // An accent ring would not show on an accent fill, so the focus is a line in onAccent, 2
        // pixels inside. The radius shrinks by the same 2 to keep the corners parallel.
        if (canvas.showsFocus())
            drawBox(canvas.painter, canvas.rect.adjusted(2, 2, -2, -2), metrics::controlRadius - 2, Qt::transparent,
                    colors.onAccent);
        return;
    }
    const QColor fill =
        canvas.option.palette.color(canvas.is(QStyle::State_On) ? QPalette::Highlight : QPalette::Button);
    drawBox(canvas.painter, canvas.rect, metrics::controlRadius, reacting(canvas, fill), colors.border);
    if (canvas.showsFocus())
        drawFocusRing(canvas.painter, canvas.rect, colors);
}

void toolButton(const Canvas& canvas)
{
    if (!canvas.is(QStyle::State_AutoRaise))
        return button(canvas);
    // A button that is on keeps its Highlight even when pressed. Otherwise the tint is 7%, or 14%
    // when pressed; hovering is not asked about here.
    const QColor fill = canvas.is(QStyle::State_On)
                            ? canvas.option.palette.color(QPalette::Highlight)
                            : withAlpha(canvas.colors.text, canvas.is(QStyle::State_Sunken) ? 0.14f : 0.07f);
    drawBox(canvas.painter, canvas.rect, metrics::controlRadius, fill);
}

void checkBox(const Canvas& canvas)
{
    const bool mixed = canvas.is(QStyle::State_NoChange);
    // The mixed state is filled like the checked one, and goes first in choosing the mark: a dash
    // of 8 by 2 instead of a tick.
    const QPointF center = indicator(canvas, 4, mixed || canvas.is(QStyle::State_On)).center();
    if (mixed)
        drawBox(canvas.painter, {center - QPointF(4, 1), QSizeF(8, 2)}, 1, canvas.colors.onAccent);
    else if (canvas.is(QStyle::State_On))
        drawTick(canvas.painter, center, canvas.colors.onAccent);
}

void radioButton(const Canvas& canvas)
{
    // A radius of 8 turns the 16 pixel square into a circle.
    const QRectF box = indicator(canvas, indicatorSide / 2.0, canvas.is(QStyle::State_On));
    if (canvas.is(QStyle::State_On))
        drawBox(canvas.painter, centeredSquare(box, 6), 3, canvas.colors.onAccent);
}

void focusRect(const Canvas& canvas)
{
    // A list shows the focus on its frame.
    if (canvas.is(QStyle::State_KeyboardFocusChange) && !qobject_cast<const QAbstractItemView*>(canvas.widget))
        drawBox(canvas.painter, canvas.rect, 4, Qt::transparent, canvas.colors.accent, 1.5);
}

void field(const Canvas& canvas)
{
    drawBox(canvas.painter, canvas.rect, metrics::controlRadius, canvas.colors.field, canvas.colors.border);
    if (canvas.is(QStyle::State_HasFocus))
        drawFocusRing(canvas.painter, canvas.rect, canvas.colors);
}

void comboBox(const Canvas& canvas)
{
    const auto option = canvas.as<QStyleOptionComboBox>();
    // Without a frame only the arrow is painted, on whatever lies behind.
    if (option.frame)
        option.editable ? field(canvas) : button(canvas);
    const QRectF arrow = partRect(canvas, QStyle::CC_ComboBox, QStyle::SC_ComboBoxArrow);
    drawChevron(canvas.painter, arrow.center(), Qt::DownArrow, canvas.colors.secondaryText);
}

void spinBox(const Canvas& canvas)
{
    const auto option = canvas.as<QStyleOptionSpinBox>();
    if (option.frame)
        field(canvas);
    if (option.buttonSymbols == QAbstractSpinBox::NoButtons)
        return;
    // `shift` moves the two arrows towards each other, the upper one down and the lower one up by
    // 1.5. A step that is not possible stays pale even under the pointer.
    const auto step = [&](QStyle::SubControl part, Qt::ArrowType direction, bool possible, qreal shift) {
        const QPointF center = QRectF(partRect(canvas, QStyle::CC_SpinBox, part)).center() + QPointF(-1, shift);
        const QColor usual = option.activeSubControls == part ? canvas.colors.accent : canvas.colors.secondaryText;
        drawChevron(canvas.painter, center, direction, possible ? usual : canvas.colors.border, 3);
    };
    step(QStyle::SC_SpinBoxUp, Qt::UpArrow, option.stepEnabled.testFlag(QAbstractSpinBox::StepUpEnabled), 1.5);
    step(QStyle::SC_SpinBoxDown, Qt::DownArrow, option.stepEnabled.testFlag(QAbstractSpinBox::StepDownEnabled), -1.5);
}

void slider(const Canvas& canvas)
{
    const auto option = canvas.as<QStyleOptionSlider>();
    const Colors& colors = canvas.colors;
    const bool horizontal = option.orientation == Qt::Horizontal;
    // From here on, `position`, `start` and `end` run along the slider and `across` is its middle
    // line, so the rest serves both orientations.
    const QRectF knob = centeredSquare(partRect(canvas, QStyle::CC_Slider, QStyle::SC_SliderHandle), indicatorSide);
    const qreal across = horizontal ? knob.center().y() : knob.center().x();
    const qreal position = horizontal ? knob.center().x() : knob.center().y();
    const qreal start = horizontal ? canvas.rect.x() : canvas.rect.y();
    const qreal end = start + (horizontal ? canvas.rect.width() : canvas.rect.height());
    // With `across` at 10, a stretch from 0 to 100 with offset -2 and thickness 4 is 100 by 4 at
    // (0, 8) when horizontal, and 4 by 100 at (8, 0) when vertical.
    const auto stretch = [&](qreal from, qreal to, qreal offset, qreal thickness) {
        return horizontal ? QRectF(from, across + offset, to - from, thickness)
                          : QRectF(across + offset, from, thickness, to - from);
    };

    drawBox(canvas.painter, stretch(start, end, -2, 4), 2, colors.border);
    // The accent covers the side of the minimum, which is at the far end when upsideDown is set,
    // as in an ordinary vertical slider.
    drawBox(canvas.painter, option.upsideDown ? stretch(position, end, -2, 4) : stretch(start, position, -2, 4), 2,
            colors.accent);
    if (option.tickPosition != QSlider::NoTicks) {
        // At least 1, or the loop below would not end when the page step is 0.
        const int interval = std::max(1, option.tickInterval > 0 ? option.tickInterval : option.pageStep);
        // 64 bits, so that the last addition cannot overflow when the maximum is near the limit of
        // int.
        for (qint64 value = option.minimum; value <= option.maximum; value += interval) {
            // The knob's centre stays 8 pixels from both ends. On a length of 116 it travels 100,
            // so 50 in a range of 0 to 100 is at 58.
            const qreal at = start + indicatorSide / 2.0 +
                             QStyle::sliderPositionFromValue(option.minimum, option.maximum, int(value),
                                                             int(end - start) - indicatorSide, option.upsideDown);
            const qreal offset = option.tickPosition == QSlider::TicksAbove ? -12 : 9;
            canvas.painter.fillRect(stretch(at, at + 1, offset, 3), colors.disabledText);
        }
    }
    // The focus thins the coloured edge, which leaves more of the onAccent middle to see.
    drawBox(canvas.painter, knob, indicatorSide / 2.0, colors.onAccent, reacting(canvas, colors.accent),
            canvas.showsFocus() ? 2 : 5);
}

void progressBar(const Canvas& canvas)
{
    constexpr qreal thickness = 6;
    const auto option = canvas.as<QStyleOptionProgressBar>();
    // In a height of 20 from 0, QRect::center() gives 9, so the bar runs from 7 to 13, around the
    // true middle of 10.
    QRectF bar(canvas.rect.x(), canvas.rect.center().y() - 2, canvas.rect.width(), thickness);
    drawBox(canvas.painter, bar, thickness / 2, canvas.colors.separator);
    // Taken as qreal, since the difference of two ints may overflow. An empty range leaves the
    // bare track.
    const qreal range = qreal(option.maximum) - option.minimum;
    if (range <= 0 || option.progress <= option.minimum)
        return;
    // Never narrower than it is thick, which keeps the ends round: 1% of a bar 200 wide would be 2
    // and becomes 6.
    bar.setWidth(std::max(thickness, bar.width() * (qreal(option.progress) - option.minimum) / range));
    drawBox(canvas.painter, bar, thickness / 2, canvas.colors.accent);
}

} // namespace fenlock::painting
