/*
 * Tests the settings store through the file it keeps in the test's home directory. The tests
 * change values through one UserDefaults object, let a delay, synchronize() or the destructor
 * write them, and then read the file or a fresh object to see what was really stored. They also
 * interfere with the file from outside, by changing its mode, editing it, damaging it or writing
 * to it from two processes.
 */
#include "platform/UserDefaults.h"

#include "support/Testing.h"

#include <QFile>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fenlock {
namespace {

using namespace test;

QString defaultsFile()
{
    return homePath(".config/fenlock/com.tolvane.Fenlock.plist");
}

TEST(UserDefaults, ChangesAreWrittenSoonAndAtTheLatestOnDestruction)
{
    {
        // The first change must reach the file while the object still lives. The next two are made
        // just before the block ends, so the destructor has to write them.
        UserDefaults defaults;
        defaults.setValue("Default Panel", 3);
        ASSERT_TRUE(waitUntil([] { return QFile::exists(defaultsFile()); }));
        EXPECT_TRUE(contentOf(defaultsFile()).contains("<integer>3</integer>"));
        defaults.remove("Default Panel");
        defaults.setValue("Servers", QStringList{"a", "b"});
    }
    const UserDefaults defaults;
    EXPECT_FALSE(defaults.contains("Default Panel"));
    EXPECT_EQ(defaults.value("Servers").toStringList(), (QStringList{"a", "b"}));
}

mode_t modeOfDefaults()
{
    struct stat status {};
    EXPECT_EQ(stat(qPrintable(defaultsFile()), &status), 0);
    // Drops the file type bits and keeps the permissions along with the setuid, setgid and sticky
    // bits.
    return status.st_mode & 07777;
}

// Settings can hold keys: the backup programs keep the key of their stored passwords there.
TEST(UserDefaults, TheFileIsTheOwnersAloneHoweverItWasFound)
{
    {
        UserDefaults defaults;
        defaults.setValue("Password Key", "abcdefgh");
    }
    EXPECT_EQ(modeOfDefaults(), 0600u) << "a new file";

    chmod(qPrintable(defaultsFile()), 0644);
    UserDefaults defaults;
    // Nothing has been changed yet, so constructing the object must itself have tightened the
    // mode.
    EXPECT_EQ(modeOfDefaults(), 0600u) << "found looser";
    EXPECT_EQ(defaults.value("Password Key").toString(), "abcdefgh");

    // Loosened behind a live object: the next write must not carry the mode of the old file over.
    chmod(qPrintable(defaultsFile()), 0666);
    defaults.setValue("Password Key", "hgfedcba");
    defaults.synchronize();
    EXPECT_EQ(modeOfDefaults(), 0600u) << "replaced";
}

TEST(UserDefaults, KeysThatWereEditedMeanwhileAreKept)
{
    UserDefaults defaults;
    defaults.setValue("ours", "1");
    // This edit comes after our change but before it is written. The merge must go key by key: the
    // pending "1" wins over the 0, and the foreign key stays.
    putFile(defaultsFile(), "{ ours = 0; theirs = 2; }");
    defaults.synchronize();

    EXPECT_EQ(UserDefaults().value("ours").toString(), "1");
    EXPECT_EQ(UserDefaults().value("theirs").toString(), "2");
}

TEST(UserDefaults, ProgramsThatShareTheFileKeepEachOthersKeys)
{
    // Writing after each key makes the two processes overlap often. If either wrote back a stale
    // copy of the file, keys of the other would vanish and the total would fall below 300.
    constexpr int keysEach = 150;
    std::vector<pid_t> programs;
    for (const char* program : {"first", "second"}) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            {
                // The inner block runs the destructor before _exit(), which would skip it. _exit()
                // in turn keeps the child from going on with the parent's tests.
                UserDefaults defaults;
                for (int key = 0; key < keysEach; ++key) {
                    defaults.setValue(QString("%1 %2").arg(program).arg(key), key);
                    defaults.synchronize();
                }
            }
            _exit(0);
        }
        programs.push_back(child);
    }
    for (const pid_t program : programs) {
        int status = 0;
        ASSERT_EQ(waitpid(program, &status, 0), program);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }

    const UserDefaults defaults;
    EXPECT_EQ(defaults.keys().size(), 2 * keysEach);
    EXPECT_EQ(defaults.value("first 149").toInt(), 149);
    EXPECT_EQ(defaults.value("second 0").toInt(), 0);
}

TEST(UserDefaults, AnUnreadableFileIsReportedAndPutAside)
{
    putFile(defaultsFile(), "{ slip = ");
    // Capturing starts before the object exists, since loading the file may already log.
    const LogCapture log;
    {
        UserDefaults defaults;
        chmod(qPrintable(defaultsFile()), 0644); // By the hand that edits it.
        defaults.setValue("key", true);
    }

    EXPECT_TRUE(log.contains("is not a property list"));
    // The damaged text is kept under another name, so storing the new key does not destroy what
    // the user could still repair.
    EXPECT_EQ(contentOf(defaultsFile() + ".unreadable"), "{ slip = ");
    struct stat status {};
    stat(qPrintable(defaultsFile() + ".unreadable"), &status);
    EXPECT_EQ(status.st_mode & 0777, 0600u) << "it is settings too";
    EXPECT_TRUE(UserDefaults().value("key").toBool());
}

TEST(UserDefaults, AValueThatCannotBeStoredDoesNotCostTheOthers)
{
    const LogCapture log;
    {
        UserDefaults defaults;
        // A property list in XML cannot hold the bell character. The log must name the key that
        // was dropped, and the other key must still be written.
        defaults.setValue("pasted", "bell\a");
        defaults.setValue("key", true);
    }
    EXPECT_TRUE(log.contains("pasted"));
    EXPECT_TRUE(UserDefaults().value("key").toBool());
}

} // namespace
} // namespace fenlock
