#include "platform/Files.h"

#include "platform/FileDescriptor.h"

#include <QByteArrayList>
#include <QDir>
#include <QRandomGenerator>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>

namespace fenlock {
namespace {

bool writeAll(int file, QByteArrayView bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = TEMP_FAILURE_RETRY(write(file, bytes.data(), size_t(bytes.size())));
        if (written < 0)
            return false;
        bytes = bytes.sliced(written);
    }
    return true;
}

constexpr mode_t privateMode = 0600;

// A write's copy is named ".fenlock-<the file's name>.<16 hexadecimal digits>", so that only what writes of that one
// file left is ever taken for a leftover.
constexpr char temporaryStart[] = ".fenlock-";
constexpr qsizetype randomDigits = 16;
constexpr qsizetype nameLimit = NAME_MAX;

QByteArray temporaryPrefix(const QByteArray& fileName)
{
    const qsizetype room = nameLimit - qsizetype(std::size(temporaryStart) - 1) - 1 - randomDigits;
    return temporaryStart + fileName.left(room) + '.';
}

bool isLeftoverName(QByteArrayView name, QByteArrayView prefix)
{
    const auto isDigit = [](char digit) { return (digit >= '0' && digit <= '9') || (digit >= 'a' && digit <= 'f'); };
    return name.size() == prefix.size() + randomDigits && name.startsWith(prefix) &&
           std::ranges::all_of(name.sliced(prefix.size()), isDigit);
}

constexpr int linkLimit = 40; // The kernel's.

/// A folder that everyone may write to and that keeps others' entries (/tmp).
bool isShared(const struct stat& folder)
{
    return (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
}

/// The kernel's rule where it protects links and regular files: in a shared folder, a link is followed, and a file is
/// opened to be written, only when it is the writer's own or the folder owner's.
bool mayUse(const struct stat& folder, const struct stat& entry)
{
    return !isShared(folder) || entry.st_uid == geteuid() || entry.st_uid == folder.st_uid;
}

/// Where a write of a path lands. Each folder of the path is opened from the one before, so that what was checked is
/// what is written: a folder that is swapped for a link once it was opened changes nothing.
struct Place {
    FileDescriptor folder; ///< Open with O_PATH; none where a folder of the path is missing.
    QByteArray folderPath; ///< For messages and tests: without links, and empty for the root.
    QByteArray name;
    std::optional<struct stat> existing; ///< What the name holds now, unless nothing.
    int links = 0;                       ///< The links followed on the way.

    QByteArray filePath() const { return folderPath + '/' + name; }
};

// Bounds the folders that a write makes again because they were removed as soon as it made them.
constexpr int creationAttempts = 32;

/// Follows the path as the kernel would, each link by the kernel's rule, a last link that leads nowhere included: the
/// write creates its target. Missing folders are made with `createFolders`.
Result<Place> placeOf(const QString& path, bool createFolders)
{
    const auto failed = [&path] { return systemError("Cannot write " + path); };
    const QByteArray given = QFile::encodeName(path);
    const bool absolute = given.startsWith('/');
    Place place;
    place.folder = FileDescriptor(open(absolute ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!place.folder)
        return failed();
    if (!absolute && QDir::currentPath() != "/")
        place.folderPath = QFile::encodeName(QDir::currentPath());
    QList<QByteArray> rest = given.split('/');
    rest.removeAll(QByteArray());
    if (rest.isEmpty())
        rest.append(".");
    int creations = 0;
    while (!rest.isEmpty()) {
        const QByteArray part = rest.takeFirst();
        const bool last = rest.isEmpty();
        if (part == "." && !last)
            continue;
        FileDescriptor entry(openat(place.folder.get(), part, O_PATH | O_NOFOLLOW | O_CLOEXEC));
        if (!entry && errno == ENOENT) {
            if (last) {
                place.name = part;
                return place;
            }
            if (!createFolders || ++creations > creationAttempts) {
                place.folder = FileDescriptor();
                return place;
            }
            if (mkdirat(place.folder.get(), part, 0777) != 0 && errno != EEXIST)
                return failed();
            rest.prepend(part);
            continue;
        }
        struct stat status {};
        if (!entry || fstat(entry.get(), &status) != 0)
            return failed();
        if (S_ISLNK(status.st_mode)) {
            struct stat folder {};
            if (fstat(place.folder.get(), &folder) != 0)
                return failed();
            if (!mayUse(folder, status)) {
                const QString link = place.links == 0 && last
                                         ? "it is"
                                         : "it leads through " + QFile::decodeName(place.folderPath + '/' + part) + ",";
                return Error{"Cannot write " + path + ": " + link +
                             " a link that another user made in a shared folder"};
            }
            // The link that was checked is the one that is read.
            std::array<char, PATH_MAX> target{};
            const ssize_t length = readlinkat(entry.get(), "", target.data(), target.size());
            if (++place.links > linkLimit)
                errno = ELOOP;
            else if (length == ssize_t(target.size()))
                errno = ENAMETOOLONG;
            if (length < 0 || length == ssize_t(target.size()) || place.links > linkLimit)
                return failed();
            const QByteArray destination(target.data(), length);
            if (destination.startsWith('/')) {
                place.folder = FileDescriptor(open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
                place.folderPath.clear();
                if (!place.folder)
                    return failed();
            }
            QList<QByteArray> parts = destination.split('/');
            parts.removeAll(QByteArray());
            rest = (parts.isEmpty() ? QList<QByteArray>{"."} : parts) + rest;
            continue;
        }
        if (last) {
            place.name = part;
            place.existing = status;
            return place;
        }
        if (!S_ISDIR(status.st_mode)) {
            errno = ENOTDIR;
            return failed();
        }
        place.folder = std::move(entry);
        if (part == "..")
            place.folderPath.truncate(std::max<qsizetype>(place.folderPath.lastIndexOf('/'), 0));
        else
            place.folderPath += '/' + part;
        creations = 0;
    }
    return place;
}

enum class Naming {
    None, ///< A file without a name, which a crash cannot leave behind; it gets one only to replace the old.
    Own,  ///< For file systems that make none such.
};

std::mutex copyNamingMutex;
std::optional<CopyCreated> copyNaming;

std::optional<CopyCreated> testCopyNaming()
{
    const std::scoped_lock lock(copyNamingMutex);
    return copyNaming;
}

QByteArray newCopyName(const QByteArray& prefix)
{
    return prefix + QByteArray::number(QRandomGenerator::system()->generate64(), 16).rightJustified(randomDigits, '0');
}

/// Whether `name` in `folder` still names the file open as `file`.
bool stillNamed(int file, int folder, const QByteArray& name)
{
    struct stat opened {};
    struct stat named {};
    return fstat(file, &opened) == 0 && fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

// Bounds the copies that a write gives up because sweeps took them; each of those needs a sweep in an instant.
constexpr int namingAttempts = 32;

/// A write's copy of the new content, in the folder of the file that it replaces. A write holds a lock on it from start
/// to end, which tells a leftover from the copy of a write that is still going on: locks end with their process.
struct Temporary {
    Temporary(const Place& place, const QByteArray& prefix, Naming naming, mode_t mode) : folder(place.folder.get())
    {
        if (naming == Naming::None) {
            name = newCopyName(prefix);
            file = FileDescriptor(openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode));
            if (file && flock(file.get(), LOCK_EX | LOCK_NB) != 0)
                file = FileDescriptor();
            return;
        }
        // A copy named from the start is without its lock for an instant, in which another write's sweep can take it
        // for a leftover. Such a copy is given up for another: one that is locked and still named is never swept.
        const std::optional<CopyCreated> created = testCopyNaming();
        for (int attempt = 0; attempt < namingAttempts; ++attempt) {
            name = newCopyName(prefix);
            FileDescriptor copy(openat(folder, name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
            if (!copy && errno == EEXIST)
                continue;
            if (!copy)
                return;
            if (created && *created)
                (*created)(QFile::decodeName(place.folderPath + '/' + name));
            const bool locked = flock(copy.get(), LOCK_EX | LOCK_NB) == 0;
            if (locked && stillNamed(copy.get(), folder, name)) {
                file = std::move(copy);
                named = true;
                return;
            }
            if (!locked && stillNamed(copy.get(), folder, name)) // A sweep holds it, and would remove it.
                unlinkat(folder, name, 0);
        }
        errno = EAGAIN;
    }
    Q_DISABLE_COPY_MOVE(Temporary)
    ~Temporary()
    {
        if (named && !placed)
            unlinkat(folder, name, 0);
    }

    bool giveName()
    {
        if (!named) {
            const QByteArray self = "/proc/self/fd/" + QByteArray::number(file.get());
            named = linkat(AT_FDCWD, self, folder, name, AT_SYMLINK_FOLLOW) == 0;
        }
        return named;
    }

    int folder;
    QByteArray name;
    FileDescriptor file;
    bool named = false;
    bool placed = false;
};

/// A leftover is a copy that this user's writes made and that no write holds any more.
void removeLeftoversIn(int folder, const QByteArray& prefix)
{
    const int readable = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (readable < 0)
        return;
    const auto closeDirectory = [](DIR* directory) { closedir(directory); };
    const std::unique_ptr<DIR, decltype(closeDirectory)> directory(fdopendir(readable), closeDirectory);
    if (!directory) {
        close(readable);
        return;
    }
    while (const dirent* entry = readdir(directory.get())) {
        if (!isLeftoverName(entry->d_name, prefix))
            continue;
        const FileDescriptor file(openat(readable, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat status {};
        struct stat named {};
        if (file && fstat(file.get(), &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == geteuid() &&
            flock(file.get(), LOCK_EX | LOCK_NB) == 0 &&
            fstatat(readable, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 && named.st_dev == status.st_dev &&
            named.st_ino == status.st_ino)
            unlinkat(readable, entry->d_name, 0);
    }
}

} // namespace

Result<QByteArray> readFile(const QString& path, qint64 sizeLimit)
{
    // O_NONBLOCK: opening a FIFO must not hang.
    const FileDescriptor file(open(QFile::encodeName(path), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat status {};
    if (!file || fstat(file.get(), &status) != 0)
        return systemError("Cannot read " + path);
    if (!S_ISREG(status.st_mode))
        return Error{path + " is not a regular file"};

    // The size is a hint only: files of /proc report none, and others may grow meanwhile.
    QByteArray content;
    content.reserve(qMin<qint64>(status.st_size, sizeLimit));
    std::array<char, 65536> buffer;
    while (const ssize_t count = TEMP_FAILURE_RETRY(read(file.get(), buffer.data(), buffer.size()))) {
        if (count < 0)
            return systemError("Cannot read " + path);
        if (content.size() + count > sizeLimit)
            return Error{path + " is too large"};
        content.append(buffer.data(), count);
    }
    return content;
}

// QSaveFile would do, but it always waits for the disk, cannot create a private file without a gap, and a crash can
// leave its copy behind.
namespace {

/// Whether the file is the writer's alone, as the file system keeps it: some give every file one owner or one mode.
bool isPrivate(int file)
{
    struct stat status {};
    return fstat(file, &status) == 0 && status.st_uid == geteuid() && (status.st_mode & 07777) == privateMode;
}

Result<> checkReplacing(const QString& path, const Place& place)
{
    const struct stat& old = *place.existing;
    if (!S_ISREG(old.st_mode))
        return Error{path + " is not a regular file"};
    struct stat folder {};
    if (fstat(place.folder.get(), &folder) != 0)
        return systemError("Cannot write " + path);
    // The kernel would not let another user's file there be opened for writing either; a rename would get past that.
    if (!mayUse(folder, old)) {
        const QString file = place.links == 0 ? "it is" : "it leads to " + QFile::decodeName(place.filePath()) + ",";
        return Error{"Cannot write " + path + ": " + file + " a file that another user made in a shared folder"};
    }
    if (faccessat(place.folder.get(), place.name, W_OK, AT_EACCESS) != 0)
        return systemError("Cannot write " + path);
    return {};
}

} // namespace

Result<> checkReplaceable(const QString& path)
{
    const Result<Place> place = placeOf(path, false);
    if (!place)
        return place.error();
    if (!place->folder || !place->existing)
        return {};
    if (Result<> replacing = checkReplacing(path, *place); !replacing)
        return replacing;
    // The new content is written beside the file, and then takes its name.
    if (faccessat(place->folder.get(), ".", W_OK | X_OK, AT_EACCESS) != 0)
        return systemError("Cannot write " + path);
    return {};
}

Result<> writeFile(const QString& path, QByteArrayView content, const WriteOptions& options)
{
    const Result<Place> resolved = placeOf(path, options.createFolders);
    if (!resolved)
        return resolved.error();
    const Place& place = *resolved;
    if (!place.folder) {
        errno = ENOENT;
        return systemError("Cannot write " + path);
    }
    const bool replacing = place.existing.has_value();
    if (replacing)
        if (Result<> replaceable = checkReplacing(path, place); !replaceable)
            return replaceable;
    struct stat old {};
    if (replacing)
        old = *place.existing;

    const QByteArray prefix = temporaryPrefix(place.name);
    removeLeftoversIn(place.folder.get(), prefix);

    // Until the copy is the old file's owner's, and has its mode, nobody else may open it.
    const bool setsMode = replacing || options.secret;
    const mode_t mode = options.secret ? privateMode : replacing ? old.st_mode & 07777 : options.newFileMode;
    const bool namedFromTheStart = testCopyNaming().has_value();
    for (const Naming naming : {Naming::None, Naming::Own}) {
        if (naming == Naming::None && namedFromTheStart)
            continue;
        Temporary temporary(place, prefix, naming, setsMode ? privateMode : mode);
        // Where the file system makes no file without a name, the copy gets one from the start.
        if (!temporary.file && naming == Naming::None)
            continue;
        if (!temporary.file)
            return systemError("Cannot write " + path);
        // Only root may give a file away; for others it stays their own. A secret is never given away: the user whose
        // file it replaces could read it.
        if (replacing && !options.secret)
            std::ignore = fchown(temporary.file.get(), old.st_uid, old.st_gid);
        if (setsMode && fchmod(temporary.file.get(), mode) != 0)
            return systemError("Cannot write " + path);
        if (options.secret && !isPrivate(temporary.file.get()))
            return Error{"Cannot write " + path + ": the file system there cannot keep it the writer's alone"};
        if (!writeAll(temporary.file.get(), content) || (options.durable && fsync(temporary.file.get()) != 0))
            return systemError("Cannot write " + path);
        if (!temporary.giveName())
            continue;
        if (renameat(place.folder.get(), temporary.name, place.folder.get(), place.name) != 0)
            return systemError("Cannot write " + path);
        temporary.placed = true;
        return {};
    }
    return systemError("Cannot write " + path);
}

void removeLeftovers(const QString& path)
{
    const Result<Place> place = placeOf(path, false);
    if (place && place->folder)
        removeLeftoversIn(place->folder.get(), temporaryPrefix(place->name));
}

Result<> writeNotedFile(const QString& note, const QString& path, QByteArrayView content, const WriteOptions& options)
{
    if (Result<> noted = writeFile(note, QFile::encodeName(path), {.createFolders = true}); !noted)
        return noted;
    Result<> written = writeFile(path, content, options);
    // A write that ended, well or not, has left nothing.
    QFile::remove(note);
    return written;
}

void removeNotedLeftovers(const QString& note)
{
    if (const Result<QByteArray> noted = readFile(note, PATH_MAX))
        removeLeftovers(QFile::decodeName(*noted));
    QFile::remove(note);
}

void nameCopiesFromTheStart(std::optional<CopyCreated> created)
{
    const std::scoped_lock lock(copyNamingMutex);
    copyNaming = std::move(created);
}

Result<> keepPrivate(const QString& path)
{
    const FileDescriptor file(open(QFile::encodeName(path), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat status {};
    if (!file || fstat(file.get(), &status) != 0)
        return errno == ENOENT ? Result<>() : systemError("Cannot examine " + path);
    if (!S_ISREG(status.st_mode) || status.st_uid != geteuid() || (status.st_mode & 077) == 0)
        return {};
    return fchmod(file.get(), privateMode) == 0 ? Result<>() : systemError("Cannot make " + path + " private");
}

std::optional<qint64> modificationTime(const QString& path)
{
    struct stat status {};
    if (stat(QFile::encodeName(path), &status) != 0)
        return {};
    return qint64(quint64(status.st_mtim.tv_sec) * 1'000'000'000 + quint64(status.st_mtim.tv_nsec));
}

} // namespace fenlock
