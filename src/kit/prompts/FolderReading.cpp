#include "kit/prompts/FolderReading.h"

#include "platform/Text.h"

#include <QCollator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QMimeDatabase>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <numeric>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace fenlock {
namespace {

/// More runs of rows that came or went than this are shown as one change of layout.
constexpr int mostSteps = 32;

/// Nor are more rows moved, over all the steps, than this.
constexpr qint64 mostMoved = 1'000'000;

/// Tells entries apart: a name that is not text by its bytes, after a character that no name holds.
QString identityOf(const FolderEntry& entry)
{
    return entry.bytes.isEmpty() ? entry.name : QChar(0) + QString::fromLatin1(entry.bytes);
}

/// How many runs of neighbouring rows are not marked.
int runsOfUnmarked(const std::vector<bool>& marked)
{
    int runs = 0;
    for (size_t row = 0; row < marked.size(); ++row)
        runs += !marked[row] && (row == 0 || marked[row - 1]);
    return runs;
}

/// Names are weighed without their case, as the collator's keys would not do in every locale. The C locale has no
/// collation of its own, and a collator for it compares characters one by one, ignoring the numeric mode: the root
/// collation, which English uses unchanged, takes its place.
QCollator nameCollator()
{
    QCollator names(QLocale().language() == QLocale::C ? QLocale(QLocale::English) : QLocale());
    names.setNumericMode(true);
    return names;
}

template <class T>
int compareValues(const T& left, const T& right)
{
    return left < right ? -1 : right < left ? 1 : 0;
}

/// `compareNames` orders the names as a person counts; names that it finds equal are ordered by their characters, so
/// that two readings of a folder always give one order.
template <class CompareNames>
bool comesBefore(const FolderEntry& left, const FolderEntry& right, const FolderOrder& order,
                 const CompareNames& compareNames)
{
    if (left.isFolder != right.isFolder)
        return left.isFolder;
    int result = 0;
    if (order.column == FolderOrder::Size)
        result = compareValues(left.size, right.size);
    else if (order.column == FolderOrder::Type)
        result = typeOf(left).compare(typeOf(right));
    else if (order.column == FolderOrder::Date)
        result = compareValues(left.modified, right.modified);
    if (result == 0)
        result = compareNames();
    if (result == 0)
        result = left.name.compare(right.name);
    return order.order == Qt::AscendingOrder ? result < 0 : result > 0;
}

void sortEntries(std::vector<FolderEntry>& entries, const FolderOrder& order, const std::stop_token& stop)
{
    // Each name is weighed once, not at every comparison.
    const QCollator names = nameCollator();
    std::vector<QCollatorSortKey> keys;
    keys.reserve(entries.size());
    for (const FolderEntry& entry : entries) {
        if (stop.stop_requested())
            return;
        if (order.column == FolderOrder::Type)
            typeOf(entry);
        keys.push_back(names.sortKey(entry.name.toCaseFolded()));
    }
    std::vector<size_t> sorted(entries.size());
    std::iota(sorted.begin(), sorted.end(), 0);
    std::sort(sorted.begin(), sorted.end(), [&](size_t left, size_t right) {
        return comesBefore(entries[left], entries[right], order, [&] { return keys[left].compare(keys[right]); });
    });
    std::vector<FolderEntry> ordered;
    ordered.reserve(entries.size());
    for (const size_t index : sorted)
        ordered.push_back(std::move(entries[index]));
    entries = std::move(ordered);
}

QString pathIn(const QString& folder, const QString& name)
{
    return folder.endsWith('/') ? folder + name : folder + '/' + name;
}

/// What a listing shows of an entry found in the folder open at `folder`: folders and plain files, links followed,
/// and nothing for a link that leads nowhere, a device, a pipe or a socket.
std::optional<FolderEntry> entryAt(int folder, const QByteArray& name, const FolderQuery& query)
{
    const bool hidden = name.startsWith('.');
    if (name == "." || name == ".." || (hidden && !query.showsHidden))
        return {};
    struct stat status {};
    if (fstatat(folder, name.constData(), &status, 0) != 0)
        return {};
    FolderEntry entry{.name = QFile::decodeName(name), .isFolder = S_ISDIR(status.st_mode)};
    entry.start = NameStart::of(entry.name);
    if (QFile::encodeName(entry.name) != name)
        entry.bytes = name;
    if (!entry.isFolder && (query.foldersOnly || !S_ISREG(status.st_mode)))
        return {};
    if (!entry.isFolder && query.accepts && !query.accepts(pathIn(query.folder, entry.name)))
        return {};
    entry.size = entry.isFolder ? 0 : qint64(status.st_size);
    entry.modified = qint64(status.st_mtim.tv_sec) * 1000 + status.st_mtim.tv_nsec / 1'000'000;
    return entry;
}

} // namespace

