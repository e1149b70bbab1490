#pragma once

// The stop list and the trusted group. A host is an address with a joker mask: each octet set in the mask means "any".

#include "model/records/ItemList.h"

namespace fenlock {

/// The end date of an entry that never ends.
inline constexpr qint32 permanentHost = -1;

struct FLStopListItem {
    enum class Flag : quint16 { Disabled = 0x1 };
    static constexpr quint32 lastManualReason = 0x0BFF;

    quint32 address = 0;
    quint32 mask = 0;
    Bits<Flag> flags;
    qint32 endDate = 0;
    qint32 dateAdded = 0;
    /// The log kind of the event that put the host here.
    quint32 reason = 0;
    FixedText<512> comment;

    bool isEnabled() const { return !flags.has(Flag::Disabled); }
    bool isManual() const { return reason <= lastManualReason; }
    bool operator==(const FLStopListItem&) const = default;
};

void layout(auto& wire, RecordOf<FLStopListItem> auto& item)
{
    wire(item.address, item.mask, item.flags);
    if (wire.isFull())
        wire(item.endDate, item.dateAdded, item.reason, item.comment);
}

struct FLFriendListItem {
    quint32 address = 0;
    quint32 mask = 0;
    qint32 endDate = 0;
    qint32 dateAdded = 0;
    quint16 flags = 0;
    FixedText<512> comment;

    bool operator==(const FLFriendListItem&) const = default;
};

void layout(auto& wire, RecordOf<FLFriendListItem> auto& item)
{
    wire(item.address, item.mask);
    if (wire.isFull())
        wire(item.endDate, item.dateAdded, item.flags, item.comment);
}

using FLStopList = ItemList<FLStopListItem>;
using FLFriendList = ItemList<FLFriendListItem>;

/// Whether the entry's address and joker mask take in `address`.
bool covers(const auto& item, quint32 address)
{
    return (item.address | item.mask) == (address | item.mask);
}

/// The first entry of either list with exactly this address and mask, or -1.
int FindIndexOfItemWithIPAddressAndMask(const auto& list, quint32 address, quint32 mask)
{
    return list.items.indexOf([&](const auto& item) { return item.address == address && item.mask == mask; });
}

/// Whether an enabled entry covers the address. End dates are the daemon's affair: an expired entry still counts.
bool FLStopListIsIPv4AddressBlockeByStopList(const FLStopList& list, quint32 address);

enum class StopListColumn { Reason, Address, EndDate };

/// Not stable, but entries that tie always end in the same order.
void FLStopListQuickSort(RecordList<FLStopListItem>& items, Qt::SortOrder direction, StopListColumn column);

} // namespace fenlock
