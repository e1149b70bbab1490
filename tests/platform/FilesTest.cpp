#include "platform/Files.h"
#include "platform/FileDescriptor.h"
#include "platform/Paths.h"

#include "support/OtherUser.h"
#include "support/Testing.h"
#include "support/Unprivileged.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSet>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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

mode_t modeOf(const QString& path)
{
    struct stat status {};
    EXPECT_EQ(stat(qPrintable(path), &status), 0) << path.toStdString();
    return status.st_mode & 07777;
}

QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Name);
}

TEST(Files, ReplacingKeepsModeAndLinkAndLeavesNothingBehind)
{
    const QString target = putFile(homePath("folder/target"), "old");
    const QString link = homePath("folder/link");
    chmod(qPrintable(target), 0640);
    QFile::link(target, link);

    ASSERT_TRUE(writeFile(link, "new"));

    EXPECT_EQ(modeOf(target), 0640u);
    EXPECT_EQ(contentOf(target), "new");
    EXPECT_EQ(filesIn(homePath("folder")), QStringList{"target"});
    EXPECT_FALSE(writeFile(homePath("missing/file"), "x"));
}

TEST(Files, WhatCannotBeReplacedIsKnownBeforeAWrite)
{
    const QString readOnly = putFile(homePath("shut/file"), "old");
    const QString inShutFolder = putFile(homePath("closed/file"), "old");
    const QString open = putFile(homePath("open/file"), "old");
    chmod(qPrintable(readOnly), 0400);
    chmod(qPrintable(homePath("closed")), 0500);
    const Unprivileged unprivileged;

    EXPECT_TRUE(checkReplaceable(open));
    EXPECT_TRUE(checkReplaceable(homePath("open/missing")));
    for (const QString& path : {readOnly, inShutFolder}) {
        const Result<> replaceable = checkReplaceable(path);
        ASSERT_FALSE(replaceable) << path.toStdString();
        EXPECT_EQ(replaceable.error().message, "Cannot write " + path + ": Permission denied");
        EXPECT_FALSE(writeFile(path, "new"));
        EXPECT_EQ(contentOf(path), "old");
    }
    EXPECT_EQ(checkReplaceable(homePath("open")).error().message, homePath("open") + " is not a regular file");
    chmod(qPrintable(homePath("closed")), 0700);
}

TEST(Files, ASecretIsTheOwnersAloneWhateverItReplacedAndWhateverTheUmask)
{
    const QString loose = putFile(homePath("secrets/loose"), "old");
    chmod(qPrintable(loose), 0664);
    ASSERT_TRUE(writeFile(loose, "new", {.secret = true}));
    EXPECT_EQ(modeOf(loose), 0600u);

    const mode_t umaskBefore = umask(0);
    const Result<> created = writeFile(homePath("secrets/new"), "new", {.secret = true});
    umask(umaskBefore);
    ASSERT_TRUE(created);
    EXPECT_EQ(modeOf(homePath("secrets/new")), 0600u);

    // Found looser, it is made private; one that is private already, or missing, stays as it is.
    const QString found = putFile(homePath("secrets/found"), "old");
    const QString strict = putFile(homePath("secrets/strict"), "old");
    chmod(qPrintable(found), 0644);
    chmod(qPrintable(strict), 0400);
    EXPECT_TRUE(keepPrivate(found));
    EXPECT_TRUE(keepPrivate(strict));
    EXPECT_TRUE(keepPrivate(homePath("secrets/missing")));
    EXPECT_EQ(modeOf(found), 0600u);
    EXPECT_EQ(modeOf(strict), 0400u);
    EXPECT_EQ(contentOf(found), "old");
}

TEST(Files, AWriteRemovesTheLeftoversOfEarlierWritesOfTheSameFileAndNothingElse)
{
    const QString folder = homePath("leftovers");
    const QString target = putFile(folder + "/target", "old");
    const QStringList others{".fenlock-other.0123456789abcdef", ".fenlock-target.0123",
                             ".fenlock-target.0123456789ABCDEF", ".fenlock-target.fedcba9876543210",
                             "target.0123456789abcdef"};
    for (const QString& name : others)
        putFile(folder + '/' + name);
    QStringList kept = others + QStringList{"target"};
    kept.sort();
    putFile(folder + "/.fenlock-target.0123456789abcdef", "cut short");
    putFile(folder + "/.fenlock-target.00000000000000ff", "cut short");
    // A write that is still going on holds its copy locked.
    QFile going(folder + "/.fenlock-target.fedcba9876543210");
    ASSERT_TRUE(going.open(QIODevice::ReadOnly));
    ASSERT_EQ(flock(going.handle(), LOCK_EX | LOCK_NB), 0);

    ASSERT_TRUE(writeFile(target, "new"));
    EXPECT_EQ(filesIn(folder), kept);
    EXPECT_EQ(contentOf(target), "new");

    // At a start, before any write.
    putFile(folder + "/.fenlock-target.0123456789abcdef", "cut short");
    removeLeftovers(target);
    EXPECT_EQ(filesIn(folder), kept);
}

