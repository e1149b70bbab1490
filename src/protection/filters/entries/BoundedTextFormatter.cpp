/*
 * Accepts an edit unchanged, or refuses it whole.
 */
#include "protection/filters/entries/BoundedTextFormatter.h"

namespace fenlock {

std::optional<QString> BoundedTextFormatter::isPartialStringValid(const QString& text) const
{
    // "é" is one character but two bytes.
    if (text.size() > maximumLength_ || text.toUtf8().size() > maximumBytes_)
        return {};
    return text;
}

} // namespace fenlock
