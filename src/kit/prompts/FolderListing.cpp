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

QIcon iconOf(const QMimeType& type, QStyle::StandardPixmap fallback)
{
    return QIcon::fromTheme(type.iconName(),
                            QIcon::fromTheme(type.genericIconName(), QApplication::style()->standardIcon(fallback)));
}

/// Known by the name alone, as the icon is.
QString typeOf(const QString& name)
{
    const QMimeType type = QMimeDatabase().mimeTypeForFile(name, QMimeDatabase::MatchExtension);
    if (!type.isDefault() && !type.comment().isEmpty())
        return type.comment();
    const QString suffix = QFileInfo(name).suffix();
    return suffix.isEmpty() ? text("Document") : formatText(text("%@ File"), suffix);
}

} // namespace

void FolderListing::setFolder(const QString& path, bool foldersOnly)
{
    beginResetModel();
    folder_ = path;
    foldersOnly_ = foldersOnly;
    entries_ = read();
    endResetModel();
}

std::vector<FolderListing::Entry> FolderListing::read() const
{
    std::vector<Entry> entries;
    if (folder_.isEmpty())
        return entries;
    QDir::Filters filter = (foldersOnly_ ? QDir::Dirs : QDir::AllEntries) | QDir::NoDotAndDotDot;
    if (showsHidden_)
        filter |= QDir::Hidden;
    for (const QFileInfo& info : QDir(folder_).entryInfoList(filter, QDir::Name | QDir::IgnoreCase)) {
        entries.push_back({.name = info.fileName(),
                           .isFolder = info.isDir(),
                           .size = info.isDir() ? 0 : info.size(),
                           .modified = info.lastModified()});
    }
    return entries;
}

bool FolderListing::sameFile(const Entry& left, const Entry& right)
{
    return left.name == right.name && left.isFolder == right.isFolder;
}

void FolderListing::refresh()
{
    std::vector<Entry> now = read();
    QHash<QString, const Entry*> present;
    for (const Entry& entry : now)
        present.insert(entry.name, &entry);
    for (int row = int(entries_.size()) - 1; row >= 0; --row) {
        const Entry* same = present.value(entries_[size_t(row)].name);
        if (same && sameFile(*same, entries_[size_t(row)]))
            continue;
        beginRemoveRows({}, row, row);
        entries_.erase(entries_.begin() + row);
        endRemoveRows();
    }
    QHash<QString, int> rows;
    for (int row = 0; row < rowCount(); ++row)
        rows.insert(entries_[size_t(row)].name, row);
    for (Entry& entry : now) {
        const int row = rows.value(entry.name, -1);
        if (row < 0) {
            beginInsertRows({}, rowCount(), rowCount());
            entries_.push_back(std::move(entry));
            endInsertRows();
        } else if (Entry& old = entries_[size_t(row)]; old.size != entry.size || old.modified != entry.modified) {
            old.size = entry.size;
            old.modified = entry.modified;
            emit dataChanged(index(row, Size), index(row, Date));
        }
    }
}

void FolderListing::setShowsHidden(bool shown)
{
    showsHidden_ = shown;
    refresh();
}

QString FolderListing::pathAt(int row) const
{
    return QDir(folder_).filePath(entries_.at(size_t(row)).name);
}

bool FolderListing::isFolderAt(int row) const
{
    return entries_.at(size_t(row)).isFolder;
}

int FolderListing::rowOf(const QString& name) const
{
    const auto found = std::ranges::find(entries_, name, &Entry::name);
    return found == entries_.end() ? -1 : int(found - entries_.begin());
}

QVariant FolderListing::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.model() != this)
        return {};
    const Entry& entry = entries_[size_t(index.row())];
    if (role == PathRole)
        return pathAt(index.row());
    if (role == IsFolderRole)
        return entry.isFolder;
    if (role == SortRole && index.column() == Size)
        return entry.size;
    if (role == SortRole && index.column() == Date)
        return entry.modified;
    if (role == SortRole)
        role = Qt::DisplayRole;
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
        if (entry.type.isEmpty())
            entry.type = entry.isFolder ? text("Folder") : typeOf(entry.name);
        return entry.type;
    case Date:
        return QLocale::system().toString(entry.modified, QLocale::ShortFormat);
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
    const QString name = value.toString().trimmed();
    Entry& entry = entries_[size_t(index.row())];
    if (name == entry.name)
        return true;
    if (name.isEmpty() || name.contains('/') || name == "." || name == ".." || rowOf(name) >= 0 ||
        QFileInfo::exists(QDir(folder_).filePath(name)) || !QDir(folder_).rename(entry.name, name))
        return false;
    entry.name = name;
    entry.type.clear();
    entry.icon = {};
    emit dataChanged(index.siblingAtColumn(Name), index.siblingAtColumn(Date));
    return true;
}

} // namespace fenlock
