/*
 * Builds a sample state and a log to go with it, both dated back from `now`. demoState() starts
 * from firstState() and adds a network, rules, hosts, a forbidden ad and attack figures; demoLog()
 * lists events that fit them. The two share the addresses and ages, so a change to a host or a
 * time in one usually needs the same change in the other.
 */
#include "standin/content/Demo.h"

#include "model/records/Predefined.h"
#include "standin/content/FirstState.h"
#include "standin/content/Notation.h"

namespace fenlock::standin {
namespace {

// In seconds, like the dates that they are added to. The sums are done in 64 bits and narrowed
// only when they are stored.
constexpr qint64 minute = 60;
constexpr qint64 hour = 60 * minute;
constexpr qint64 day = 24 * hour;

constexpr quint32 thisComputer = ip(192, 0, 2, 10);
constexpr quint32 printer = ip(192, 0, 2, 40);
constexpr quint32 office = ip(198, 51, 100, 0);
constexpr quint32 colleague = ip(198, 51, 100, 23);
constexpr quint32 backupServer = ip(198, 51, 100, 8);
constexpr quint32 webServer = ip(203, 0, 113, 80);
constexpr quint32 scanner = ip(203, 0, 113, 66);
constexpr quint32 flooder = ip(203, 0, 113, 141);
constexpr quint32 guesser = ip(203, 0, 113, 9);
// Here the set bits are those that may differ. The list of trusted hosts and the log take the mask
// like this, while the network part takes the inverse, 255.255.255.0.
constexpr quint32 anyLastOctet = 0xFF;

// The daemon's own kinds, as resources/lists words them.
constexpr LogKind firewallStarted{0x000};
constexpr LogKind incomingConnection{0x400};
constexpr LogKind outgoingConnection{0x401};
constexpr LogKind allowedByRule{0x402};
constexpr LogKind blockedByRule{0x403};
constexpr LogKind stoppedAfterAttack{0x404};
constexpr LogKind bannerBlocked{0x802};
constexpr LogKind portScan{0xC00};
constexpr LogKind pingFlood{0xC01};
constexpr LogKind synFlood{0xC02};

// Shared by the scanner's place in the stop list, the time of the last attack and two log events,
// which must all agree.
constexpr qint64 lastAttackAge = 12 * minute;

// `officeNetwork` is the index of a network in the warehouse, so that network must have been added
// before.
FLFirewall sampleRules(quint16 officeNetwork, qint64 now)
{
    using enum Verdict;
    using enum Way;
    namespace Network = PredefinedNetwork;
    namespace Service = PredefinedService;

    FLRule ssh = rule("SSH from the office", Allow, Service::Ssh, From, officeNetwork);
    ssh.flags.set(RuleFlag::Log);
    FLRule help = rule("Remote help", Allow, Service::RemoteDesktop, From, officeNetwork);
    help.expirationMode = ExpirationMode::Disable;
    // This rule is the only one here with an end: 7 * 86400 = 604800 seconds from now.
    help.expirationDate = qint32(now + 7 * day);
    FLRule torrents = rule("No torrents", Deny, Service::BitTorrent, To, Network::Internet);
    // Shows a rule that is in the list but switched off.
    torrents.flags.set(RuleFlag::Active, false);
    FLRule rest = rule("Block the rest", Deny, Service::Any, From, Network::Any);
    rest.flags.set(RuleFlag::Log);

    return {{ssh, help, rule("Share files at home", Allow, Service::WindowsSharing, From, Network::LocalNetwork),
             rule("DNS replies", Allow, Service::Dns, From, Network::Any), torrents,
             rule("Allow outgoing", Allow, Service::Any, To, Network::Any), rest}};
}

FLStopList sampleStopList(qint64 now)
{
    // `age` counts back from now, but `end` is a finished date or permanentHost. The flooder, for
    // example, was added 48 * 60 = 2880 seconds ago and stays until 172800 seconds from now.
    const auto stopped = [&](quint32 address, LogKind reason, qint64 age, qint64 end, const char* comment) {
        return FLStopListItem{.address = address,
                              .endDate = qint32(end),
                              .dateAdded = qint32(now - age),
                              .reason = quint32(reason),
                              .comment = comment};
    };
    // The reasons and ages repeat events in demoLog(): the guesser blocked 95 minutes ago, the
    // flooder's SYN flood 48 minutes ago and the scanner's port scan.
    return {{stopped(guesser, LogKind::HostBlocked, 95 * minute, permanentHost, "Keeps guessing SSH passwords"),
             stopped(flooder, synFlood, 48 * minute, now + 2 * day, ""),
             stopped(scanner, portScan, lastAttackAge, now + 6 * hour, "")}};
}

FLFriendList sampleTrustedGroup(qint64 now)
{
    // Three hours are the 180 minutes at which demoLog() has the printer trusted.
    const auto added = qint32(now - 3 * hour);
    return {{{.address = printer, .endDate = permanentHost, .dateAdded = added, .comment = "Printer upstairs"},
             {.address = office,
              .mask = anyLastOctet,
              .endDate = qint32(now + 30 * day),
              .dateAdded = added,
              .comment = "The office"}}};
}

FLLogRecord event(LogKind kind, quint32 address = 0, const char* text = "")
{
    return {.kind = kind, .address = address, .text = text};
}

// Adds the packet's details to a plain event. The way decides which end is this computer: From
// makes the peer the source, To the destination. The service's first port is taken as the
// destination port either way.
FLLogRecord packet(LogKind kind, Way way, quint32 peer, const FLServicePart& service, const char* text = "")
{
    constexpr quint16 syn = 0x02;
    const bool hasPorts = service.protocol != Protocol::ICMP;

    FLLogRecord record = event(kind, peer, text);
    record.packetPresent = 1;
    record.protocol = service.protocol;
    // ICMP has no ports. Its type goes into the high byte instead, so that ping, type 8, becomes
    // 0x0800, and both port fields stay 0.
    record.service = hasPorts ? service.first : quint16(service.first << 8);
    record.sourcePort = hasPorts ? quint16(49152 + (peer * 31 + service.first) % 16384) : 0;
    record.destinationPort = hasPorts ? service.first : 0;
    record.sourceAddress = way == Way::From ? peer : thisComputer;
    record.destinationAddress = way == Way::From ? thisComputer : peer;
    // The sample TCP packets all carry SYN alone, as the first packet of a connection does.
    record.tcpFlags = service.protocol == Protocol::TCP ? syn : 0;
    record.interface = "eth";
    return record;
}

} // namespace

State demoState(qint64 now)
{
    State state = firstState();
    RecordList<FLNetwork>& networks = state.warehouse.networks;
    networks.add({.parts = {{FLNetworkPart::Type::AddressWithMask, office, ~anyLastOctet}},
                  .icon = networks[PredefinedNetwork::LocalNetwork].icon,
                  .name = "Office"});

    Configuration& configuration = state.active();
    configuration.settings.firewallMode = FirewallMode::Customized;
    // The office network was added last, so its index is the count less one: if there were 5
    // networks before, the count is now 6 and the index 5. Adding another network in between would
    // point the rules at the wrong one.
    configuration.firewall = sampleRules(quint16(networks.count() - 1), now);
    configuration.stopList = sampleStopList(now);
    configuration.friendList = sampleTrustedGroup(now);
    // The log tells of a banner that this entry refused.
    configuration.settings.filterSwitches.set(FilterSwitch::Ads);
    configuration.forbiddenAds.items.add({.flags = FLForbiddenItem::Flag::Enabled, .value = "ads.example.com"});

    // The last attack is the scanner's port scan, with the same kind and age as in the stop list
    // and the log.
    state.attacks = {.countingSince = quint32(now - 30 * day),
                     .lastAttack = quint32(now - lastAttackAge),
                     .lastAttackKind = portScan,
                     .counters = {14, 6, 3}};
    return state;
}

std::vector<FLLogRecord> demoLog(qint64 now)
{
    using enum Way;
    // Type 8 is ICMP's echo request.
    const FLServicePart ping = servicePart(Protocol::ICMP, 8);

    // The order matters, oldest first: the loop below numbers the records as they stand and does
    // not sort them.
    const std::pair<qint64, FLLogRecord> eventsByAge[] = {
        {186 * minute, event(firewallStarted)},
        {183 * minute, frontEndEvent(LogKind::FrontEndStarted)},
        {180 * minute, frontEndEvent(LogKind::HostTrusted, printer)},
        {179 * minute, frontEndEvent(LogKind::HostTrusted, office, anyLastOctet)},
        {171 * minute, packet(outgoingConnection, To, webServer, tcp(443))},
        {170 * minute, packet(bannerBlocked, To, webServer, tcp(80), "ads.example.com")},
        {152 * minute, packet(allowedByRule, From, colleague, tcp(22), "SSH from the office")},
        {140 * minute, packet(outgoingConnection, To, backupServer, tcp(22))},
        {127 * minute, packet(pingFlood, From, flooder, ping)},
        {101 * minute, packet(blockedByRule, From, guesser, tcp(22), "Block the rest")},
        {99 * minute, packet(blockedByRule, From, guesser, tcp(23), "Block the rest")},
        {95 * minute, frontEndEvent(LogKind::HostBlocked, guesser)},
        {82 * minute, packet(incomingConnection, From, printer, udp(5353))},
        {48 * minute, packet(synFlood, From, flooder, tcp(80))},
        {48 * minute, event(stoppedAfterAttack, flooder)},
        {31 * minute, packet(blockedByRule, From, scanner, udp(161), "Block the rest")},
        {lastAttackAge, packet(portScan, From, scanner, tcp(445))},
        {lastAttackAge, event(stoppedAfterAttack, scanner)},
        {5 * minute, frontEndEvent(LogKind::FrontEndQuit)},
    };

    std::vector<FLLogRecord> records;
    // Each pair is copied, as the array is constant and the record still has to be stamped.
    for (auto [age, record] : eventsByAge) {
        record.date = qint32(now - age);
        // Numbers start at 1, as `records` is still empty for the first event. The two events of
        // 48 minutes ago have the same date, but get 14 and 15 and so remain distinct.
        record.tieBreak = record.id = quint16(records.size() + 1);
        records.push_back(record);
    }
    return records;
}

} // namespace fenlock::standin
