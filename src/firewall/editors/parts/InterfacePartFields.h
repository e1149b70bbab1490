#pragma once

#include "model/records/Warehouse.h"

namespace fenlock {

/// Stores the interface editor's fields into a part. A named interface needs a name; it is cut to its field at a
/// character boundary. False when the fields hold no valid part.
bool storeInterfacePart(FLInterfacePart& part, FLInterfacePart::Kind kind, const QString& name, const QString& unit);

} // namespace fenlock
