/*
 * Asks the daemon, through RecordCache, whether UDP port 53 is open to the given servers in both
 * directions.
 */
#include "model/daemon/DnsCheck.h"

namespace fenlock {
namespace {

constexpr quint16 dnsPort = 53;

enum class Verdict { Unanswered, Allowed, Blocked };

Verdict ask(const RecordCache& records, Communication::Direction direction, quint32 server)
{
    bool allowed = true;
    if (records.MPCheckCommunicationStatus({direction, server, Protocol::UDP, dnsPort}, allowed) != PortStatus::Success)
        return Verdict::Unanswered;
    return allowed ? Verdict::Allowed : Verdict::Blocked;
}

} // namespace

// Servers are tried in order up to the first Allowed one. Unanswered, Allowed, Blocked gives true
// without asking about the third; Blocked, Allowed gives false. An empty list passes.
bool TAFirewallCheckDNSCommunication(const RecordCache& records, const std::vector<quint32>& servers)
{
    bool passes = true;
    for (const quint32 server : servers) {
        Verdict verdict = ask(records, Communication::Direction::Outgoing, server);
        // Incoming matters only if outgoing is not blocked, and its verdict then replaces the
        // first.
        if (verdict != Verdict::Blocked)
            verdict = ask(records, Communication::Direction::Incoming, server);
        passes = passes && verdict != Verdict::Blocked;
        if (passes && verdict == Verdict::Allowed)
            break;
    }
    return passes;
}

} // namespace fenlock
