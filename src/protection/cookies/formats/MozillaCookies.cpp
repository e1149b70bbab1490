#include "protection/cookies/formats/MozillaCookies.h"

#include "protection/cookies/formats/StoredText.h"

#include <QByteArrayList>

#include <algorithm>

namespace fenlock {
namespace {

constexpr char header[] = "# HTTP Cookie File\n"
                          "# http://www.netscape.com/newsref/std/cookie_spec.html\n"
                          "# This is a generated file!  Do not edit.\n"
                          "# To delete cookies, use the Cookie Manager.\n"
                          "\n";

enum Field { Domain, Options, Path, Secure, Expires, Name, Value, FieldCount };

} // namespace

Result<CookieModel> readMozillaCookies(const QByteArray& bytes)
{
    const QByteArrayList lines = bytes.split('\n');
    auto line = std::ranges::find_if_not(lines, [](const QByteArray& text) { return text.startsWith('#'); });
    if (line == lines.end() || !line->isEmpty())
        return Error{"The header is not closed by an empty line"};

    // From here on "#" begins no comment: curl writes "#HttpOnly_" before a domain.
    DomainGrouper grouper;
    for (; line != lines.end(); ++line) {
        if (line->isEmpty())
            continue;
        const QByteArrayList fields = line->split('\t');
        if (fields.size() < FieldCount)
            return Error{"A line has too few fields"};
        const std::optional<quint32> expires = parseDecimal(fields[Expires]);
        if (!expires && !fields[Expires].isEmpty())
            return Error{"An expiry is not a number"};
        grouper.add(QString::fromLatin1(fields[Domain]),
                    {.name = QString::fromLatin1(fields[Name]),
                     .value = QString::fromLatin1(fields[Value]),
                     .path = fields[Path].isEmpty() ? "/" : QString::fromLatin1(fields[Path]),
                     .expires = expires,
                     .secure = fields[Secure] == "TRUE",
                     .browserOptions = fields[Options]});
    }
    return grouper.take();
}

Result<QByteArray> writeMozillaCookies(const CookieModel& model)
{
    QByteArray bytes = header;
    QByteArrayList fields(FieldCount);
    for (const CookieDomain& domain : model.domains) {
        fields[Domain] = domain.domain.toLatin1();
        for (const Cookie& cookie : domain.cookies) {
            fields[Options] = cookie.browserOptions;
            fields[Path] = pathField(cookie);
            fields[Secure] = cookie.secure ? "TRUE" : "FALSE";
            fields[Expires] = cookie.expires ? QByteArray::number(*cookie.expires) : QByteArray();
            fields[Name] = toLatin1(cookie.name);
            fields[Value] = toLatin1(cookie.value);
            bytes += fields.join('\t') + '\n';
        }
    }
    return bytes;
}

bool fitsMozillaField(const QString& text)
{
    return isLatin1(text) && !text.contains('\t') && !text.contains('\n');
}

} // namespace fenlock
