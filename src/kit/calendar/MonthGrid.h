#pragma once

#include <QLineF>
#include <QRectF>

#include <optional>

namespace fenlock {

/// Where the days of one month lie in a view: seven columns of cells of fixed size, in up to six rows under a row
/// of day names, hanging from the view's top edge. The cells do not follow the view's size: a larger view leaves
/// room below them, and a smaller one cuts nothing short but lets them reach past its edge.
class MonthGrid {
public:
    static constexpr int gridLines = 5;

    MonthGrid(QSizeF viewSize, int month, int year, int firstDayOfWeek);

    /// The smallest view in which seven columns and six rows lie inside the box.
    static QSizeF leastSize() { return {118, 104}; }

    int numberOfDays() const { return numberOfDays_; }
    int firstDayToBeDrawn() const { return firstDayToBeDrawn_; }

    /// Around everything, open at the view's top edge.
    QRectF box() const;
    /// Under the day names, across the box.
    QLineF headerRule() const;
    /// Across the box under row `line` (0 to 4) of days.
    QLineF gridLine(int line) const;
    QRectF headerCell(int column) const;
    QRectF dayCell(int day) const;
    /// None for the day names, the margins and the empty cells. A cell holds its left and top edges, not its right
    /// and bottom ones.
    std::optional<int> dayAtPoint(QPointF point) const;

private:
    /// The lengths are measured from the view's bottom edge, and turned into the view's own here.
    QRectF fromBottom(const QRectF& rect) const;
    QPointF fromBottom(QPointF point) const;

    QSizeF size_;
    int numberOfDays_;
    int firstDayToBeDrawn_; ///< the column of day 1
};

} // namespace fenlock
