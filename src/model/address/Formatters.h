#pragma once

#include "model/address/DottedText.h"

#include <optional>

namespace fenlock {

/// Guards a text field while the user types. It converts nothing: the value of a field is its text.
class Formatter {
public:
    virtual ~Formatter() = default;

    /// Judges the text that an edit would leave. Gives what the field is to show, which can be a corrected text of
    /// the same length; none refuses the edit, and the field beeps.
    virtual std::optional<QString> isPartialStringValid(const QString& text) const = 0;

    /// Judges the text of a field that is being left. None when it is no value.
    virtual std::optional<QString> getObjectValue(const QString& text) const { return text; }
};

/// An IPv4 address, when the text begins with a digit; a host name otherwise. A comma becomes a dot.
class TFIPFormatter final : public Formatter {
public:
    explicit TFIPFormatter(Jokers supportForJoker = Jokers::Refused) : supportForJoker_(supportForJoker) {}

    std::optional<QString> isPartialStringValid(const QString& text) const override;

private:
    Jokers supportForJoker_;
};

/// A decimal number. The bounds hold for every text on the way, and the empty text counts as 0.
class TFUnsignedShortFormatter final : public Formatter {
public:
    explicit TFUnsignedShortFormatter(quint32 minimumValue = 0, quint32 maximumValue = 65535)
        : minimumValue_(minimumValue), maximumValue_(maximumValue)
    {
    }

    quint32 minimumValue() const { return minimumValue_; }
    void setMinimumValue(quint32 value) { minimumValue_ = value; }
    quint32 maximumValue() const { return maximumValue_; }
    void setMaximumValue(quint32 value) { maximumValue_ = value; }

    std::optional<QString> isPartialStringValid(const QString& text) const override;
    std::optional<QString> getObjectValue(const QString& text) const override;

private:
    quint32 minimumValue_;
    quint32 maximumValue_;
};

/// Any text up to a length, counted in UTF-16 units.
class TFLimitedStringFormatter final : public Formatter {
public:
    explicit TFLimitedStringFormatter(quint32 maximumLength = 255) : maximumLength_(maximumLength) {}

    quint32 maximumLength() const { return maximumLength_; }
    void setMaximumLength(quint32 length) { maximumLength_ = length; }

    std::optional<QString> isPartialStringValid(const QString& text) const override;

private:
    quint32 maximumLength_;
};

} // namespace fenlock
