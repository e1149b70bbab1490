#pragma once

#include "model/records/Warehouse.h"

namespace fenlock::standin {

/// The networks, services and interfaces that model/records/Predefined.h names.
FLNAndSWarehouse predefinedObjects();

} // namespace fenlock::standin
