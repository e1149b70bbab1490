#pragma once

#include <QString>

namespace fenlock {

/// What a text consists of, judged by its first character that is neither a digit nor a dot.
enum class AddressType { Dotted = 0, HostName = 1, Joker = 2 };

/// Whether "*" may stand for the last octets.
enum class Jokers { Refused, Allowed };

/// How far a text follows the grammar of dotted addresses. Octets are decimal, whatever zeros lead them.
struct DottedText {
    enum class State { Broken, Unfinished, Complete };

    State state = State::Unfinished;
    quint32 address = 0; ///< Octets that were not reached, and jokers, are 0.
    quint32 mask = 0;    ///< 0xFF in the place of each joker.
};

DottedText scanDottedText(QStringView text, Jokers jokers);

/// `scanDottedText` for a text that the caller should have checked: a broken one is reported to the system log.
DottedText parseDottedText(QStringView text, Jokers jokers);

AddressType addressType(QStringView text, Jokers jokers);

/// Unlike QChar::isDigit, this knows only 0 to 9.
constexpr bool isDecimalDigit(QChar character)
{
    return character >= u'0' && character <= u'9';
}

} // namespace fenlock
