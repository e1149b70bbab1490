#pragma once

#include "kit/prompts/NameStart.h"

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
    /// Only for a name that is not valid text: its bytes, which `name` shows with marks in place of those that are
    /// not. No path that a QString holds names such an entry.
    QByteArray bytes;
    NameStart start; ///< Of `name`.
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

/// What changed from one listing of a folder to the next, found in the thread that read it, so that showing it takes
/// the time of the change and not that of the folder.
struct FolderChange {
    struct Inserted {
        int row; ///< In the new listing.
        std::vector<FolderEntry> entries;
    };
    struct Updated {
        int row; ///< In the new listing.
        qint64 size;
        qint64 modified;
    };
    std::vector<std::pair<int, int>> removed; ///< Runs of rows of the old listing, first and last, from the bottom up.
    std::vector<Inserted> inserted;           ///< From the top down, once the removed rows have gone.
    std::vector<Updated> updated;             ///< In the order of their rows.
    /// When most rows came, went or moved: the new listing as a whole, and for each old row its new one, or -1.
    std::optional<std::vector<FolderEntry>> arranged;
    std::vector<int> rowsNow;
};

/// What changed from `shown` to `now`. Each step moves the rows below it, so steps are given only while they are few;
/// beyond that, the listing is arranged anew.
FolderChange compareListings(const std::vector<FolderEntry>& shown, const std::vector<FolderEntry>& now);

/// Reads a folder in any thread. Gives up, with what it has, once it is asked to stop.
FolderContent readFolder(const FolderQuery& query, const std::stop_token& stop);

/// One entry, as `readFolder` would list it; none when it would not.
std::optional<FolderEntry> readFolderEntry(const FolderQuery& query, const QString& name);

/// Whether the path may be taken for that of an entry whose name is not valid text, which no path held as text names:
/// a part of it has the marks that such a name is shown with, and its folder holds an entry that is shown so. Decided
/// by the bytes: a mark that is a character of a name (U+FFFD as UTF-8) is valid text, whether the entry exists or not.
bool isIllegible(const QString& path);

/// Where `entry` goes among `entries`, which are in that order.
int insertionRow(const std::vector<FolderEntry>& entries, const FolderEntry& entry, const FolderOrder& order);

/// The kind of file, known by the name alone.
const QString& typeOf(const FolderEntry& entry);

} // namespace fenlock
