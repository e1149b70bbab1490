/*
 * Feeds the traffic samples of one slot to the base chart and draws a focus ring and the current
 * value on top. The chart is its own data source: the base class asks it for samples, colours and
 * the maximum, and it reads them from the sampler. Bars, maximum and value text all pass through
 * inUnits, so a switch between bytes and bits changes them together.
 */
#include "monitoring/traffic/charts/FLTrafficChartView.h"

#include "kit/look/Shapes.h"
#include "platform/Text.h"

#include <QKeyEvent>
#include <QPainter>

namespace fenlock {

FLTrafficChartView::FLTrafficChartView(const FLMonitoredDataSource& sampler, QList<TrafficDirection> layers)
    : sampler_(sampler), layers_(std::move(layers))
{
    // The data source is a private base, so this conversion works only inside the class.
    setDataSource(this);
}

void FLTrafficChartView::setServiceIndex(int slot)
{
    serviceIndex_ = slot;
    update();
}

void FLTrafficChartView::setShowBits(bool bits)
{
    units_.bits = bits;
    update();
}

QString FLTrafficChartView::currentValueText() const
{
    const TrafficSample* newest = sampler_.sampleForService(serviceIndex_, 0);
    return text("Average traffic:", "Monitoring") + ' ' +
           units_.valueText(newest ? barHeight(*newest) : 0, scale().topValue);
}

void FLTrafficChartView::setNeedsDisplay()
{
    // The text depends on the newest sample, so while it shows the chart is marked before the base
    // class handles the call.
    if (showText())
        markAsNotClean();
    TAChartView::setNeedsDisplay();
}

void FLTrafficChartView::drawRect(QPainter& painter)
{
    TAChartView::drawRect(painter);
    const Colors colors(palette());
    if (hasFocus())
        drawFocusRing(painter, chartGeometry().plot(), colors, 2);
    if (!showText())
        return;

    const QString value = currentValueText();
    QRectF plate(QPointF(), fontMetrics().size(0, value).grownBy({10, 4, 10, 4}));
    plate.moveCenter(chartGeometry().plot().center());
    drawBox(painter, plate.toRect(), metrics::controlRadius, withAlpha(colors.card, 0.92f), colors.border);
    painter.setFont(font());
    painter.setPen(colors.text);
    painter.drawText(plate, Qt::AlignCenter, value);
}

bool FLTrafficChartView::event(QEvent* event)
{
    const QEvent::Type type = event->type();
    if ((displayCurrentValue_ && (type == QEvent::Enter || type == QEvent::Leave)) || type == QEvent::FocusIn ||
        type == QEvent::FocusOut)
        update();
    return TAChartView::event(event);
}

void FLTrafficChartView::keyPressEvent(QKeyEvent* event)
{
    // Enter on the number pad arrives with KeypadModifier, so that one is let through as well.
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            emit doubleAction();
            return;
        default:
            break;
        }
    }
    TAChartView::keyPressEvent(event);
}

ChartSample FLTrafficChartView::sampleAtIndex(const TAChartView&, int index) const
{
    ChartSample values;
    // Index 0 is the newest sample. Where the sampler has none, the result stays empty.
    if (const TrafficSample* sample = sampler_.sampleForService(serviceIndex_, index)) {
        for (const TrafficDirection direction : layers_)
            values << inUnits((*sample)[size_t(direction)]);
    }
    return values;
}

QList<ChartLayerAttributes> FLTrafficChartView::attributesForSampleInChartView(const TAChartView&) const
{
    QList<ChartLayerAttributes> attributes;
    for (const TrafficDirection direction : layers_)
        attributes.append({trafficColor(direction, palette())});
    return attributes;
}

quint64 FLTrafficChartView::maxValueInChartView(const TAChartView&, int numberOfSamples) const
{
    return barHeight(sampler_.maxValueForService(serviceIndex_, numberOfSamples));
}

quint64 FLTrafficChartView::barHeight(const TrafficSample& sample) const
{
    // A single layer is as high as its own direction; with several, the last entry of the sample
    // gives the height. In bits, 1500 bytes become 12000.
    return inUnits(layers_.size() == 1 ? sample[size_t(layers_.front())] : sample.back());
}

} // namespace fenlock
