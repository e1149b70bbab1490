#include "platform/DnsServers.h"

#include "platform/Files.h"

#include <QList>

#include <arpa/inet.h>

namespace fenlock {

std::vector<quint32> dnsServers(const QString& configuration)
{
    std::vector<quint32> servers;
    for (const QByteArray& line : readFile(configuration).valueOr({}).split('\n')) {
        const QByteArrayList words = line.simplified().split(' ');
        in_addr address{};
        if (words.size() > 1 && words[0] == "nameserver" && inet_pton(AF_INET, words[1], &address) == 1)
            servers.push_back(ntohl(address.s_addr));
    }
    return servers;
}

} // namespace fenlock
