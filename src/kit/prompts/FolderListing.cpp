/*
 * Keeps the entries of a folder as a table, which a thread reads and compares while the rows
 * change only in the model's own thread. A request goes through refresh() to startReading(), whose
 * thread compares the folder with its own copy of the rows shown; received() then shows the
 * difference or drops it. The ticket tells whether a reading still fits what is asked for. Rows
 * changed here directly are also logged as edits, which the next reading makes to its copy before
 * it compares.
 */
#include "kit/prompts/FolderListing.h"

#include "platform/Text.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMimeDatabase>
#include <QStyle>

#include <algorithm>

namespace fenlock {
namespace {

constexpr int pollInterval = 1000;

// Tries the theme's icon for the type, then the one for its general kind, then the style's own.
QIcon iconOf(const QMimeType& type, QStyle::StandardPixmap fallback)
{
    return QIcon::fromTheme(type.iconName(),
                            QIcon::fromTheme(type.genericIconName(), QApplication::style()->standardIcon(fallback)));
}

} // namespace

FolderListing::FolderListing(QObject* parent) : QAbstractTableModel(parent)
{
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &FolderListing::refresh);
    poll_.setInterval(pollInterval);
    connect(&poll_, &QTimer::timeout, this, &FolderListing::refresh);
}

// A reading under way is asked to stop, and waited for: it ends with what it has.
FolderListing::~FolderListing()
{
    stop_.request_stop();
    if (reader_)
        reader_->wait();
}

void FolderListing::setFolder(const QString& path, bool foldersOnly)
{
    beginResetModel();
    query_.folder = path;
    query_.foldersOnly = foldersOnly;
    discard(std::exchange(entries_, {}));
    // Clearing makes every earlier edit pointless, so the log is replaced and not added to.
    edits_ = {{.kind = Edit::Clear}};
    failure_.clear();
    endResetModel();
    if (!watcher_.directories().isEmpty())
        watcher_.removePaths(watcher_.directories());
    poll_.stop();
    outdate();
    refresh();
}

void FolderListing::setFilter(std::function<bool(const QString&)> accepts)
{
    query_.accepts = std::move(accepts);
    outdate();
    refresh();
}

void FolderListing::setShowsHidden(bool shown)
{
    query_.showsHidden = shown;
    outdate();
    refresh();
}

// Moves no row itself: the order goes into the query, and the rows stay as they are until a
// reading brings them arranged.
void FolderListing::sort(int column, Qt::SortOrder order)
{
    if (query_.order.column == column && query_.order.order == order)
        return;
    query_.order = {.column = column, .order = order};
    outdate();
    refresh();
}

// The higher ticket makes received() drop a reading that began before, and the stop request lets
// it end early. Callers follow this with refresh(), which brings the reading that takes its place.
void FolderListing::outdate()
{
    ++ticket_;
    stop_.request_stop();
}

// One reading runs at a time; five changes of the folder during it lead to one more reading, not
// five.
void FolderListing::refresh()
{
    if (reading_)
        readAgain_ = true;
    else
        startReading();
}

void FolderListing::startReading()
{
    readAgain_ = false;
    if (query_.folder.isEmpty())
        return;
    reading_ = true;
    // A new source is needed for each reading, since a stop once requested can not be taken back.
    stop_ = std::stop_source();
    // The thread takes the logs over, so that later changes gather in empty ones. It reaches
    // `shown_`, `lastListing_` and `delivered_` through `this`, which holds because received()
    // waits for its end before it reads the result or starts another.
    reader_.reset(QThread::create([this, query = query_, ticket = ticket_, stop = stop_.get_token(),
                                   edits = std::exchange(edits_, {}), lastShown = std::exchange(lastShown_, false),
                                   discarded = std::exchange(discarded_, {})]() mutable {
        discarded.clear();
        // The last listing becomes the copy of the rows only if received() showed it; after a
        // dropped reading the copy stays what it was.
        if (lastShown)
            shown_ = std::move(lastListing_);
        lastListing_ = {};
        // The order matters, as each row counts from what the earlier edits left: after an
        // insertion at row 3, a renaming of what was row 5 is logged for row 6.
        for (const Edit& edit : edits) {
            if (edit.kind == Edit::Clear)
                shown_.clear();
            else if (edit.kind == Edit::Insert)
                shown_.insert(shown_.begin() + edit.row, edit.entry);
            else
                shown_[size_t(edit.row)] = {.name = edit.entry.name,
                                            .isFolder = shown_[size_t(edit.row)].isFolder,
                                            .size = shown_[size_t(edit.row)].size,
                                            .modified = shown_[size_t(edit.row)].modified};
        }
        FolderContent content = readFolder(query, stop);
        Reading reading{.ticket = ticket, .failure = std::move(content.failure)};
        // A stopped reading may hold only part of the folder, and comparing it would make the rest
        // look removed.
        if (!stop.stop_requested()) {
            reading.change = compareListings(shown_, content.entries);
            lastListing_ = std::move(content.entries);
        }
        delivered_ = std::move(reading);
    }));
    connect(reader_.get(), &QThread::finished, this, &FolderListing::received);
    reader_->start();
}

