#pragma once

#include "model/records/Trojans.h"

#include <QVariant>

namespace fenlock::standin {

/// The day of the list's last change, as a date code.
inline constexpr quint32 trojanListDateCode = 261226;

/// One switch for each trojan, all on.
FLTrojanDerby trojanSwitches();

/// The content of the daemon bundle's "Halcyra.plist".
QVariantList trojanPropertyList();

} // namespace fenlock::standin
