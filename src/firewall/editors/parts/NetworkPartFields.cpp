/*
 * Turns the network editor's two address texts into a stored part. readAddressField takes a dotted
 * address or resolves a host name, and storeNetworkPart decides by kind which fields are read at
 * all. Values are written as they are read, so a result of false can leave the part half changed.
 */
#include "firewall/editors/parts/NetworkPartFields.h"

#include "model/address/TFIPAddress.h"
#include "model/address/TFIPConversion.h"

namespace fenlock {

std::optional<AddressField> readAddressField(QString& text)
{
    if (TFIPAddress::findIPType(text) == AddressType::HostName) {
        const std::optional<QString> dotted = TFIPConversion::convertIP(text);
        if (!dotted || !TFIPAddress::checkIPString(*dotted))
            return {};
        // Writes the address back through the reference, so the caller's field shows what was
        // stored; the name itself is not kept.
        text = *dotted;
        return AddressField{TFIPAddress(text).unsignedLongValue(), true};
    }
    if (!TFIPAddress::checkIPString(text))
        return {};
    return AddressField{TFIPAddress(text).unsignedLongValue(), false};
}

bool storeNetworkPart(FLNetworkPart& part, FLNetworkPart::Type kind, QString& first, QString& second)
{
    using enum FLNetworkPart::Type;
    // Set before any field is checked, so the new kind stays even when the fields are refused.
    part.type = kind;
    switch (kind) {
    case Any:
    case OwnAddress:
    case OwnNetwork:
        return true;
    case Address: {
        // A typed zero is refused, while a name that resolves to zero passes: wasName tells the
        // two apart.
        const std::optional<AddressField> address = readAddressField(first);
        // Every address is the same as none.
        if (!address || (!address->wasName && address->address == 0))
            return false;
        part.first = address->address;
        return true;
    }
    case AddressWithMask: {
        const std::optional<AddressField> address = readAddressField(first);
        if (!address)
            return false;
        part.first = address->address;
        // The mask skips readAddressField, so a host name is not accepted in this field.
        if (!TFIPAddress::checkIPString(second))
            return false;
        part.second = TFIPAddress(second).unsignedLongValue();
        return true;
    }
    case Range: {
        const std::optional<AddressField> from = readAddressField(first);
        if (!from)
            return false;
        part.first = from->address;
        const std::optional<AddressField> to = readAddressField(second);
        if (!to)
            return false;
        // Both ends are already stored when the comparison below refuses them, whether they are
        // equal or run backwards.
        part.second = to->address;
        // A range of one address is a single address, which has a kind of its own.
        return part.first < part.second;
    }
    }
    return false;
}

} // namespace fenlock
