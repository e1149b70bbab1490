#pragma once

#include <QString>

#include <optional>

namespace fenlock {

/// The name by which the backup product knows the file system that holds `path`; "unknown" for every other.
QString getPartitionType(const QString& path);

/// That name for the type that the kernel reports of a file system; "unknown" for another type, or for none.
QString fileSystemName(std::optional<quint32> type);

} // namespace fenlock
