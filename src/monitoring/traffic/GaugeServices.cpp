/*
 * Holds the rules for slots, names and ports that the editor's tables build on. Only slots below
 * gaugeSlotCount are listed or filled, even if the base has more. A service is edited in place in
 * its slot, so sorting the list never moves a record.
 */
#include "monitoring/traffic/GaugeServices.h"

#include <QList>

namespace fenlock {
namespace {

QByteArray uniqueServiceName(const FLMonitoredServicesBase& base)
{
    for (int number = 1;; ++number) {
        const QByteArray name = formatText(text("New Service %d", "Gauges"), number).toUtf8();
        if (std::ranges::count(base.services, name, &FLMonitoredService::name) == 0)
            return name;
    }
}

} // namespace

bool isProtected(const FLMonitoredService& service)
{
    return service.flags.has(FLMonitoredService::Flag::Protected);
}

QList<int> listedSlots(const FLMonitoredServicesBase& base)
{
    QList<int> listed;
    for (int slot = 0; slot < qMin(gaugeSlotCount, base.services.count()); ++slot) {
        if (!base.services[slot].isFree())
            listed << slot;
    }
    // Stable, so names that differ only in case stay in slot order.
    std::ranges::stable_sort(listed, {}, [&](int slot) { return QString(base.services[slot].name).toCaseFolded(); });
    return listed;
}

std::optional<int> addService(FLMonitoredServicesBase& base)
{
    const int slot = base.services.indexOf(&FLMonitoredService::isFree);
    if (slot < 0 || slot >= gaugeSlotCount)
        return {};
    FLMonitoredService& service = base.services[slot];
    // The ports of the slot are kept, and members not named here go back to their defaults.
    service = {.ports = service.ports, .modified = 1, .name = uniqueServiceName(base)};
    return slot;
}

void renameService(FLMonitoredService& service, const QString& name)
{
    if (service.name.isEmpty())
        service.modified = 1;
    service.name = name.toUtf8();
}

quint16 placeholderPort(const RecordList<quint16>& ports)
{
    quint16 port = 1;
    // Needs ascending ports without duplicates: {1, 2, 5} gives 3, while {80, 443} or an empty
    // list gives 1.
    for (auto taken = ports.begin(); taken != ports.end() && *taken == port; ++taken)
        ++port;
    return port;
}

} // namespace fenlock
