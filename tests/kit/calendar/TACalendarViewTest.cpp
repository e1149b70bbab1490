#include "kit/calendar/TACalendarView.h"

#include "CalendarTesting.h"
#include "kit/look/Geometry.h"

namespace fenlock::test {
namespace {

using testing::ElementsAre;

class MonthView : public testing::Test {
protected:
    MonthView()
    {
        view.resize(view.sizeHint());
        view.setDay({2004, 8, 10}); // begins on a Sunday
        QObject::connect(&view, &TACalendarView::dayDidChange, [this](int day) { told.push_back(day); });
    }

    /// The middle of a cell; row 0 holds the day names.
    QPointF cell(int column, int row) const
    {
        const QRectF name = view.grid().headerCell(column), first = view.grid().dayCell(1);
        return row == 0 ? name.center() : QPointF(name.center().x(), first.center().y() + (row - 1) * first.height());
    }

    TACalendarView view;
    std::vector<int> told;
};

TEST_F(MonthView, ShortensADayThatTheMonthLacks)
{
    for (const int year : {2000, 1900, 2004, 0, -1, 40'100})
        view.setDay({year, 2, 31});
    view.setDay({2004, 2, 29});
    view.setDay({2004, 13, 1});
    EXPECT_THAT(told, ElementsAre(29, 28, 29, 29, 28, 28, 0));
}

TEST_F(MonthView, BeginsInTheColumnOfTheFirstWeekday)
{
    clickAt(view, cell(6, 1));
    view.setFirstDayOfWeek(1);
    view.setFirstDayOfWeek(7);
    clickAt(view, cell(6, 1));
    clickAt(view, cell(1, 6));
    EXPECT_THAT(told, ElementsAre(7, 1, 31));
}

TEST_F(MonthView, FollowsADragAndReportsAtEveryRelease)
{
    clickAt(view, cell(3, 0));
    clickAt(view, cell(6, 6));
    pressAt(view, cell(0, 1));
    dragTo(view, cell(2, 3));
    EXPECT_EQ(view.day(), 17);
    dragTo(view, cell(9, 3));
    releaseAt(view, cell(9, 3));
    view.setEnabled(false);
    clickAt(view, cell(0, 1));
    EXPECT_THAT(told, ElementsAre(10, 10, 17));
}

TEST_F(MonthView, CellsOfFixedSizeHangFromTheTopEdgeWhateverTheViewsSize)
{
    // February 2025 begins on a Saturday and ends on a Friday, in the sixth column of the fifth row. The points are
    // measured from the top edge; a cell holds its left and top edges.
    const struct {
        QPointF point;
        int day;
    } cases[] = {
        {fromBottomUp(QPointF(99, 80), 104), -1}, // the sixth column of the first row, which is empty
        {{99.5, 24}, 1},
        {{115.5, 24}, -1},
        {{60, 16.9}, -1}, // the day names
        {{3.5, 31.5}, 2},
        {{3.4, 31.5}, -1},
        {{90, 87.4}, 28},
        {{90, 87.5}, -1},
    };
    for (const QSize size : {MonthGrid::leastSize().toSize(), QSize(300, 240), QSize(60, 50)}) {
        SCOPED_TRACE(size.width());
        view.resize(size);
        view.setDay({2025, 2, 10});
        for (const auto& [point, day] : cases)
            EXPECT_EQ(view.grid().dayAtPoint(point).value_or(-1), day) << point.x() << ", " << point.y();
    }
    EXPECT_EQ(view.grid().dayCell(28), QRectF(83.5, 73.5, 16, 14));
    EXPECT_EQ(view.grid().headerCell(6), QRectF(99.5, 0.5, 16, 16));
    EXPECT_EQ(view.sizeHint(), QSize(118, 104));
}

TEST_F(MonthView, ArrowKeysStayWithinTheMonth)
{
    for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Up, Qt::Key_Left, Qt::Key_Down, Qt::Key_Right})
        QTest::keyClick(&view, key);
    EXPECT_THAT(told, ElementsAre(3, 2, 9, 10));
}

} // namespace
} // namespace fenlock::test
