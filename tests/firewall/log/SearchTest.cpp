/*
 * Checks the matching behind the log window's search field by direct calls, with no pane or
 * window. A local packet() builds records with fixed addresses and a source port of 1080; the
 * tests vary the rest and compare the answers of matchesSearch() and searchScopeOf().
 */
#include "firewall/log/LogSearch.h"

#include "support/Testing.h"

namespace fenlock {
namespace {

FLLogRecord packet(Protocol protocol, const char* interface, qint16 unit, quint16 destinationPort = 80)
{
    return {.kind = LogKind(0x403),
            .address = 0xC0A80105,
            .packetPresent = 1,
            .protocol = protocol,
            .sourcePort = 1080,
            .destinationPort = destinationPort,
            .sourceAddress = 0xC0A80105,      // 192.168.1.5
            .destinationAddress = 0x0A000001, // 10.0.0.1
            .interface = interface,
            .unit = unit};
}

TEST(LogSearch, FindsTheTextAnywhereInTheChosenFieldAsTyped)
{
    // Destination port 443 has no "8" in it, while the source port 1080 has, so the two port
    // scopes must give different answers for one key.
    const FLLogRecord tcp = packet(Protocol::TCP, "en", 10, 443);
    const FLLogRecord icmp = packet(Protocol::ICMP, "en", 1);
    const FLLogRecord igmp = packet(Protocol::IGMP, "eth", 0);
    const FLLogRecord other = packet(Protocol(9), "en", 1);
    // The tuples hold references, so the records above have to outlive the table. With name and
    // unit joined, "en1" is found in "en10" and "en1" but not in "eth0".
    const std::tuple<const FLLogRecord&, SearchScope, const char*, bool> cases[] = {
        {tcp, SearchScope::Protocol, "TCP", true},
        {tcp, SearchScope::Protocol, "tcp", false},
        {icmp, SearchScope::Protocol, "MP", true},
        {igmp, SearchScope::Protocol, "MP", true},
        {tcp, SearchScope::Protocol, "MP", false},
        {other, SearchScope::Protocol, "", false},
        {tcp, SearchScope::Interface, "en1", true},
        {icmp, SearchScope::Interface, "en1", true},
        {igmp, SearchScope::Interface, "en1", false},
        {tcp, SearchScope::SourceAddress, "192.168", true},
        {tcp, SearchScope::DestinationAddress, "192.168", false},
        {tcp, SearchScope::SourcePort, "8", true},
        {tcp, SearchScope::DestinationPort, "8", false},
        {icmp, SearchScope::DestinationPort, "8", true},
    };
    for (const auto& [record, scope, key, matches] : cases)
        EXPECT_EQ(matchesSearch(record, scope, key), matches) << int(scope) << ' ' << key;
}

TEST(LogSearch, LeavesOutRecordsWithoutBothAddressesAndStartsOnTheSourceAddress)
{
    FLLogRecord event = packet(Protocol::TCP, "en", 0);
    // The source address still contains "192", so it is the missing destination that rules the
    // record out.
    event.destinationAddress = 0;
    EXPECT_FALSE(matchesSearch(event, SearchScope::SourceAddress, "192"));
    event = packet(Protocol::TCP, "en", 0);
    event.sourceAddress = 0;
    EXPECT_FALSE(matchesSearch(event, SearchScope::Protocol, "TCP"));

    // Stored values outside the known scopes fall back to the source address; 7 is the first one
    // past Protocol, which is 6.
    for (const int stored : {0, 7, -1})
        EXPECT_EQ(searchScopeOf(stored), SearchScope::SourceAddress) << stored;
    EXPECT_EQ(searchScopeOf(6), SearchScope::Protocol);
}

} // namespace
} // namespace fenlock