TEST(Files, WritesThatAreKilledLeaveNothingBehind)
{
    const QString folder = homePath("killed");
    const QString target = putFile(folder + "/store", "old");
    const QByteArray content(4 << 20, 'x');
    for (int round = 0; round < 30; ++round) {
        int saved[2];
        ASSERT_EQ(pipe(saved), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) { // Writes until it is killed, and tells of each write that it finished.
            close(saved[0]);
            while (writeFile(target, content, {.secret = true}) && write(saved[1], "", 1) == 1) {
            }
            _exit(1);
        }
        close(saved[1]);
        char done = 0;
        const bool wrote = read(saved[0], &done, 1) == 1; // It is in the middle of the next write now.
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        close(saved[0]);
        ASSERT_TRUE(wrote);
    }
    EXPECT_EQ(contentOf(target), content);

    ASSERT_TRUE(writeFile(target, "new"));
    EXPECT_EQ(filesIn(folder), QStringList{"store"});
}

// Where the kernel protects links, which Debian does, a link of another user in /tmp would lead a save to a file of
// that user's choosing.
TEST(Files, ALinkInASharedFolderIsFollowedOnlyWhereTheKernelWouldFollowIt)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "another user's link can only be made by root";
    constexpr uid_t writer = 0;
    constexpr uid_t stranger = 4242;
    struct Case {
        const char* what;
        mode_t folderMode;
        uid_t folderOwner;
        uid_t linkOwner;
        const char* written;
        bool follows;
    };
    const Case cases[] = {
        {"the writer's own", 01777, stranger, writer, "link", true},
        {"another user's", 01777, writer, stranger, "link", false},
        {"another user's, to a folder", 01777, writer, stranger, "folder link/target", false},
        {"the folder owner's", 01777, stranger, stranger, "link", true},
        {"another user's, in a folder without the sticky bit", 0777, writer, stranger, "link", true},
        {"another user's, in a sticky folder that only its owner may change", 01755, writer, stranger, "link", true},
    };
    int number = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const QString outside = homePath(QString("outside %1").arg(++number));
        const QString target = putFile(outside + "/target", "old");
        const QString shared = homePath(QString("shared %1").arg(number));
        ASSERT_TRUE(QDir().mkpath(shared));
        QFile::link(target, shared + "/link");
        QFile::link(outside, shared + "/folder link");
        for (const char* name : {"/link", "/folder link"})
            ASSERT_EQ(lchown(qPrintable(shared + name), test.linkOwner, test.linkOwner), 0);
        ASSERT_EQ(chown(qPrintable(shared), test.folderOwner, test.folderOwner), 0);
        ASSERT_EQ(chmod(qPrintable(shared), test.folderMode), 0);

        const Result<> written = writeFile(shared + '/' + test.written, "new");

        EXPECT_EQ(bool(written), test.follows) << (written ? "" : written.error().message.toStdString());
        EXPECT_EQ(contentOf(target), test.follows ? "new" : "old");
        if (!written) {
            EXPECT_THAT(written.error().message.toStdString(),
                        testing::EndsWith("link that another user made in a shared folder"));
        }
        EXPECT_EQ(QDir(shared).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                  (QStringList{"folder link", "link"}));
        EXPECT_EQ(filesIn(outside), QStringList{"target"});
    }
}

/// What `checkReplaceable` foretold of a path, and then what `writeFile` did with it: an empty text for success.
std::pair<QString, QString> foretoldAndWritten(const QString& path, const QByteArray& content,
                                               const WriteOptions& options = {})
{
    const Result<> foretold = checkReplaceable(path);
    const Result<> written = writeFile(path, content, options);
    return {foretold ? QString() : foretold.error().message, written ? QString() : written.error().message};
}

