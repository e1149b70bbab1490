#pragma once

#include "model/address/Formatters.h"

#include <concepts>
#include <memory>

class QLineEdit;

namespace fenlock {

/// Has every edit of the user judged: a refused one beeps and leaves the field as it was. What the program puts into
/// the field is not judged. Replaces an earlier formatter.
void setFormatter(QLineEdit* field, std::shared_ptr<const Formatter> formatter);

/// Empties the field as the program does, so that its formatter does not judge it. QLineEdit::clear is an edit like
/// the user's: a field that the user cannot empty would refuse it, and keep a value that was typed for something else.
void emptyField(QLineEdit* field);

/// `setFormatter(IBport_, TFUnsignedShortFormatter(1, 65535))`.
template <std::derived_from<Formatter> Kind>
void setFormatter(QLineEdit* field, Kind formatter)
{
    setFormatter(field, std::make_shared<const Kind>(std::move(formatter)));
}

} // namespace fenlock
