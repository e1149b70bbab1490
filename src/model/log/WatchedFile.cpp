/*
 * Polls a file by its modification time and hands out its bytes only when that time has changed.
 */
#include "model/log/WatchedFile.h"

#include "platform/Files.h"

#include <QFileInfo>

namespace fenlock {

bool WatchedFile::exists() const
{
    const QFileInfo file(path_);
    return file.exists() && !file.isDir();
}

std::optional<QByteArray> WatchedFile::readIfChanged()
{
    const std::optional<qint64> date = modificationTime(path_);
    // Without a date the exchange is skipped, so the remembered date stays.
    if (!date || std::exchange(modificationDate_, date) == date)
        return {};
    Result<QByteArray> content = readFile(path_);
    return content ? std::optional(*std::move(content)) : std::nullopt;
}

} // namespace fenlock
