#include "walk/FoldersMade.h"
#include "kit/prompts/FileChooser.h"

#include "support/Testing.h"
#include "support/widgets/Driving.h"
#include "support/widgets/Prompts.h"

#include <QApplication>
#include <QProcess>
#include <QTest>

namespace fenlock::test {
namespace {

// The walk fails on a folder that its choosers made outside its own folders, and on none that another process made
// meanwhile. Here "outside" is a folder of this test's, which the one that was left stands for.
TEST(FoldersMade, AreTheFoldersThatThisProcessMadeAndNoOtherOnes)
{
    const QString left = homePath("left"), kept = homePath("kept");
    QDir().mkpath(left);
    const qsizetype before = foldersMade().size();

    QProcess other;
    other.start("mkdir", {"-p", left + "/theirs/deep", kept + "/theirs"});
    ASSERT_TRUE(other.waitForFinished());
    ASSERT_TRUE(QFileInfo(left + "/theirs/deep").isDir());
    QDir().mkpath(kept + "/mine/deep");

    QWidget window;
    Prompts prompts;
    prompts.handle("Select", [&](QDialog& chooser) {
        click(chooser, "newFolderButton");
        QTest::keyClicks(QApplication::focusWidget(), "Named");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_TRUE(waitUntil([&] { return QFileInfo(left + "/Named").isDir(); }));
        chooser.reject();
    });
    chooseFolder(&window, {.prompt = "Select", .folder = left}, [](const std::optional<QString>&) {});
    prompts.wait();

    const QStringList made = foldersMade().mid(before);
    EXPECT_THAT(made,
                testing::IsSupersetOf({kept + "/mine", kept + "/mine/deep", left + "/New Folder", left + "/Named"}));
    EXPECT_THAT(made.filter("theirs"), testing::IsEmpty());
    EXPECT_THAT(outside(made, kept), testing::ElementsAre(left + "/New Folder", left + "/Named"));
}

} // namespace
} // namespace fenlock::test
