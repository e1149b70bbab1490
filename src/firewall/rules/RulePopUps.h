#pragma once

#include "kit/forms/TaggedItem.h"
#include "model/records/Warehouse.h"

#include <vector>

// The items of the rule editor's pop-ups. An item's tag is its object's index in the warehouse.

namespace fenlock {

/// Every network in warehouse order, with a separator before the first one that is not predefined.
std::vector<TaggedItem> networkItems(const FLNAndSWarehouse& warehouse);

/// Service 0 first; then the predefined services that follow it, by name; then the others in warehouse order.
std::vector<TaggedItem> serviceItems(const FLNAndSWarehouse& warehouse);

/// Like the networks.
std::vector<TaggedItem> interfaceItems(const FLNAndSWarehouse& warehouse);

} // namespace fenlock
