#pragma once

#include <QString>

#include <optional>

namespace fenlock::TFIPConversion {

/// A host name's dotted address, or a dotted address's host name. Blocks until the resolver answers.
std::optional<QString> convertIP(const QString& text);

} // namespace fenlock::TFIPConversion
