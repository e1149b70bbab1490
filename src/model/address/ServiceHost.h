#pragma once

#include <QString>

namespace fenlock {

/// Where a service that the user names lies: its host, and the port that the tool that asks it will use.
struct ServiceHost {
    QString host;
    quint16 port = 0;
};

/// Splits "host" or "host:port" at its one colon. The port is the number after it, or `defaultPort` when there is
/// none or it is no number from 1 to 65535. An entry with more colons than one, an IPv6 address, is a host alone.
ServiceHost serviceHost(const QString& entry, quint16 defaultPort);

} // namespace fenlock
