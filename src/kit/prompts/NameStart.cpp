/*
 * Keeps up to eight folded UTF-16 units of a name and answers from them whether the name begins
 * with a typed text. That text must be folded by the same unit-by-unit rule, or letters that
 * differ only in case would not match.
 */
#include "kit/prompts/NameStart.h"

#include <algorithm>

namespace fenlock {
namespace {

/// A unit folded, or none for one that is part of a pair or folds into one.
std::optional<char16_t> foldedUnit(char16_t unit)
{
    if (QChar::isSurrogate(unit))
        return {};
    const char32_t folded = QChar::toCaseFolded(char32_t(unit));
    return folded > 0xFFFF ? std::nullopt : std::optional(char16_t(folded));
}

} // namespace

NameStart NameStart::of(QStringView name)
{
    NameStart start;
    for (const QChar character : name) {
        const auto unit = foldedUnit(character.unicode());
        if (!unit || start.length == size) {
            start.whole = false;
            break;
        }
        start.units[start.length++] = *unit;
    }
    return start;
}

QString NameStart::folded(QStringView typed)
{
    QString folded;
    folded.reserve(typed.size());
    for (const QChar character : typed)
        folded += QChar(foldedUnit(character.unicode()).value_or(character.unicode()));
    return folded;
}

NameStart::Verdict NameStart::begins(QStringView typedFolded) const
{
    const qsizetype compared = std::min(typedFolded.size(), qsizetype(length));
    if (!std::equal(typedFolded.begin(), typedFolded.begin() + compared, units.begin(),
                    [](QChar typed, char16_t unit) { return typed.unicode() == unit; }))
        return No;
    if (typedFolded.size() <= length)
        return Yes;
    // All the kept units agree here: "doc" is held whole, so it cannot begin with "docs", while
    // "documentation" keeps only "document", so for "documents" the full name has to decide.
    return whole ? No : Unknown;
}

} // namespace fenlock
