#pragma once

#include "platform/Result.h"

namespace fenlock {

/// $FENLOCK_ROOT, by default $XDG_DATA_HOME/fenlock.
QString systemRoot();

/// Where a system-wide path really lies: those under "/Library", and the pid file, are below the system root.
/// Every other path is returned as it is.
QString systemPath(const QString& path);

inline constexpr char pidFilePath[] = "/tmp/.flq3pid";

/// $XDG_CONFIG_HOME/fenlock.
QString configurationFolder();

/// $XDG_RUNTIME_DIR/fenlock, which holds the ports and the traffic block; created when missing.
/// Whoever can write there can pose as a daemon, so only a real folder of mode 0700 that the user owns is accepted.
Result<QString> runtimeFolder();

/// The path of one of our programs: they are installed side by side.
QString programPath(const QString& name);

/// A path in which a "~" alone or before a slash is the home folder, as in a shell; any other path as it is.
QString withHomeFolder(const QString& path);

} // namespace fenlock
