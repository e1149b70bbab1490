#include "Scratch.h"

#include "platform/DnsServers.h"
#include "platform/Processes.h"
#include "platform/Sockets.h"
#include "standin/traffic/InterfaceCounters.h"

#include <cstdlib>

using namespace fenlock;

// The texts that the kernel and the resolver give: the socket tables, the interfaces' counters, a process's status
// and command line, and resolv.conf. The first byte chooses the reader.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray text = fuzz::bytesOf(data + 1, size - 1).toByteArray();
    switch (data[0] % 4) {
    case 0: {
        // The IPv4 and the dual-stack table each get the text, so that the two are merged.
        for (const char* table : {"net/tcp", "net/tcp6", "net/udp", "net/udp6"})
            fuzz::scratchFile(table, text);
        const QString tables = fuzz::scratchFolder() + "/net";
        for (Transport protocol : {Transport::Tcp, Transport::Udp})
            for (const SocketInfo& socket : openSockets(protocol, tables))
                if (socket.protocol != protocol || (protocol == Transport::Udp && socket.state != TcpState::Closed))
                    std::abort();
        break;
    }
    case 1:
        standin::parseInterfaceCounters(text);
        break;
    case 2: {
        // The command line follows the status, after a line feed.
        const qsizetype split = text.indexOf('\n');
        const QByteArray stat = split < 0 ? text : text.first(split);
        const QByteArray commandLine = split < 0 ? QByteArray() : text.sliced(split + 1);
        commandName(stat, [&] { return commandLine; });
        break;
    }
    case 3:
        dnsServers(fuzz::scratchFile("resolv.conf", text));
        break;
    }
    return 0;
}
