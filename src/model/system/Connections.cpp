/*
 * Builds the connection list in two steps: the protocol database yields the transports to ask for,
 * then the open sockets of each pass a filter and are appended. A database that cannot be read
 * counts as empty, and so the list is empty too.
 */
#include "model/system/Connections.h"

#include "platform/Files.h"

#include <QList>

namespace fenlock {
namespace {

constexpr quint32 localhost = 0x7F000001;
constexpr quint16 remoteDesktopPort = 3283;

QList<Transport> listedProtocols(const QString& database)
{
    // A last line without a line feed counts like the others.
    const QByteArrayList lines = readFile(database).valueOr({}).replace('\t', ' ').split('\n');
    QList<Transport> protocols;
    for (const QByteArray& line : lines) {
        // The blank ends the name, so a longer name that starts with "tcp" does not match. Tabs
        // have become blanks by now.
        for (const auto& [name, protocol] : {std::pair("tcp ", Transport::Tcp), std::pair("udp ", Transport::Udp)}) {
            if (line.startsWith(name) && !protocols.contains(protocol))
                protocols << protocol;
        }
    }
    return protocols;
}

bool isWorthShowing(const SocketInfo& socket)
{
    if (socket.localAddress == localhost)
        return false;
    if (socket.protocol == Transport::Tcp)
        return socket.state != TcpState::Closed;

    // TCP has returned above, so a TCP socket that listens on all addresses is still shown.
    const bool unbound = socket.localAddress == 0 && socket.remoteAddress == 0;
    const bool broadcast = quint8(socket.localAddress) == 255;
    return !broadcast && (!unbound || socket.localPort == remoteDesktopPort);
}

} // namespace

ConnectionArray ConnectionLookUp(const ConnectionSources& sources)
{
    ConnectionArray connections;
    for (const Transport protocol : listedProtocols(sources.protocols)) {
        for (const SocketInfo& socket : openSockets(protocol, sources.socketTables)) {
            if (isWorthShowing(socket) && connections.size() < connectionCapacity)
                connections.push_back(socket);
        }
    }
    return connections;
}

} // namespace fenlock
