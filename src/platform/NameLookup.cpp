#include "platform/NameLookup.h"

#include <QUrl>

#include <algorithm>
#include <mutex>
#include <netdb.h>
#include <netinet/in.h>

namespace fenlock {
namespace {

std::mutex replacementMutex;
std::optional<NameService> replacement;

std::optional<NameService> currentReplacement()
{
    const std::scoped_lock lock(replacementMutex);
    return replacement;
}

std::vector<quint32> askForAddresses(const QString& name)
{
    const QByteArray international = QUrl::toAce(name);
    const addrinfo wanted{.ai_family = AF_INET, .ai_socktype = SOCK_STREAM};
    addrinfo* answers = nullptr;
    if (getaddrinfo(international.isEmpty() ? name.toUtf8() : international, nullptr, &wanted, &answers) != 0)
        return {};

    std::vector<quint32> addresses;
    for (const addrinfo* answer = answers; answer; answer = answer->ai_next) {
        const quint32 address = ntohl(reinterpret_cast<const sockaddr_in*>(answer->ai_addr)->sin_addr.s_addr);
        if (std::ranges::count(addresses, address) == 0)
            addresses.push_back(address);
    }
    freeaddrinfo(answers);
    return addresses;
}

std::optional<QString> askForName(quint32 address)
{
    const sockaddr_in host{.sin_family = AF_INET, .sin_addr = {htonl(address)}};
    char name[NI_MAXHOST];
    if (getnameinfo(reinterpret_cast<const sockaddr*>(&host), sizeof host, name, sizeof name, nullptr, 0, NI_NAMEREQD))
        return {};
    return QString::fromUtf8(name);
}

} // namespace

std::vector<quint32> lookUpAddresses(const QString& name)
{
    if (const auto service = currentReplacement())
        return service->addresses ? service->addresses(name) : std::vector<quint32>();
    return askForAddresses(name);
}

std::optional<QString> lookUpName(quint32 address)
{
    if (const auto service = currentReplacement())
        return service->name ? service->name(address) : std::nullopt;
    return askForName(address);
}

void setNameService(std::optional<NameService> service)
{
    const std::scoped_lock lock(replacementMutex);
    replacement = std::move(service);
}

} // namespace fenlock
