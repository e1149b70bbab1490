/*
 * Converts the daemon's property list into sorted descriptions and relates them to their switches
 * and ports. Damaged data shrinks the result instead of stopping the reading. Sorting separates a
 * trojan's position from its id, so a switch must be looked up through switchOf and not by row.
 */
#include "firewall/trojans/list/TrojanDescriptions.h"

namespace fenlock {
namespace {

constexpr qsizetype trojansElement = 2;
constexpr qsizetype serviceFields = 5;

// The fields are, in order, protocol, options, mode, first and second port. One that is not a
// number or exceeds 65535 rejects the whole service; without that test, 70000 would be cut to port
// 4464.
std::optional<FLServicePart> serviceOf(const QVariant& entry)
{
    const QVariantList fields = entry.toList();
    if (fields.size() != serviceFields)
        return {};
    for (const QVariant& field : fields) {
        bool isNumber = false;
        const uint value = field.toUInt(&isNumber);
        if (!isNumber || value > 0xFFFF)
            return {};
    }
    FLServicePart part{.protocol = Protocol(fields[0].toUInt()),
                       .mode = FLServicePart::Mode(fields[2].toUInt()),
                       .first = quint16(fields[3].toUInt()),
                       .second = quint16(fields[4].toUInt())};
    part.options.word = quint16(fields[1].toUInt());
    return part;
}

} // namespace

std::vector<TrojanDescription> readTrojanDescriptions(const QVariant& root)
{
    std::vector<TrojanDescription> trojans;
    // A root of another type or with too few elements converts to an empty list, so the loop does
    // not run.
    for (const QVariant& item : root.toList().value(trojansElement).toList()) {
        const QVariantMap entry = item.toMap();
        TrojanDescription trojan{.name = entry["Name"].toString(), .id = entry["ID"].toInt()};
        if (trojan.name.isEmpty())
            continue;
        // An unreadable service is dropped alone and its trojan stays in the list.
        for (const QVariant& service : entry["Services"].toList()) {
            if (const std::optional<FLServicePart> part = serviceOf(service))
                trojan.services.push_back(*part);
        }
        trojans.push_back(std::move(trojan));
    }
    // Being stable, the sort keeps names that differ only in case in the order of the list.
    std::ranges::stable_sort(trojans, [](const TrojanDescription& left, const TrojanDescription& right) {
        return QString::compare(left.name, right.name, Qt::CaseInsensitive) < 0;
    });
    return trojans;
}

const TrojanSwitch* switchOf(const FLTrojanDerby& derby, const TrojanDescription& trojan)
{
    // Id 1 leads to entry 0. A missing ID was read as 0 and gives null here, before it could
    // become the index -1.
    return trojan.id >= 1 ? derby.entries.at(trojan.id - 1) : nullptr;
}

TrojanSwitch* switchOf(FLTrojanDerby& derby, const TrojanDescription& trojan)
{
    return trojan.id >= 1 ? derby.entries.at(trojan.id - 1) : nullptr;
}

QString portsText(const std::vector<FLServicePart>& services, Protocol protocol)
{
    QStringList ports;
    for (const FLServicePart& service : services) {
        if (service.protocol != protocol)
            continue;
        if (service.mode == FLServicePart::Mode::Single)
            ports << QString::number(service.first);
        else if (service.mode == FLServicePart::Mode::Interval)
            ports << QString("%1-%2").arg(service.first).arg(service.second);
    }
    return ports.join(", ");
}

bool usesProtocol(const std::vector<FLServicePart>& services, Protocol protocol)
{
    return std::ranges::any_of(services, [&](const FLServicePart& service) { return service.protocol == protocol; });
}

} // namespace fenlock
