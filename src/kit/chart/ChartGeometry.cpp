#include "kit/chart/ChartGeometry.h"
#include "kit/look/Geometry.h"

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
    const double y = fromBottomUp(QPointF(0, (size.height() - 7) * 0.5 + 3.5), size.height()).y();
    return {margin + 0.5, y, size.width() - 1.5, y};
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
    const double left = direction == ChartDirection::LeftToRight ? margin + 0.5 + sample * step()
                                                                 : size.width() - 1 - barWidth - sample * step();
    const double height = plot().height();
    return fromBottomUp(QRectF(left, 3 + from * height, barWidth, (to - from) * height), size.height());
}

} // namespace fenlock
