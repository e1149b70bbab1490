#include "platform/Interfaces.h"

#include <QHash>

#include <ifaddrs.h>
#include <net/if.h>
#include <net/if_arp.h>
#include <netinet/in.h>
#include <netpacket/packet.h>

namespace fenlock {
namespace {

quint32 numberOf(const sockaddr* address)
{
    return address ? ntohl(reinterpret_cast<const sockaddr_in*>(address)->sin_addr.s_addr) : 0;
}

QByteArray ethernetAddressOf(const sockaddr* address)
{
    const auto* link = reinterpret_cast<const sockaddr_ll*>(address);
    if (link->sll_hatype != ARPHRD_ETHER)
        return {};
    return {reinterpret_cast<const char*>(link->sll_addr), qMin<qsizetype>(link->sll_halen, sizeof link->sll_addr)};
}

InterfaceAddress describe(const ifaddrs& entry)
{
    const quint32 address = numberOf(entry.ifa_addr);
    // Where no broadcast address is set, the C library repeats the address itself.
    const bool broadcasts = (entry.ifa_flags & IFF_BROADCAST) && numberOf(entry.ifa_broadaddr) != address;
    return {
        .name = QString::fromUtf8(entry.ifa_name).section(':', 0, 0), // "eth0:1" is a label on an address of eth0.
        .loopback = (entry.ifa_flags & IFF_LOOPBACK) != 0,
        .address = address,
        .netmask = numberOf(entry.ifa_netmask),
        .broadcast = broadcasts ? numberOf(entry.ifa_broadaddr) : 0,
    };
}

} // namespace

Result<std::vector<InterfaceAddress>> interfaceAddresses()
{
    ifaddrs* entries = nullptr;
    if (getifaddrs(&entries) != 0)
        return systemError("actual retrieval of interface table");

    std::vector<InterfaceAddress> addresses;
    QHash<QString, QByteArray> links;
    for (const ifaddrs* entry = entries; entry; entry = entry->ifa_next) {
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        if (family == AF_PACKET)
            links.insert(QString::fromUtf8(entry->ifa_name), ethernetAddressOf(entry->ifa_addr));
        else if (family == AF_INET)
            addresses.push_back(describe(*entry));
    }
    freeifaddrs(entries);

    for (InterfaceAddress& address : addresses)
        address.ethernetAddress = links.value(address.name);
    return addresses;
}

} // namespace fenlock
