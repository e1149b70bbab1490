/*
 * Draws a title behind the bars of a one-direction traffic chart; while it is animated, a call of
 * setNeedsDisplay steps the offset at which drawBackground paints it.
 */
#include "monitoring/traffic/charts/FLTrafficChartTitledView.h"

#include <QPainter>

namespace fenlock {
namespace {

constexpr int titleSize = 48;
constexpr int titleLift = 10;
constexpr int driftStep = 2;

} // namespace

FLTrafficChartTitledView::FLTrafficChartTitledView(const FLMonitoredDataSource& sampler, TrafficDirection direction)
    : FLTrafficChartView(sampler, {direction})
{
}

void FLTrafficChartTitledView::setTitle(const QString& title)
{
    title_ = title;
    update();
}

void FLTrafficChartTitledView::setColor(const QColor& color)
{
    color_ = color;
    update();
}

void FLTrafficChartTitledView::setAnimateBackground(bool animate)
{
    animateBackground_ = animate;
    hOffset_ = 0;
    sign_ = 1;
}

void FLTrafficChartTitledView::setNeedsDisplay()
{
    if (animateBackground_) {
        // The title turns back when its middle would leave the plot.
        const int offset = hOffset_ + driftStep * sign_;
        // With an outline 200 wide the limit is 100: from 100 the step to 102 is refused and only
        // the sign turns, so the next call goes to 98.
        if (std::abs(offset) > chartGeometry().outline().width() / 2)
            sign_ = -sign_;
        else
            hOffset_ = offset;
        markAsNotClean();
    }
    FLTrafficChartView::setNeedsDisplay();
}

void FLTrafficChartTitledView::drawBackground(QPainter& painter)
{
    FLTrafficChartView::drawBackground(painter);

    QFont heavy({"Arial Black", font().family()}, -1, QFont::Black);
    heavy.setPixelSize(titleSize);
    const QRectF plot = chartGeometry().plot();
    painter.save();
    // The text is shifted by the drift and drawn with TextDontClip, so without this clip it could
    // run out over the area around the plot.
    painter.setClipRect(plot);
    painter.setFont(heavy);
    painter.setPen(color());
    painter.drawText(plot.translated(hOffset_, -titleLift), Qt::AlignCenter | Qt::TextDontClip | Qt::TextSingleLine,
                     title_);
    painter.restore();
}

} // namespace fenlock
