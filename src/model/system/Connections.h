#pragma once

#include "platform/Sockets.h"

namespace fenlock {

using ConnectionEntry = SocketInfo;
using ConnectionArray = std::vector<ConnectionEntry>;

inline constexpr size_t connectionCapacity = 5000;

struct ConnectionSources {
    QString protocols = "/etc/protocols";
    QString socketTables = kernelSocketTables;
};

/// The open TCP and UDP sockets worth showing, up to the capacity. The protocol database decides which of the two
/// protocols are listed, and in which order.
ConnectionArray ConnectionLookUp(const ConnectionSources& sources = {});

} // namespace fenlock
