#pragma once

#include <QString>

namespace fenlock {

/// Reports an internal problem to the system log and to the error output.
void systemLog(const QString& message);

} // namespace fenlock
