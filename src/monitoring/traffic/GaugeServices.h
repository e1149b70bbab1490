#pragma once

// The decisions of the gauge service editor.

#include "model/records/Traffic.h"

#include <optional>

namespace fenlock {

bool isProtected(const FLMonitoredService& service);

/// The slots that are in use, by name in either case.
QList<int> listedSlots(const FLMonitoredServicesBase& base);

/// Gives the first free slot a new service with a name that no other has. None when there is no free slot.
std::optional<int> addService(FLMonitoredServicesBase& base);
void renameService(FLMonitoredService& service, const QString& name);

/// What a new row of a sorted port list shows at first.
quint16 placeholderPort(const RecordList<quint16>& ports);

} // namespace fenlock
