#pragma once

#include "model/records/Wire.h"

namespace fenlock {

/// The slots of the traffic block. Those below `gaugeSlotCount` count the gauge service with the same index.
inline constexpr int gaugeSlotCount = 27;
inline constexpr int allTrafficSlot = 27;
inline constexpr int otherTrafficSlot = 28;
inline constexpr int unusedSlot = 29;
inline constexpr int trafficSlotCount = 30;

struct Flow {
    quint64 in = 0;
    quint64 out = 0;

    bool operator==(const Flow&) const = default;
};

void layout(auto& wire, RecordOf<Flow> auto& flow)
{
    wire(flow.in, flow.out);
}

/// The live byte counters. The block that the kernel publishes is the stored form, 492 bytes.
struct FLMonitoredData {
    quint16 serviceCount = 0;
    std::array<Flow, trafficSlotCount> serviceFlow{};
    quint32 cookiesCount = 0;
    /// 0: never.
    quint32 lastCookieReset = 0;

    bool operator==(const FLMonitoredData&) const = default;
};

void layout(auto& wire, RecordOf<FLMonitoredData> auto& block)
{
    wire(block.serviceCount);
    wire.gap(2);
    wire(block.serviceFlow, block.cookiesCount, block.lastCookieReset);
}

inline void FLMonitoredDataClearGauge(FLMonitoredData& block)
{
    block.serviceFlow = {};
}

inline void FLMonitoredDataClearCookies(FLMonitoredData& block)
{
    block.cookiesCount = 0;
}

/// The ports whose traffic one slot counts.
struct FLMonitoredService {
    enum class Flag : quint16 { Protected = 0x1, Free = 0x2 };

    RecordList<quint16> ports;
    Bits<Flag> flags;
    /// 1 tells the daemon to start the slot's counters afresh.
    quint8 modified = 0;
    /// UTF-8; empty for none.
    QByteArray name;

    bool isFree() const { return flags.has(Flag::Free); }
    bool operator==(const FLMonitoredService&) const = default;
};

void layout(auto& wire, RecordOf<FLMonitoredService> auto& service)
{
    wire.list(service.ports, service.flags);
    wire(service.modified);
    wire.sized(service.name, Terminator::NotCounted);
}

inline void FLMonitoredServiceClean(FLMonitoredService& service)
{
    service = {.flags = FLMonitoredService::Flag::Free, .modified = 1};
}

struct FLMonitoredServicesBase {
    RecordList<FLMonitoredService> services;

    bool operator==(const FLMonitoredServicesBase&) const = default;
};

void layout(auto& wire, RecordOf<FLMonitoredServicesBase> auto& base)
{
    wire(base.services);
}

inline void FLMonitoredServicesBaseReset(FLMonitoredServicesBase& base)
{
    for (FLMonitoredService& service : base.services)
        service.modified = 0;
}

} // namespace fenlock
