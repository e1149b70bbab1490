/*
 * Turns an entry's alias into the name, path and icon of a row, once, at construction. A file that
 * disappears later is noticed only when the avatars are rebuilt.
 */
#include "protection/antivandal/FLFilteredApplicationAvatar.h"

#include "kit/controls/ApplicationIcon.h"
#include "kit/look/Pictures.h"
#include "platform/Desktop.h"
#include "platform/Text.h"
#include "protection/antivandal/applications/ApplicationPaths.h"

namespace fenlock {
namespace {

// Prefers the icon named in a .desktop file, which is either an absolute path or the name of a
// theme icon. If the entry cannot be read or the icon is null, the program's name decides.
QIcon iconOf(const QString& path, const QString& name)
{
    if (path.endsWith(".desktop")) {
        if (const Result<DesktopEntry> entry = readDesktopEntry(path); entry && !entry->icon.isEmpty()) {
            const QIcon icon = entry->icon.startsWith('/') ? QIcon(entry->icon) : QIcon::fromTheme(entry->icon);
            if (!icon.isNull())
                return icon;
        }
    }
    return applicationIcon(name);
}

} // namespace

FLFilteredApplicationAvatar::FLFilteredApplicationAvatar(const FLFilteredApplicationItem& item) : alias(item.alias)
{
    const std::optional<QString> resolved = FLFilteredApplicationItemFindPath(item);
    // isDown keeps its initial true here, which warns callers that `path` holds a message and no
    // file.
    if (!resolved) {
        name = text("Not found", "Antivandal");
        path = text("Does not exist anymore", "Antivandal");
        icon = picture("No icon");
        return;
    }
    path = displayPath(*resolved);
    name = displayName(path);
    icon = iconOf(path, name);
    isDown = false;
}

FLFilteredApplicationItem* FLFilteredApplicationAvatar::itemIn(FLFilteredApplicationList& list) const
{
    return list.items.at(list.items.indexOf([this](const auto& item) { return item.alias == alias; }));
}

} // namespace fenlock
