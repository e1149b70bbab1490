/*
 * Keeps a snapshot of the computer's own addresses and answers whether one of them falls in a
 * range. Queries work on the snapshot, so they see a changed interface after the next update.
 */
#include "model/system/FLNetworkInterfaceManager.h"

#include "model/address/TFIPAddressWithMask.h"
#include "platform/SystemLog.h"

#include <QCoreApplication>

#include <algorithm>

namespace fenlock {
namespace {

FLNetworkInterfaceItem itemFor(const InterfaceAddress& own)
{
    return {
        .address = own.address,
        .netmask = own.netmask,
        .broadcast = own.broadcast != 0 ? own.broadcast : own.address & ~own.netmask,
        .name = own.name,
        .hardware = QString::fromLatin1(own.ethernetAddress.toHex(':')),
    };
}

} // namespace

void FLNetworkInterfaceManager::update()
{
    const auto addresses = source_();
    if (!addresses)
        return systemLog(QCoreApplication::applicationName() + ": " + addresses.error().message);

    // The old list is dropped after the source has answered, which is what lets it outlive a
    // failure.
    items_.clear();
    for (const InterfaceAddress& own : *addresses) {
        if (!own.loopback)
            items_.push_back(itemFor(own));
    }
}

bool FLNetworkInterfaceManager::containsIPAddressWithJokerMask(quint32 address, quint32 mask) const
{
    const TFIPAddressWithMask range(address, mask);
    return std::ranges::any_of(items_, [&](const FLNetworkInterfaceItem& item) { return range.covers(item.address); });
}

} // namespace fenlock
