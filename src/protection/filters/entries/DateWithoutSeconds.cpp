/*
 * Shortens a strftime pattern to minutes.
 */
#include "protection/filters/entries/DateWithoutSeconds.h"

namespace fenlock {

QString dateWithoutSeconds(QString pattern)
{
    const qsizetype minutes = pattern.indexOf("%M");
    const qsizetype seconds = pattern.indexOf("%S");
    // In "%H:%M:%S" the positions are 3 and 6, so three characters go from 5.
    if (minutes >= 0 && seconds > minutes)
        pattern.remove(minutes + 2, seconds + 2 - (minutes + 2));
    return pattern;
}

} // namespace fenlock
