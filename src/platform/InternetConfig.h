#pragma once

#include <QString>

namespace fenlock {

/// Internet Config is a per-user store of keyed bytes that browsers share. Each preference is one file,
/// $XDG_CONFIG_HOME/fenlock/Internet Config/<key>; this is its path.
QString internetConfigPath(const QString& key);

} // namespace fenlock
