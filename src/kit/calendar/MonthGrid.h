#pragma once

#include <QRectF>

#include <optional>

namespace fenlock {

/// Where the days of one month lie: seven columns, in six rows under a row of day names.
class MonthGrid {
public:
    static constexpr int rows = 7;

    MonthGrid(const QRectF& area, int month, int year, int firstDayOfWeek);

    int numberOfDays() const { return numberOfDays_; }
    QRectF headerCell(int column) const { return cell(column, 0); }
    QRectF dayCell(int day) const;
    std::optional<int> dayAtPoint(QPointF point) const;

private:
    QRectF cell(int column, int row) const;

    QRectF area_;
    int numberOfDays_;
    int firstDayToBeDrawn_; ///< the column of day 1
};

} // namespace fenlock
