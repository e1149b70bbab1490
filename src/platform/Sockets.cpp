#include "platform/Sockets.h"

#include "platform/Files.h"

#include <QList>
#include <QSet>
#include <QtEndian>

#include <array>

namespace fenlock {
namespace {

TcpState stateOf(uint kernelState)
{
    using enum TcpState;
    constexpr std::array states{Closed,   Established, SynSent,   SynReceived, FinWait1, FinWait2,
                                TimeWait, Closed,      CloseWait, LastAck,     Listen,   Closing};
    return kernelState < states.size() ? states[kernelState] : Closed;
}

struct Endpoint {
    quint32 address = 0;
    quint16 port = 0;
};

/// Reads "<address>:<port>", where the address is one or four words, each printed as the processor sees it.
/// Of the IPv6 addresses, only the wildcard and those that stand for an IPv4 address count.
std::optional<Endpoint> endpointOf(const QByteArray& field)
{
    const auto word = [&](int index) { return qFromBigEndian(field.mid(index * 8, 8).toUInt(nullptr, 16)); };
    const qsizetype colon = field.indexOf(':');
    const quint16 port = field.mid(colon + 1).toUShort(nullptr, 16);
    if (colon == 8)
        return Endpoint{word(0), port};
    if (colon == 32 && word(0) == 0 && word(1) == 0 && (word(2) == 0xFFFF || (word(2) == 0 && word(3) == 0)))
        return Endpoint{word(3), port};
    return {};
}

std::vector<SocketInfo> readTable(Transport protocol, const QString& path)
{
    std::vector<SocketInfo> sockets;
    for (const QByteArray& line : readFile(path).valueOr({}).split('\n')) {
        const QByteArrayList fields = line.simplified().split(' ');
        const auto local = endpointOf(fields.value(1));
        const auto remote = endpointOf(fields.value(2));
        if (!local || !remote)
            continue;
        const uint state = protocol == Transport::Tcp ? fields.value(3).toUInt(nullptr, 16) : 0;
        sockets.push_back({protocol, local->address, local->port, remote->address, remote->port, stateOf(state)});
    }
    return sockets;
}

} // namespace

std::vector<SocketInfo> openSockets(Transport protocol, const QString& tables)
{
    const QString table = tables + (protocol == Transport::Tcp ? "/tcp" : "/udp");
    std::vector<SocketInfo> sockets = readTable(protocol, table);

    // The table does not say whether an IPv6 wildcard socket takes IPv4 too. One that shares its port with a waiting
    // IPv4 socket cannot.
    QSet<quint16> taken;
    for (const SocketInfo& socket : sockets) {
        if (socket.remotePort == 0)
            taken.insert(socket.localPort);
    }
    for (const SocketInfo& socket : readTable(protocol, table + '6')) {
        if (socket.localAddress != 0 || !taken.contains(socket.localPort))
            sockets.push_back(socket);
    }
    return sockets;
}

} // namespace fenlock
