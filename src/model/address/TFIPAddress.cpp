/*
 * Converts an IPv4 address between text, a 32-bit number and a data stream, leaving the grammar to
 * the dotted text scanner with jokers refused.
 */
#include "model/address/TFIPAddress.h"

#include <QDataStream>

namespace fenlock {

// An unfinished text is not logged: "10.1" silently becomes 10.1.0.0.
TFIPAddress::TFIPAddress(const QString& text) : address_(parseDottedText(text, Jokers::Refused).address) {}

bool TFIPAddress::checkIPString(const QString& text)
{
    return scanDottedText(text, Jokers::Refused).state == DottedText::State::Complete;
}

AddressType TFIPAddress::findIPType(const QString& text)
{
    // With jokers refused, an asterisk makes the text a host name.
    return addressType(text, Jokers::Refused);
}

QString TFIPAddress::stringValue() const
{
    return QString::asprintf("%d.%d.%d.%d", quint8(address_ >> 24), quint8(address_ >> 16), quint8(address_ >> 8),
                             quint8(address_));
}

QDataStream& operator<<(QDataStream& stream, TFIPAddress value)
{
    return stream << value.address_;
}

QDataStream& operator>>(QDataStream& stream, TFIPAddress& value)
{
    return stream >> value.address_;
}

} // namespace fenlock
