/*
 * Lets one process at a time claim the application, by a lock on the pid file, and gives that
 * process a message port. A later process that fails to claim can use handOver to send a path to
 * that port, where it becomes a signal.
 */
#include "app/SingleInstance.h"

#include "model/daemon/Protocol.h"
#include "platform/MessagePort.h"
#include "platform/Paths.h"
#include "platform/SystemLog.h"

#include <QDir>

#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

namespace fenlock {
namespace {

constexpr mode_t pidFileMode = 0644;

QByteArray pidFile()
{
    return QFile::encodeName(systemPath(pidFilePath));
}

/// Never through a link: one that lies there is removed.
FileDescriptor openPidFile()
{
    QDir().mkpath(QFileInfo(systemPath(pidFilePath)).path());
    if (QFileInfo(systemPath(pidFilePath)).isSymLink())
        unlink(pidFile());
    // O_NOFOLLOW covers a link that appears after the check above: the open then fails.
    return FileDescriptor(open(pidFile(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, pidFileMode));
}

bool wasRemoved(const FileDescriptor& file)
{
    // No links left means that the name is gone though the file is still open. Without a valid
    // descriptor fstat fails and the answer is false, which ends the loop in claim.
    struct stat status {};
    return fstat(file.get(), &status) == 0 && status.st_nlink == 0;
}

} // namespace

SingleInstance::~SingleInstance()
{
    // The name is removed while the lock is still held, since the descriptor closes only after
    // this body. An instance whose claim failed has no descriptor here and leaves the other's file
    // alone.
    port_.reset();
    if (pidFile_)
        unlink(pidFile());
}

bool SingleInstance::claim()
{
    FileDescriptor file;
    do { // An instance that quits just now removes the file that we have opened.
        file = openPidFile();
        // Only a lock held elsewhere refuses the claim; other errors let the start go on.
        if (file && flock(file.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
            return false;
    } while (wasRemoved(file));

    // Emptied first, as a shorter number would leave old digits behind: 678 written over 12345
    // would read 67845.
    if (file && fchmod(file.get(), pidFileMode) == 0 && ftruncate(file.get(), 0) == 0)
        dprintf(file.get(), "%d", getpid());
    pidFile_ = std::move(file);
    listen();
    return true;
}

void SingleInstance::listen()
{
    auto port = MessagePortServer::open(ports::mainApplication, [this](const QByteArray& path) {
        // Deferred to the event loop, so that the sender gets its reply before the file is opened
        // or the window shown.
        QTimer::singleShot(0, this, [this, path] {
            if (path == ports::showMainWindow)
                emit showRequested();
            else
                emit openRequested(QFile::decodeName(path));
        });
        return QByteArray();
    });
    if (port)
        port_ = std::move(*port);
    else
        systemLog(port.error().message);
}

bool SingleInstance::handOver(const QString& path)
{
    const PortStatus status = sendToPort(ports::mainApplication, QFile::encodeName(path), std::chrono::seconds(5));
    return status == PortStatus::Success;
}

} // namespace fenlock
