#include "kit/chart/ChartGeometry.h"

#include <algorithm>
#include <cmath>

namespace fenlock {
namespace {

constexpr int barsPerMark = 5;

} // namespace

int ChartGeometry::capacity() const
{
    const double room = size.width() - margin;
    if (room <= 0 || step() <= 0)
        return 0;
    const int whole = int(room / step());
    return room > whole * step() + barWidth / 2 ? whole + 1 : whole;
}

QLineF ChartGeometry::midLine() const
{
    const QRectF area = plot();
    const double y = std::floor(area.center().y()) + 0.5;
    return {area.left(), y, area.right(), y};
}

QList<QLineF> ChartGeometry::gridMarks() const
{
    const double top = plot().bottom() + 1;
    const int first = direction == ChartDirection::RightToLeft ? -1 : 0;
    QList<QLineF> marks;
    for (int sample = first, mark = 0; sample < capacity(); sample += barsPerMark, ++mark) {
        const double x = std::floor(bar(sample, 0, 0).center().x()) + 0.5;
        if (x > plot().left() && x < plot().right())
            marks.append({x, top, x, top + 1 + mark % 2});
    }
    return marks;
}

QRectF ChartGeometry::bar(int sample, double from, double to) const
{
    const QRectF area = plot();
    const auto level = [&](double share) {
        return area.bottom() - (share > 0 ? std::max(1.0, std::round(std::min(share, 1.0) * area.height())) : 0);
    };
    const double left = direction == ChartDirection::LeftToRight ? area.left() + sample * step()
                                                                 : area.right() - barWidth - sample * step();
    return {QPointF(left, level(to)), QPointF(left + barWidth, level(from))};
}

} // namespace fenlock