void FolderListing::received()
{
    // The signal is sent just before the thread ends, so the end itself is still waited for.
    reader_->wait();
    Reading reading = *std::exchange(delivered_, std::nullopt);
    reading_ = false;
    // When sort() is called during a reading with ticket 4, `ticket_` becomes 5: that result is
    // dropped, and the reading asked for by `readAgain_` starts below with 5.
    if (reading.ticket == ticket_) {
        lastShown_ = true;
        show(std::move(reading));
    } else {
        if (reading.change.arranged)
            discard(std::move(*reading.change.arranged));
        for (FolderChange::Inserted& run : reading.change.inserted)
            discard(std::move(run.entries));
    }
    if (readAgain_)
        startReading();
}

void FolderListing::show(Reading reading)
{
    failure_ = std::move(reading.failure);
    FolderChange& change = reading.change;
    if (change.arranged) {
        rearrange(change);
    } else {
        // Ranges apply to the rows as the steps before have left them: once rows 5 to 6 are gone,
        // the next range counts in a list shorter by two. Insertions follow the removals, and
        // updates use the final rows.
        for (const auto& [first, last] : change.removed) {
            beginRemoveRows({}, first, last);
            const auto begin = entries_.begin() + first, end = entries_.begin() + last + 1;
            discard(std::vector(std::make_move_iterator(begin), std::make_move_iterator(end)));
            entries_.erase(begin, end);
            endRemoveRows();
        }
        for (FolderChange::Inserted& run : change.inserted) {
            beginInsertRows({}, run.row, run.row + int(run.entries.size()) - 1);
            if (entries_.empty())
                entries_ = std::move(run.entries);
            else
                entries_.insert(entries_.begin() + run.row, std::make_move_iterator(run.entries.begin()),
                                std::make_move_iterator(run.entries.end()));
            endInsertRows();
        }
        for (const FolderChange::Updated& updated : change.updated) {
            entries_[size_t(updated.row)].size = updated.size;
            entries_[size_t(updated.row)].modified = updated.modified;
        }
        // One signal spans the first to the last updated row, which relies on the updates being in
        // row order.
        if (!change.updated.empty())
            emit dataChanged(index(change.updated.front().row, Size), index(change.updated.back().row, Date));
    }
    watch(failure_.isEmpty());
    emit wasRead();
}

void FolderListing::rearrange(FolderChange& change)
{
    emit layoutAboutToBeChanged();
    // Fetched after the signal above, since views may make persistent indexes in answer to it.
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& index : before) {
        // Gives the new place of an old row, negative when its entry is gone: with 7 for row 2, a
        // selection on row 2 moves to row 7.
        const int row = change.rowsNow[size_t(index.row())];
        after << (row < 0 ? QModelIndex() : createIndex(row, index.column()));
    }
    std::swap(entries_, *change.arranged);
    discard(std::move(*change.arranged));
    changePersistentIndexList(before, after);
    emit layoutChanged();
}

// Entries that leave the model are gathered here and destroyed by the thread of the next reading,
// so that letting go of a large folder does not hold up the model's thread.
void FolderListing::discard(std::vector<FolderEntry> entries)
{
    if (!entries.empty())
        discarded_.push_back(std::move(entries));
}

// The timer runs only while the folder can not be watched. Each of its readings ends here again,
// so a folder that becomes readable later goes back to being watched.
void FolderListing::watch(bool readable)
{
    // Asked first whether it is watched already, because addPath() gives false for such a path,
    // which would pass for a failure.
    const bool watched =
        readable && (watcher_.directories().contains(query_.folder) || watcher_.addPath(query_.folder));
    if (!watched && !watcher_.directories().isEmpty())
        watcher_.removePaths(watcher_.directories());
    if (watched)
        poll_.stop();
    else if (!poll_.isActive())
        poll_.start();
}

