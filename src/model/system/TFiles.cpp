/*
 * Creates files and changes their mode or owner through POSIX calls, and turns errno into a
 * FileStatus or a Result. Creation works in stages: the file starts out closed to others, then
 * gets its group, then its full mode.
 */
#include "model/system/TFiles.h"

#include "platform/Accounts.h"
#include "platform/FileDescriptor.h"

#include <QDir>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

namespace fenlock {
namespace {

FileStatus statusOf(int error)
{
    switch (error) {
    case ENAMETOOLONG:
        return FileStatus::BadName;
    case ENOENT:
    case ENOTDIR:
        return FileStatus::NotFound;
    case EEXIST:
        return FileStatus::Exists;
    case EACCES:
    case EPERM:
        return FileStatus::Denied;
    default:
        return FileStatus::InputOutput;
    }
}

} // namespace

FileStatus TFilesCreateFileWithMode(const QString& neighbour, const QString& name, mode_t mode)
{
    // The name must be a single path component: a slash would lead to another folder, and a null
    // character would end the path early in the system call.
    if (name.isEmpty() || name.contains('/') || name.contains(QChar::Null))
        return FileStatus::BadName;

    const gid_t group = groupNamed("admin").value_or(getgid());
    const QByteArray path = QFile::encodeName(QFileInfo(QDir::cleanPath(neighbour)).dir().filePath(name));
    // Nobody else can open the file until it has its group.
    const FileDescriptor file(open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode & S_IRWXU));
    // O_EXCL makes an existing file fail with EEXIST, so its content is not touched.
    if (!file)
        return statusOf(errno);
    // The mode comes last because changing the owner can clear the set-ID bits, and because the
    // umask does not apply to fchmod. A mode of 0640 is 0600 until here.
    if (fchown(file.get(), getuid(), group) != 0 || fchmod(file.get(), mode) != 0) {
        // errno is read before unlink, which may overwrite it.
        const FileStatus status = statusOf(errno);
        unlink(path);
        return status;
    }
    return FileStatus::NoError;
}

Result<> TFilesChangeMode(const QString& path, mode_t mode)
{
    if (chmod(QFile::encodeName(path), mode) != 0)
        return systemError("Cannot change the permissions of " + path);
    return {};
}

Result<> TFilesChangeOwnerAndGroup(const QString& path, uid_t owner, gid_t group)
{
    if (chown(QFile::encodeName(path), owner, group) != 0)
        return systemError("Cannot change the owner of " + path);
    return {};
}

} // namespace fenlock
