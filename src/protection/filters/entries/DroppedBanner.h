#pragma once

#include "model/records/WebFilters.h"

#include <optional>

namespace fenlock {

/// The entry that a text dropped on the banner filter makes: the path of an "http://" address, which must fit the
/// field with a byte to spare. None for any other text.
std::optional<FLForbiddenItem> bannerEntryForDroppedText(const QString& text);

} // namespace fenlock
