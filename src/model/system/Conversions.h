#pragma once

#include <QString>

namespace fenlock {

/// The first four characters as a code, filled up with zeros. 0 for "????", and for a text that is not short ASCII.
quint32 TCFOSTypeFromString(const QString& text);

/// Reads a dotted address without judging it: an octet wraps around at 256, and a fourth dot ends the reading.
quint32 TCFIPv4AddressFromString(const QString& text);

/// Compares dotted versions by number: -1, 0 or 1. Of two that agree as far as both go, the longer is the greater.
int TCFStringCompareVersion(const QString& first, const QString& second);

/// The number at the start of a text, after any blanks and a sign; 0 when there is none.
qint64 leadingInteger(const QString& text);

/// One hour more than lies between 1904 and 1970. Files that we wrote rely on it.
inline constexpr quint32 carbonTimeOffset = 2'082'848'400;

constexpr quint32 TCFCarbonTimeToUnixTime(quint32 secondsSince1904)
{
    return secondsSince1904 - carbonTimeOffset;
}

constexpr quint32 TCFUnixTimeToCarbonTime(quint32 secondsSince1970)
{
    return secondsSince1970 + carbonTimeOffset;
}

/// Reads a 48-bit count of seconds since 1904 as the time on a local clock. -1 when there is no such time.
qint64 TCFUTCDateTimeToUnixTime(qint16 highSeconds, quint32 lowSeconds);

} // namespace fenlock
