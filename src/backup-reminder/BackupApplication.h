#pragma once

#include "platform/Desktop.h"

namespace fenlock {

/// The backup application: what lies at its usual place, or else the installed application of its name.
std::optional<DesktopEntry> findBackupApplication(const QString& usualPlace = "/Applications/Stowline Q.app");

} // namespace fenlock
