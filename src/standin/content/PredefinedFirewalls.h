#pragma once

#include "model/records/Firewall.h"
#include "model/records/Settings.h"

#include <optional>

namespace fenlock::standin {

/// None for a mode that is not one of the five.
std::optional<FLFirewall> predefinedFirewall(FirewallMode mode);

} // namespace fenlock::standin
