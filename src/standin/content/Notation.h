#pragma once

// Short forms in which the content tables are written.

#include "model/records/Firewall.h"
#include "model/records/Warehouse.h"

namespace fenlock::standin {

constexpr quint32 ip(quint8 first, quint8 second, quint8 third, quint8 fourth)
{
    return quint32(first) << 24 | quint32(second) << 16 | quint32(third) << 8 | fourth;
}

/// One port, or an interval of them. For ICMP the number is the type.
constexpr FLServicePart servicePart(Protocol protocol, quint16 first, quint16 last = 0)
{
    using enum FLServicePart::Mode;
    return {.protocol = protocol, .mode = last == 0 ? Single : Interval, .first = first, .second = last};
}

constexpr FLServicePart tcp(quint16 first, quint16 last = 0)
{
    return servicePart(Protocol::TCP, first, last);
}

constexpr FLServicePart udp(quint16 first, quint16 last = 0)
{
    return servicePart(Protocol::UDP, first, last);
}

enum class Verdict { Allow, Deny };
enum class Way { From, To };

/// An active rule for any interface.
inline FLRule rule(const char* name, Verdict verdict, quint16 service, Way way, quint16 network)
{
    FLRule made{.flags = RuleFlag::Active, .network = network, .service = service, .name = name};
    made.flags.set(RuleFlag::Allow, verdict == Verdict::Allow);
    made.flags.set(RuleFlag::NetworkIsDestination, way == Way::To);
    return made;
}

} // namespace fenlock::standin
