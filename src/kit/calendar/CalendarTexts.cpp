/*
 * Looks up the calendar's words, and its first weekday, in one table of texts.
 */
#include "kit/calendar/CalendarTexts.h"

#include "platform/Text.h"

#include <array>

namespace fenlock {

QString calendarText(const char* key)
{
    return text(key, "Calendar");
}

QString monthName(int month)
{
    constexpr std::array keys{"January", "February", "March",     "April",   "May",      "June",
                              "July",    "August",   "September", "October", "November", "December"};
    // Month 1 is key 0; a number outside 1 to 12 gives an empty string.
    return month >= 1 && month <= int(keys.size()) ? calendarText(keys[month - 1]) : QString();
}

QStringList abbreviatedDayNames()
{
    QStringList names;
    for (const char* key : {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"})
        names.append(calendarText(key));
    return names;
}

int localFirstDayOfWeek()
{
    // A text that is not a number converts to 0, which means Sunday.
    return calendarText("FirstDay").toInt();
}

} // namespace fenlock
