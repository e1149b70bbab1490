#include "platform/NameLookup.h"

#include <QUrl>

#include <algorithm>
#include <arpa/inet.h>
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

/// The resolver's answers of one family, or of both; null when it knows no such host.
addrinfo* askResolver(const QString& name, int family)
{
    const QByteArray international = QUrl::toAce(name);
    const addrinfo wanted{.ai_family = family, .ai_socktype = SOCK_STREAM};
    addrinfo* answers = nullptr;
    if (getaddrinfo(international.isEmpty() ? name.toUtf8() : international, nullptr, &wanted, &answers) != 0)
        return nullptr;
    return answers;
}

std::vector<quint32> askForAddresses(const QString& name)
{
    addrinfo* answers = askResolver(name, AF_INET);
    if (!answers)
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

QStringList askForAddressTexts(const QString& name)
{
    addrinfo* answers = askResolver(name, AF_UNSPEC);
    if (!answers)
        return {};
    QStringList addresses;
    for (const addrinfo* answer = answers; answer; answer = answer->ai_next) {
        const void* address =
            answer->ai_family == AF_INET6
                ? static_cast<const void*>(&reinterpret_cast<const sockaddr_in6*>(answer->ai_addr)->sin6_addr)
                : &reinterpret_cast<const sockaddr_in*>(answer->ai_addr)->sin_addr;
        char text[INET6_ADDRSTRLEN];
        if (inet_ntop(answer->ai_family, address, text, sizeof text) && !addresses.contains(text))
            addresses << text;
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

QStringList lookUpAddressTexts(const QString& name)
{
    const auto service = currentReplacement();
    if (!service)
        return askForAddressTexts(name);
    QStringList addresses;
    for (const quint32 address : lookUpAddresses(name))
        addresses << QString("%1.%2.%3.%4")
                         .arg(address >> 24)
                         .arg((address >> 16) & 0xFF)
                         .arg((address >> 8) & 0xFF)
                         .arg(address & 0xFF);
    if (service->ipv6Addresses)
        addresses << service->ipv6Addresses(name);
    return addresses;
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
