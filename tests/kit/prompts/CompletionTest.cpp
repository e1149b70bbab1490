/*
 * Types into fields that complete file names and checks what their lists offer and what the field
 * then holds. The `Completing` fixture supplies the window and sends keys either to the open list
 * or to the field. One test works in the save dialog while its folder changes, the other in a
 * plain field set up by `completePaths`. Folder contents arrive with a delay, so the tests wait
 * for them before they go on typing.
 */
#include "kit/prompts/FileChooser.h"
#include "support/widgets/Driving.h"
#include "support/widgets/Prompts.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDir>
#include <QLineEdit>
#include <QTest>

namespace fenlock::test {
namespace {

using testing::ElementsAre;

// Shared by both tests. `window` is declared after `prompts`, so it is destroyed first, while
// `prompts` still exists.
struct Completing : testing::Test {
    Completing() { showWindow(window); }

    // The field must already have a completer, as the pointer is followed unchecked.
    static QAbstractItemView& popupOf(const QLineEdit& field) { return *field.completer()->popup(); }

    /// What the completion list offers, as it shows it; nothing while it is closed.
    static QStringList offered(const QLineEdit& field)
    {
        const QAbstractItemView& popup = popupOf(field);
        QStringList shown;
        // Visibility is part of the loop's condition because the model can keep its rows after the
        // list closes; without it a closed list would seem to offer them.
        for (int row = 0; popup.isVisible() && row < popup.model()->rowCount(); ++row)
            shown << popup.model()->index(row, 0).data().toString();
        return shown;
    }

    /// A key as a person presses it: the open list takes it first.
    static void key(QLineEdit& field, Qt::Key key)
    {
        QAbstractItemView& popup = popupOf(field);
        QTest::keyClick(popup.isVisible() ? static_cast<QWidget*>(&popup) : &field, key);
    }

    static void type(QLineEdit& field, const QString& typed)
    {
        // The target is looked up again for every character, since one character can open or close
        // the list. Of "do", the "d" may go to the field and the "o" to the list it opened.
        for (const QChar character : typed) {
            QAbstractItemView& popup = popupOf(field);
            QTest::keyClicks(popup.isVisible() ? static_cast<QWidget*>(&popup) : &field, character);
        }
    }

    Prompts prompts;
    QWidget window;
};

} // namespace

// The list offered only what a completer filtering the whole folder at every change found; it now holds only the
// entries that match, and must follow the folder as it changes under the open list.
TEST_F(Completing, TheNameFieldOffersTheEntriesThatBeginWithWhatIsTypedAsTheFolderChanges)
{
    const QString folder = homePath("names");
    QDir().mkpath(folder + "/Reports");
    for (const char* name : {"read.txt", "Rest.txt", "other.txt", "area.txt"})
        putFile(folder + '/' + name);
    prompts.handle("Export", [&](QDialog& dialog) {
        QApplication::setActiveWindow(&dialog);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        auto& name = find<QLineEdit>(dialog, "fileNameEdit");
        auto& list = find<QAbstractItemView>(dialog, "treeView");
        // Four files and the folder "Reports" make five. Typing sooner could complete from a
        // folder only partly read.
        ASSERT_TRUE(waitUntil([&] { return list.model()->rowCount() == 5; }));
        name.setFocus();
        name.clear();
        type(name, "r");
        type(name, "E");
        EXPECT_THAT(offered(name), ElementsAre("Reports", "read.txt", "Rest.txt"))
            << "without case, in the list's order";

        // The first Down highlights "Reports" and the second "read.txt", which also puts that name
        // into the field.
        key(name, Qt::Key_Down);
        key(name, Qt::Key_Down);
        EXPECT_EQ(textOf(name), "read.txt");
        // Entries come, go and are renamed while the list is open, above and below the one highlighted.
        putFile(folder + "/rebus.txt");
        putFile(folder + "/real.txt");
        QFile::remove(folder + "/Rest.txt");
        QFile::rename(folder + "/other.txt", folder + "/re-other.txt");
        // The list still goes by the typed "rE", although the field now shows "read.txt";
        // otherwise "Reports" and "rebus.txt" would drop out.
        EXPECT_TRUE(waitUntil([&] {
            return offered(name) == QStringList({"Reports", "re-other.txt", "read.txt", "real.txt", "rebus.txt"});
        })) << offered(name).join(", ").toStdString();
        // "Summaries" no longer matches, so a row above the highlighted one goes and "read.txt"
        // moves from row 2 to row 1. The highlight must follow the entry, not the row number.
        QFile::rename(folder + "/Reports", folder + "/Summaries");
        EXPECT_TRUE(waitUntil([&] { return !offered(name).contains("Reports"); }));
        EXPECT_EQ(popupOf(name).currentIndex().data().toString(), "read.txt") << "the highlighted entry stays so";
        EXPECT_EQ(textOf(name), "read.txt");
        key(name, Qt::Key_Down);
        EXPECT_EQ(textOf(name), "real.txt") << "Down goes on from where it was";
        key(name, Qt::Key_Return);
        EXPECT_FALSE(popupOf(name).isVisible());
        EXPECT_EQ(textOf(name), "real.txt");
        EXPECT_TRUE(dialog.isVisible()) << "Return in the list only completes";

        // The field holds "real.txt", so this makes it "real.txtx", which no entry begins with.
        type(name, "x");
        EXPECT_THAT(offered(name), ElementsAre()) << "nothing begins so";
        name.clear();
        type(name, "ARE");
        EXPECT_THAT(offered(name), ElementsAre("area.txt"));
        // Escape closes only the list: the typed capitals stay as they are and the dialog remains
        // open.
        key(name, Qt::Key_Escape);
        EXPECT_FALSE(popupOf(name).isVisible());
        EXPECT_EQ(textOf(name), "ARE");
        EXPECT_TRUE(dialog.isVisible());
        dynamic_cast<FileChooser&>(dialog).reject();
    });
    // The prompt is the title under which the handler above was registered. The callback ignores
    // its result, as the handler rejects the dialog.
    chooseFileToSave(&window, {.prompt = "Export", .folder = folder}, [](auto) {});
    prompts.wait();
}

TEST_F(Completing, APathFieldOffersThePathsOfTheFolderTyped)
{
    for (const char* name : {"docs", "downloads", "Docs2", "music"})
        QDir().mkpath(homePath(name));
    QLineEdit field(&window);
    completePaths(field);
    field.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    field.setFocus();
    type(field, QDir::homePath() + "/");
    // All four folders match while only the home path and its slash are typed, which shows that
    // the folder has been read.
    EXPECT_TRUE(waitUntil([&] { return field.completer()->completionCount() == 4; }));
    type(field, "do");
    EXPECT_TRUE(waitUntil([&] {
        // Case counts here, unlike in the name field: "Docs2" does not begin with "do" and is left
        // out.
        return offered(field) == QStringList({"docs", "downloads"});
    })) << "by their names, and as typed";
    key(field, Qt::Key_Down);
    EXPECT_EQ(textOf(field), homePath("docs")) << "the field gets the path";
    // The slash goes on from the completed path, and Escape must not take it back.
    type(field, "/");
    key(field, Qt::Key_Escape);
    EXPECT_EQ(textOf(field), homePath("docs/"));
}

} // namespace fenlock::test
