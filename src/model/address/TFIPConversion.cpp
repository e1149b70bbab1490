/*
 * Resolves in the direction that the text calls for, from address to name or from name to address.
 */
#include "model/address/TFIPConversion.h"

#include "model/address/TFIPAddress.h"
#include "platform/NameLookup.h"

namespace fenlock::TFIPConversion {

std::optional<QString> convertIP(const QString& text)
{
    if (TFIPAddress::findIPType(text) == AddressType::Dotted) {
        // An incomplete address such as "10.1" gives none and is not looked up as a host name.
        if (!TFIPAddress::checkIPString(text))
            return {};
        return lookUpName(TFIPAddress(text).unsignedLongValue());
    }
    const std::vector<quint32> addresses = lookUpAddresses(text);
    if (addresses.empty())
        return {};
    // When a name has several addresses, only the first is given.
    return TFIPAddress(addresses.front()).stringValue();
}

} // namespace fenlock::TFIPConversion
