/*
 * Checks and converts the text of one numeric time part. Typing and finished edits share one range
 * test, but an empty text passes as typing and yields no number.
 */
#include "kit/calendar/TATimeFieldFormatter.h"

#include "platform/Text.h"

#include <algorithm>

namespace fenlock {

TATimeFieldFormatter::Verdict TATimeFieldFormatter::isPartialStringValid(const QString& string) const
{
    if (!std::ranges::all_of(string, [](QChar character) { return character >= u'0' && character <= u'9'; }))
        return Verdict::NotDigits;

    bool fits = true;
    // A digit string too long for an int, such as 99999999999, makes toInt clear `fits` and so
    // counts as OutOfRange.
    const int value = string.isEmpty() ? 0 : string.toInt(&fits);
    return fits && value >= minimum && value <= maximum ? Verdict::Valid : Verdict::OutOfRange;
}

std::optional<int> TATimeFieldFormatter::getObjectValue(const QString& string) const
{
    if (string.isEmpty() || isPartialStringValid(string) != Verdict::Valid)
        return std::nullopt;
    return string.toInt();
}

QString TATimeFieldFormatter::stringForObjectValue(int value)
{
    return formatText("%02d", value);
}

} // namespace fenlock
