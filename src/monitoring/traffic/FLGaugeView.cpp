/*
 * Draws a half-circle dial, a rate and a total for one direction of a gauge slot, and repaints as
 * little as it can. computeAndDisplay hands the spooler's sample time and counter to readings_,
 * compares the result with what noteDrawn stored at the last painting, and asks for the parts that
 * differ. parts() is the one layout behind both that region and paintEvent, so what is invalidated
 * matches what is drawn.
 */
#include "monitoring/traffic/FLGaugeView.h"

#include "kit/look/Fonts.h"
#include "kit/look/Metrics.h"
#include "model/system/ByteWeightText.h"
#include "platform/Clock.h"

#include <QPainter>

namespace fenlock {
namespace {

constexpr int smallestRadius = 32;
constexpr int usualRadius = 46;
constexpr double captionScale = 0.85;
// Converting a double beyond the range of quint64, about 1.8e19, is undefined, so rateText caps
// the rate below it.
constexpr double fastestRate = 1e18;

QString directionName(TrafficDirection direction)
{
    return text(direction == TrafficDirection::In ? "In" : "Out", "Monitoring");
}

} // namespace

FLGaugeView::FLGaugeView(const PaneContext& context, TrafficDirection direction)
    : spooler_(context.spooler), decimalSeparator_(decimalSeparator(context.defaults)), trafficDirection_(direction)
{
    setAccessibleName(directionName(direction));
    // A gauge lies on a card and paints all of it itself, so that a new reading repaints nothing behind it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    reset(preciseTime());
}

quint64 FLGaugeView::counter() const
{
    const Flow flow = spooler_.gaugesCount(trafficIndex_);
    return trafficDirection_ == TrafficDirection::In ? flow.in : flow.out;
}

void FLGaugeView::computeAndDisplay(bool display)
{
    if (!readings_.take(spooler_.sampleTime(), counter(), display))
        return;
    // The comparison is with the last painting and not the last reading, so changes add up until
    // they are painted. If nothing differs, the region is empty and nothing is repainted.
    update(changedRegion(readings_.currentHistory().radius != drawnSweep_, rateText() != drawnRate_,
                         totalText() != drawnTotal_));
}

QRegion FLGaugeView::changedRegion(bool dial, bool rate, bool total) const
{
    const Parts shown = parts();
    QRegion changed;
    // toAlignedRect rounds outwards: at a width of 101 and a radius of 50 the dial starts at 0.5,
    // and its edge pixels must be in the region too.
    if (dial)
        changed += shown.dial.toAlignedRect();
    if (rate)
        changed += shown.rate;
    if (total)
        changed += shown.total;
    return changed;
}

void FLGaugeView::reset(double time)
{
    readings_.reset(time, counter());
    update();
}

QString FLGaugeView::rateText() const
{
    return byteRateText(quint64(qMin(readings_.velocity(), fastestRate)), decimalSeparator_);
}

QString FLGaugeView::totalText() const
{
    return byteWeightText(readings_.currentHistory().total, decimalSeparator_);
}

QSize FLGaugeView::sizeHint() const
{
    return minimumSizeHint().expandedTo({2 * usualRadius, usualRadius + metrics::spacing + textHeight()});
}

QSize FLGaugeView::minimumSizeHint() const
{
    const int widestText = QFontMetrics(emphasized(font())).horizontalAdvance("888.88 M/s");
    return {qMax(2 * smallestRadius, widestText), smallestRadius + metrics::spacing + textHeight()};
}

int FLGaugeView::textHeight() const
{
    return 2 * fontMetrics().height();
}

FLGaugeView::Parts FLGaugeView::parts() const
{
    // With 120 by 120 pixels, a text height of 32 and, say, a spacing of 8, the radius is min(60,
    // 80) = 60 and top is 10. The text then runs from 78 to 110, which leaves 10 below as above.
    // The dial is a full square of 120, though the arc fills just its upper half.
    const int radius = qMin(width() / 2, height() - textHeight() - metrics::spacing);
    const int top = (height() - radius - metrics::spacing - textHeight()) / 2;
    const QRect text(0, top + radius + metrics::spacing, width(), textHeight());
    const int half = textHeight() / 2;
    return {.dial = QRectF(width() / 2.0 - radius, top, 2 * radius, 2 * radius),
            .text = text,
            .rate = text.adjusted(0, 0, 0, -half),
            .total = text.adjusted(0, half, 0, 0)};
}

void FLGaugeView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Colors(palette()).card);
    painter.setRenderHint(QPainter::Antialiasing);
    const Parts shown = parts();
    drawDial(painter, shown.dial);
    drawText(painter, shown.text, Qt::AlignHCenter);
    noteDrawn();
}

void FLGaugeView::noteDrawn()
{
    drawnSweep_ = readings_.currentHistory().radius;
    drawnRate_ = rateText();
    drawnTotal_ = totalText();
}

/// In the upper half of the square `room`.
void FLGaugeView::drawDial(QPainter& painter, const QRectF& room) const
{
    const Colors colors(palette());
    const QColor color = trafficColor(trafficDirection_, palette());
    // The pen covers half its thickness on either side of its path, so the circle is drawn in by
    // that half: a room 110 wide gives a pen of 10 and an inset of 5.
    const double thickness = room.width() / 11;
    const QRectF circle = room.adjusted(thickness / 2, thickness / 2, -thickness / 2, -thickness / 2);
    // Qt counts sixteenths of a degree, counter-clockwise from three o'clock. Starting at 180 with
    // a negative span runs from the left over the top; 90 degrees, a span of -1440, end at the
    // top.
    const auto drawSweep = [&](int degrees, const QColor& ink) {
        painter.setPen(QPen(ink, thickness, Qt::SolidLine, Qt::RoundCap));
        painter.drawArc(circle, 180 * 16, -degrees * 16);
    };
    drawSweep(GaugeReadings::fullSweep, withAlpha(color, 0.18f));
    if (const int sweep = readings_.currentHistory().radius; sweep > 0)
        drawSweep(sweep, color);

    painter.setFont(scaled(font(), captionScale));
    painter.setPen(colors.secondaryText);
    painter.drawText(QRectF(room.topLeft(), QSizeF(room.width(), room.height() / 2)),
                     Qt::AlignHCenter | Qt::AlignBottom, directionName(trafficDirection_));
}

// `alignment` is to hold the horizontal flag alone, as top and bottom are added here.
void FLGaugeView::drawText(QPainter& painter, const QRect& rect, Qt::Alignment alignment) const
{
    const Colors colors(palette());
    painter.setFont(emphasized(font()));
    painter.setPen(colors.text);
    painter.drawText(rect, alignment | Qt::AlignTop, rateText());
    painter.setFont(scaled(font(), captionScale));
    painter.setPen(colors.secondaryText);
    painter.drawText(rect, alignment | Qt::AlignBottom, totalText());
}

} // namespace fenlock
