/*
 * Finds out whether the firewall's rules let a tool reach its server, and tells the user when they
 * do not. firewallPassage gives the verdict without showing anything, and mayPass turns it into a
 * yes or no for the caller, with a beep and a sheet for a no.
 */
#include "panes/FirewallPassage.h"

#include "kit/forms/Beep.h"
#include "kit/prompts/Alert.h"
#include "model/daemon/DnsCheck.h"

namespace fenlock {

Passage firewallPassage(const RecordCache& records, const std::vector<quint32>& addresses, std::optional<quint16> port)
{
    if (addresses.empty())
        return TAFirewallCheckDNSCommunication(records) ? Passage::NoAddress : Passage::DnsBlocked;
    // Without a port there is no connection to ask about, so having an address is enough.
    if (!port)
        return Passage::Open;
    bool allowed = true;
    const Communication question{.direction = Communication::Direction::Outgoing,
                                 .address = addresses.front(),
                                 .protocol = Protocol::TCP,
                                 .port = *port};
    // Only a successful question answered with a no blocks the port; a failed one falls through to
    // Open.
    if (records.MPCheckCommunicationStatus(question, allowed) == PortStatus::Success && !allowed)
        return Passage::PortBlocked;
    return Passage::Open;
}

bool mayPass(QWidget* parent, Passage passage, const PassageRefusal& refusal)
{
    // NoAddress passes like Open, since no rule stands in the way, so a caller that needs an
    // address must check for one itself.
    if (passage != Passage::DnsBlocked && passage != Passage::PortBlocked)
        return true;
    beep();
    const bool dns = passage == Passage::DnsBlocked;
    showSheet(parent, {.title = dns ? text("The Fenlock Firewall rules settings is currently blocking the DNS service.",
                                           "Monitoring")
                                    : refusal.portTitle,
                       .message = dns ? refusal.dnsMessage : refusal.portMessage,
                       .style = Alert::Informational});
    return false;
}

} // namespace fenlock
