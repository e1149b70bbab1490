#pragma once

#include "model/daemon/RecordCache.h"

#include <QWidget>

#include <optional>
#include <vector>

namespace fenlock {

/// How far the firewall's rules let a network tool reach its server.
enum class Passage {
    Open,
    /// The server's name gave no address, though the rules let DNS through.
    NoAddress,
    DnsBlocked,
    /// The rules refuse an outgoing TCP connection to the server's port.
    PortBlocked,
};

/// What the daemon says of an outgoing TCP connection to the first of a server's `addresses` on `port`. A server
/// without addresses is asked about no further than DNS. A daemon that cannot be asked lets everything through.
Passage firewallPassage(const RecordCache& records, const std::vector<quint32>& addresses,
                        std::optional<quint16> port = {});

/// The messages of a tool's sheets. The sheet on DNS has one title for every tool.
struct PassageRefusal {
    QString dnsMessage;
    QString portTitle = {};
    QString portMessage = {};
};

/// Whether the tool may go on to its server. When the firewall stands in the way, beeps and says so in a sheet on
/// `parent`'s window.
bool mayPass(QWidget* parent, Passage passage, const PassageRefusal& refusal);

} // namespace fenlock
