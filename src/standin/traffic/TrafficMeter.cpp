/*
 * Keeps running totals of traffic by comparing each reading of the kernel's counters with the one
 * before. A sample reads the interfaces first, for the slot of all traffic, and goes on to the
 * sockets only if the interface counts have changed. The first successful reading of each source
 * is merely a baseline and adds nothing.
 */
#include "standin/traffic/TrafficMeter.h"

namespace fenlock::standin {
namespace {

/// Adds a counter's growth. One that has fallen was started anew meanwhile.
void addGrowth(Flow& sum, const Flow& earlier, const Flow& now)
{
    // From 100 to 130 adds 30; from 100 down to 20 adds 20, where an unsigned difference would
    // wrap.
    sum.in += now.in >= earlier.in ? now.in - earlier.in : now.in;
    sum.out += now.out >= earlier.out ? now.out - earlier.out : now.out;
}

bool carries(const SocketCounter& socket, const FLMonitoredService& service)
{
    return !service.isFree() && std::ranges::any_of(service.ports, [&](quint16 port) {
        return port == socket.localPort || port == socket.remotePort;
    });
}

} // namespace

TrafficMeter::TrafficMeter(Sources sources) : sources_(std::move(sources)) {}

Result<> TrafficMeter::sample()
{
    Result<InterfaceCounters> interfaces = sources_.interfaces();
    if (!interfaces)
        return interfaces.error();
    if (interfaces_ == *interfaces) // Nothing has passed, so the costly list of sockets is not needed.
        return {};

    if (interfaces_) {
        // An interface that is new since the last sample gets an earlier count of zero here, so
        // all it has carried is added.
        for (const auto& [name, flow] : *interfaces)
            addGrowth(block_.serviceFlow[allTrafficSlot], (*interfaces_)[name], flow);
    }
    interfaces_ = *std::move(interfaces);
    return sampleSockets();
}

Result<> TrafficMeter::sampleSockets()
{
    Result<SocketCounters> sockets = sources_.sockets();
    if (!sockets)
        return sockets.error();

    if (sockets_) {
        for (const auto& [cookie, socket] : *sockets) {
            for (int slot = 0; slot < services_.services.count(); ++slot) {
                if (carries(socket, services_.services[slot]))
                    addGrowth(block_.serviceFlow[size_t(slot)], (*sockets_)[cookie].bytes, socket.bytes);
            }
        }
    }
    sockets_ = *std::move(sockets);
    return {};
}

void TrafficMeter::setServices(const FLMonitoredServicesBase& services)
{
    Q_ASSERT(services.services.count() <= gaugeSlotCount);
    services_ = services;
    for (int slot = 0; slot < services.services.count(); ++slot) {
        if (services.services[slot].modified)
            block_.serviceFlow[size_t(slot)] = {};
    }
}

void TrafficMeter::resetCounters()
{
    // The baselines stay, so the next sample adds only what has passed since the last one.
    FLMonitoredDataClearGauge(block_);
}

void TrafficMeter::resetCookies(quint32 time)
{
    FLMonitoredDataClearCookies(block_);
    block_.lastCookieReset = time;
}

} // namespace fenlock::standin
