/*
 * Asks the update daemon for product records and checks, reads and writes the property lists
 * around them, and turns date codes and record texts into what the labels show. Failures come back
 * as an empty optional, false or "--".
 */
#include "app/updates/RenewickInfo.h"

#include "platform/Paths.h"
#include "platform/PropertyList.h"
#include "platform/UserDefaults.h"

#include <QStringDecoder>

namespace fenlock {
namespace {

// The longest that each kind of request waits for the daemon's reply.
constexpr std::chrono::seconds infoTimeout{3};
constexpr std::chrono::seconds checkTimeout{10};

} // namespace

std::optional<ProductUpdateInfo> RWGetProductUpdateInfo(quint32 sender, quint32 product)
{
    const QByteArray payload = pack(product);
    const PortReply reply = requestPayload(
        ports::update, {sender, codes::updateDaemon, qint32(UpdateMessageId::GetProductInfo), payload}, infoTimeout);
    ProductUpdateInfo info;
    // A record cut short is no answer at all: what it would have said is unknown.
    if (reply.status != PortStatus::Success || !DeSerialize(info, reply.bytes))
        return {};
    return info;
}

bool RWStartCheck()
{
    // Success tells that the request was answered, not that the check is done or found anything.
    return requestPayload(ports::update, {codes::application, codes::updateDaemon, qint32(UpdateMessageId::StartCheck)},
                          checkTimeout)
               .status == PortStatus::Success;
}

std::optional<QDate> dateOfDateCode(quint32 code)
{
    // 70315 gives 7 + 2000, 315 / 100 and 315 % 100 in turn: 15 March 2007. 70230 gives 30
    // February, which isValid refuses.
    const QDate date(int(code / 10000 + 2000), int(code % 10000 / 100), int(code % 100));
    return code != 0 && date.isValid() ? std::optional(date) : std::nullopt;
}

QString longDateText(QDate date, const UserDefaults& defaults)
{
    const QString format = defaults.value("NSDateFormatString", "%-d %B %Y").toString();
    // Noon keeps the day clear of midnight, which a change of the clocks skips in some time zones.
    return formatDate(QDateTime(date, QTime(12, 0)).toSecsSinceEpoch(), format);
}

QString updateText(const ProductUpdateInfo& info)
{
    // Stateless makes a character cut off at the end count as an error, instead of being held back
    // for a next call. hasError tells this only after the decoding.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = decoder(info.text.view());
    return decoder.hasError() ? "--" : decoded;
}

std::optional<quint32> filterServicesDateCode()
{
    // The code is the list's second element, so a shorter list is refused before the index is
    // used.
    const Result<QVariant> list = readPropertyList(systemPath(daemonFiles::trojanList));
    if (!list || list->typeId() != QMetaType::QVariantList || list->toList().size() < 2)
        return {};
    bool isNumber = false;
    const qlonglong code = list->toList()[1].toLongLong(&isNumber);
    // Checked before the cast, which would wrap: 4294967296 would turn into 0.
    return isNumber && code >= 0 && code <= 0xFFFFFFFF ? std::optional(quint32(code)) : std::nullopt;
}

std::optional<qint64> readLastCheck()
{
    const Result<QVariant> stored = readPropertyList(systemPath(lastCheckFile));
    if (!stored)
        return {};
    const QVariant date = stored->toMap().value(lastCheckKey);
    // Only a true date is taken; a string that could be converted to one counts as missing.
    if (date.typeId() != QMetaType::QDateTime || !date.toDateTime().isValid())
        return {};
    return date.toDateTime().toSecsSinceEpoch();
}

bool writeLastCheck(qint64 time)
{
    const QVariantMap file{{lastCheckKey, QDateTime::fromSecsSinceEpoch(time, Qt::UTC)}};
    return bool(writePropertyList(systemPath(lastCheckFile), file, {.createFolders = true}));
}

} // namespace fenlock
