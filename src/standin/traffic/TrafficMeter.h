#pragma once

#include "standin/traffic/InterfaceCounters.h"
#include "standin/traffic/SocketCounters.h"

#include <functional>
#include <optional>

namespace fenlock::standin {

/// Turns the kernel's counters into the traffic block. It counts from its first sample on.
class TrafficMeter {
public:
    struct Sources {
        std::function<Result<InterfaceCounters>()> interfaces;
        std::function<Result<SocketCounters>()> sockets;
    };

    explicit TrafficMeter(Sources sources = {readInterfaceCounters, readSocketCounters});

    const FLMonitoredData& block() const { return block_; }

    /// Adds what has passed since the last sample. A source that fails leaves its slots as they are.
    Result<> sample();

    /// Takes over every port list. The slots that are marked as modified start at zero.
    void setServices(const FLMonitoredServicesBase& services);

    void resetCounters();
    void resetCookies(quint32 time);

private:
    Result<> sampleSockets();

    Sources sources_;
    FLMonitoredServicesBase services_;
    FLMonitoredData block_{.serviceCount = gaugeSlotCount};
    std::optional<InterfaceCounters> interfaces_;
    std::optional<SocketCounters> sockets_;
};

} // namespace fenlock::standin
