#include "screen-saver/ServiceOrder.h"

namespace fenlock {

QList<int> serviceOrder(const QVariant& stored, const FLMonitoredServicesBase& base)
{
    // All traffic, then the web, FTP, mail and chat. A stored order that is not a list counts as none.
    QVariantList candidates =
        stored.typeId() == QMetaType::QVariantList ? stored.toList() : QVariantList{allTrafficSlot, 1, 4, 6, 12};
    for (int slot = 0; slot < gaugeSlotCount; ++slot)
        candidates << slot;

    QList<int> order;
    for (const QVariant& candidate : candidates) {
        bool isNumber = false;
        const int slot = candidate.toInt(&isNumber);
        const FLMonitoredService* service = slot < gaugeSlotCount ? base.services.at(slot) : nullptr;
        if (isNumber && !order.contains(slot) && (slot == allTrafficSlot || (service && !service->isFree())))
            order << slot;
    }
    return order.isEmpty() ? QList<int>{allTrafficSlot} : order;
}

QString serviceTitle(int slot, const FLMonitoredServicesBase& base)
{
    if (slot == allTrafficSlot)
        return text("All");
    const FLMonitoredService* service = base.services.at(slot);
    return service ? QString::fromUtf8(service->name) : QString();
}

} // namespace fenlock
