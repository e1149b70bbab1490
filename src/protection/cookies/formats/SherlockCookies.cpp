#include "protection/cookies/formats/SherlockCookies.h"

#include "platform/PropertyList.h"
#include "protection/cookies/formats/StoredText.h"

#include <QDateTime>

namespace fenlock {
namespace {

const QString domainKey = "Domain";
const QString expiresKey = "Expires";
const QString nameKey = "Name";
const QString pathKey = "Path";
const QString valueKey = "Value";

/// A value of another type stays in the entry, and so is written back with the further keys.
template <class T>
std::optional<T> take(QVariantMap& entry, const QString& key)
{
    const auto found = entry.find(key);
    if (found == entry.end() || found->metaType() != QMetaType::fromType<T>())
        return {};
    T value = found->value<T>();
    entry.erase(found);
    return value;
}

QVariantMap entryOf(const CookieDomain& domain, const Cookie& cookie)
{
    QVariantMap entry = cookie.furtherKeys;
    if (!domain.domain.isEmpty())
        entry[domainKey] = domain.domain;
    if (cookie.expires)
        entry[expiresKey] = QDateTime::fromSecsSinceEpoch(*cookie.expires, Qt::UTC);
    if (cookie.name)
        entry[nameKey] = *cookie.name;
    if (cookie.path)
        entry[pathKey] = *cookie.path;
    if (cookie.value)
        entry[valueKey] = *cookie.value;
    return entry;
}

} // namespace

Result<CookieModel> readSherlockCookies(const QByteArray& bytes)
{
    Result<QVariant> list = parsePropertyList(bytes);
    if (!list)
        return list.error();
    if (list->typeId() != QMetaType::QVariantList)
        return Error{"The property list is not an array"};

    DomainGrouper grouper;
    for (QVariant& element : std::exchange(*list, {}).toList()) {
        if (element.typeId() != QMetaType::QVariantMap)
            return Error{"An entry is not a dictionary"};
        QVariantMap entry = std::exchange(element, {}).toMap();
        const QString domain = take<QString>(entry, domainKey).value_or(QString());
        Cookie cookie{.name = take<QString>(entry, nameKey),
                      .value = take<QString>(entry, valueKey),
                      .path = take<QString>(entry, pathKey)};
        if (const auto date = take<QDateTime>(entry, expiresKey))
            cookie.expires = clampedExpiry(date->toMSecsSinceEpoch() / 1000);
        cookie.furtherKeys = std::move(entry);
        grouper.add(domain, std::move(cookie));
    }
    return grouper.take();
}

Result<QByteArray> writeSherlockCookies(const CookieModel& model)
{
    QVariantList entries;
    for (const CookieDomain& domain : model.domains) {
        for (const Cookie& cookie : domain.cookies)
            entries.append(entryOf(domain, cookie));
    }
    return serializePropertyList(entries);
}

} // namespace fenlock
