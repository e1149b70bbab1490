#pragma once

#include <QString>

namespace fenlock {

/// The name by which the backup product knows the file system that holds `path`; "unknown" for every other.
QString getPartitionType(const QString& path);

} // namespace fenlock
