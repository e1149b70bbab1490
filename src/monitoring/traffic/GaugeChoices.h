#pragma once

// Which services the four gauge pop-ups show. The traffic pane and the small windows share the stored choices.

#include "kit/forms/TaggedItem.h"
#include "platform/UserDefaults.h"

#include <array>

namespace fenlock {

using GaugeChoices = std::array<int, 4>;

/// The stored choices, each a slot that `menu` offers. One that it does not falls back to the pop-up's usual
/// service, then to the first one, and when there is none to the unused slot.
GaugeChoices storedGaugeChoices(const UserDefaults& defaults, const std::vector<TaggedItem>& menu);
void storeGaugeChoices(UserDefaults& defaults, const GaugeChoices& choices);

/// The items of a gauge menu that are services.
std::vector<TaggedItem> servicesOf(std::vector<TaggedItem> menu);

} // namespace fenlock
