#include "kit/prompts/FolderListing.h"

#include "platform/Text.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QMimeDatabase>
#include <QStyle>

#include <algorithm>

namespace fenlock {
namespace {

/// More runs of rows that came or went than this are shown as one change of layout.
constexpr int mostSteps = 32;

constexpr int pollInterval = 1000;

QIcon iconOf(const QMimeType& type, QStyle::StandardPixmap fallback)
{
    return QIcon::fromTheme(type.iconName(),
                            QIcon::fromTheme(type.genericIconName(), QApplication::style()->standardIcon(fallback)));
}

/// How many runs of neighbouring rows are not marked.
int runsOfUnmarked(const std::vector<bool>& marked)
{
    int runs = 0;
    for (size_t row = 0; row < marked.size(); ++row)
        runs += !marked[row] && (row == 0 || marked[row - 1]);
    return runs;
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
    entries_.clear();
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

void FolderListing::sort(int column, Qt::SortOrder order)
{
    if (query_.order.column == column && query_.order.order == order)
        return;
    query_.order = {.column = column, .order = order};
    outdate();
    refresh();
}

void FolderListing::outdate()
{
    ++ticket_;
    stop_.request_stop();
}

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
    stop_ = std::stop_source();
    reader_.reset(QThread::create([this, query = query_, ticket = ticket_, stop = stop_.get_token()] {
        delivered_ = Reading{ticket, readFolder(query, stop)};
    }));
    connect(reader_.get(), &QThread::finished, this, &FolderListing::received);
    reader_->start();
}

void FolderListing::received()
{
    reader_->wait();
    Reading reading = *std::exchange(delivered_, std::nullopt);
    reading_ = false;
    if (reading.ticket == ticket_)
        show(std::move(reading.content));
    if (readAgain_)
        startReading();
}

void FolderListing::show(FolderContent content)
{
    failure_ = content.failure;
    std::vector<FolderEntry>& now = content.entries;
    QHash<QString, int> rowsNow;
    rowsNow.reserve(qsizetype(now.size()));
    for (size_t row = 0; row < now.size(); ++row)
        rowsNow.insert(now[row].name, int(row));

    // The entries that stay, as long as they keep their order.
    std::vector<bool> stays(entries_.size()), isOld(now.size());
    int last = -1;
    bool moved = false;
    for (size_t row = 0; row < entries_.size() && !moved; ++row) {
        const int found = rowsNow.value(entries_[row].name, -1);
        if (found < 0 || now[size_t(found)].isFolder != entries_[row].isFolder)
            continue;
        moved = found < last;
        stays[row] = isOld[size_t(found)] = true;
        last = found;
    }
    if (moved || runsOfUnmarked(stays) + runsOfUnmarked(isOld) > mostSteps) {
        rearrange(std::move(now), rowsNow);
    } else {
        // From the bottom up, so that the rows above stay where they are.
        for (int row = int(entries_.size()) - 1; row >= 0; --row) {
            if (stays[size_t(row)])
                continue;
            int first = row;
            while (first > 0 && !stays[size_t(first - 1)])
                --first;
            beginRemoveRows({}, first, row);
            entries_.erase(entries_.begin() + first, entries_.begin() + row + 1);
            endRemoveRows();
            row = first;
        }
        // What stayed is in the new order, so each run goes where it is in the new listing.
        int firstChanged = -1, lastChanged = -1;
        for (size_t row = 0; row < now.size(); ++row) {
            if (isOld[row]) {
                FolderEntry& old = entries_[row];
                if (old.size != now[row].size || old.modified != now[row].modified) {
                    old.size = now[row].size;
                    old.modified = now[row].modified;
                    firstChanged = firstChanged < 0 ? int(row) : firstChanged;
                    lastChanged = int(row);
                }
                continue;
            }
            size_t end = row + 1;
            while (end < now.size() && !isOld[end])
                ++end;
            beginInsertRows({}, int(row), int(end) - 1);
            entries_.insert(entries_.begin() + qsizetype(row), std::make_move_iterator(now.begin() + qsizetype(row)),
                            std::make_move_iterator(now.begin() + qsizetype(end)));
            endInsertRows();
            row = end - 1;
        }
        if (firstChanged >= 0)
            emit dataChanged(index(firstChanged, Size), index(lastChanged, Date));
    }
    watch(failure_.isEmpty());
    emit wasRead();
}

void FolderListing::rearrange(std::vector<FolderEntry> now, const QHash<QString, int>& rowsNow)
{
    const auto rowNow = [&](const FolderEntry& entry) {
        const int row = rowsNow.value(entry.name, -1);
        return row >= 0 && now[size_t(row)].isFolder == entry.isFolder ? row : -1;
    };
    emit layoutAboutToBeChanged();
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& index : before) {
        const int row = rowNow(entries_[size_t(index.row())]);
        after << (row < 0 ? QModelIndex() : createIndex(row, index.column()));
    }
    for (FolderEntry& entry : entries_) {
        if (const int row = rowNow(entry); row >= 0) {
            now[size_t(row)].type = std::move(entry.type);
            now[size_t(row)].icon = std::move(entry.icon);
        }
    }
    entries_ = std::move(now);
    changePersistentIndexList(before, after);
    emit layoutChanged();
}

void FolderListing::watch(bool readable)
{
    const bool watched =
        readable && (watcher_.directories().contains(query_.folder) || watcher_.addPath(query_.folder));
    if (!watched && !watcher_.directories().isEmpty())
        watcher_.removePaths(watcher_.directories());
    if (watched)
        poll_.stop();
    else if (!poll_.isActive())
        poll_.start();
}

int FolderListing::add(const QString& name)
{
    if (const int row = rowOf(name); row >= 0)
        return row;
    auto entry = readFolderEntry(query_, name);
    if (!entry)
        return -1;
    const int row = insertionRow(entries_, *entry, query_.order);
    beginInsertRows({}, row, row);
    entries_.insert(entries_.begin() + row, std::move(*entry));
    endInsertRows();
    outdate();
    refresh();
    return row;
}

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
    if (name.isEmpty() || name.contains('/') || name == "." || name == ".." || rowOf(name) >= 0 ||
        QFileInfo::exists(folder.filePath(name)) || !folder.rename(entry.name, name))
        return false;
    entry.name = name;
    entry.type.clear();
    entry.icon = {};
    emit dataChanged(index.siblingAtColumn(Name), index.siblingAtColumn(Date));
    // Its place in the order comes with the next reading.
    outdate();
    refresh();
    return true;
}

} // namespace fenlock
