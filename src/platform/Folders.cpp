#include "platform/Folders.h"

#include <QDirIterator>

namespace fenlock {

std::optional<QString> firstSubfolder(const QString& folder)
{
    if (folder.isEmpty()) // To Qt that is the current directory.
        return {};
    QDirIterator entries(folder, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    return entries.hasNext() ? std::optional(entries.next()) : std::nullopt;
}

} // namespace fenlock
