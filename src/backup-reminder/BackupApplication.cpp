/*
 * Uses the file or folder at the usual place if there is one, and otherwise leaves the search to
 * the installed applications.
 */
#include "backup-reminder/BackupApplication.h"

#include <QFileInfo>

namespace fenlock {

std::optional<DesktopEntry> findBackupApplication(const QString& usualPlace)
{
    const QString name = "Stowline Q";
    const QFileInfo item(usualPlace);
    if (!item.exists())
        return findApplication(name);
    // A folder is taken as a bundle, whose program lies inside it.
    const QString program = item.isDir() ? usualPlace + "/Contents/MacOS/" + name : usualPlace;
    return DesktopEntry{.path = usualPlace, .name = name, .command = {program}};
}

} // namespace fenlock
