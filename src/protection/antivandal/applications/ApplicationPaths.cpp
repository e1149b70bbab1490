/*
 * Leads from a chosen path to the program file to store, and from that file back to what the user
 * sees. displayPath undoes the step into a bundle by the names of the folders alone, without a
 * look at the disk.
 */
#include "protection/antivandal/applications/ApplicationPaths.h"

#include "platform/Desktop.h"
#include "platform/PropertyList.h"

#include <QFileInfo>

namespace fenlock {

std::optional<QString> applicationPathToStore(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isDir())
        return path;
    // The folder's base name serves unless Info.plist names an executable; a list that cannot be
    // read counts as empty. Without that key, Foo.app leads to Foo.app/Contents/MacOS/Foo.
    QString name = info.completeBaseName();
    const QVariant bundleInfo = readPropertyList(path + "/Contents/Info.plist").valueOr({});
    if (const QString executable = bundleInfo.toMap().value("CFBundleExecutable").toString(); !executable.isEmpty())
        name = executable;
    const QString executable = path + "/Contents/MacOS/" + name;
    if (!QFileInfo(executable).isFile())
        return {};
    return executable;
}

bool isApplicationFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return false;
    return path.endsWith(".desktop") ? bool(readDesktopEntry(path)) : info.isExecutable();
}

QString displayPath(const QString& resolved)
{
    const QFileInfo file(resolved);
    const QFileInfo macOS(file.path());
    const QFileInfo contents(macOS.path());
    if (macOS.fileName() == "MacOS" && contents.fileName() == "Contents")
        return contents.path();
    return resolved;
}

QString displayName(const QString& displayPath)
{
    // An entry that cannot be read, or has no name, falls through to the file name.
    if (displayPath.endsWith(".desktop"))
        if (const Result<DesktopEntry> entry = readDesktopEntry(displayPath); entry && !entry->name.isEmpty())
            return entry->name;
    return QFileInfo(displayPath).completeBaseName();
}

} // namespace fenlock
