/*
 * Calculates with months through std::chrono and converts between CalendarDay and Qt's dates. Qt
 * has no year 0, so years before 1 are shifted by one in each direction.
 */
#include "kit/calendar/CalendarDay.h"

#include <QTimeZone>

#include <chrono>

namespace fenlock {
namespace {

/// Leap years and weekdays repeat every 400 years, which brings any year into the range of std::chrono.
std::chrono::year_month equivalentMonth(int month, int year)
{
    // The weekdays repeat too because 400 years are 146097 days, exactly 20871 weeks. Year 2100
    // becomes 100, which is no leap year either.
    return std::chrono::year(year % 400) / month;
}

bool isMonth(int month)
{
    return month >= 1 && month <= monthsInYear;
}

} // namespace

int numberOfDayInMonth(int month, int year)
{
    return isMonth(month) ? int(unsigned((equivalentMonth(month, year) / std::chrono::last).day())) : 0;
}

int firstWeekdayOfMonth(int month, int year)
{
    return isMonth(month) ? int(std::chrono::weekday(equivalentMonth(month, year) / 1).c_encoding()) : 0;
}

CalendarDay addMonths(CalendarDay day, int months)
{
    // Counting from year 0 keeps the real year out of std::chrono's limited range: November plus 3
    // months gives February of year 1, and that 1 is added to the year.
    const auto moved = std::chrono::year(0) / day.month + std::chrono::months(months);
    return {day.year + int(moved.year()), int(unsigned(moved.month())), day.day};
}

CalendarDay dayOf(const QDateTime& date)
{
    const QDate day = date.date();
    return {day.year() < 0 ? day.year() + 1 : day.year(), day.month(), day.day()};
}

TimeOfDay timeOf(const QDateTime& date)
{
    const QTime time = date.time();
    return {time.hour(), time.minute(), time.second()};
}

QDateTime dateInZoneOf(const QDateTime& reference, CalendarDay day, TimeOfDay time)
{
    const auto on = [&](QDate date) {
        const QTime clock(time.hour, time.minute, time.second);
        return reference.timeSpec() == Qt::LocalTime ? QDateTime(date, clock)
                                                     : QDateTime(date, clock, reference.timeZone());
    };
    const QDate date(day.year <= 0 ? day.year - 1 : day.year, day.month, day.day);
    const QDateTime result = on(date);
    // If clocks jump from 2:00 to 3:00 and 2:30 is invalid, 2:30 of the day before plus 24 elapsed
    // hours gives 3:30. An impossible date, such as 31 February, stays invalid.
    return result.isValid() ? result : on(date.addDays(-1)).addDuration(std::chrono::hours(24));
}

} // namespace fenlock
