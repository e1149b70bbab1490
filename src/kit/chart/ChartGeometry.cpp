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
    // Around a line 4 above the bottom edge, by turns 1 and 2 up and down. Right to left, the first mark lies just
    // beyond the plot, and the next ones on the middles of every fifth bar from the fifth on.
    constexpr double middle = 4;
    const double distance = barsPerMark * step();
    const double plotRight = margin - 0.5 + size.width() - margin;
    const bool leftToRight = direction == ChartDirection::LeftToRight;
    double x = leftToRight ? margin + 0.5 + barWidth / 2 + interspace : plotRight - 1 + barWidth / 2 + interspace;
    QList<QLineF> marks;
    for (int mark = 0; leftToRight ? x < plotRight : x > margin; ++mark, x += leftToRight ? distance : -distance) {
        const double half = 1 + mark % 2;
        marks.append({fromBottomUp(QPointF(x + 0.5, middle - half), size.height()),
                      fromBottomUp(QPointF(x + 0.5, middle + half), size.height())});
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
