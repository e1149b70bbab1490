/*
 * Loads one name list from a resource and keeps it twice: sorted by name for listing, and hashed
 * by number for lookup.
 */
#include "model/address/PortNames.h"

#include "platform/PropertyList.h"

#include <algorithm>

namespace fenlock {

PortNames::PortNames(PortList list)
{
    // Indexed by PortList, so the order must match that enumeration.
    constexpr std::array resources{"tcpports", "udpports", "tcpudpports", "icmpports"};
    const QVariantMap numbers = resourceList(resources[size_t(list)]).toMap();
    for (const auto& [name, number] : numbers.asKeyValueRange())
        entries_.push_back({name, number.toInt()});
    std::ranges::stable_sort(entries_, [](const Entry& first, const Entry& second) {
        return first.name.compare(second.name, Qt::CaseInsensitive) < 0;
    });
    // Runs after the sort, so when several names share a number, the alphabetically first one
    // answers nameOf.
    for (const auto& [name, number] : entries_)
        if (!names_.contains(number))
            names_.insert(number, name);
}

std::optional<QString> PortNames::nameOf(int number) const
{
    const auto found = names_.constFind(number);
    return found == names_.cend() ? std::nullopt : std::optional(*found);
}

} // namespace fenlock