TEST(Files, APathIsFollowedAsTheKernelWouldFollowIt)
{
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, const char*>> links; // Name and target.
        const char* written;
        const char* created; // Where the content is afterwards; none when the write fails.
        const char* reason;
        bool foretold; // Whether checkReplaceable sees the reason beforehand.
        bool createFolders = false;
    };
    const Case cases[] = {
        {"a link to itself", {{"s10", "s10"}}, "s10", nullptr, "Too many levels of symbolic links", true},
        {"links that lead to each other",
         {{"a", "b"}, {"b", "a"}},
         "a",
         nullptr,
         "Too many levels of symbolic links",
         true},
        {"a link that leads nowhere", {{"dangling", "folder/target"}}, "dangling", "folder/target", nullptr, true},
        {"a link that leads nowhere, by its full path",
         {{"dangling", "@/folder/target"}},
         "dangling",
         "folder/target",
         nullptr,
         true},
        // A missing folder is made by a write with createFolders, so it is no reason to refuse beforehand.
        {"a link into a missing folder",
         {{"dangling", "missing/target"}},
         "dangling",
         nullptr,
         "No such file or directory",
         false},
        {"a folder above the target of a link", {{"up", "folder/deeper"}}, "up/../file", "folder/file", nullptr, true},
        {"missing folders, which the write makes",
         {{"made", "folder/made"}},
         "made/deeper/file",
         "folder/made/deeper/file",
         nullptr,
         true,
         true},
    };
    int number = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const QString base = homePath(QString("paths %1").arg(++number));
        ASSERT_TRUE(QDir().mkpath(base + "/folder/deeper"));
        for (const auto& [name, target] : test.links) {
            const QByteArray led = QByteArray(target).replace('@', QFile::encodeName(base));
            ASSERT_EQ(symlink(led, QFile::encodeName(base + '/' + name)), 0);
        }
        const QString path = base + '/' + test.written;

        const auto [foretold, written] = foretoldAndWritten(path, "new", {.createFolders = test.createFolders});

        const QString refusal = test.reason ? "Cannot write " + path + ": " + test.reason : QString();
        EXPECT_EQ(written, refusal);
        EXPECT_EQ(foretold, test.foretold ? refusal : QString());
        QStringList files;
        for (QDirIterator found(base, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
             found.hasNext();)
            files.append(QDir(base).relativeFilePath(found.next()));
        EXPECT_EQ(files, test.created ? QStringList{test.created} : QStringList());
        if (test.created) {
            EXPECT_EQ(contentOf(base + '/' + test.created), "new");
        }
        for (const auto& [name, target] : test.links)
            EXPECT_TRUE(QFileInfo(base + '/' + name).isSymLink()) << name;
    }
}

