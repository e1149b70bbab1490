#pragma once

#include "model/records/Traffic.h"

#include <QVariant>

namespace fenlock {

/// The slots in the order in which they are shown: what is still valid of the `stored` order (the usual one when none
/// is stored, or what is stored is not a list), then every other slot that is in use.
QList<int> serviceOrder(const QVariant& stored, const FLMonitoredServicesBase& base);

QString serviceTitle(int slot, const FLMonitoredServicesBase& base);

} // namespace fenlock
