/*
 * Finds filtered applications by path. Items hold an alias instead of a path, so a search resolves
 * the alias of each item it visits, and one that does not resolve cannot match.
 */
#include "model/records/Applications.h"

#include "platform/Alias.h"

namespace fenlock {
namespace {

bool matches(const QString& path, const QString& text)
{
    if (text.startsWith('/'))
        return path == text;
    const qsizetype first = path.indexOf(text);
    // "Foo" occurs in "/Apps/Foo.app" at 6, after the slash at 5. Requiring more than 0 rejects
    // both a missing text (-1) and an empty one (0).
    return first > 0 && path[first - 1] == '/';
}

} // namespace

std::optional<QString> FLFilteredApplicationItemFindPath(const FLFilteredApplicationItem& item)
{
    return resolveAlias(item.alias);
}

QString FLFilteredApplicationItemSwitchToAliasPath(const QString& path)
{
    return resolveAlias(createAlias(path)).value_or(path);
}

const FLFilteredApplicationItem*
FLFilteredApplicationListFindFilteredApplicationItem(const FLFilteredApplicationList& list, const QString& text)
{
    // Without a match the index is -1, which `at` turns into null.
    return list.items.at(list.items.indexOf([&](const FLFilteredApplicationItem& item) {
        const auto path = FLFilteredApplicationItemFindPath(item);
        return path && matches(*path, text);
    }));
}

} // namespace fenlock
