/*
 * Separates an optional port from a host name, falling back to the default port.
 */
#include "model/address/ServiceHost.h"

namespace fenlock {

ServiceHost serviceHost(const QString& entry, quint16 defaultPort)
{
    const qsizetype colon = entry.indexOf(':');
    // Without a colon, with a leading one or with several, the whole entry is the host.
    if (colon <= 0 || entry.lastIndexOf(':') != colon)
        return {entry, defaultPort};
    bool isNumber = false;
    const quint16 port = entry.mid(colon + 1).toUShort(&isNumber);
    // "host:70000" overflows 16 bits, so it gives "host" with the default port.
    return {entry.left(colon), isNumber && port != 0 ? port : defaultPort};
}

} // namespace fenlock
