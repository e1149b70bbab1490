#pragma once

#include "model/records/HostLists.h"

namespace fenlock {

enum class ListMembership { None, StopList, TrustedGroup };

namespace FLAntivandalUtilities {
/// Which list first has an entry that covers the address: the stop list, whose switched-off entries count too, or
/// the trusted group.
ListMembership listContainingIPAddress(const FLStopList& stopList, const FLFriendList& friendList, quint32 address);
} // namespace FLAntivandalUtilities

/// Why a host cannot go into the stop list as another pane asks; none when it can.
std::optional<QString> stopListRefusal(bool isOwnAddress, quint32 mask, ListMembership membership);

/// Why a host cannot go into the trusted group as another pane asks; none when it can.
std::optional<QString> friendListRefusal(ListMembership membership);

enum class FriendListColumn { Address, EndDate };

/// By address or by end date, permanent entries last; ties are settled by the other key.
void FLFriendListQuickSort(RecordList<FLFriendListItem>& items, Qt::SortOrder direction, FriendListColumn column);

} // namespace fenlock
