#pragma once

#include "kit/calendar/TimeOfDay.h"

#include <QDateTime>

namespace fenlock {

inline constexpr int daysInWeek = 7;
inline constexpr int monthsInYear = 12;

/// A day of the Gregorian calendar, whose rules are applied to every year. Unlike QDate it has a year 0, so that
/// stepping through the years never meets a gap.
struct CalendarDay {
    int year = 2001;
    int month = 1;
    int day = 1;

    bool operator==(const CalendarDay&) const = default;
};

/// 0 for a month outside 1 to 12.
int numberOfDayInMonth(int month, int year);

/// The weekday on which a month begins: 0 is Sunday.
int firstWeekdayOfMonth(int month, int year);

/// The same day in another month, even if that month is too short for it.
CalendarDay addMonths(CalendarDay day, int months);

CalendarDay dayOf(const QDateTime& date);
TimeOfDay timeOf(const QDateTime& date);

/// `day` and `time` in the time zone of `reference`. A time that the change to summer time skips moves forward.
QDateTime dateInZoneOf(const QDateTime& reference, CalendarDay day, TimeOfDay time);

} // namespace fenlock
