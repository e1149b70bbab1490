#pragma once

#include <QString>

#include <vector>

namespace fenlock {

/// The IPv4 name servers that the system is configured with, in their order.
std::vector<quint32> dnsServers(const QString& configuration = "/etc/resolv.conf");

} // namespace fenlock
