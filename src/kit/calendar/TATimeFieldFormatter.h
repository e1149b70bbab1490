#pragma once

#include <QString>

#include <optional>

namespace fenlock {

/// Judges what is typed into one part of a time field.
struct TATimeFieldFormatter {
    enum class Verdict {
        Valid,      ///< digits within the range, or nothing yet
        OutOfRange, ///< may stay on screen while it is being typed
        NotDigits,  ///< is taken back at once
    };

    int minimum = 0;
    int maximum = 65535;

    Verdict isPartialStringValid(const QString& string) const;

    /// The number that a finished edit stands for; none for an empty or invalid text.
    std::optional<int> getObjectValue(const QString& string) const;

    static QString stringForObjectValue(int value);
};

} // namespace fenlock
