#pragma once

#include <QString>

#include <optional>

// The strftime patterns in which the user reads and types dates. `formatDate` (Text.h) writes them.

namespace fenlock {

class UserDefaults;

/// The default "NSShortDateFormatString", or else the locale's form with the year in full.
QString shortDateFormat(const UserDefaults& defaults);

/// The default named `ownKey` when that is set. Otherwise the short date, ", " and the time (the default
/// "NSTimeFormatString", or else the locale's), with an AM/PM mark added to a 12-hour clock that lacks one.
QString dateAndTimeFormat(const UserDefaults& defaults, const QString& ownKey = {});

/// Seconds since 1970 of a local time. Beside `pattern` it takes the part before its comma, ISO dates, and "now",
/// "today", "tomorrow" and "yesterday". A day without a time means noon.
std::optional<qint64> parseDate(const QString& typed, const QString& pattern);

} // namespace fenlock
