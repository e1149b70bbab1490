#pragma once

// Host names and IPv4 addresses (the first octet in the most significant byte). A look-up blocks until the resolver
// answers, and can be made from any thread.

#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace fenlock {

/// A host's addresses in the resolver's order, each once; none when the name is unknown.
std::vector<quint32> lookUpAddresses(const QString& name);

/// A host's addresses of both families as text, the IPv6 ones with their colons, in the resolver's order, each once;
/// none when the name is unknown.
QStringList lookUpAddressTexts(const QString& name);

/// The name of the host at `address`; never the address in digits.
std::optional<QString> lookUpName(quint32 address);

/// What answers in the resolver's place, on the asking thread. A function that is left out knows no host.
struct NameService {
    std::function<std::vector<quint32>(const QString& name)> addresses;
    std::function<std::optional<QString>(quint32 address)> name;
    /// The IPv6 addresses that `lookUpAddressTexts` gives after those of `addresses`.
    std::function<QStringList(const QString& name)> ipv6Addresses;
};

/// Lets a test answer the look-ups, or, given none, returns to the system's resolver.
void setNameService(std::optional<NameService> service);

} // namespace fenlock
