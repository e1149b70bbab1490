#pragma once

#include <QStringList>

namespace fenlock {

/// The name of a month from 1 to 12.
QString monthName(int month);

/// Sunday first.
QStringList abbreviatedDayNames();

/// The weekday of a calendar's first column: 0 is Sunday.
int localFirstDayOfWeek();

/// A text of the table "Calendar".
QString calendarText(const char* key);

} // namespace fenlock
