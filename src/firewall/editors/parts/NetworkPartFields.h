#pragma once

// How the network editor turns its two address fields into a part.

#include "model/records/Warehouse.h"

#include <optional>

namespace fenlock {

/// The value of an address field. A host name is looked up, and the field's text becomes the address it has.
struct AddressField {
    quint32 address = 0;
    bool wasName = false;
};

/// None when the text is neither a dotted address nor a name that the resolver knows.
std::optional<AddressField> readAddressField(QString& text);

/// Stores the kind and what the fields give for it. False at the first field that holds no valid value; what was
/// stored before it stays. Host names in the fields are replaced by their addresses.
bool storeNetworkPart(FLNetworkPart& part, FLNetworkPart::Type kind, QString& first, QString& second);

} // namespace fenlock
