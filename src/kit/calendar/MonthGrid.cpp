/*
 * Computes where a month's header and days lie in a view, and which day lies under a point.
 * Positions are worked out upwards from the bottom edge and turned over by fromBottom as the last
 * step. Hit testing goes through dayCell, so it agrees with what is drawn from the same cells.
 */
#include "kit/calendar/MonthGrid.h"

#include "kit/calendar/CalendarDay.h"
#include "kit/look/Geometry.h"

namespace fenlock {
namespace {

// In points, upwards from the view's bottom edge, from which the top edge lies H up. The lines run through pixel
// centres.
constexpr double boxInset = 2.5;
constexpr double cellLeft = 3.5;
constexpr double cellWidth = 16;
constexpr double headerHeight = 16;
constexpr double dayHeight = 14;
/// Below the top edge: the header rule, and the first row's upper edge less one row.
constexpr double headerRuleDepth = 16.5;
// Row 0 spans depths 17.5 to 31.5, one point below the header rule. In a view 104 high, row 5 ends
// at 31.5 + 5 * 14 = 101.5, on the box's lower edge.
constexpr double firstRowDepth = 31.5;

} // namespace

// Adding daysInWeek keeps the remainder from going negative: a month starting on weekday 0 in a
// week starting on 1 gives (0 - 1 + 7) % 7 = 6, the last column.
MonthGrid::MonthGrid(QSizeF viewSize, int month, int year, int firstDayOfWeek)
    : size_(viewSize),
      numberOfDays_(numberOfDayInMonth(month, year)),
      firstDayToBeDrawn_((firstWeekdayOfMonth(month, year) - firstDayOfWeek + daysInWeek) % daysInWeek)
{
}

QRectF MonthGrid::box() const
{
    return fromBottom({boxInset, boxInset, size_.width() - 2 * boxInset, size_.height() - boxInset});
}

QLineF MonthGrid::headerRule() const
{
    const double y = size_.height() - headerRuleDepth;
    return {fromBottom({boxInset, y}), fromBottom({size_.width() - boxInset, y})};
}

QLineF MonthGrid::gridLine(int line) const
{
    const double y = size_.height() - firstRowDepth - dayHeight * line;
    return {fromBottom({cellLeft, y}), fromBottom({size_.width() - boxInset, y})};
}

QRectF MonthGrid::headerCell(int column) const
{
    return fromBottom({cellLeft + cellWidth * column, size_.height() - headerRuleDepth, cellWidth, headerHeight});
}

QRectF MonthGrid::dayCell(int day) const
{
    // With day 1 in column 6, day 2 has position 6 + 2 - 1 = 7, which is column 0 of row 1.
    const int position = firstDayToBeDrawn_ + day - 1;
    const int column = position % daysInWeek, row = position / daysInWeek;
    return fromBottom(
        {cellLeft + cellWidth * column, size_.height() - firstRowDepth - dayHeight * row, cellWidth, dayHeight});
}

std::optional<int> MonthGrid::dayAtPoint(QPointF point) const
{
    for (int day = 1; day <= numberOfDays_; ++day) {
        const QRectF cell = dayCell(day);
        // QRectF::contains would also count the right and bottom edges, and a shared edge would
        // match two cells.
        if (point.x() >= cell.left() && point.x() < cell.right() && point.y() >= cell.top() &&
            point.y() < cell.bottom())
            return day;
    }
    return std::nullopt;
}

QRectF MonthGrid::fromBottom(const QRectF& rect) const
{
    return fromBottomUp(rect, size_.height());
}

QPointF MonthGrid::fromBottom(QPointF point) const
{
    return fromBottomUp(point, size_.height());
}

} // namespace fenlock
