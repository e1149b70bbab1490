/*
 * Decides, edit by edit, whether a field may hold the text being typed. The checks accept
 * incomplete input, such as "10.1." for an address, so an accepted text need not be a finished
 * value. Only the number formatter adds a check of its own when the field is left.
 */
#include "model/address/Formatters.h"

#include <algorithm>

namespace fenlock {
namespace {

constexpr qsizetype maximumHostLength = 256;

// Allows printable ASCII without spaces, slashes or asterisks, and the empty text, so that a field
// can be cleared.
bool canBecomeHostName(const QString& text)
{
    return !text.contains("..") && std::ranges::all_of(text, [](QChar character) {
        return character >= u'!' && character <= u'~' && character != u'/' && character != u'*';
    });
}

} // namespace

std::optional<QString> TFIPFormatter::isPartialStringValid(const QString& text) const
{
    const QString corrected = QString(text).replace(',', '.');
    // The first character picks the grammar: "10.300" is refused as an address, while "a10.300"
    // passes as a host name.
    const bool numeric = !text.isEmpty() && isDecimalDigit(text.front());
    const bool valid = numeric ? scanDottedText(corrected, supportForJoker_).state != DottedText::State::Broken
                               : canBecomeHostName(corrected);
    if (!valid || text.size() > maximumHostLength)
        return {};
    return corrected;
}

std::optional<QString> TFUnsignedShortFormatter::isPartialStringValid(const QString& text) const
{
    quint64 value = 0;
    for (const QChar character : text) {
        value = value * 10 + character.unicode() - '0';
        // Stopping at the first excess keeps the 64-bit value from overflowing, however long the
        // text is.
        if (!isDecimalDigit(character) || value > maximumValue_)
            return {};
    }
    // With a minimum of 10, even "1" on the way to "15" is refused.
    if (value < minimumValue_)
        return {};
    return text;
}

std::optional<QString> TFUnsignedShortFormatter::getObjectValue(const QString& text) const
{
    // With a minimum of 0 the field may be empty during typing, but not when it is left.
    if (text.isEmpty())
        return {};
    return text;
}

std::optional<QString> TFLimitedStringFormatter::isPartialStringValid(const QString& text) const
{
    if (text.size() > maximumLength_)
        return {};
    return text;
}

} // namespace fenlock
