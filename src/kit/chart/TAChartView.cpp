/*
 * Paints a stacked bar chart from samples that it asks its data source for at each drawing.
 * paintEvent opens the painter, and drawRect lays background, grid, bars and labels over each
 * other in that order. scale() fixes the number of bars and the top value that bars and labels
 * share, while ChartGeometry gives the positions. setNeedsDisplay uses isClean_ to skip repaints
 * of a chart that was already empty.
 */
#include "kit/chart/TAChartView.h"

#include "kit/look/Colors.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace fenlock {
namespace {

constexpr double cornerRadius = 4;
constexpr int labelSize = 10;
constexpr int smallestLabelSize = 7;
constexpr double labelRoom = ChartGeometry::margin - 5;

constexpr float outlineStrength = 0.35F;
constexpr float markStrength = 0.55F;
constexpr float midLineStrength = 0.22F;

/// Draws a label in the margin, centred on `y`. One that is too wide is set smaller.
void drawLabel(QPainter& painter, QFont font, double y, const QString& label)
{
    // Shrinks from 10 to no less than 7 pixels; a label still wider than labelRoom is then drawn
    // at 7. The font must have a pixel size, which labelFont sets.
    while (font.pixelSize() > smallestLabelSize && QFontMetricsF(font).horizontalAdvance(label) > labelRoom)
        font.setPixelSize(font.pixelSize() - 1);
    painter.setFont(font);
    painter.drawText(QRectF(0, y - labelSize, labelRoom, 2 * labelSize), Qt::AlignRight | Qt::AlignVCenter, label);
}

} // namespace

TAChartView::TAChartView(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QColor TAChartView::labelColor() const
{
    return labelColor_.isValid() ? labelColor_ : Colors(palette()).secondaryText;
}

QFont TAChartView::labelFont() const
{
    QFont label = font();
    label.setPixelSize(labelSize);
    return label;
}

TAChartView::Scale TAChartView::scale() const
{
    if (!dataSource_)
        return {};
    // The source may offer more samples than fit; the surplus counts neither for the bars nor for
    // the maximum.
    const int count = std::clamp(dataSource_->numberOfSamplesInChartView(*this), 0, samplesPotentialNumber());
    const quint64 max = dataSource_->maxValueInChartView(*this, count);
    // With a user maximum of 100, data up to 40 give a top of 100. Data up to exactly 100 already
    // reach it, so the top then comes from scaleMaxValue and the flag is set.
    if (useUserMaxValue_ && userMaxValue_ > max)
        return {count, max, userMaxValue_};
    // Without a user maximum, data of 0 or 1 give a top of 1 and bypass scaleMaxValue.
    return {count, max, useUserMaxValue_ || max > 1 ? scaleMaxValue(max) : 1, useUserMaxValue_};
}

void TAChartView::setNeedsDisplay()
{
    if (dataSource_) {
        const bool isEmpty = scale().maxValue == 0;
        // The first call after the data run out still repaints, which wipes the old bars; later
        // empty ones return here.
        if (isClean_ && isEmpty)
            return;
        isClean_ = isEmpty;
    }
    update();
}

void TAChartView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit doubleAction();
}

void TAChartView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    drawRect(painter);
}

void TAChartView::drawRect(QPainter& painter)
{
    drawBackground(painter);
    drawGrid(painter);
    if (!dataSource_)
        return;

    const Scale current = scale();
    if (current.maxValue > 0) {
        markAsNotClean(); // an exposure can show bars before the owner announces them
        drawBars(painter, current);
    }
    drawLabels(painter, current);
}

void TAChartView::drawBackground(QPainter& painter)
{
    painter.setPen(lineColor(outlineStrength));
    // An empty brush leaves the outline drawn and lets the backdrop show through.
    painter.setBrush(drawsBackground_ ? palette().base() : QBrush());
    painter.drawRoundedRect(chartGeometry().outline(), cornerRadius, cornerRadius);
}

QColor TAChartView::lineColor(float strength) const
{
    return withAlpha(labelColor(), strength);
}

void TAChartView::drawGrid(QPainter& painter) const
{
    const ChartGeometry chart = chartGeometry();
    painter.setPen(QPen(lineColor(markStrength), 1, Qt::SolidLine, Qt::FlatCap));
    painter.drawLines(chart.gridMarks());
    painter.setPen(QPen(lineColor(midLineStrength), 1, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(chart.midLine());
}

void TAChartView::drawBars(QPainter& painter, const Scale& scale) const
{
    const ChartGeometry chart = chartGeometry();
    const QList<ChartLayerAttributes> attributes = dataSource_->attributesForSampleInChartView(*this);
    const qsizetype layers = dataSource_->numberOfValuesPerSampleInChartView(*this);
    // Keeps the division below off 0, which a scaleMaxValue override could return.
    const double top = double(std::max<quint64>(scale.topValue, 1));
    const QColor gray = lineColor(midLineStrength);

    QPainterPath inside;
    inside.addRoundedRect(chart.clip(), cornerRadius - 1, cornerRadius - 1);
    painter.save();
    // Bars above the top value are cut at the rounded inside of the outline. The restore at the
    // end lifts the cut, as the labels lie outside it.
    painter.setClipPath(inside, Qt::IntersectClip);
    for (int index = 0; index < scale.numberOfSamples; ++index) {
        const ChartSample sample = dataSource_->sampleAtIndex(*this, index);
        double level = 0;
        for (qsizetype layer = 0; layer < std::min(layers, sample.size()); ++layer) {
            // Each layer starts where the last one ended: with a top of 100, values 30 and 20 fill
            // 0 to 0.3 and 0.3 to 0.5.
            const double next = level + double(sample[layer]) / top;
            const QColor color = attributes.value(layer).backgroundColor;
            if (const QRectF piece = chart.bar(index, level, next); !piece.isEmpty())
                painter.fillRect(piece, color.isValid() ? color : gray);
            level = next;
        }
    }
    painter.restore();
}

void TAChartView::drawLabels(QPainter& painter, const Scale& scale) const
{
    const ChartGeometry chart = chartGeometry();
    const double inset = labelSize * 0.3; // keeps the outer labels within the plot's height
    painter.setPen(labelColor());
    drawLabel(painter, labelFont(), chart.plot().bottom() - inset, "0");
    drawLabel(painter, labelFont(), chart.midLine().y1(), maxUnit(scale.topValue));

    // Set after the other two labels are drawn, so that red reaches the top one alone.
    if (scale.reachesUserMaxValue)
        painter.setPen(Colors(palette()).bad);
    drawLabel(painter, labelFont(), chart.plot().top() + inset, maxLabel(scale.topValue));
}

} // namespace fenlock
