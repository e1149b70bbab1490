#include "kit/calendar/MonthGrid.h"

#include "kit/calendar/CalendarDay.h"

namespace fenlock {

MonthGrid::MonthGrid(const QRectF& area, int month, int year, int firstDayOfWeek)
    : area_(area),
      numberOfDays_(numberOfDayInMonth(month, year)),
      firstDayToBeDrawn_((firstWeekdayOfMonth(month, year) - firstDayOfWeek + daysInWeek) % daysInWeek)
{
}

QRectF MonthGrid::dayCell(int day) const
{
    const int position = firstDayToBeDrawn_ + day - 1;
    return cell(position % daysInWeek, 1 + position / daysInWeek);
}

std::optional<int> MonthGrid::dayAtPoint(QPointF point) const
{
    // Backwards, so that an edge shared by two cells belongs to the one on its right or below it.
    for (int day = numberOfDays_; day >= 1; --day) {
        if (dayCell(day).contains(point))
            return day;
    }
    return std::nullopt;
}

QRectF MonthGrid::cell(int column, int row) const
{
    const QSizeF size(area_.width() / daysInWeek, area_.height() / rows);
    return {area_.topLeft() + QPointF(column * size.width(), row * size.height()), size};
}

} // namespace fenlock
