#pragma once

#include "platform/Result.h"

#include <QByteArray>

#include <optional>
#include <sys/types.h>

namespace fenlock {

inline constexpr qint64 defaultSizeLimit = 64 << 20;

/// The whole content of a regular file (those of /proc included). A file larger than `sizeLimit` is an error.
Result<QByteArray> readFile(const QString& path, qint64 sizeLimit = defaultSizeLimit);

struct WriteOptions {
    /// The mode of a file that does not exist yet, before the umask. An existing file keeps its own.
    mode_t newFileMode = 0666;
    /// For a file that holds a secret: the mode that the file gets even when it replaces one with another.
    std::optional<mode_t> forcedMode;
    bool createFolders = false;
    /// Whether to wait for the disk. Only data that is worthless after a reboot can do without.
    bool durable = true;
};

/// Replaces a file atomically: readers, and a crash, see the old content or the new. A link's target is replaced.
Result<> writeFile(const QString& path, QByteArrayView content, const WriteOptions& options = {});

/// The time of a file's last change in nanoseconds since 1970; none when there is no such file.
std::optional<qint64> modificationTime(const QString& path);

} // namespace fenlock
