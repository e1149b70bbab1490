#pragma once

// How the service editor turns its fields into a part.

#include "model/records/Warehouse.h"

namespace fenlock {

/// Whether a protocol has message types and codes in place of ports.
inline bool hasTypes(Protocol protocol)
{
    return protocol == Protocol::ICMP || protocol == Protocol::IGMP;
}

inline bool hasPorts(Protocol protocol)
{
    return protocol == Protocol::TCP || protocol == Protocol::UDP;
}

/// What the service editor shows of a part.
struct ServiceFields {
    Protocol protocol = Protocol::Any;
    FLServicePart::Mode mode = FLServicePart::Mode::Any;
    QString first;
    QString second;
    bool hasCode = false;
    bool broadcast = false;
};

/// Stores the fields into the part; the options are rebuilt from the boxes. False when a number that the mode needs
/// is missing, or the interval runs backwards; what was stored before stays.
bool storeServicePart(FLServicePart& part, const ServiceFields& fields);

} // namespace fenlock
