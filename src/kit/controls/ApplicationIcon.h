#pragma once

#include <QIcon>

namespace fenlock {

/// The icon of the installed application that has this name, or else a generic one.
QIcon applicationIcon(const QString& name);

} // namespace fenlock
