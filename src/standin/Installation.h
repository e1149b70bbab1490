#pragma once

#include "platform/Result.h"

namespace fenlock::standin {

/// Puts below the system root what the daemons' installer would: the shared daemon's file, the daemon bundle with its
/// trojan list and plug-ins, and the vault's keys.
Result<> installDaemonFiles();

} // namespace fenlock::standin
