/*
 * Handles IPv4 addresses with trailing jokers, held as an address and a mask of the freed bits.
 * Text goes through the same scanner as plain addresses, here with jokers allowed, and stringValue
 * turns the pair back into text.
 */
#include "model/address/TFIPAddressWithMask.h"

#include "model/address/TFIPAddress.h"

#include <QDataStream>

namespace fenlock {

TFIPAddressWithMask::TFIPAddressWithMask(const QString& text)
{
    const DottedText parsed = parseDottedText(text, Jokers::Allowed);
    address_ = parsed.address;
    mask_ = parsed.mask;
}

bool TFIPAddressWithMask::checkIPWithMaskString(const QString& text)
{
    return scanDottedText(text, Jokers::Allowed).state == DottedText::State::Complete;
}

AddressType TFIPAddressWithMask::findIPWithMaskType(const QString& text)
{
    return addressType(text, Jokers::Allowed);
}

QString TFIPAddressWithMask::stringValue() const
{
    const QString dotted = TFIPAddress(address_).stringValue();
    // Only masks of whole trailing octets can be written with jokers; 0xFF00, for example, gives a
    // null string.
    switch (mask_) {
    case 0:
        return dotted;
    case 0xFF:
        return dotted.section('.', 0, 2) + ".*";
    case 0xFFFF:
        return dotted.section('.', 0, 1) + ".*.*";
    case 0xFFFFFF:
        return dotted.section('.', 0, 0) + ".*.*.*";
    // Parsing never yields this mask, as the first octet can't be a joker, but the numeric
    // constructor and the stream can.
    case 0xFFFFFFFF:
        return "*.*.*.*";
    default:
        return {};
    }
}

QDataStream& operator<<(QDataStream& stream, TFIPAddressWithMask value)
{
    return stream << value.address_ << value.mask_;
}

QDataStream& operator>>(QDataStream& stream, TFIPAddressWithMask& value)
{
    // Must read in the order in which the other operator writes, address before mask.
    return stream >> value.address_ >> value.mask_;
}

} // namespace fenlock
