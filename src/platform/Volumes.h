#pragma once

#include "platform/Result.h"

#include <QUrl>

namespace fenlock {

/// The magic number of the file system that holds `path`.
std::optional<quint32> fileSystemType(const QString& path);

/// Has the desktop's mount service mount a network volume, and waits for that. The URL's password is given to the
/// service only when it asks, through a pipe; it is never part of a command line or of an error.
Result<> mountVolume(const QUrl& url);

} // namespace fenlock
