#pragma once

#include "platform/Interfaces.h"

#include <functional>

namespace fenlock {

/// One of this computer's own addresses.
struct FLNetworkInterfaceItem {
    quint32 address = 0;
    quint32 netmask = 0;
    quint32 broadcast = 0; ///< Where the interface has none, the host part of the address.
    QString name;
    QString hardware; ///< Such as "00:11:22:aa:bb:cc"; empty for a link that is not Ethernet.

    bool operator==(const FLNetworkInterfaceItem&) const = default;
};

using FLNetworkInterface = std::vector<FLNetworkInterfaceItem>;

/// The computer's own IPv4 addresses, but for the loopback's, as of the last `update`. Empty before the first.
class FLNetworkInterfaceManager {
public:
    using Source = std::function<Result<std::vector<InterfaceAddress>>()>;

    explicit FLNetworkInterfaceManager(Source source = interfaceAddresses) : source_(std::move(source)) {}

    /// Reads the list again. A failure goes to the system log and leaves the previous list.
    void update();

    const FLNetworkInterface& items() const { return items_; }

    bool containsIPAddress(quint32 address) const { return containsIPAddressWithJokerMask(address, 0); }
    bool containsIPAddressWithJokerMask(quint32 address, quint32 mask) const;

private:
    Source source_;
    FLNetworkInterface items_;
};

} // namespace fenlock
