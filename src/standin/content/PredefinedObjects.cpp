/*
 * Builds the warehouse of networks, services and interfaces that exist before the user adds any.
 * The networks and services are written as short entries, each with its own index, and table()
 * spreads them into a list of fixed length. Rules store these indexes as plain numbers, so an
 * entry that moves to another index changes the meaning of the rules that use it.
 */
#include "standin/content/PredefinedObjects.h"

#include "model/records/Predefined.h"
#include "standin/content/Notation.h"

namespace fenlock::standin {
namespace {

/// Places in the list "Firewall Icons".
enum class Icon : quint16 {
    // The values are positions in that list, hence the gaps at 4 and 9; renumbering would give
    // objects other icons.
    Globe = 0,
    Computer = 1,
    Network = 2,
    Server = 3,
    Mail = 5,
    Files = 6,
    Chat = 7,
    Printer = 8,
    Web = 10,
    Lock = 11
};

template <class Object>
struct Entry {
    // The place in the finished table, which must be below the count passed to table().
    quint16 index;
    const char* name;
    Icon icon;
    RecordList<typename Object::Part> parts;
};

template <class Object>
RecordList<Object> table(int count, std::initializer_list<Entry<Object>> entries)
{
    RecordList<Object> objects;
    // Filling the list first lets the entries come in any order, since each is then assigned by
    // index. A place without an entry keeps a default object.
    while (objects.count() < count)
        objects.add({});
    for (const Entry<Object>& entry : entries)
        objects[entry.index] = {
            .flags = ObjectFlag::Predefined, .parts = entry.parts, .icon = quint16(entry.icon), .name = entry.name};
    return objects;
}

RecordList<FLNetwork> networks()
{
    using namespace PredefinedNetwork;
    using Type = FLNetworkPart::Type;

    // All but the private, loopback, link-local and multicast blocks.
    const RecordList<FLNetworkPart> publicAddresses{
        {Type::Range, ip(1, 0, 0, 0), ip(9, 255, 255, 255)},
        {Type::Range, ip(11, 0, 0, 0), ip(126, 255, 255, 255)},
        {Type::Range, ip(128, 0, 0, 0), ip(169, 253, 255, 255)},
        {Type::Range, ip(169, 255, 0, 0), ip(172, 15, 255, 255)},
        {Type::Range, ip(172, 32, 0, 0), ip(192, 167, 255, 255)},
        {Type::Range, ip(192, 169, 0, 0), ip(223, 255, 255, 255)},
    };
    // The first two entries hold a type but no addresses, because those depend on the computer and
    // its network.
    const std::initializer_list<Entry<FLNetwork>> entries{
        {ThisComputer, "This Computer", Icon::Computer, {{Type::OwnAddress}}},
        {LocalNetwork, "Local Network", Icon::Network, {{Type::OwnNetwork}}},
        {Internet, "Internet", Icon::Globe, publicAddresses},
        {Any, "Anywhere", Icon::Globe, {{Type::Any}}},
    };
    return table(Count, entries);
}

RecordList<FLService> services()
{
    using namespace PredefinedService;
    // ICMP has no ports, so these message types take the place of the port number. Type 0 still
    // works as a single value: servicePart() looks only at `last` to tell Single from Interval.
    constexpr quint16 echoReply = 0;
    constexpr quint16 echoRequest = 8;
    constexpr quint16 timeExceeded = 11;
    const auto icmp = [](quint16 type) { return servicePart(Protocol::ICMP, type); };

    // tcp(80) becomes a Single part, while udp(67, 68) becomes an Interval with both ends. A part
    // that gives just a protocol leaves the numbers at their defaults. Web includes UDP 443
    // because HTTP/3 runs over UDP.
    const std::initializer_list<Entry<FLService>> entries{
        {Any, "All Services", Icon::Globe, {{Protocol::Any}}},
        {AnyTcp, "All TCP", Icon::Network, {{Protocol::TCP}}},
        {AnyUdp, "All UDP", Icon::Network, {{Protocol::UDP}}},
        {AnyIcmp, "All ICMP", Icon::Network, {{Protocol::ICMP}}},
        {Web, "Web", Icon::Web, {tcp(80), tcp(443), udp(443), tcp(8080)}},
        {Dns, "DNS", Icon::Server, {udp(53)}},
        {Dhcp, "DHCP", Icon::Server, {udp(67, 68)}},
        {MailSending, "Mail (Sending)", Icon::Mail, {tcp(25), tcp(465), tcp(587)}},
        {MailReading, "Mail (Reading)", Icon::Mail, {tcp(110), tcp(143), tcp(993), tcp(995)}},
        {Ftp, "FTP", Icon::Files, {tcp(20, 21)}},
        {Ssh, "SSH", Icon::Lock, {tcp(22)}},
        {Telnet, "Telnet", Icon::Computer, {tcp(23)}},
        {NetworkTime, "Network Time", Icon::Server, {udp(123)}},
        {Ping, "Ping", Icon::Network, {icmp(echoRequest), icmp(echoReply)}},
        {Traceroute, "Traceroute", Icon::Network, {udp(33434, 33534), icmp(timeExceeded)}},
        {Whois, "Whois", Icon::Server, {tcp(43)}},
        {WindowsSharing, "Windows File Sharing", Icon::Files, {udp(137, 138), tcp(139), tcp(445)}},
        {Nfs, "NFS", Icon::Files, {tcp(111), udp(111), tcp(2049), udp(2049)}},
        {Printing, "Printing", Icon::Printer, {tcp(515), tcp(631), tcp(9100)}},
        {ServiceDiscovery, "Service Discovery", Icon::Network, {udp(1900), udp(5353)}},
        {RemoteDesktop, "Remote Desktop", Icon::Computer, {tcp(3389), tcp(5900, 5909)}},
        {Chat, "Chat", Icon::Chat, {tcp(5190), tcp(5222, 5223), tcp(6667), tcp(6697)}},
        {Calls, "Voice and Video Calls", Icon::Chat, {udp(3478), udp(5060), tcp(5060, 5061)}},
        {Vpn, "VPN", Icon::Lock, {udp(500), udp(1194), udp(4500), udp(51820)}},
        {BitTorrent, "BitTorrent", Icon::Files, {tcp(6881, 6889), udp(6881, 6889)}},
        {News, "News", Icon::Mail, {tcp(119), tcp(563)}},
        {Databases, "Databases", Icon::Server, {tcp(3306), tcp(5432)}},
        {Multicast, "Multicast Groups", Icon::Network, {{Protocol::IGMP}}},
    };
    return table(Count, entries);
}

} // namespace

FLNAndSWarehouse predefinedObjects()
{
    // As the only interface it gets index 0. rule() in Notation.h sets no interface and relies on
    // FLRule's default to mean any.
    const FLInterface anyInterface{
        .flags = ObjectFlag::Predefined, .parts = {{FLInterfacePart::Kind::Any}}, .name = "Any Interface"};
    return {.networks = networks(), .services = services(), .interfaces = {anyInterface}};
}

} // namespace fenlock::standin