FolderContent readFolder(const FolderQuery& query, const std::stop_token& stop)
{
    FolderContent content;
    DIR* folder = opendir(QFile::encodeName(query.folder).constData());
    if (!folder) {
        content.failure = qt_error_string(errno);
        return content;
    }
    const int descriptor = dirfd(folder);
    while (!stop.stop_requested()) {
        errno = 0;
        const dirent* found = readdir(folder);
        if (!found) {
            if (errno != 0)
                content.failure = qt_error_string(errno);
            break;
        }
        if (auto entry = entryAt(descriptor, QByteArray(found->d_name), query))
            content.entries.push_back(std::move(*entry));
    }
    closedir(folder);
    if (!content.failure.isEmpty())
        content.entries.clear();
    if (!stop.stop_requested())
        sortEntries(content.entries, query.order, stop);
    return content;
}

FolderChange compareListings(const std::vector<FolderEntry>& shown, const std::vector<FolderEntry>& now)
{
    QHash<QString, int> rowsNow;
    rowsNow.reserve(qsizetype(now.size()));
    for (size_t row = 0; row < now.size(); ++row)
        rowsNow.insert(identityOf(now[row]), int(row));

    // The entries that stay, and whether they keep their order.
    FolderChange change;
    change.rowsNow.assign(shown.size(), -1);
    std::vector<bool> stays(shown.size()), isOld(now.size());
    int last = -1;
    bool moved = false;
    for (size_t row = 0; row < shown.size(); ++row) {
        const int found = rowsNow.value(identityOf(shown[row]), -1);
        if (found < 0 || isOld[size_t(found)] || now[size_t(found)].isFolder != shown[row].isFolder)
            continue;
        moved = moved || found < last;
        change.rowsNow[row] = last = found;
        stays[row] = isOld[size_t(found)] = true;
    }
    const int runs = runsOfUnmarked(stays) + runsOfUnmarked(isOld);
    if (moved || runs > mostSteps || qint64(runs) * qint64(std::max(shown.size(), now.size())) > mostMoved) {
        change.arranged = now;
        return change;
    }

    // From the bottom up, so that the rows above stay where they are.
    for (int row = int(shown.size()) - 1; row >= 0; --row) {
        if (stays[size_t(row)])
            continue;
        int first = row;
        while (first > 0 && !stays[size_t(first - 1)])
            --first;
        change.removed.emplace_back(first, row);
        row = first;
    }
    // What stayed is in the new order, so each run goes where it is in the new listing.
    for (size_t row = 0; row < now.size(); ++row) {
        if (isOld[row])
            continue;
        size_t end = row + 1;
        while (end < now.size() && !isOld[end])
            ++end;
        change.inserted.push_back(
            {.row = int(row), .entries = std::vector(now.begin() + qsizetype(row), now.begin() + qsizetype(end))});
        row = end - 1;
    }
    for (size_t row = 0; row < shown.size(); ++row) {
        const int found = change.rowsNow[row];
        if (found >= 0 &&
            (shown[row].size != now[size_t(found)].size || shown[row].modified != now[size_t(found)].modified))
            change.updated.push_back(
                {.row = found, .size = now[size_t(found)].size, .modified = now[size_t(found)].modified});
    }
    change.rowsNow.clear();
    return change;
}

std::optional<FolderEntry> readFolderEntry(const FolderQuery& query, const QString& name)
{
    const int folder = open(QFile::encodeName(query.folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return {};
    auto entry = entryAt(folder, QFile::encodeName(name), query);
    close(folder);
    return entry;
}

bool isIllegible(const QString& path)
{
    if (!path.contains(QChar::ReplacementCharacter))
        return false;
    const QStringList parts = path.split('/');
    for (qsizetype part = 1; part < parts.size(); ++part) {
        if (!parts[part].contains(QChar::ReplacementCharacter))
            continue;
        const QString above = parts.first(part).join('/');
        DIR* folder = opendir(QFile::encodeName(above.isEmpty() ? "/" : above).constData());
        if (!folder) // Nothing there is listed, so nothing there can have been taken from a list.
            return false;
        bool shown = false;
        while (const dirent* found = readdir(folder)) {
            const QByteArray name(found->d_name);
            if (QFile::decodeName(name) == parts[part] && QFile::encodeName(parts[part]) != name) {
                shown = true;
                break;
            }
        }
        closedir(folder);
        if (shown)
            return true;
    }
    return false;
}

int insertionRow(const std::vector<FolderEntry>& entries, const FolderEntry& entry, const FolderOrder& order)
{
    const QCollator names = nameCollator();
    const QString folded = entry.name.toCaseFolded();
    const auto found = std::partition_point(entries.begin(), entries.end(), [&](const FolderEntry& other) {
        return comesBefore(other, entry, order, [&] { return names.compare(other.name.toCaseFolded(), folded); });
    });
    return int(found - entries.begin());
}

const QString& typeOf(const FolderEntry& entry)
{
    if (!entry.type.isEmpty())
        return entry.type;
    if (entry.isFolder)
        return entry.type = text("Folder");
    const QMimeType type = QMimeDatabase().mimeTypeForFile(entry.name, QMimeDatabase::MatchExtension);
    if (!type.isDefault() && !type.comment().isEmpty())
        return entry.type = type.comment();
    const QString suffix = QFileInfo(entry.name).suffix();
    return entry.type = suffix.isEmpty() ? text("Document") : formatText(text("%@ File"), suffix);
}

} // namespace fenlock
