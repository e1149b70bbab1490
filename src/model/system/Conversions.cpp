/*
 * Converts type codes, addresses, versions and old time stamps between text or raw numbers and the
 * integers used elsewhere. The functions keep no state, and bad input yields a number, not an
 * error.
 */
#include "model/system/Conversions.h"

#include <QDateTime>
#include <QStringList>
#include <QtEndian>

#include <algorithm>
#include <cstdlib>

namespace fenlock {
namespace {

constexpr qsizetype longestText = 99;

} // namespace

quint32 TCFOSTypeFromString(const QString& text)
{
    const bool ascii = std::ranges::all_of(text, [](QChar character) { return character.unicode() < 0x80; });
    if (!ascii || text.size() > longestText || text == "????")
        return 0;
    // "AB" becomes 0x41420000. Of a longer text, the first four bytes are read.
    return qFromBigEndian<quint32>(text.toLatin1().leftJustified(4, '\0').constData());
}

quint32 TCFIPv4AddressFromString(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    if (bytes.size() > longestText)
        return 0;

    const QByteArrayList octets = bytes.split('.');
    quint32 address = 0;
    for (int index = 0; index < 4; ++index) {
        quint8 octet = 0;
        // "300" runs through 3 and 30 to 300, which is stored as 44. A missing octet is an empty
        // array and stays 0, so "10.1" reads as 10.1.0.0.
        for (const char character : octets.value(index))
            octet = quint8(octet * 10 + character - '0');
        address = address << 8 | octet;
    }
    return address;
}

int TCFStringCompareVersion(const QString& first, const QString& second)
{
    const auto numbers = [](const QString& version) {
        QList<qint64> components;
        for (const QString& component : version.split('.'))
            components << leadingInteger(component);
        return components;
    };
    const QList<qint64> left = numbers(first);
    const QList<qint64> right = numbers(second);
    // Lists compare element by element, so "1.10" is greater than "1.9", and "1.0" greater than
    // "1".
    return left < right ? -1 : left == right ? 0 : 1;
}

qint64 leadingInteger(const QString& text)
{
    return std::strtoll(text.toUtf8(), nullptr, 10);
}

qint64 TCFUTCDateTimeToUnixTime(qint16 highSeconds, quint32 lowSeconds)
{
    QDateTime time = QDate(1904, 1, 1).startOfDay(Qt::UTC).addSecs((qint64(highSeconds) << 32) + lowSeconds);
    // This keeps the clock reading and changes its zone: noon stays noon, and one hour east of UTC
    // the result is 3600 lower.
    time.setTimeSpec(Qt::LocalTime);
    return time.isValid() ? time.toSecsSinceEpoch() : -1;
}

} // namespace fenlock
