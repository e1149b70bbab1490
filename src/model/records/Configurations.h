#pragma once

#include "model/records/Wire.h"

namespace fenlock {

using ConfigurationName = FixedText<256>;

/// The daemon's named configurations, and which of them is active.
struct FLConfigurationManager {
    quint16 activeIndex = 0;
    RecordList<ConfigurationName> names;
    quint32 daemonLong = 0;
    quint16 daemonShort = 0;
    FixedText<64> daemonText;

    bool operator==(const FLConfigurationManager&) const = default;
};

void layout(auto& wire, RecordOf<FLConfigurationManager> auto& manager)
{
    wire(manager.activeIndex, manager.names, manager.daemonLong, manager.daemonShort, manager.daemonText);
}

} // namespace fenlock
