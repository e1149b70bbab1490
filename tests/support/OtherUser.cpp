/*
 * Runs a callback in a forked child that has given up root, and carries its result back as the
 * child's exit status. The parent keeps the process id until succeeded or stop has waited for the
 * child; both then leave -1 behind, so the stop in the destructor has nothing more to do.
 * otherUsersSharedLink uses this to get a link whose owner is not the test's user.
 */
#include "support/OtherUser.h"

#include "platform/FileDescriptor.h"
#include "support/Testing.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <grp.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fenlock::test {

bool canActAsOtherUser()
{
    return geteuid() == 0;
}

OtherUser::OtherUser(const std::function<bool()>& act)
{
    // Taken before the fork, so that the child can tell by its parent's id whether the test died
    // before the death signal was asked for.
    const pid_t test = getpid();
    process_ = fork();
    // The groups and the group id change before the user id, because giving up root also gives up
    // the right to change them.
    if (process_ == 0) {
        // The switch clears the signal of the parent's death, so it is asked for afterwards.
        const bool switched = setgroups(0, nullptr) == 0 && setresgid(id, id, id) == 0 && setresuid(id, id, id) == 0 &&
                              prctl(PR_SET_PDEATHSIG, SIGKILL) == 0 && getppid() == test;
        // Leaves without running the exit handlers or flushing the output buffers that were copied
        // from the test.
        _exit(switched && act() ? EXIT_SUCCESS : EXIT_FAILURE);
    }
}

bool OtherUser::succeeded()
{
    int status = 0;
    const bool ended = process_ > 0 && TEMP_FAILURE_RETRY(waitpid(std::exchange(process_, -1), &status, 0)) > 0;
    return ended && WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
}

bool OtherUser::stop()
{
    if (process_ <= 0)
        return false;
    const bool running = waitpid(process_, nullptr, WNOHANG) == 0;
    kill(process_, SIGKILL);
    TEMP_FAILURE_RETRY(waitpid(std::exchange(process_, -1), nullptr, 0));
    return running;
}

QString otherUsersSharedLink(const QString& target, const QString& name)
{
    const QString folderPath = homePath("shared");
    QDir().mkpath(folderPath);
    // The umask applies to the folder when it is made, so the write bits for everyone need a
    // separate chmod.
    EXPECT_EQ(chmod(QFile::encodeName(folderPath), S_ISVTX | 0777), 0);
    const QString link = folderPath + '/' + name;
    const FileDescriptor folder(open(QFile::encodeName(folderPath), O_PATH | O_DIRECTORY | O_CLOEXEC));
    EXPECT_TRUE(folder) << link.toStdString();
    const QByteArray destination = QFile::encodeName(target);
    const QByteArray linkName = QFile::encodeName(name);
    OtherUser other([&] { return symlinkat(destination.constData(), folder.get(), linkName.constData()) == 0; });
    EXPECT_TRUE(other.succeeded()) << "the link was not made: " << link.toStdString();
    // lstat looks at the link itself, so the owner is checked even when the target does not exist.
    struct stat made {};
    EXPECT_EQ(lstat(QFile::encodeName(link), &made), 0);
    EXPECT_EQ(made.st_uid, OtherUser::id);
    return link;
}

} // namespace fenlock::test
