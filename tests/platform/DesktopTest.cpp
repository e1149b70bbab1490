#include "platform/Desktop.h"

#include "support/FakeProgram.h"
#include "support/Testing.h"

namespace fenlock {
namespace {

using namespace test;

QString install(const QString& dataFolder, const QString& id, const QByteArray& entries)
{
    return putFile(dataFolder + "/applications/" + id + ".desktop", "[Desktop Entry]\nType=Application\n" + entries);
}

TEST(Desktop, AnApplicationIsFoundByNameUnlessTheUserDeletedIt)
{
    const QString system = qEnvironmentVariable("XDG_DATA_DIRS");
    const QString path = install(system, "org.example.viewer", "Name=Viewer\n[Desktop Action new]\nName=New\n");
    EXPECT_EQ(findApplication("viewer").value().path, path);
    EXPECT_EQ(findApplication("org.example.viewer").value().name, "Viewer");
    EXPECT_FALSE(findApplication("New"));

    const FakeProgram mime("xdg-mime", "echo org.example.viewer.desktop");
    EXPECT_EQ(applicationForFile(putFile(homePath("notes.txt"), "text")).value().path, path);

    install(homePath(".local/share"), "org.example.viewer", "Name=Viewer\nHidden=true\n");
    EXPECT_FALSE(findApplication("Viewer"));
}

TEST(Desktop, ACommandIsSplitAndFilledWithoutAShell)
{
    const FakeProgram viewer("viewer");
    const auto entry = readDesktopEntry(install(homePath("x"), "v",
                                                R"(Exec=env A=1 viewer "two \\"words\\"" "" $HOME 100%% %i %F)"
                                                "\nName=V\n"));

    EXPECT_EQ(entry->executablePath(), viewer.path());
    ASSERT_TRUE(launchApplication(*entry, {"a; b", "%c"}));
    EXPECT_EQ(viewer.firstCall(), (QStringList{"two \"words\"", "", "$HOME", "100%", "a; b", "%c"}));
    EXPECT_FALSE(launchApplication({.command = {"no-such-program"}}));
}

// Entries that once broke the reader, or that it once took.
TEST(Desktop, AnEntryThatIsNoTextIsRefused)
{
    const std::pair<const char*, QByteArray> refused[] = {
        {"a null byte in the command", QByteArray("Name=V\nExec=/bin/true\0 --x\n", 27)},
    };
    for (const auto& [what, entries] : refused)
        EXPECT_FALSE(readDesktopEntry(install(homePath("x"), "v", entries))) << what;
}

TEST(Desktop, RevealingOpensTheFolderAndNothingPassesForAnOption)
{
    const FakeProgram opener("xdg-open");
    EXPECT_FALSE(openUrl(QUrl("--help")));
    ASSERT_TRUE(revealFile(putFile(homePath("folder/file"))));
    EXPECT_EQ(opener.firstCall(), QStringList{homePath("folder")});
}

} // namespace
} // namespace fenlock
