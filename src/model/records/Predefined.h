#pragma once

#include <QtGlobal>

// Where the daemon's predefined objects stand in the warehouse. They cannot be removed and come before all others,
// so their indexes never change: forms and the list "RuleSets" name them by number. New ones go at the end.

namespace fenlock {

namespace PredefinedNetwork {
enum : quint16 { ThisComputer = 0, LocalNetwork = 1, Internet = 2, Any = 3, Count };
}

namespace PredefinedService {
enum : quint16 {
    Any = 0,
    AnyTcp = 1,
    AnyUdp = 2,
    AnyIcmp = 3,
    Web = 4,
    Dns = 5,
    Dhcp = 6,
    MailSending = 7,
    MailReading = 8,
    Ftp = 9,
    Ssh = 10,
    Telnet = 11,
    NetworkTime = 12,
    Ping = 13,
    Traceroute = 14,
    Whois = 15,
    WindowsSharing = 16,
    Nfs = 17,
    Printing = 18,
    ServiceDiscovery = 19,
    RemoteDesktop = 20,
    Chat = 21,
    Calls = 22,
    Vpn = 23,
    BitTorrent = 24,
    News = 25,
    Databases = 26,
    Multicast = 27,
    Count
};
}

namespace PredefinedInterface {
enum : quint16 { Any = 0, Count };
}

} // namespace fenlock
