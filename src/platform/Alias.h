#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// An alias is a lasting reference to a file or folder. Its bytes, big-endian: a user type of 4 bytes (0), the size
// of the whole record (16 bits), a version (16 bits), device, inode and time of birth (64 bits each), the path.

namespace fenlock {

/// Empty when there is no such file.
QByteArray createAlias(const QString& path);

/// The recorded path while something lies there (an update replaces a program's file); otherwise the new path of
/// an item that was renamed within its folder. None when the item is gone, or the bytes are no alias.
std::optional<QString> resolveAlias(const QByteArray& alias);

} // namespace fenlock