// Where the kernel protects regular files, root may not open another user's file in /tmp to write it, and a rename
// must not get past that: the new content, an export with the vault's keys, would be given to that user.
TEST(Files, AFileInASharedFolderIsReplacedOnlyWhereTheKernelWouldOpenIt)
{
    if (!canActAsOtherUser())
        GTEST_SKIP() << "another user can only be played by root";
    struct Case {
        const char* what;
        mode_t folderMode;
        bool strangersFolder;
        bool strangersFile;
        const char* written; // The file, or the writer's own link to it.
        bool replaces;
    };
    const Case cases[] = {
        {"another user's", 01777, false, true, "file", false},
        {"another user's, through the writer's link", 01777, false, true, "link", false},
        {"the writer's own", 01777, false, false, "file", true},
        {"the folder owner's", 01777, true, true, "file", true},
        {"another user's, in a folder without the sticky bit", 0777, false, true, "file", true},
        {"another user's, in a sticky folder that only its owner may change", 01755, false, true, "file", true},
    };
    int number = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const QString shared = homePath(QString("shared %1").arg(++number));
        ASSERT_TRUE(QDir().mkpath(shared));
        const uid_t folderOwner = test.strangersFolder ? OtherUser::id : 0;
        ASSERT_EQ(chown(qPrintable(shared), folderOwner, folderOwner), 0);
        ASSERT_EQ(chmod(qPrintable(shared), 01777), 0);
        if (test.strangersFile) {
            const FileDescriptor folder(open(qPrintable(shared), O_PATH | O_DIRECTORY | O_CLOEXEC));
            OtherUser stranger([&] {
                const FileDescriptor file(openat(folder.get(), "file", O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
                return file && fchmod(file.get(), 0644) == 0 && write(file.get(), "old", 3) == 3;
            });
            ASSERT_TRUE(stranger.succeeded());
        } else {
            ASSERT_EQ(chmod(qPrintable(putFile(shared + "/file", "old")), 0644), 0);
        }
        ASSERT_EQ(chmod(qPrintable(shared), test.folderMode), 0);
        QFile::link(shared + "/file", shared + "/link");
        const QString path = shared + '/' + test.written;

        const auto [foretold, written] = foretoldAndWritten(path, "new", {.secret = true});

        const QString reason = QString(test.written) == "link" ? "it leads to " + shared + "/file," : "it is";
        EXPECT_EQ(written, test.replaces ? QString()
                                         : "Cannot write " + path + ": " + reason +
                                               " a file that another user made in a shared folder");
        EXPECT_EQ(foretold, written);
        EXPECT_EQ(contentOf(shared + "/file"), test.replaces ? "new" : "old");
        EXPECT_EQ(modeOf(shared + "/file"), test.replaces ? 0600u : 0644u);
        // A secret is never given to the user whose file it replaced.
        EXPECT_EQ(QFileInfo(shared + "/file").ownerId(), test.strangersFile && !test.replaces ? OtherUser::id : 0);
        EXPECT_EQ(QDir(shared).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                  (QStringList{"file", "link"}));
    }
}

/// What another user is told by `checkReplaceable` and then by `writeFile` of the file `name` in `folder`: empty texts
/// for success.
std::pair<QString, QString> foretoldAndWrittenByOtherUser(const QString& folder, const QByteArray& name)
{
    // That user cannot search the scratch folders, so it starts from inside the folder.
    const FileDescriptor opened(open(QFile::encodeName(folder), O_PATH | O_DIRECTORY | O_CLOEXEC));
    EXPECT_TRUE(opened) << folder.toStdString();
    std::array<int, 2> told{};
    EXPECT_EQ(pipe2(told.data(), O_CLOEXEC), 0);
    OtherUser other([&] {
        if (fchdir(opened.get()) != 0)
            return false;
        const auto [foretold, written] = foretoldAndWritten(QFile::decodeName(name), "new");
        const QByteArray both = (foretold + '\n' + written).toUtf8();
        return write(told[1], both.data(), size_t(both.size())) == both.size();
    });
    EXPECT_TRUE(other.succeeded());
    close(told[1]);
    QByteArray both;
    std::array<char, 4096> buffer{};
    for (ssize_t count = 0; (count = read(told[0], buffer.data(), buffer.size())) > 0;)
        both.append(buffer.data(), count);
    close(told[0]);
    const QList<QByteArray> parts = both.split('\n');
    EXPECT_EQ(parts.size(), 2) << both.toStdString();
    return {QString::fromUtf8(parts.value(0)), QString::fromUtf8(parts.value(1))};
}

TEST(Files, WhereTheCopyCannotBeMadeTheRealReasonIsTold)
{
    if (!canActAsOtherUser())
        GTEST_SKIP() << "another user can only be played by root";
    const QString folder = homePath("roots");
    const QString file = putFile(folder + "/file", "old");
    ASSERT_EQ(chmod(qPrintable(file), 0666), 0);
    ASSERT_EQ(chmod(qPrintable(folder), 0755), 0);

    const auto [foretold, written] = foretoldAndWrittenByOtherUser(folder, "file");

    EXPECT_EQ(written, "Cannot write file: Permission denied");
    EXPECT_EQ(foretold, written);
    EXPECT_EQ(contentOf(file), "old");
    EXPECT_EQ(filesIn(folder), QStringList{"file"});
}

// Root, the daemon that writes an export, may give a file away; the user whose file the export replaced would read the
// vault's keys.
TEST(Files, ASecretIsNeverGivenAwayWhileOtherFilesKeepTheirOwner)
{
    if (!canActAsOtherUser())
        GTEST_SKIP() << "another user can only be played by root";
    const QString folder = homePath("strangers");
    const QString plain = putFile(folder + "/plain", "old");
    const QString secret = putFile(folder + "/secret", "old");
    for (const QString& path : {folder, plain, secret})
        ASSERT_EQ(chown(qPrintable(path), OtherUser::id, OtherUser::id), 0);
    ASSERT_EQ(chmod(qPrintable(plain), 0640), 0);
    ASSERT_EQ(chmod(qPrintable(secret), 0644), 0);

    ASSERT_TRUE(writeFile(plain, "new"));
    ASSERT_TRUE(writeFile(secret, "new", {.secret = true}));

    EXPECT_EQ(QFileInfo(plain).ownerId(), OtherUser::id);
    EXPECT_EQ(QFileInfo(plain).groupId(), OtherUser::id);
    EXPECT_EQ(modeOf(plain), 0640u);
    EXPECT_EQ(QFileInfo(secret).ownerId(), 0u);
    EXPECT_EQ(modeOf(secret), 0600u);
    EXPECT_EQ(contentOf(secret), "new");

    // A file system that gives every file one owner: the secret is not written at all.
    nameCopiesFromTheStart(
        [](const QString& copy) { ASSERT_EQ(chown(qPrintable(copy), OtherUser::id, OtherUser::id), 0); });
    const Result<> refused = writeFile(secret, "newer", {.secret = true});
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().message,
              "Cannot write " + secret + ": the file system there cannot keep it the writer's alone");
    EXPECT_EQ(contentOf(secret), "new");
    EXPECT_EQ(filesIn(folder), (QStringList{"plain", "secret"}));
}

