#include "kit/calendar/TACalendarView.h"

#include "CalendarTesting.h"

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
        const QRectF names = view.grid().headerCell(column);
        return names.center() + QPointF(0, row * names.height());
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

TEST_F(MonthView, TheCellsShareTheViewsSizeAndAPointOutsideThemPicksNoDay)
{
    // Inside a margin of 4, seven columns and seven rows, the day names' first. August 2004 begins on a Sunday.
    const struct {
        QSize size;
        QPointF seventeenth, thirtyFirst, dayName, emptyCell, margin;
    } cases[] = {
        {{120, 106}, {44, 53}, {44, 81}, {44, 11}, {60, 81}, {2, 50}},           // cells of 16 by 14, below the hint
        {{288, 218}, {104, 109}, {104, 169}, {104, 19}, {144, 169}, {286, 109}}, // cells of 40 by 30
    };
    for (const auto& [size, seventeenth, thirtyFirst, dayName, emptyCell, margin] : cases) {
        SCOPED_TRACE(size.width());
        view.resize(size);
        view.setDay({2004, 8, 10});
        told.clear();
        for (const QPointF point : {seventeenth, dayName, emptyCell, margin, thirtyFirst})
            clickAt(view, point);
        EXPECT_THAT(told, ElementsAre(17, 17, 17, 17, 31));
    }
}

TEST_F(MonthView, ArrowKeysStayWithinTheMonth)
{
    for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Up, Qt::Key_Left, Qt::Key_Down, Qt::Key_Right})
        QTest::keyClick(&view, key);
    EXPECT_THAT(told, ElementsAre(3, 2, 9, 10));
}

} // namespace
} // namespace fenlock::test