// Shows an entry at once, without waiting for a reading, and gives its row; a name already listed
// gives the row it has, and one that can not be read gives -1.
int FolderListing::add(const QString& name)
{
    if (const int row = rowOf(name); row >= 0)
        return row;
    auto entry = readFolderEntry(query_, name);
    if (!entry)
        return -1;
    const int row = insertionRow(entries_, *entry, query_.order);
    beginInsertRows({}, row, row);
    edits_.push_back({.kind = Edit::Insert, .row = row, .entry = *entry});
    entries_.insert(entries_.begin() + row, std::move(*entry));
    endInsertRows();
    // A reading under way compared without the new row, so its changes would no longer fit the
    // rows.
    outdate();
    refresh();
    return row;
}

// The row must exist: at() throws for the -1 that rowOf() gives for an unknown name.
QString FolderListing::pathAt(int row) const
{
    return QDir(query_.folder).filePath(entries_.at(size_t(row)).name);
}

bool FolderListing::isFolderAt(int row) const
{
    return entries_.at(size_t(row)).isFolder;
}

int FolderListing::rowOf(const QString& name) const
{
    const auto found = std::ranges::find(entries_, name, &FolderEntry::name);
    return found == entries_.end() ? -1 : int(found - entries_.begin());
}

QVariant FolderListing::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.model() != this)
        return {};
    const FolderEntry& entry = entries_[size_t(index.row())];
    if (role == PathRole)
        return pathAt(index.row());
    if (role == IsFolderRole)
        return entry.isFolder;
    if (role == Qt::EditRole && index.column() == Name)
        return entry.name;
    if (role == Qt::DecorationRole && index.column() == Name) {
        // Known by the name alone: the content of what lies in a folder is never read.
        if (entry.icon.isNull()) {
            // Looked up when a view first asks for it, then kept in the entry until a renaming
            // clears it.
            entry.icon = entry.isFolder
                             ? QApplication::style()->standardIcon(QStyle::SP_DirIcon)
                             : iconOf(QMimeDatabase().mimeTypeForFile(entry.name, QMimeDatabase::MatchExtension),
                                      QStyle::SP_FileIcon);
        }
        return entry.icon;
    }
    if (role == Qt::TextAlignmentRole && index.column() == Size)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case Name:
        return entry.name;
    case Size:
        return entry.isFolder ? QString() : QLocale::system().formattedDataSize(entry.size);
    case Type:
        return typeOf(entry);
    case Date:
        return QLocale::system().toString(QDateTime::fromMSecsSinceEpoch(entry.modified), QLocale::ShortFormat);
    }
    return {};
}

QVariant FolderListing::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Name:
        return text("Name");
    case Size:
        return text("Size");
    case Type:
        return text("Type");
    case Date:
        return text("Date Modified");
    }
    return {};
}

Qt::ItemFlags FolderListing::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.isValid() && index.column() == Name)
        flags |= Qt::ItemIsEditable;
    return flags;
}

// Renames on the disk first, and changes the row only when that succeeded.
bool FolderListing::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || index.column() != Name || !index.isValid())
        return false;
    // Blanks are part of a name like any other character.
    const QString name = value.toString();
    FolderEntry& entry = entries_[size_t(index.row())];
    if (name == entry.name)
        return true;
    QDir folder(query_.folder);
    // Both tests for a taken name count: rowOf() finds a listed link whose target is gone, which
    // exists() denies, and exists() finds what the listing leaves out.
    if (name.isEmpty() || name.contains('/') || name == "." || name == ".." || rowOf(name) >= 0 ||
        QFileInfo::exists(folder.filePath(name)) || !folder.rename(entry.name, name))
        return false;
    entry.name = name;
    entry.start = NameStart::of(name);
    entry.bytes.clear();
    // The name is enough, since the reading keeps the folder flag, size and date of its own copy.
    edits_.push_back({.kind = Edit::Rename, .row = index.row(), .entry = {.name = name}});
    entry.type.clear();
    entry.icon = {};
    emit dataChanged(index.siblingAtColumn(Name), index.siblingAtColumn(Date));
    // Its place in the order comes with the next reading.
    outdate();
    refresh();
    return true;
}

} // namespace fenlock
