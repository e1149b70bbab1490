#pragma once

#include "platform/Result.h"

#include <vector>

namespace fenlock {

/// One IPv4 address of a network interface.
struct InterfaceAddress {
    QString name;
    bool loopback = false;
    quint32 address = 0;
    quint32 netmask = 0;
    quint32 broadcast = 0;      ///< 0 when there is none.
    QByteArray ethernetAddress; ///< Empty for a link of any other type.
};

/// The IPv4 addresses of all interfaces, whether up or down, in the kernel's order.
Result<std::vector<InterfaceAddress>> interfaceAddresses();

} // namespace fenlock
