/*
 * Converts between the preference's text and a CookieModel. The reader finds fields by their
 * position in a line and hands each cookie to a DomainGrouper; the writer goes domain by domain,
 * so scattered cookies of one domain end up together. Expiry times change between Carbon and Unix
 * time on the way.
 */
#include "protection/cookies/formats/ExplorerCookies.h"

#include "model/system/Conversions.h"
#include "protection/cookies/formats/StoredText.h"

#include <QByteArrayList>

namespace fenlock {
namespace {

constexpr char lineEnd[] = "\r\n";

enum Field { Name, Value, Domain, Path, Secure, Expires, Options, FieldCount };

} // namespace

Result<CookieModel> readExplorerCookies(const QByteArray& bytes)
{
    DomainGrouper grouper;
    for (const QString& line : QString::fromLatin1(bytes).split(lineEnd, Qt::SkipEmptyParts)) {
        // Empty parts are kept, unlike for the lines, so that an empty value, seen as two spaces
        // in a row, does not shift the fields after it.
        const QStringList fields = line.split(' ');
        if (fields.size() < FieldCount)
            return Error{"A line has too few fields"};
        const std::optional<quint32> expires = parseDecimal(fields[Expires].toLatin1());
        if (!expires)
            return Error{"An expiry is not a number"};
        grouper.add(fields[Domain], {.name = fields[Name],
                                     .value = fields[Value],
                                     .path = fields[Path],
                                     .expires = TCFCarbonTimeToUnixTime(*expires),
                                     .secure = fields[Secure] == "1",
                                     .browserOptions = fields[Options].toLatin1()});
    }
    return grouper.take();
}

Result<QByteArray> writeExplorerCookies(const CookieModel& model)
{
    QByteArray bytes;
    QByteArrayList fields(FieldCount);
    for (const CookieDomain& domain : model.domains) {
        fields[Domain] = domain.domain.toLatin1();
        for (const Cookie& cookie : domain.cookies) {
            fields[Name] = toLatin1(cookie.name);
            fields[Value] = toLatin1(cookie.value);
            fields[Path] = pathField(cookie);
            fields[Secure] = cookie.secure ? "1" : "0";
            // A cookie without an expiry is written as if it expired at Unix time 0.
            fields[Expires] = QByteArray::number(TCFUnixTimeToCarbonTime(cookie.expires.value_or(0)));
            fields[Options] = cookie.browserOptions;
            bytes += fields.join(' ') + lineEnd;
        }
    }
    return bytes;
}

bool fitsExplorerField(const QString& text)
{
    // A space would split one field into two, and a CRLF one line into two.
    return isLatin1(text) && !text.contains(' ') && !text.contains(lineEnd);
}

} // namespace fenlock
