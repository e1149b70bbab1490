#include "platform/Files.h"

#include "platform/FileDescriptor.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <array>
#include <climits>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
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

/// A write's copy of the new content. A write holds a lock on it from start to end, which tells a leftover from the
/// copy of a write that is still going on: locks end with their process.
struct Temporary {
    Temporary(const QByteArray& folder, const QByteArray& prefix, Naming naming, mode_t mode)
        : path(folder + '/' + prefix +
               QByteArray::number(QRandomGenerator::system()->generate64(), 16).rightJustified(randomDigits, '0'))
    {
        if (naming == Naming::None)
            file = FileDescriptor(open(folder, O_TMPFILE | O_WRONLY | O_CLOEXEC, mode));
        else
            file = FileDescriptor(open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
        named = file && naming == Naming::Own;
        if (file && flock(file.get(), LOCK_EX | LOCK_NB) != 0)
            file = FileDescriptor();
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
Result<> writeFile(const QString& path, QByteArrayView content, const WriteOptions& options)
{
    const QFileInfo named(path);
    const QFileInfo target(named.exists() ? named.canonicalFilePath() : path);
    if (options.createFolders)
        QDir().mkpath(target.path());

    const QByteArray destination = QFile::encodeName(target.filePath());
    struct stat old {};
    const bool replacing = stat(destination, &old) == 0;
    if (replacing && !S_ISREG(old.st_mode))
        return Error{path + " is not a regular file"};
    if (replacing && faccessat(AT_FDCWD, destination, W_OK, AT_EACCESS) != 0)
        return systemError("Cannot write " + path);

    const QByteArray folder = QFile::encodeName(target.path());
    const QByteArray prefix = temporaryPrefix(QFile::encodeName(target.fileName()));
    removeLeftoversIn(folder, prefix);

    // Until the copy is the old file's owner's, and has its mode, nobody else may open it.
    const bool setsMode = replacing || options.secret;
    const mode_t mode = options.secret ? privateMode : replacing ? old.st_mode & 07777 : options.newFileMode;
    for (const Naming naming : {Naming::None, Naming::Own}) {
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
    const QFileInfo named(path);
    const QFileInfo target(named.exists() ? named.canonicalFilePath() : path);
    removeLeftoversIn(QFile::encodeName(target.path()), temporaryPrefix(QFile::encodeName(target.fileName())));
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
