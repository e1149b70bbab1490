/*
 * Turns a firewall mode into a named rule set. It first builds the small stock of rules that the
 * modes share, then each case lists the ones it needs. The rules refer to networks and services by
 * predefined index, so they make sense only beside the tables built in PredefinedObjects.cpp.
 */
#include "standin/content/PredefinedFirewalls.h"

#include "model/records/Predefined.h"
#include "standin/content/Notation.h"

namespace fenlock::standin {

std::optional<FLFirewall> predefinedFirewall(FirewallMode mode)
{
    using enum Verdict;
    using enum Way;
    namespace Network = PredefinedNetwork;
    namespace Service = PredefinedService;

    // Verdict and direction end up as flags: this rule gets Active, Allow and
    // NetworkIsDestination, whereas "Block incoming" gets Active alone.
    const FLRule allowOutgoing = rule("Allow outgoing", Allow, Service::Any, To, Network::Any);
    const FLRule allowIncoming = rule("Allow incoming", Allow, Service::Any, From, Network::Any);
    const FLRule blockOutgoing = rule("Block outgoing", Deny, Service::Any, To, Network::Any);
    const FLRule blockIncoming = rule("Block incoming", Deny, Service::Any, From, Network::Any);
    const FLRule allowLocal = rule("Allow local clients", Allow, Service::Any, From, Network::LocalNetwork);
    // The network tools refuse to start unless name service passes both ways.
    const FLRule dnsReplies = rule("Allow DNS replies", Allow, Service::Dns, From, Network::Any);
    const FLRule dhcpReplies = rule("Allow DHCP replies", Allow, Service::Dhcp, From, Network::Any);
    const FLRule dhcpRequests = rule("Allow DHCP requests", Allow, Service::Dhcp, To, Network::Any);

    switch (mode) {
    case FirewallMode::NoRestrictions:
        return FLFirewall{{allowOutgoing, allowIncoming}, "No restrictions"};
    case FirewallMode::NoNetwork:
        return FLFirewall{{blockOutgoing, blockIncoming}, "No network"};
    case FirewallMode::ClientLocalServer:
        return FLFirewall{{allowOutgoing, dnsReplies, dhcpReplies, allowLocal, blockIncoming}, "Client, local Server"};
    // Without the DHCP rule, the block on outgoing traffic would also cover the computer's own
    // requests for an address.
    case FirewallMode::ServerOnly:
        return FLFirewall{{allowIncoming, dhcpRequests, blockOutgoing}, "Server only"};
    case FirewallMode::ClientOnly:
        return FLFirewall{{allowOutgoing, dnsReplies, dhcpReplies, blockIncoming}, "Client only"};
    // This mode has no fixed rule set, so the result is empty.
    case FirewallMode::Customized:
        break;
    }
    return {};
}

} // namespace fenlock::standin
