#pragma once

#include "model/daemon/RecordCache.h"
#include "platform/DnsServers.h"

namespace fenlock {

/// Whether the rules let name service through. False only when the daemon says that they block a server, and no
/// server before that one passes; when it cannot be asked, the tools find out for themselves.
bool TAFirewallCheckDNSCommunication(const RecordCache& records, const std::vector<quint32>& servers = dnsServers());

} // namespace fenlock
