/*
 * Finds an application by name and loads its icon from an existing absolute path, or else by theme
 * name with a stock picture as fallback.
 */
#include "kit/controls/ApplicationIcon.h"

#include "kit/look/Pictures.h"
#include "platform/Desktop.h"

#include <QDir>

namespace fenlock {

QIcon applicationIcon(const QString& name)
{
    const QString iconName = findApplication(name).value_or(DesktopEntry{}).icon;
    if (QDir::isAbsolutePath(iconName) && QFileInfo::exists(iconName))
        return QIcon(iconName);
    return QIcon::fromTheme(iconName, picture("DefaultApplicationIcon"));
}

} // namespace fenlock
