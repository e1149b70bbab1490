#pragma once

// The trojan horses that the daemon knows, as its bundle describes them, and the texts of their ports.

#include "model/records/Trojans.h"

#include <QVariant>

namespace fenlock {

struct TrojanDescription {
    QString name;
    /// From 1; the trojan's switch is entry `id` - 1 of the trojan record.
    int id = 0;
    std::vector<FLServicePart> services;
};

/// Element 2 of the list's root, sorted by name without regard to case. Entries that are not trojans are passed over.
std::vector<TrojanDescription> readTrojanDescriptions(const QVariant& root);

/// The switch of a trojan, or null when the record has none for it.
const TrojanSwitch* switchOf(const FLTrojanDerby& derby, const TrojanDescription& trojan);
TrojanSwitch* switchOf(FLTrojanDerby& derby, const TrojanDescription& trojan);

/// Such as "80, 1000-1010": the ports of the services of that protocol; empty when there are none.
QString portsText(const std::vector<FLServicePart>& services, Protocol protocol);

bool usesProtocol(const std::vector<FLServicePart>& services, Protocol protocol);

} // namespace fenlock
