/*
 * Converts between the binary records and a CookieModel, with times in Carbon form in the file and
 * Unix form in the model. The reader is not checked after each field: once a read runs past the
 * end, later ones give empty texts and zeros, the loop stops, and the single test after it
 * discards the whole result.
 */
#include "protection/cookies/formats/ICabCookies.h"

#include "model/system/Conversions.h"
#include "protection/cookies/formats/BigEndian.h"
#include "protection/cookies/formats/StoredText.h"

namespace fenlock {
namespace {

constexpr QByteArrayView dateTag = "Date";
constexpr QByteArrayView cookieTag = "Cook";
constexpr qsizetype tagSize = 4;
constexpr qsizetype optionsSize = 3;

QString readText(ByteReader& reader)
{
    return QString::fromLatin1(reader.counted());
}

quint32 readTime(ByteReader& reader)
{
    return TCFCarbonTimeToUnixTime(reader.number());
}

void appendText(QByteArray& bytes, const std::optional<QString>& text)
{
    const QByteArray encoded = toLatin1(text);
    appendNumber(bytes, quint32(encoded.size()));
    bytes += encoded;
}

void appendTime(QByteArray& bytes, quint32 time)
{
    appendNumber(bytes, TCFUnixTimeToCarbonTime(time));
}

} // namespace

Result<CookieModel> readICabCookies(const QByteArray& bytes)
{
    ByteReader reader(bytes);
    DomainGrouper grouper;
    // What a stored time of 0 stands for, given to cookies that come before the first Date record.
    quint32 updated = TCFCarbonTimeToUnixTime(0);
    while (!reader.atEnd()) {
        const QByteArrayView tag = reader.bytes(tagSize);
        if (tag == dateTag) {
            updated = readTime(reader);
        } else if (tag == cookieTag) {
            Cookie cookie{.updated = updated};
            cookie.name = readText(reader);
            cookie.path = readText(reader);
            const QString domain = readText(reader);
            cookie.value = readText(reader);
            cookie.expires = readTime(reader);
            cookie.browserOptions = reader.bytes(optionsSize).toByteArray();
            cookie.arrived = readTime(reader);
            grouper.add(domain, std::move(cookie));
        } else {
            // Stray bytes at the end, too few for a tag, give an empty tag and land here too.
            reader.fail();
        }
    }
    if (reader.failed())
        return Error{"A record is unknown or cut short"};
    return grouper.take();
}

Result<QByteArray> writeICabCookies(const CookieModel& model)
{
    QByteArray bytes;
    for (const CookieDomain& domain : model.domains) {
        for (const Cookie& cookie : domain.cookies) {
            // Grouping may have changed the order, so each cookie gets its own Date record. For
            // name id, path /, domain .a.com and value 5 that takes 8 bytes, and the Cook record
            // 41: 4 for the tag, 26 for the texts with their lengths, 11 for the rest.
            bytes.append(dateTag);
            appendTime(bytes, cookie.updated);
            bytes.append(cookieTag);
            appendText(bytes, cookie.name);
            appendText(bytes, cookie.effectivePath());
            appendText(bytes, domain.domain);
            appendText(bytes, cookie.value);
            appendTime(bytes, cookie.expires.value_or(0));
            // Padded or cut to exactly three bytes, or the reader would look for the arrival time
            // in the wrong place.
            bytes += cookie.browserOptions.leftJustified(optionsSize, '\0', true);
            appendTime(bytes, cookie.arrived);
        }
    }
    return bytes;
}

} // namespace fenlock
