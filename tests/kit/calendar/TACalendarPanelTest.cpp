/*
 * Drives the panel through its named child widgets, as a user would, and checks the date it holds
 * afterwards. The fixture opens it as a sheet on a plain window and collects how each sheet ended,
 * so a test can tell a missing ending from a doubled one.
 */
#include "kit/calendar/TACalendarPanel.h"

#include "CalendarTesting.h"

#include <QTimeZone>
#include <QTimer>

namespace fenlock::test {
namespace {

using testing::ElementsAre;

QDateTime at(const char* isoDate)
{
    return QDateTime::fromString(isoDate, Qt::ISODate);
}

class CalendarPanel : public testing::Test {
protected:
    CalendarPanel() { showWindow(window); }

    void begin(const QDateTime& date, TACalendarPanel::DateCheck check = {})
    {
        panel.beginSheetForDate(date, &window, std::move(check),
                                [this](bool accepted) { endings.push_back(accepted); });
        showWindow(panel);
    }

    QString shownDate() const { return panel.date().toString(Qt::ISODate); }

    std::vector<bool> endings;
    QWidget window;
    TACalendarPanel panel;
};

TEST_F(CalendarPanel, GivesExactlyWhatWasShownInTheZoneItWasGiven)
{
    begin(at("2030-12-05T09:15:00+05:45"));
    click(panel, "IBincreaseMonth_");
    EXPECT_EQ(textOf(panel, "IBmonth_") + ' ' + textOf(panel, "IByear_"), "January 2031");

    auto& calendar = find<TACalendarView>(panel, "IBcalendar_");
    clickAt(calendar, calendar.grid().dayCell(20).center());
    // At 09:15 the minute hand stands at 15 * 6 = 90 degrees, so it is the one grabbed; 181
    // degrees is just past minute 30.
    dragHand(find<TAClockView>(panel, "IBclock_"), {90, 181});
    EXPECT_EQ(textOf(panel, "minutes_"), "30");
    type(panel, "hours_", "17");
    findButton(panel, "OK").click(); // leaves the focus in the hours

    EXPECT_THAT(endings, ElementsAre(true));
    EXPECT_EQ(shownDate(), "2031-01-20T17:30:00+05:45");
}

TEST_F(CalendarPanel, TheArrowsKeepTheDayWithinTheMonth)
{
    begin(at("2004-01-31T12:00:00Z"));
    // Each step starts from the date that the one before it left. The 31st shrinks to 29 in
    // February 2004 and to 28 a year later, and then stays 28 in January: the lost days do not
    // come back.
    for (const auto& [arrow, date] : {std::pair{"IBincreaseMonth_", "2004-02-29"},
                                      {"IBincreaseYear_", "2005-02-28"},
                                      {"IBdecreaseMonth_", "2005-01-28"},
                                      {"IBdecreaseMonth_", "2004-12-28"},
                                      {"IBdecreaseYear_", "2003-12-28"}}) {
        click(panel, arrow);
        EXPECT_EQ(shownDate().left(10), date);
    }
}

TEST_F(CalendarPanel, StepsThroughYearZero)
{
    begin(at("0001-03-01T12:00:00Z"));
    click(panel, "IBdecreaseYear_");
    EXPECT_EQ(textOf(panel, "IByear_"), "0");
    // The February between the two dates is that of year 1, which has 28 days.
    EXPECT_EQ(panel.date().daysTo(at("0001-03-01T12:00:00Z")), 365);
}

TEST_F(CalendarPanel, ATimeThatSummerTimeSkipsMovesForward)
{
    begin(QDateTime({2030, 3, 31}, {1, 30}, QTimeZone("Europe/Paris")));
    // Clocks in Paris go from 02:00 to 03:00 on this day, so 02:30 does not exist and becomes
    // 03:30.
    type(panel, "hours_", "2");
    press(panel, "Return");
    EXPECT_EQ(shownDate(), "2030-03-31T03:30:00+02:00");
    EXPECT_THAT(endings, ElementsAre(true));
}

TEST_F(CalendarPanel, ARefusedDateKeepsItOpenAndCancelAsksNobody)
{
    int questions = 0;
    // Never true, so it refuses every date while it counts the calls.
    begin(at("2030-12-05T09:15:00Z"), [&](const QDateTime&) { return ++questions < 0; });
    clickButton(panel, "OK");
    EXPECT_TRUE(panel.isVisible());
    clickButton(panel, "Cancel");
    EXPECT_THAT(endings, ElementsAre(false));

    // Queued beforehand, because runModalForDate does not return until the panel ends.
    QTimer::singleShot(0, &panel, [&] { clickButton(panel, "OK"); });
    EXPECT_TRUE(panel.runModalForDate(at("2001-02-03T04:05:06Z")));
    EXPECT_EQ(panel.date(), at("2001-02-03T04:05:06Z"));
    // Neither Cancel nor the modal run asked the sheet's check again.
    EXPECT_EQ(questions, 1);
}

TEST_F(CalendarPanel, EndsOnceWhenCancelledDuringTheCheck)
{
    // The check cancels the panel and then agrees; the late consent must not add a second ending.
    begin(at("2030-12-05T09:15:00Z"), [&](const QDateTime&) {
        panel.reject();
        return true;
    });
    clickButton(panel, "OK");
    EXPECT_THAT(endings, ElementsAre(false));
}

} // namespace
} // namespace fenlock::test
