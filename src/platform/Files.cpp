#include "platform/Files.h"

#include "platform/FileDescriptor.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <array>
#include <fcntl.h>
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

// QSaveFile would do, but it always waits for the disk and cannot create a private file without a gap.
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

    const QByteArray temporary = QFile::encodeName(target.path()) + "/.fenlock-" +
                                 QByteArray::number(QRandomGenerator::system()->generate64(), 16);
    const FileDescriptor file(open(temporary, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                                   options.forcedMode.value_or(replacing ? mode_t(0600) : options.newFileMode)));
    if (!file)
        return systemError("Cannot write " + path);

    if (replacing) // Only root may give a file away; for others it stays their own.
        std::ignore = fchown(file.get(), old.st_uid, old.st_gid);
    const mode_t mode = options.forcedMode.value_or(replacing ? old.st_mode & 07777 : options.newFileMode);
    const bool keepsOrForcesMode = (!replacing && !options.forcedMode) || fchmod(file.get(), mode) == 0;
    const bool done = keepsOrForcesMode && writeAll(file.get(), content) &&
                      (!options.durable || fsync(file.get()) == 0) && rename(temporary, destination) == 0;
    if (!done) {
        const Error error = systemError("Cannot write " + path);
        unlink(temporary);
        return error;
    }
    return {};
}

std::optional<qint64> modificationTime(const QString& path)
{
    struct stat status {};
    if (stat(QFile::encodeName(path), &status) != 0)
        return {};
    return qint64(quint64(status.st_mtim.tv_sec) * 1'000'000'000 + quint64(status.st_mtim.tv_nsec));
}

} // namespace fenlock
