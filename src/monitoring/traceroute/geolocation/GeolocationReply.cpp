/*
 * Writes the request path for the location service, counts what a request costs and reads the
 * reply. parseServerOutput cuts the reply into records and parseString turns each into a place,
 * taking its fields through valueOf. A record that is not usable is skipped without failing the
 * others.
 */
#include "monitoring/traceroute/geolocation/GeolocationReply.h"

#include "model/address/TFIPAddress.h"
#include "platform/SystemLog.h"
#include "platform/Text.h"

#include <QRegularExpression>

namespace fenlock {
namespace {

constexpr int addressesToAQuery = 10;

/// The value of the last occurrence of `label`, up to the next "<BR>"; none without either.
std::optional<QString> valueOf(QStringView record, QStringView label)
{
    // The label is matched as plain text in either case, and a missing one is logged. A label
    // without a closing "<BR>" also gives none, but is not logged.
    const qsizetype at = record.lastIndexOf(label, -1, Qt::CaseInsensitive);
    if (at < 0) {
        systemLog("Parse Host information error");
        return std::nullopt;
    }
    const qsizetype start = at + label.size();
    const qsizetype end = record.indexOf(u"<BR>", start, Qt::CaseInsensitive);
    if (end < 0)
        return std::nullopt;
    return record.sliced(start, end - start).trimmed().toString();
}

/// The number that the text begins with, 0 when there is none.
float leadingNumber(const QString& text)
{
    // toFloat refuses text with anything after the number, so the expression first cuts the number
    // out: "12.5 N" gives 12.5, and "N 12.5" gives 0.
    static const QRegularExpression number(R"(^\s*[-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?)");
    const QRegularExpressionMatch match = number.match(text);
    return match.hasMatch() ? match.captured().trimmed().toFloat() : 0.0F;
}

} // namespace

QString geolocationPath(const QString& targets)
{
    return formatText("/perl/netgeo.cgi?target=%@&method=getRecord&nonblocking=true", targets);
}

int numberOfQueryCountedByServer(int addresses)
{
    // Division rounded up: 1 to 10 addresses cost 1, and 11 cost 2. Zero would also cost 1, but
    // FLMapDetective makes no request without addresses.
    return (addresses - 1) / addressesToAQuery + 1;
}

bool isLimitExceededReply(const QString& reply)
{
    return reply.contains(u"NETGEO_LIMIT_EXCEEDED", Qt::CaseInsensitive);
}

std::vector<MapLocation> parseServerOutput(const QString& reply)
{
    std::vector<MapLocation> locations;
    const QList<QStringView> records = QStringView(reply).split(u"<p>");
    // The piece before the first "<p>" is the page's opening and not a record, so the loop starts
    // at 1; a reply without "<p>" gives no places.
    for (qsizetype index = 1; index < records.size(); ++index) {
        if (std::optional<MapLocation> location = parseString(records[index]))
            locations.push_back(std::move(*location));
    }
    return locations;
}

std::optional<MapLocation> parseString(QStringView record)
{
    // A record without a status is refused like one with another status, since an empty optional
    // is not equal to "OK".
    if (valueOf(record, u"STATUS:") != "OK")
        return std::nullopt;
    MapLocation location;
    location.address = TFIPAddress(valueOf(record, u"TARGET:").value_or(QString())).unsignedLongValue();
    location.city = valueOf(record, u"CITY:").value_or(QString());
    location.state = valueOf(record, u"STATE:").value_or(QString());
    location.country = valueOf(record, u"COUNTRY:").value_or(QString());
    const std::optional<QString> latitude = valueOf(record, u"LAT:");
    const std::optional<QString> longitude = valueOf(record, u"LONG:");
    // City, state and country may be missing, but both coordinates are required. Empty text is
    // refused here because leadingNumber would turn it into 0, which could pass for a real
    // coordinate.
    if (!latitude || latitude->isEmpty() || !longitude || longitude->isEmpty())
        return std::nullopt;
    location.latitude = leadingNumber(*latitude);
    location.longitude = leadingNumber(*longitude);
    // The service gives 0, 0 for an address it cannot place; one of them 0 is a real place.
    if (location.latitude == 0.0F && location.longitude == 0.0F)
        return std::nullopt;
    return location;
}

} // namespace fenlock