// Another user's folder in /tmp, which that user swaps for a link of theirs meanwhile, must never lead a save through
// the link: each folder of the path is opened once, and the write goes into what was opened.
TEST(Files, AFolderThatIsSwappedForALinkMeanwhileNeverLeadsAWriteElsewhere)
{
    if (!canActAsOtherUser())
        GTEST_SKIP() << "another user can only be played by root";
    constexpr int saves = 3000;
    const QString sticky = homePath("sticky");
    const QString elsewhere = homePath("elsewhere/folder");
    ASSERT_TRUE(QDir().mkpath(sticky) && QDir().mkpath(elsewhere));
    ASSERT_EQ(chmod(qPrintable(sticky), 01777), 0);
    const FileDescriptor folder(open(qPrintable(sticky), O_PATH | O_DIRECTORY | O_CLOEXEC));
    OtherUser maker([&] {
        return mkdirat(folder.get(), "shared", 0755) == 0 &&
               symlinkat(qPrintable(elsewhere), folder.get(), "swapped") == 0;
    });
    ASSERT_TRUE(maker.succeeded());
    OtherUser swapper([&] {
        while (renameat2(folder.get(), "shared", folder.get(), "swapped", RENAME_EXCHANGE) == 0) {
        }
        return false;
    });

    const QString path = sticky + "/shared/out.fenl";
    const QString refusal = "Cannot write " + path + ": it leads through " + sticky +
                            "/shared, a link that another user made in a shared folder";
    QSet<QString> otherFailures;
    for (int save = 0; save < saves; ++save) {
        const Result<> written = writeFile(path, "new", {.durable = false});
        if (!written && written.error().message != refusal)
            otherFailures.insert(written.error().message);
    }
    EXPECT_TRUE(swapper.stop()) << "the swaps stopped";
    EXPECT_EQ(otherFailures, QSet<QString>());
    EXPECT_EQ(QDir(elsewhere).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList());
}

// The copy of a write is named for an instant before it is locked, where the file system makes no file without a
// name; what another write's sweep does in that instant must cost no save.
TEST(Files, ACopyThatWasNamedBeforeItsLockIsNeverSweptAway)
{
    const QString folder = homePath("named");
    const QString target = putFile(folder + "/store", "old");
    QFile held;
    const std::pair<const char*, CopyCreated> sweeps[] = {
        {"the sweep removes the copy", [&](const QString&) { removeLeftovers(target); }},
        {"the sweep holds the copy locked",
         [&](const QString& copy) {
             held.setFileName(copy);
             ASSERT_TRUE(held.open(QIODevice::ReadOnly));
             ASSERT_EQ(flock(held.handle(), LOCK_EX | LOCK_NB), 0);
         }},
    };
    for (const auto& [what, sweep] : sweeps) {
        SCOPED_TRACE(what);
        bool swept = false;
        nameCopiesFromTheStart([&](const QString& copy) {
            if (!std::exchange(swept, true))
                sweep(copy);
        });
        const Result<> written = writeFile(target, what);
        held.close();

        EXPECT_TRUE(written) << written.error().message.toStdString();
        EXPECT_TRUE(swept);
        EXPECT_EQ(contentOf(target), what);
        EXPECT_EQ(filesIn(folder), QStringList{"store"});
    }
}

TEST(Files, TwoProcessesThatSaveOneFileWithNamedCopiesLoseNoSave)
{
    constexpr int savesEach = 1000;
    const QString folder = homePath("saved twice");
    const QString target = putFile(folder + "/store", "old");
    nameCopiesFromTheStart(CopyCreated());
    std::vector<pid_t> writers;
    for (const char* content : {"first", "second"}) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) { // Tells how many of its saves failed.
            int failed = 0;
            for (int save = 0; save < savesEach; ++save)
                failed += writeFile(target, content, {.durable = false}) ? 0 : 1;
            _exit(std::min(failed, 255));
        }
        writers.push_back(writer);
    }
    for (const pid_t writer : writers) {
        int status = 0;
        ASSERT_EQ(waitpid(writer, &status, 0), writer);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "saves that failed";
    }
    EXPECT_THAT(contentOf(target), testing::AnyOf("first", "second"));
    EXPECT_EQ(filesIn(folder), QStringList{"store"});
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
