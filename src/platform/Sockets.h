#pragma once

#include <QString>

#include <vector>

namespace fenlock {

enum class Transport { Tcp = 0, Udp = 1 };

enum class TcpState {
    Closed = 0,
    Listen = 1,
    SynSent = 2,
    SynReceived = 3,
    Established = 4,
    CloseWait = 5,
    FinWait1 = 6,
    Closing = 7,
    LastAck = 8,
    FinWait2 = 9,
    TimeWait = 10,
};

/// A socket that carries IPv4. The remote side is 0 while it is not connected.
struct SocketInfo {
    Transport protocol = Transport::Tcp;
    quint32 localAddress = 0;
    quint16 localPort = 0;
    quint32 remoteAddress = 0;
    quint16 remotePort = 0;
    TcpState state = TcpState::Closed; ///< Of TCP sockets only.

    bool operator==(const SocketInfo&) const = default;
};

inline constexpr char kernelSocketTables[] = "/proc/net";

/// The IPv4 sockets of one protocol, then its dual-stack ones. A table that cannot be read adds nothing.
std::vector<SocketInfo> openSockets(Transport protocol, const QString& tables = kernelSocketTables);

} // namespace fenlock
