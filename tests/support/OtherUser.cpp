#include "support/OtherUser.h"

#include "platform/FileDescriptor.h"
#include "support/Testing.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fenlock::test {
namespace {

constexpr uid_t otherUser = 65534;

void makeLinkAsOtherUser(const QString& target, const QString& link)
{
    // Everything that the child needs is made before the fork: a child of a process with threads may do little more
    // than system calls.
    const QFileInfo file(link);
    const FileDescriptor folder(open(QFile::encodeName(file.path()), O_PATH | O_DIRECTORY | O_CLOEXEC));
    ASSERT_TRUE(folder) << link.toStdString();
    const QByteArray destination = QFile::encodeName(target);
    const QByteArray name = QFile::encodeName(file.fileName());
    const gid_t group = otherUser;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const bool made = setgroups(1, &group) == 0 && setresgid(group, group, group) == 0 &&
                          setresuid(otherUser, otherUser, otherUser) == 0 &&
                          symlinkat(destination.constData(), folder.get(), name.constData()) == 0;
        _exit(made ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    int status = 0;
    ASSERT_EQ(TEMP_FAILURE_RETRY(waitpid(child, &status, 0)), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS)
        << "the link was not made: " << link.toStdString();
    struct stat made {};
    ASSERT_EQ(lstat(QFile::encodeName(link), &made), 0);
    ASSERT_EQ(made.st_uid, otherUser);
}

QString makeSharedFolder(const QString& path)
{
    QDir().mkpath(path);
    EXPECT_EQ(chmod(QFile::encodeName(path), S_ISVTX | 0777), 0);
    return path;
}

} // namespace

bool canActAsOtherUser()
{
    return geteuid() == 0;
}

QString otherUsersSharedLink(const QString& target, const QString& name)
{
    const QString link = makeSharedFolder(homePath("shared")) + '/' + name;
    makeLinkAsOtherUser(target, link);
    return link;
}

} // namespace fenlock::test
