#pragma once

#include <QString>

#include <array>

namespace fenlock {

/// The beginning of a name without case, kept beside it, so that looking for the names that begin with what was
/// typed reads a few bytes of each entry in place of each name, which lies elsewhere in memory. Characters compare as
/// the case-insensitive comparison of strings compares them, one folded character against another.
struct NameStart {
    static constexpr int size = 8;

    enum Verdict { No, Yes, Unknown };

    static NameStart of(QStringView name);

    /// Folds what was typed as names are folded here.
    static QString folded(QStringView typed);

    /// Whether a name that begins so begins with `typed` without case, given folded; Unknown when only the name can
    /// say.
    Verdict begins(QStringView typedFolded) const;

    std::array<char16_t, size> units{};
    /// How many of `units` hold the name; it stops before a character that does not fold within one unit.
    quint8 length = 0;
    bool whole = true; ///< Whether they hold all of it.
};

} // namespace fenlock
