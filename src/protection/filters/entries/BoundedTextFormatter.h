#pragma once

#include "model/address/Formatters.h"

namespace fenlock {

/// Text up to a number of characters that also fits a record's field as UTF-8. An edit that would pass either is
/// refused whole, so that nothing typed is ever cut without the user seeing it.
class BoundedTextFormatter final : public Formatter {
public:
    BoundedTextFormatter(qsizetype maximumLength, qsizetype maximumBytes)
        : maximumLength_(maximumLength), maximumBytes_(maximumBytes)
    {
    }

    std::optional<QString> isPartialStringValid(const QString& text) const override;

private:
    qsizetype maximumLength_;
    qsizetype maximumBytes_;
};

} // namespace fenlock
