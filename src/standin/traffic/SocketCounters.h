#pragma once

#include "model/records/Traffic.h"
#include "platform/Result.h"

#include <map>

namespace fenlock::standin {

struct SocketCounter {
    quint16 localPort = 0;
    quint16 remotePort = 0;
    Flow bytes;
};

/// The open TCP connections by the kernel's socket cookie, which is never used twice.
using SocketCounters = std::map<quint64, SocketCounter>;

/// Asks the kernel for every user's TCP connections, IPv4 and IPv6. This needs no privilege.
Result<SocketCounters> readSocketCounters();

} // namespace fenlock::standin
