/*
 * Tells which list covers an address, words the refusal of a host, and sorts the trusted group.
 * The refusal functions look nothing up themselves: they judge by a membership such as
 * listContainingIPAddress gives.
 */
#include "protection/antivandal/hosts/HostMembership.h"

#include "model/records/QuickSort.h"
#include "platform/Text.h"

#include <limits>

namespace fenlock {

ListMembership FLAntivandalUtilities::listContainingIPAddress(const FLStopList& stopList,
                                                              const FLFriendList& friendList, quint32 address)
{
    const auto covering = [address](const auto& item) { return covers(item, address); };
    if (std::ranges::any_of(stopList.items, covering))
        return ListMembership::StopList;
    if (std::ranges::any_of(friendList.items, covering))
        return ListMembership::TrustedGroup;
    return ListMembership::None;
}

std::optional<QString> stopListRefusal(bool isOwnAddress, quint32 mask, ListMembership membership)
{
    // An own address outweighs any membership. A mask of zero means the address itself is the
    // user's; any other mask, that the network includes it.
    if (isOwnAddress)
        return text(mask == 0 ? "This IP address is one of your IP addresses."
                              : "This host contains one of your IP addresses.",
                    "Antivandal");
    if (membership == ListMembership::StopList)
        return text("This IP address is already contained by the Stop List.", "Antivandal");
    if (membership == ListMembership::TrustedGroup)
        return text("This host is already in the Trusted Group.", "Antivandal");
    return {};
}

std::optional<QString> friendListRefusal(ListMembership membership)
{
    if (membership == ListMembership::StopList)
        return text("This host is already in the Stop List.", "Antivandal");
    if (membership == ListMembership::TrustedGroup)
        return text("This IP address is already contained by the Trusted Group.", "Antivandal");
    return {};
}

void FLFriendListQuickSort(RecordList<FLFriendListItem>& items, Qt::SortOrder direction, FriendListColumn column)
{
    struct Entry {
        std::pair<qint64, qint64> key;
        int index;
    };
    // Descending order is reached by negating both keys, so ties are turned round too and
    // permanent entries come first. The keys have 64 bits because a negated address would not fit
    // into 32.
    const qint64 sign = direction == Qt::AscendingOrder ? 1 : -1;
    std::vector<Entry> entries;
    entries.reserve(size_t(items.count()));
    for (int index = 0; index < items.count(); ++index) {
        const FLFriendListItem& item = items[index];
        // A permanent entry counts as ending at 2147483648, one second past the latest date the
        // field can hold, so it sorts behind every dated one.
        const qint64 end =
            item.endDate == permanentHost ? std::numeric_limits<qint32>::max() + qint64(1) : item.endDate;
        const std::pair<qint64, qint64> key = column == FriendListColumn::EndDate
                                                  ? std::pair(end, qint64(item.address))
                                                  : std::pair(qint64(item.address), end);
        entries.push_back({{sign * key.first, sign * key.second}, index});
    }
    // Only keys and indexes are moved about here; the records stay where they are.
    quickSort(std::span(entries), [](const Entry& first, const Entry& second) { return first.key <=> second.key; });

    RecordList<FLFriendListItem> sorted;
    // The indexes refer to the old order, so `items` must stay untouched until the new list is
    // complete.
    for (const Entry& entry : entries)
        sorted.add(items[entry.index]);
    items = std::move(sorted);
}

} // namespace fenlock
