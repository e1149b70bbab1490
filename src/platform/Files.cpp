#include "platform/Files.h"

#include "platform/FileDescriptor.h"

#include <QByteArrayList>
#include <QDir>
#include <QRandomGenerator>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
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

QByteArray newCopyPath(const QByteArray& folder, const QByteArray& prefix)
{
    return folder + '/' + prefix +
           QByteArray::number(QRandomGenerator::system()->generate64(), 16).rightJustified(randomDigits, '0');
}

/// Whether `path` still names the file open as `file`.
bool stillNamed(int file, const QByteArray& path)
{
    struct stat opened {};
    struct stat named {};
    return fstat(file, &opened) == 0 && lstat(path, &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

// Bounds the copies that a write gives up because sweeps took them; each of those needs a sweep in an instant.
constexpr int namingAttempts = 32;

/// A write's copy of the new content. A write holds a lock on it from start to end, which tells a leftover from the
/// copy of a write that is still going on: locks end with their process.
struct Temporary {
    Temporary(const QByteArray& folder, const QByteArray& prefix, Naming naming, mode_t mode)
    {
        if (naming == Naming::None) {
            path = newCopyPath(folder, prefix);
            file = FileDescriptor(open(folder, O_TMPFILE | O_WRONLY | O_CLOEXEC, mode));
            if (file && flock(file.get(), LOCK_EX | LOCK_NB) != 0)
                file = FileDescriptor();
            return;
        }
        // A copy named from the start is without its lock for an instant, in which another write's sweep can take it
        // for a leftover. Such a copy is given up for another: one that is locked and still named is never swept.
        const std::optional<CopyCreated> created = testCopyNaming();
        for (int attempt = 0; attempt < namingAttempts; ++attempt) {
            path = newCopyPath(folder, prefix);
            FileDescriptor copy(open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
            if (!copy && errno == EEXIST)
                continue;
            if (!copy)
                return;
            if (created && *created)
                (*created)(QFile::decodeName(path));
            const bool locked = flock(copy.get(), LOCK_EX | LOCK_NB) == 0;
            if (locked && stillNamed(copy.get(), path)) {
                file = std::move(copy);
                named = true;
                return;
            }
            if (!locked && stillNamed(copy.get(), path)) // A sweep holds it, and would remove it.
                unlink(path);
        }
        errno = EAGAIN;
    }
    Q_DISABLE_COPY_MOVE(Temporary)
    ~Temporary()
    {
        if (named && !placed)
            unlink(path);
    }

    bool giveName()
    {
        if (!named) {
            const QByteArray self = "/proc/self/fd/" + QByteArray::number(file.get());
            named = linkat(AT_FDCWD, self, AT_FDCWD, path, AT_SYMLINK_FOLLOW) == 0;
        }
        return named;
    }

    QByteArray path;
    FileDescriptor file;
    bool named = false;
    bool placed = false;
};

/// A leftover is a copy that this user's writes made and that no write holds any more.
void removeLeftoversIn(const QByteArray& folder, const QByteArray& prefix)
{
    const auto close = [](DIR* directory) { closedir(directory); };
    const std::unique_ptr<DIR, decltype(close)> directory(opendir(folder), close);
    if (!directory)
        return;
    const int folderDescriptor = dirfd(directory.get());
    while (const dirent* entry = readdir(directory.get())) {
        if (!isLeftoverName(entry->d_name, prefix))
            continue;
        const FileDescriptor file(
            openat(folderDescriptor, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat status {};
        struct stat named {};
        if (file && fstat(file.get(), &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == geteuid() &&
            flock(file.get(), LOCK_EX | LOCK_NB) == 0 &&
            fstatat(folderDescriptor, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
            named.st_dev == status.st_dev && named.st_ino == status.st_ino)
            unlinkat(folderDescriptor, entry->d_name, 0);
    }
}

constexpr int linkLimit = 40; // The kernel's.

/// The kernel's rule where it protects links: in a folder that everyone may write to and that keeps others' entries,
/// only a link of the follower or of the folder's owner is followed.
bool mayFollow(const struct stat& folder, const struct stat& link)
{
    const bool shared = (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
    return !shared || link.st_uid == geteuid() || link.st_uid == folder.st_uid;
}

/// The file that a write of `path` replaces or creates, with every link followed by the kernel's rule. A last link that
/// leads nowhere is replaced itself. What lies beyond a missing folder is left as it is, for the write to fail on.
Result<QByteArray> writtenFile(const QString& path)
{
    QByteArray given = QFile::encodeName(path);
    if (!given.startsWith('/'))
        given = QFile::encodeName(QDir::currentPath()) + '/' + given;
    QList<QByteArray> rest = given.split('/');
    rest.removeAll(QByteArray());
    QByteArray reached; // Without links; empty for the root.
    int links = 0;
    while (!rest.isEmpty()) {
        const QByteArray part = rest.takeFirst();
        if (part == ".")
            continue;
        if (part == "..") {
            reached.truncate(std::max<qsizetype>(reached.lastIndexOf('/'), 0));
            continue;
        }
        const QByteArray entry = reached + '/' + part;
        struct stat status {};
        struct stat led {};
        if (lstat(entry, &status) != 0) {
            rest.prepend(entry);
            return rest.join('/');
        }
        if (!S_ISLNK(status.st_mode) || (rest.isEmpty() && stat(entry, &led) != 0)) {
            reached = entry;
            continue;
        }
        struct stat folder {};
        if (stat(reached.isEmpty() ? "/" : reached.constData(), &folder) != 0)
            return systemError("Cannot write " + path);
        if (!mayFollow(folder, status)) {
            const QString link =
                links == 0 && rest.isEmpty() ? "it is" : "it leads through " + QFile::decodeName(entry) + ",";
            return Error{"Cannot write " + path + ": " + link + " a link that another user made in a shared folder"};
        }
        std::array<char, PATH_MAX> target{};
        const ssize_t length = readlink(entry, target.data(), target.size());
        if (++links > linkLimit)
            errno = ELOOP;
        else if (length == ssize_t(target.size()))
            errno = ENAMETOOLONG;
        if (length < 0 || length == ssize_t(target.size()) || links > linkLimit)
            return systemError("Cannot write " + path);
        const QByteArray destination(target.data(), length);
        if (destination.startsWith('/'))
            reached.clear();
        QList<QByteArray> parts = destination.split('/');
        parts.removeAll(QByteArray());
        rest = parts + rest;
    }
    return reached.isEmpty() ? QByteArray("/") : reached;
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

QByteArray folderOf(const QByteArray& file)
{
    const qsizetype slash = file.lastIndexOf('/');
    return slash == 0 ? QByteArray("/") : file.left(slash);
}

Result<> checkReplacing(const QString& path, const QByteArray& destination, const struct stat& old)
{
    if (!S_ISREG(old.st_mode))
        return Error{path + " is not a regular file"};
    if (faccessat(AT_FDCWD, destination, W_OK, AT_EACCESS) != 0)
        return systemError("Cannot write " + path);
    return {};
}

} // namespace

Result<> checkReplaceable(const QString& path)
{
    const Result<QByteArray> target = writtenFile(path);
    if (!target)
        return target.error();
    struct stat old {};
    if (stat(*target, &old) != 0)
        return {};
    if (Result<> replacing = checkReplacing(path, *target, old); !replacing)
        return replacing;
    // The new content is written beside the file, and then takes its name.
    if (faccessat(AT_FDCWD, folderOf(*target), W_OK | X_OK, AT_EACCESS) != 0)
        return systemError("Cannot write " + path);
    return {};
}

Result<> writeFile(const QString& path, QByteArrayView content, const WriteOptions& options)
{
    const Result<QByteArray> target = writtenFile(path);
    if (!target)
        return target.error();
    const QByteArray& destination = *target;
    const qsizetype slash = destination.lastIndexOf('/');
    const QByteArray folder = folderOf(destination);
    if (options.createFolders)
        QDir().mkpath(QFile::decodeName(folder));

    struct stat old {};
    const bool replacing = stat(destination, &old) == 0;
    if (replacing)
        if (Result<> replaceable = checkReplacing(path, destination, old); !replaceable)
            return replaceable;

    const QByteArray prefix = temporaryPrefix(destination.sliced(slash + 1));
    removeLeftoversIn(folder, prefix);

    // Until the copy is the old file's owner's, and has its mode, nobody else may open it.
    const bool setsMode = replacing || options.secret;
    const mode_t mode = options.secret ? privateMode : replacing ? old.st_mode & 07777 : options.newFileMode;
    const bool namedFromTheStart = testCopyNaming().has_value();
    for (const Naming naming : {Naming::None, Naming::Own}) {
        if (naming == Naming::None && namedFromTheStart)
            continue;
        Temporary temporary(folder, prefix, naming, setsMode ? privateMode : mode);
        // Where the file system makes no file without a name, the copy gets one from the start.
        if (!temporary.file && naming == Naming::None)
            continue;
        if (replacing) // Only root may give a file away; for others it stays their own.
            std::ignore = fchown(temporary.file.get(), old.st_uid, old.st_gid);
        const bool written = temporary.file && (!setsMode || fchmod(temporary.file.get(), mode) == 0) &&
                             writeAll(temporary.file.get(), content) &&
                             (!options.durable || fsync(temporary.file.get()) == 0);
        if (!written)
            return systemError("Cannot write " + path);
        if (!temporary.giveName())
            continue;
        if (rename(temporary.path, destination) != 0)
            return systemError("Cannot write " + path);
        temporary.placed = true;
        return {};
    }
    return systemError("Cannot write " + path);
}

void removeLeftovers(const QString& path)
{
    const Result<QByteArray> target = writtenFile(path);
    if (!target)
        return;
    const qsizetype slash = target->lastIndexOf('/');
    removeLeftoversIn(slash == 0 ? QByteArray("/") : target->left(slash), temporaryPrefix(target->sliced(slash + 1)));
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
