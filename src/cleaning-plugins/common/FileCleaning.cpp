#include "cleaning-plugins/common/FileCleaning.h"

#include "cleaning-plugins/common/DiskItems.h"
#include "platform/Folders.h"

#include <QDir>

namespace fenlock {

FileCleaning::FileCleaning(const Bundle& bundle, QString table) : FLObjectCleaning(bundle), table_(std::move(table)) {}

void FileCleaning::addBrowser(const QString& suffix, const Location& location, Contents contents)
{
    const auto existingItems = [location, contents]() -> std::optional<Items> {
        const std::optional<QString> path = location();
        std::optional<Items> items = path ? contents(*path) : Items();
        if (items) {
            items->files.removeIf([](const QString& file) { return !mayBe(ItemSort::File, file); });
            items->folders.removeIf([](const QString& folder) { return !mayBe(ItemSort::Folder, folder); });
        }
        return items;
    };
    const auto size = [existingItems] {
        const Items items = existingItems().value_or(Items());
        quint64 total = 0;
        for (const QString& file : items.files)
            total += sizeOnDiskForFile(file);
        for (const QString& folder : items.folders)
            total += FLCacheComputeFolderSize(folder);
        return total;
    };
    const auto task = [existingItems] {
        const std::optional<Items> items = existingItems();
        return items && removeItems(items->files + items->folders) ? Done : Failed;
    };
    addMethods(suffix, {location, size, task});
}

FileCleaning::Location FileCleaning::tableLocation(const QString& key) const
{
    return [this, key]() -> std::optional<QString> {
        const QString entry = bundle().localizedString(key, table_);
        const QString home = QDir::cleanPath(QDir::homePath());
        const QString path = QDir::cleanPath(home + '/' + entry);
        if (entry == key || !path.startsWith(home + '/'))
            return {};
        return path;
    };
}

FileCleaning::Location FileCleaning::pathForMozillaBroswer(const QString& baseKey, const QString& name) const
{
    return [base = tableLocation(baseKey), name] {
        const std::optional<QString> profile = firstSubfolder(base().value_or(QString()));
        return profile ? std::optional(*profile + '/' + name) : std::nullopt;
    };
}

} // namespace fenlock
