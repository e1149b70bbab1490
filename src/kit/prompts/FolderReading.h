#pragma once

#include <QIcon>
#include <QString>

#include <functional>
#include <optional>
#include <stop_token>
#include <vector>

namespace fenlock {

/// An entry of a folder, as a chooser lists it.
struct FolderEntry {
    QString name;
    bool isFolder = false;
    qint64 size = 0;
    qint64 modified = 0;  ///< Milliseconds since 1970.
    mutable QString type; ///< Found when first shown or sorted by.
    mutable QIcon icon;   ///< Made in the thread that shows it.
};

/// The order of a listing: folders first either way, then by a column, then by name as a person counts.
struct FolderOrder {
    enum Column { Name, Size, Type, Date };
    int column = Name;
    Qt::SortOrder order = Qt::AscendingOrder;
};

/// What to read of a folder, and how to order it.
struct FolderQuery {
    QString folder;
    bool foldersOnly = false;
    bool showsHidden = false;
    /// Whether a file is listed; called in the thread that reads.
    std::function<bool(const QString& path)> accepts;
    FolderOrder order;
};

struct FolderContent {
    std::vector<FolderEntry> entries; ///< In the query's order.
    QString failure;                  ///< Why the folder could not be read, in the system's words; empty when it could.
};

/// Reads a folder in any thread. Gives up, with what it has, once it is asked to stop.
FolderContent readFolder(const FolderQuery& query, const std::stop_token& stop);

/// One entry, as `readFolder` would list it; none when it would not.
std::optional<FolderEntry> readFolderEntry(const FolderQuery& query, const QString& name);

/// Where `entry` goes among `entries`, which are in that order.
int insertionRow(const std::vector<FolderEntry>& entries, const FolderEntry& entry, const FolderOrder& order);

/// The kind of file, known by the name alone.
const QString& typeOf(const FolderEntry& entry);

} // namespace fenlock
