#include "platform/Files.h"
#include "platform/Paths.h"

#include "support/Testing.h"

#include <QDir>

#include <sys/stat.h>

namespace fenlock {
namespace {

using namespace test;

TEST(Files, ReadingStopsAtTheLimitAndNeverHangs)
{
    const QString path = putFile(homePath("five"), "12345");
    EXPECT_EQ(*readFile(path, 5), "12345");
    EXPECT_FALSE(readFile(path, 4));
    EXPECT_TRUE(readFile("/proc/self/status")->contains("Pid:"));

    ASSERT_EQ(mkfifo(qPrintable(homePath("fifo")), 0600), 0);
    EXPECT_FALSE(readFile(homePath("fifo")));
}

TEST(Files, ReplacingKeepsModeAndLinkAndLeavesNothingBehind)
{
    const QString target = putFile(homePath("folder/target"), "old");
    const QString link = homePath("folder/link");
    chmod(qPrintable(target), 0640);
    QFile::link(target, link);

    ASSERT_TRUE(writeFile(link, "new"));

    struct stat status {};
    stat(qPrintable(target), &status);
    EXPECT_EQ(status.st_mode & 0777, 0640u);
    EXPECT_EQ(contentOf(target), "new");
    ASSERT_TRUE(writeFile(link, "secret", {.forcedMode = 0600}));
    stat(qPrintable(target), &status);
    EXPECT_EQ(status.st_mode & 0777, 0600u) << "a secret is the owner's alone, whatever it replaced";
    EXPECT_EQ(QDir(homePath("folder")).entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks), QStringList{"target"});
    EXPECT_FALSE(writeFile(homePath("missing/file"), "x"));
}

TEST(Paths, OnlyTheLibraryAndThePidFileAreMapped)
{
    const QString root = qEnvironmentVariable("FENLOCK_ROOT");
    EXPECT_EQ(systemPath("/Library/Tolvane"), root + "/Library/Tolvane");
    EXPECT_EQ(systemPath("/tmp/.flq3pid"), root + "/tmp/.flq3pid");
    EXPECT_EQ(systemPath("/LibraryOfMine"), "/LibraryOfMine");
    EXPECT_EQ(systemPath("/usr/bin/whois"), "/usr/bin/whois");
}

TEST(Paths, ARuntimeFolderThatOthersCanEnterIsRefused)
{
    const QString folder = *runtimeFolder();
    chmod(qPrintable(folder), 0755);
    EXPECT_FALSE(runtimeFolder());

    QDir().rmdir(folder);
    QFile::link(QDir::homePath(), folder);
    EXPECT_FALSE(runtimeFolder());
}

} // namespace
} // namespace fenlock
