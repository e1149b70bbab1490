/*
 * Drives alerts, sheets, an editor and the file choosers through their widgets, and checks what
 * they hand back. Most tests queue a script in `prompts` under the title or button text of a
 * prompt, start the prompt, and then call wait(), which lets the script run; the script has to be
 * queued first. The results of the choosers gather in `chosen` in the order in which they come, so
 * one comparison at the end covers several prompts. Where the folder listed matters, a script
 * waits for the rows, because the list fills only while events are processed.
 */
#include "support/widgets/Prompts.h"
#include "kit/prompts/Dialog.h"
#include "kit/prompts/FileChooser.h"
#include "kit/prompts/FolderView.h"
#include "kit/prompts/Sounds.h"
#include "platform/Paths.h"
#include "support/FakeProgram.h"
#include "support/OtherUser.h"
#include "support/widgets/Driving.h"

#include <QApplication>
#include <QDir>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QScopeGuard>
#include <QTest>
#include <QTextLayout>
#include <QTimer>
#include <QTreeView>
#include <QWindow>

#include <gtest/gtest-spi.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fenlock::test {
namespace {

using testing::ElementsAre;

// The smallest editor that can be valid or not: one field above the buttons. It sets no validator
// itself, so the test decides what counts as valid.
struct NameForm : EditorDialog {
    FL_WIDGET(QLineEdit, IBname_);

    NameForm() : EditorDialog("Name") { Column{IBname_, buttonRow()}.attachTo(this); }
};

// Members are destroyed in reverse order, so `prompts` outlives `window` and whatever sheets still
// belong to it.
struct Prompting : testing::Test {
    Prompting() { showWindow(window); }

    PathChosen note()
    {
        // A cancelled chooser passes no path. It is recorded as a word, so that a callback that
        // never ran can be told from one that ran with nothing. The callback holds `this` and must
        // not outlive the fixture.
        return [this](const std::optional<QString>& path) { chosen << path.value_or("cancelled"); };
    }

    Prompts prompts;
    QWidget window;
    QStringList chosen;
};

} // namespace

// The result is the index of the button in the alert's list: Return gives 0 for Save, cancelling
// gives 1 although Cancel stands in the middle, and Don't Save gives 2.
TEST_F(Prompting, ReturnIsTheDefaultButtonAndEscapeIsCancel)
{
    const Alert alert{"Save?", "<b>", {"Save", "Cancel", "Don't Save"}};
    prompts.handle("Save?", [](QDialog& dialog) { press(dialog, "Return"); });
    EXPECT_EQ(runAlert(&window, alert), 0);
    prompts.cancel("Save?");
    EXPECT_EQ(runAlert(&window, alert), 1);
    prompts.answer("Save?", "Don't Save");
    // Without an owner the alert still runs and answers in the same way.
    EXPECT_EQ(runAlert(nullptr, alert), 2);

    // Closing the dialog by its window chooses no button, and must not count as consent: the
    // action would fail the test if it ran.
    prompts.handle("Remove?", [](QDialog& dialog) { dialog.close(); });
    confirm(&window, irreversible("Remove?", "Remove"), [] { ADD_FAILURE(); });
    prompts.wait();
}

// refuse() returns before its sheet is answered, so both are asked for while the first is still
// open.
TEST_F(Prompting, ASecondSheetWaitsForTheFirst)
{
    prompts.leaveOpen("First");
    refuse(&window, "First");
    refuse(&window, "Second");
    QDialog& first = prompts.opened("First");
    // Only one alert has been shown, yet there were two beeps: the beep belongs to the request,
    // not to the moment at which its sheet appears.
    EXPECT_EQ(prompts.alerts().size(), 1u);
    EXPECT_EQ(prompts.takeBeeps(), 2);

    // Queued before the first sheet is closed, since closing it is what lets the second one up.
    prompts.answer("Second");
    clickButton(first, "OK");
    prompts.wait();
}

TEST_F(Prompting, ASheetDoesNotAnswerAnOwnerThatIsGone)
{
    // The pane is a child of the window, so deleting it takes away the owner of the sheet while
    // the window itself lives on.
    auto* pane = new QWidget(&window);
    prompts.answer("Remove?");
    confirm(pane, irreversible("Remove?", "Remove"), [] { ADD_FAILURE(); });
    // Deleted before wait() processes events, so the queued answer can only come after the owner
    // has gone. The action must then not run.
    delete pane;
    prompts.wait();
}

namespace {

/// The lines into which a label wraps its words, laid out in `layout`, whose text is the label's.
std::vector<QTextLine> wrappedLines(const QLabel& label, QTextLayout& layout)
{
    // QTextLayout does not break a line at '\n', only at the line separator character. The text is
    // copied first, so the label keeps its own.
    layout.setText(QString(label.text()).replace('\n', QChar::LineSeparator));
    layout.setFont(label.font());
    // The default wrap mode of QTextOption breaks only where words allow it. A word with no place
    // to break therefore stays whole and shows up as a line wider than the label.
    layout.setTextOption(QTextOption(label.alignment()));
    layout.beginLayout();
    // A QTextLine only refers to its layout. That is why the caller owns the layout, and must keep
    // it for as long as it uses the lines.
    std::vector<QTextLine> lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width has to be set before the next createLine(), because it decides where this line
        // ends and the next begins. An invalid line means that the text is used up.
        line.setLineWidth(label.contentsRect().width());
        lines.push_back(line);
    }
    layout.endLayout();
    return lines;
}

} // namespace

TEST_F(Prompting, APathBreaksOnlyAfterASlashAndALongWordWhereItMust)
{
    // The messages cover a path within a sentence, two paths on lines of their own, and a word of
    // 87 characters (5 times 16, and 7) without a slash. For the last one only the width is
    // checked, not where it breaks.
    const QString folder = "/home/someone/.config/fenlock-settings/";
    const struct {
        QString message;
        bool pathsOnly;
    } messages[] = {
        {"Add the setting “Address echo host”, with a host or host:port, to " + folder +
             "com.tolvane.Fenlock.plist and start Fenlock Q3 again.",
         true},
        {"Heron: " + folder +
             "Library/Application Support/Heron/Cookies/Cookies.binarycookies: Permission denied\n"
             "Ibis: /home/someone/.ibis/profile-one/cookies.sqlite: Permission denied",
         true},
        {"The host " + QString("very-long-label.").repeated(5) + "example could not be found.", false},
    };
    for (const auto& [message, pathsOnly] : messages) {
        SCOPED_TRACE(message.toStdString());
        prompts.leaveOpen("Problem");
        showSheet(&window, {"Problem", message});
        QDialog& sheet = prompts.opened("Problem");
        const auto& label = find<QLabel>(sheet, "IBmessage_");
        QTextLayout layout;
        const std::vector<QTextLine> lines = wrappedLines(label, layout);
        // More than two, because the second message has a line break of its own and would make two
        // lines without any wrapping.
        EXPECT_GT(lines.size(), 2u);
        for (const QTextLine& line : lines) {
            const QString shown = layout.text().mid(line.textStart(), line.textLength());
            EXPECT_LE(line.naturalTextWidth(), label.contentsRect().width()) << shown.toStdString();
            // The last line ends where the text ends, which need not be a place to break.
            // Comparing addresses works because the loop goes over the vector's own elements.
            if (pathsOnly && &line != &lines.back()) {
                // Besides a space or a line break, a line may end in a slash followed by U+200B,
                // the zero-width space that permits a break without showing.
                EXPECT_TRUE(shown.endsWith(' ') || shown.endsWith(QChar::LineSeparator) || shown.endsWith(u"/\u200b"))
                    << shown.toStdString();
            }
        }
        clickButton(sheet, "OK");
        prompts.wait();
    }
}

TEST_F(Prompting, AnUnexpectedPromptFailsTheTest)
{
    // Nothing is queued for this title. The macro catches the failure that this raises, and passes
    // only if there is exactly one, not fatal, whose text holds "Surprise".
    EXPECT_NONFATAL_FAILURE(runAlert(&window, {"Surprise"}), "Surprise");
}

TEST_F(Prompting, AnEditorEndsTheEditAndStaysOpenUntilItIsValid)
{
    NameForm form;
    QString name;
    QList<bool> results;
    // `name` changes only when the field reports the end of an edit, and the validator reads
    // `name`, not the field. Text that has been typed but not ended is therefore not yet valid.
    QObject::connect(form.IBname_, &QLineEdit::editingFinished, &form, [&] { name = form.IBname_->text(); });
    form.setValidator([&] { return !name.isEmpty(); });

    // The same form is shown twice. Each time OK is clicked while `name` is empty, and the form
    // must stay. Then Escape gives false in the first round, and in the second Return, after
    // typing, gives true.
    for (const char* key : {"Escape", "Return"}) {
        prompts.leaveOpen("Name");
        form.beginSheet(&window, [&](bool accepted) { results << accepted; });
        click(prompts.opened("Name"), "IBok_");
        EXPECT_TRUE(form.isVisible());
        // The sheet's window must be tied to that of its owner, or the window system would not
        // keep the two together.
        EXPECT_EQ(form.windowHandle()->transientParent(), window.windowHandle());
        if (key == QString("Return"))
            type(form, "IBname_", "Office");
        // Return has to end the edit before the validator is asked, or `name` would still be empty
        // and the form would stay open.
        press(form, key);
    }
    EXPECT_THAT(results, ElementsAre(false, true));
}

TEST_F(Prompting, SavingAppendsTheSuffixAndAsksBeforeReplacing)
{
    const FileRequest request{.prompt = "Export", .suffix = "fenl"};
    // The ".1" is part of the name and does not count as a suffix, so the result is "set.1.fenl".
    prompts.chooseFile("Export", homePath("set.1"));
    chooseFileToSave(&window, request, note());
    prompts.wait();

    putFile(homePath("old.fenl"));
    prompts.chooseFile("Export", "old");
    // The question names "old.fenl" though "old" was typed: the suffix is added before the chooser
    // looks for an existing file.
    prompts.answer("“old.fenl” already exists. Do you want to replace it?", "Replace");
    chooseFileToSave(&window, request, note());
    prompts.wait();

    prompts.answer("Export");
    // The call returns the chooser while it is still open, so its suffix can be changed
    // afterwards. The proposed "log" is accepted untouched and becomes "log.html", not "log.txt".
    chooseFileToSave(&window, {.prompt = "Export", .fileName = "log", .suffix = "txt"}, note())->setSuffix("html");
    prompts.wait();

    prompts.cancel("Export");
    chooseFileToSave(&window, request, note());
    prompts.wait();
    EXPECT_THAT(chosen, ElementsAre(homePath("set.1.fenl"), homePath("old.fenl"), homePath("log.html"), "cancelled"));
}

TEST_F(Prompting, OpeningOffersAndTakesOnlyAcceptedFiles)
{
    const QString good = putFile(homePath("a.fenl"));
    const QString bad = putFile(homePath("b.txt"));
    putFile(homePath("folder/c.fenl"));
    prompts.handle("Import", [&](QDialog& dialog) {
        const auto& list = find<QTreeView>(dialog, "treeView");
        // Home holds three visible entries here, but b.txt has the wrong suffix. That leaves
        // a.fenl and the folder, which has to stay so that it can be entered.
        EXPECT_TRUE(waitUntil([&] { return list.model()->rowCount(list.rootIndex()) == 2; }));
        const QModelIndex date = list.model()->index(0, 3, list.rootIndex());
        EXPECT_LE(list.fontMetrics().horizontalAdvance(date.data().toString()), list.visualRect(date).width() - 8)
            << "a date is shown whole";
        // Queued once, for the bad path, which comes first. Its refusal leaves the chooser open,
        // so the good path can be given to the same dialog.
        prompts.answer("This file can not be used here.");
        for (const QString& path : {bad, good}) {
            find<QLineEdit>(dialog, "fileNameEdit").setText(path);
            clickButton(dialog, "Import");
        }
    });
    chooseFileToOpen(&window, {.prompt = "Import", .suffix = "fenl"}, note());
    prompts.wait();

    prompts.chooseFile("Select", homePath("folder"));
    chooseFolder(&window, {.prompt = "Select"}, note());
    prompts.wait();

    // This request names no suffix, so b.txt, refused above, is taken here.
    prompts.chooseFiles("Select", {"a.fenl", "b.txt"});
    chooseFilesToOpen(&window, {.prompt = "Select"}, [this](const QStringList& paths) { chosen << paths; });
    prompts.wait();
    EXPECT_THAT(chosen, ElementsAre(good, homePath("folder"), good, bad));
}

// A chooser starts at home, not where the program was started, and deletes nothing: a folder made or renamed under
// a name that was deleted just before used to leave a list with a row for nothing.
TEST_F(Prompting, AChooserStartsAtHomeAndDeletesNothing)
{
    const QString working = QDir::currentPath(), kept = homePath("kept");
    QDir().mkpath(kept);
    QDir().mkpath(homePath("working"));
    // Makes the working directory differ from home, since otherwise the check of the starting
    // folder would prove nothing.
    QDir::setCurrent(homePath("working"));
    prompts.handle("Export", [&](QDialog& dialog) {
        auto& chooser = dynamic_cast<FileChooser&>(dialog);
        EXPECT_EQ(chooser.directory(), QDir::homePath());
        EXPECT_FALSE(find(chooser, "backButton").isEnabled()) << "it has been nowhere else";

        auto& list = find<QTreeView>(chooser, "treeView");
        const QModelIndex folder = focusEntry(chooser, "kept");
        // The key must do nothing. Whether the folder survived is checked after the chooser has
        // closed.
        press(list, "Delete");
        QStringList commands;
        // Set before the menu is opened, so that it fires while the menu is up even if opening it
        // blocks until it closes.
        QTimer::singleShot(0, &list, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu) {
                commands = itemTitles(*menu);
                // The last action is Show Hidden Files, as the check of the titles confirms.
                // Triggering it is what makes ".cache" available below.
                menu->actions().last()->trigger();
                menu->close();
            }
        });
        openContextMenu(*list.viewport(), list.visualRect(folder).center());
        EXPECT_THAT(commands, ElementsAre("Rename", "New Folder", "Show Hidden Files"));
        EXPECT_EQ(focusEntry(chooser, ".cache").data().toString(), ".cache") << "hidden entries are shown on request";
        chooser.reject();
    });
    chooseFileToSave(&window, {.prompt = "Export", .suffix = "fenl"}, note());
    prompts.wait();
    // The working directory belongs to the whole process, so it is put back for the tests that
    // follow.
    QDir::setCurrent(working);
    EXPECT_TRUE(QFileInfo(kept).isDir());
}

// The history runs home, inner, deep, then inner again by Backspace. Going to the parent is a step
// of its own, so Alt+Left returns to deep, and Back stays enabled because earlier folders remain.
TEST_F(Prompting, AChooserIsDrivenByTheKeyboard)
{
    putFile(homePath("inner/deep/a.fenl"));
    putFile(homePath("inner/b.fenl"));
    prompts.handle("Import", [&](QDialog& dialog) {
        auto& chooser = dynamic_cast<FileChooser&>(dialog);
        auto& list = find<QTreeView>(chooser, "treeView");
        focusEntry(chooser, "inner");
        press(list, "Return");
        EXPECT_EQ(chooser.directory(), homePath("inner"));
        focusEntry(chooser, "deep");
        press(list, "Return");
        EXPECT_EQ(chooser.directory(), homePath("inner/deep"));
        press(list, "Backspace");
        EXPECT_EQ(chooser.directory(), homePath("inner"));
        press(list, "Alt+Left");
        EXPECT_EQ(chooser.directory(), homePath("inner/deep"));
        EXPECT_TRUE(find(chooser, "backButton").isEnabled());
        click(chooser, "toParentButton");
        click(chooser, "newFolderButton");
        // The keys go to whatever has the focus, so this works only if New Folder has already
        // opened the editor of the new row.
        QTest::keyClicks(QApplication::focusWidget(), "Reports");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_TRUE(waitUntil([&] { return QFileInfo(homePath("inner/Reports")).isDir(); }))
            << "a new folder is named at once";
        EXPECT_EQ(chooser.directory(), homePath("inner")) << "Return named it, and did not enter it";
        EXPECT_TRUE(waitUntil([&] { return list.model()->rowCount() == 3; })) << "deep, Reports and b.fenl";
        // Takes the focus back from the naming of the folder, so that the search and the Return go
        // to the list.
        list.setFocus();
        // Only b.fenl begins with this letter among the three rows, so the search can land on
        // nothing else.
        list.keyboardSearch("b");
        EXPECT_EQ(textOf(find<QLineEdit>(chooser, "fileNameEdit")), "b.fenl") << "a file chosen in the list is named";
        press(list, "Return");
    });
    chooseFileToOpen(&window, {.prompt = "Import", .suffix = "fenl"}, note());
    prompts.wait();
    EXPECT_THAT(chosen, ElementsAre(homePath("inner/b.fenl")));
}

// Its list is read in this thread alone, so what others make and remove while it is open can never leave the list
// with a row for an entry that the list has not been told about; and what New Folder makes is named at once.
TEST_F(Prompting, AChooserFollowsFoldersThatComeAndGoWhileItIsOpen)
{
    const QString scratch = homePath("busy");
    QDir().mkpath(scratch);
    prompts.handle("Export", [&](QDialog& dialog) {
        auto& chooser = dynamic_cast<FileChooser&>(dialog);
        // QFileSystemModel gathers its entries in a thread of its own. Finding none among the
        // children shows that the list does not depend on one.
        EXPECT_EQ(chooser.findChild<QFileSystemModel*>(), nullptr);
        auto& list = find<QTreeView>(chooser, "treeView");
        auto& name = find<QLineEdit>(chooser, "fileNameEdit");
        // The names as the view shows them, row by row. A row without an entry would appear as an
        // empty string.
        const auto listed = [&] {
            QStringList names;
            for (int row = 0; row < list.model()->rowCount(list.rootIndex()); ++row)
                names << list.model()->index(row, 0, list.rootIndex()).data().toString();
            return names;
        };
        for (int round = 0; round < 12; ++round) {
            // Each round makes one folder and removes that of the round before. In round 0 "made
            // -1" does not exist, and the rmdir simply fails.
            const QString made = QString("made %1").arg(round), gone = QString("made %1").arg(round - 1);
            QDir(scratch).mkdir(made);
            QDir(scratch).rmdir(gone);
            // Events are processed between making and removing, so the chooser can notice a folder
            // that is gone by the time it looks closer.
            for (int flash = 0; flash < 20; ++flash) {
                QDir(scratch).mkdir("flash");
                QApplication::processEvents();
                QDir(scratch).rmdir("flash");
            }
            // True in rounds 0, 4 and 8, which accounts for the three new folders expected at the
            // end.
            if (round % 4 == 0) {
                click(chooser, "newFolderButton");
                name.setFocus(); // which ends the naming of the new folder
            }
            // The typed path reaches into a folder that the next round removes, so the name field
            // also has to cope with its going.
            name.setText(made + "/x");
            list.scrollToBottom();
            EXPECT_TRUE(waitUntil([&] { return listed().contains(made) && !listed().contains(gone); }))
                << listed().join(", ").toStdString();
            EXPECT_FALSE(listed().contains(QString())) << "no row stands for nothing";
        }
        EXPECT_TRUE(waitUntil([&] {
            // Only the folder of the last round is left, beside the three from New Folder,
            // numbered from the second one on.
            return listed() == QStringList({"made 11", "New Folder", "New Folder 1", "New Folder 2"});
        })) << listed().join(", ").toStdString();
        chooser.reject();
    });
    chooseFileToSave(&window, {.prompt = "Export", .folder = scratch}, note());
    prompts.wait();
}

// A typed name was trimmed and a leading quote began a list, so that another file than the one named could be
// returned. A tilde is the home folder only alone or before a slash.
TEST_F(Prompting, ATypedNameIsTakenAsItStands)
{
    const QString files = homePath("files"), folders = homePath("folders");
    const QStringList names{"trail ", " lead", "tab\t", "\"quoted\" \"b\"", "~x", "~~", "a/~"};
    // The plain forms exist too. If a name were trimmed or unquoted, the chooser would find such a
    // file and return it, and the comparison would show the wrong path.
    for (const QString& name : names + QStringList{"trail", "lead", "tab", "quoted", "b"}) {
        putFile(files + '/' + name);
        QDir().mkpath(folders + '/' + name);
    }
    QStringList expected;
    for (const QString& name : names) {
        // Every file exists already, so saving would otherwise ask about replacing it.
        const FileRequest request{.prompt = "Choose", .folder = files, .asksBeforeReplacing = false};
        // One script for each of the four choosers started below; each chooser uses up one.
        for (int purpose = 0; purpose < 4; ++purpose)
            prompts.chooseFile("Choose", name);
        chooseFileToOpen(&window, request, note());
        chooseFilesToOpen(&window, request, [this](const QStringList& paths) { chosen << paths; });
        chooseFileToSave(&window, request, note());
        chooseFolder(&window, {.prompt = "Choose", .folder = folders}, note());
        prompts.wait();
        // Three choosers work in `files` and the last in `folders`, in the order in which they
        // were started. Seven names make 28 paths.
        expected << files + '/' + name << files + '/' + name << files + '/' + name << folders + '/' + name;
    }
    EXPECT_EQ(chosen, expected);
}

// A typed "~/mysetup.fenl" was a name in the folder listed, which did not exist there.
TEST_F(Prompting, ATildeAloneOrBeforeASlashIsTheHomeFolder)
{
    const QString elsewhere = homePath("elsewhere");
    putFile(homePath("mysetup.fenl"));
    putFile(homePath("inner/deep.fenl"));
    QDir().mkpath(elsewhere);
    // The choosers list another folder than home, so a tilde taken as an ordinary name would lead
    // to a path below "elsewhere".
    const FileRequest request{.prompt = "Choose", .suffix = "fenl", .folder = elsewhere};
    prompts.chooseFile("Choose", "~/mysetup.fenl");
    chooseFileToOpen(&window, request, note());
    prompts.chooseFile("Choose", "~/inner/deep.fenl");
    chooseFilesToOpen(&window, request, [this](const QStringList& paths) { chosen << paths; });
    // Nothing of this name exists, which is fine for saving. The suffix is added after the tilde
    // has been resolved, giving "inner/new.fenl".
    prompts.chooseFile("Choose", "~/inner/new");
    chooseFileToSave(&window, request, note());
    // "~" and "~/" both give the home folder without a slash at its end. The suffix in the request
    // does not touch the names of folders.
    for (const QString typed : {"~", "~/inner", "~/"}) {
        prompts.chooseFile("Choose", typed);
        chooseFolder(&window, request, note());
    }
    prompts.wait();
    EXPECT_THAT(chosen, ElementsAre(homePath("mysetup.fenl"), homePath("inner/deep.fenl"), homePath("inner/new.fenl"),
                                    QDir::homePath(), homePath("inner"), QDir::homePath()));

    // A folder typed is gone into, whatever the purpose.
    const auto goesIn = [&](QDialog& dialog) {
        auto& chooser = dynamic_cast<FileChooser&>(dialog);
        auto& name = find<QLineEdit>(chooser, "fileNameEdit");
        for (const auto& [typed, folder] : {std::pair{"~/inner", homePath("inner")}, {"~", QDir::homePath()}}) {
            name.setText(typed);
            // Return on a folder changes the directory and leaves the chooser open, so the second
            // path can be typed into the same dialog.
            press(name, "Return");
            EXPECT_EQ(chooser.directory(), folder) << typed;
        }
        chooser.reject();
    };
    prompts.handle("Open", goesIn);
    chooseFileToOpen(&window, {.prompt = "Open", .folder = elsewhere}, note());
    prompts.wait();
    prompts.handle("Save", goesIn);
    chooseFileToSave(&window, {.prompt = "Save", .folder = elsewhere}, note());
    prompts.wait();
}

// Going into a folder emptied the name field, and the name that was proposed was lost.
TEST_F(Prompting, GoingIntoAFolderKeepsTheName)
{
    QDir().mkpath(homePath("inner"));
    QDir().mkpath(homePath("other"));
    prompts.handle("Export", [&](QDialog& dialog) {
        auto& chooser = dynamic_cast<FileChooser&>(dialog);
        auto& list = find<QTreeView>(chooser, "treeView");
        auto& name = find<QLineEdit>(chooser, "fileNameEdit");
        const QPoint inner = list.visualRect(focusEntry(chooser, "inner")).center();
        // The first click selects the folder and the double click enters it. Neither may put
        // "inner" into the field in place of the proposed name.
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, inner);
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, inner);
        EXPECT_EQ(chooser.directory(), homePath("inner"));
        EXPECT_EQ(textOf(name), "Untitled.fenl");

        name.setFocus();
        name.selectAll();
        // An absolute path typed over the name is used up by going there, and the name that it
        // replaced comes back.
        QTest::keyClicks(&name, homePath("other"));
        press(name, "Return");
        EXPECT_EQ(chooser.directory(), homePath("other"));
        EXPECT_EQ(textOf(name), "Untitled.fenl") << "a folder typed in its place";

        name.selectAll();
        QTest::keyClicks(&name, "Report");
        // "Report" was typed without a suffix, and the suffix changes before the next folder is
        // entered. The field must then show the new one, "Report.txt".
        chooser.setSuffix("txt");
        click(chooser, "toParentButton");
        press(list, "Home");
        focusEntry(chooser, "inner");
        press(list, "Return");
        EXPECT_EQ(chooser.directory(), homePath("inner"));
        EXPECT_EQ(textOf(name), "Report.txt") << "what was typed stays";
        chooser.accept();
    });
    chooseFileToSave(&window, {.prompt = "Export", .fileName = "Untitled", .suffix = "fenl"}, note());
    prompts.wait();
    EXPECT_THAT(chosen, ElementsAre(homePath("inner/Report.txt")));
}

// A name that is not valid text is shown with marks in place of its bytes, and the path given back named another
// file: saving over the one chosen wrote a new one beside it, and such a folder could be taken for another.
TEST_F(Prompting, ANameThatIsNotTextIsRefused)
{
    // These names are handled as bytes throughout, because a QString cannot carry \xff to the disk
    // and back.
    const QByteArray home = QFile::encodeName(QDir::homePath());
    close(open(home + "/bad\xff\xfeutf8", O_CREAT | O_WRONLY | O_CLOEXEC, 0644));
    mkdir(home + "/folder\xff", 0755);
    QDir().mkpath(homePath("folder\uFFFD")); // the one whose name the other shows
    const auto removed = qScopeGuard([&] {   // which the fixture, naming files by text, could not do
        unlink(home + "/bad\xff\xfeutf8");
        rmdir(home + "/folder\xff");
    });
    // Each of the two invalid bytes is shown as one U+FFFD, so the name has two marks in a row.
    const QString file = "bad\uFFFD\uFFFDutf8", refusal = "This name can not be used, because it is not valid text.";
    prompts.handle("Export", [&](QDialog& dialog) {
        auto& chooser = dynamic_cast<FileChooser&>(dialog);
        // Becomes null if the chooser is destroyed. The assertions on it end the script before the
        // references to the list and the field could dangle.
        const QPointer alive = &chooser;
        auto& list = find<QTreeView>(chooser, "treeView");
        auto& name = find<QLineEdit>(chooser, "fileNameEdit");
        QModelIndex row;
        ASSERT_TRUE(waitUntil([&] {
            // Asks for one exact match from the first row on. Until the file is listed the result
            // is empty, and value(0) then gives an invalid index, which keeps the wait going.
            row = list.model()->match(list.model()->index(0, 0), Qt::DisplayRole, file, 1, Qt::MatchExactly).value(0);
            return row.isValid();
        }));
        list.setCurrentIndex(row);
        EXPECT_EQ(textOf(name), file) << "chosen in the list";
        // Each refusal uses up one answer, so it is queued again before each of the three ways in:
        // the button, Return in the field, and Return on a folder.
        prompts.answer(refusal);
        clickButton(chooser, "Export");
        ASSERT_TRUE(alive);
        name.setText(file);
        prompts.answer(refusal);
        press(name, "Return");
        ASSERT_TRUE(alive);

        focusEntry(chooser, "folder\uFFFD");
        prompts.answer(refusal);
        press(list, "Return");
        EXPECT_EQ(chooser.directory(), QDir::homePath());
        chooser.reject();
    });
    chooseFileToSave(&window, {.prompt = "Export", .suffix = "txt"}, note());
    prompts.wait();

    // Typed before the folder has been read, too.
    for (const auto& [prompt, typed] :
         {std::pair{"Open", file}, {"Open", homePath(file)}, {"Select", "folder\uFFFD"}}) {
        // No script here waits for rows, so the refusal cannot depend on a list that is already
        // filled. The loop variables are captured by reference, which holds because wait() runs in
        // the same round.
        prompts.handle(prompt, [&](QDialog& dialog) {
            const QPointer alive = &dialog;
            find<QLineEdit>(dialog, "fileNameEdit").setText(typed);
            prompts.answer(refusal);
            clickButton(dialog, prompt);
            // A chooser that took the name would be gone by now, and its path would show in
            // `chosen`.
            if (alive)
                dialog.reject();
        });
        if (prompt == QString("Open"))
            chooseFileToOpen(&window, {.prompt = prompt}, note());
        else
            chooseFolder(&window, {.prompt = prompt}, note());
        prompts.wait();
    }
    // One from the save chooser and three from the loop: a refusal alone never calls back, only
    // the reject() after it does.
    EXPECT_THAT(chosen, ElementsAre("cancelled", "cancelled", "cancelled", "cancelled"));
    EXPECT_FALSE(QFileInfo::exists(homePath(file + ".txt")));
}

// A name that holds U+FFFD as a character is valid text, and names that file; only one that the folder shows for a
// name that is not text is refused.
TEST_F(Prompting, ANameThatHoldsTheMarkAsACharacterIsTaken)
{
    const QString existing = putFile(homePath("caf\uFFFD.fenl"));
    // On disk the character is three ordinary UTF-8 bytes, so the end of the name has 3 + 3 + 5 =
    // 11 bytes. This makes sure that the file does not hold an invalid byte instead.
    ASSERT_EQ(QFile::encodeName(existing).right(11), "caf\xEF\xBF\xBD.fenl");
    QDir().mkpath(homePath("folder \uFFFD"));
    prompts.chooseFile("Export", "new caf\uFFFD");
    chooseFileToSave(&window, {.prompt = "Export", .suffix = "fenl"}, note());
    prompts.chooseFile("Import", "caf\uFFFD.fenl");
    chooseFileToOpen(&window, {.prompt = "Import", .suffix = "fenl"}, note());
    // The mark stands both in a folder that exists and in a new name. This request has no suffix,
    // so the path comes back exactly as typed.
    prompts.chooseFile("Select", "~/folder \uFFFD/inner \uFFFD");
    chooseFileToSave(&window, {.prompt = "Select", .asksBeforeReplacing = false}, note());
    prompts.wait();
    EXPECT_THAT(chosen, ElementsAre(homePath("new caf\uFFFD.fenl"), existing, homePath("folder \uFFFD/inner \uFFFD")));
}

// The chooser asked to replace a stranger's file, closed, and only then was the file refused: the name had to be
// typed again in a new chooser.
TEST_F(Prompting, ASaveChooserRefusesAFileThatCannotBeWrittenWhileItIsOpen)
{
    const QString loop = homePath("loop.fenl");
    // A link that points to itself cannot be opened by any user, so this case needs no special
    // rights.
    ASSERT_TRUE(QFile::link(loop, loop));
    struct Case {
        QString typed, refusal;
    };
    std::vector<Case> cases{{"loop", "Cannot write " + loop + ": Too many levels of symbolic links"}};
    // The second case needs a file that belongs to somebody else. Where the tests cannot act as
    // another user, only the link is tried.
    if (canActAsOtherUser()) {
        const QString shared = homePath("shared");
        QDir().mkpath(shared);
        // Sticky and writable by all, as a shared temporary folder is. It is set with chmod
        // because the umask would take bits away from a mode given when the folder is made.
        ASSERT_EQ(chmod(QFile::encodeName(shared), S_ISVTX | 0777), 0);
        // Opened before the switch of user, so that the other user can create the file relative to
        // it without needing the right to walk the path that leads there.
        const int folder = open(QFile::encodeName(shared), O_PATH | O_DIRECTORY | O_CLOEXEC);
        OtherUser other([&] {
            // O_EXCL makes this fail if the file exists already, so success means that the other
            // user really owns it.
            const int made = openat(folder, "theirs.fenl", O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
            return made >= 0 && close(made) == 0;
        });
        EXPECT_TRUE(other.succeeded());
        close(folder);
        cases.push_back(
            {shared + "/theirs",
             "Cannot write " + shared + "/theirs.fenl: it is a file that another user made in a shared folder"});
    }
    for (const auto& [typed, refusal] : cases) {
        prompts.handle("Export", [&](QDialog& dialog) {
            auto& name = find<QLineEdit>(dialog, "fileNameEdit");
            name.setFocus();
            QTest::keyClicks(&name, typed);
            // No answer is queued for a question about replacing, so a chooser that asked first
            // would fail the test.
            prompts.answer("This file can not be written.");
            clickButton(dialog, "Export");
            // Waits for the alert to come and be answered while the chooser stays open; only then
            // is there a last alert to read.
            prompts.wait();
            EXPECT_EQ(prompts.lastAlert().message, refusal);
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(textOf(name), typed) << "as typed";
            dialog.reject();
        });
        chooseFileToSave(&window, {.prompt = "Export", .suffix = "fenl"}, note());
        prompts.wait();
    }
    // One "cancelled" for each case that was tried, so one or two, depending on the rights above.
    EXPECT_EQ(chosen, QStringList(qsizetype(cases.size()), "cancelled"));
}

// A button box passed its first button over, so that Tab never reached Cancel.
TEST_F(Prompting, TabGoesThroughEveryControlOfAChooser)
{
    QDir().mkpath(homePath("inner"));
    prompts.handle("Export", [&](QDialog& dialog) {
        auto& chooser = dynamic_cast<FileChooser&>(dialog);
        // A disabled button is passed over by Tab, and Back is enabled only once there is a folder
        // to go back to.
        chooser.setDirectory(homePath("inner")); // so that Back can be used
        auto& name = find<QLineEdit>(chooser, "fileNameEdit");
        name.setFocus();
        QStringList chain;
        // Moves before it compares, since it starts at the field where it has to end. The limit of
        // 20 stops it if the focus never returns.
        do {
            press(chooser, "Tab");
            chain << QApplication::focusWidget()->objectName();
        } while (QApplication::focusWidget() != &name && chain.size() < 20);
        EXPECT_THAT(chain, ElementsAre("cancelButton", "acceptButton", "lookInCombo", "backButton", "toParentButton",
                                       "newFolderButton", "sidebar", "treeView", "fileNameEdit"));
        press(chooser, "Shift+Tab");
        EXPECT_EQ(QApplication::focusWidget()->objectName(), "treeView");
        name.setFocus();
        // Cancel comes right after the name field, so one Tab and Space must press it.
        press(chooser, "Tab");
        press(chooser, "Space");
    });
    chooseFileToSave(&window, {.prompt = "Export"}, note());
    prompts.wait();
    EXPECT_THAT(chosen, ElementsAre("cancelled")) << "Space on Cancel";
}

// A folder that could not be read showed as empty, without a word.
TEST_F(Prompting, AChooserSaysWhyAFolderCannotBeRead)
{
    const QString gone = homePath("gone");
    putFile(gone + "/a.txt");
    prompts.handle("Select", [&](QDialog& dialog) {
        auto& chooser = dynamic_cast<FileChooser&>(dialog);
        const auto& list = find<FolderView>(chooser, "treeView");
        // Waits for the file to be listed, so the folder has been read once before it is removed.
        // The empty hint then belongs to a readable folder.
        focusEntry(chooser, "a.txt");
        EXPECT_EQ(list.hint(), "");
        QDir(gone).removeRecursively();
        // The chooser has to notice the removal by itself; nothing here asks it to read again.
        EXPECT_TRUE(waitUntil([&] { return !list.hint().isEmpty(); }));
        EXPECT_EQ(list.hint(), "This folder could not be read: No such file or directory.");
        EXPECT_EQ(list.model()->rowCount(), 0);
        chooser.reject();
    });
    chooseFilesToOpen(&window, {.prompt = "Select", .folder = gone}, [](const QStringList&) {});
    prompts.wait();
}

TEST_F(Prompting, SoundsGoToThePlayer)
{
    const FakeProgram player("paplay");
    const QString knock = putFile(systemPath("/Library/Sounds/Knock.wav"));
    playSound("Knock");
    EXPECT_THAT(player.firstCall(), ElementsAre(knock));

    playSound(ownSoundName);
    // The player is started without waiting for it, so its second call may be recorded only later.
    // The call's first argument is the path of the file whose content is examined.
    ASSERT_TRUE(waitUntil([&] { return player.calls().size() == 2; }));
    const QByteArray chime = contentOf(player.calls()[1][0]);
    // The four bytes are the RIFF size, least significant first: 0x89F4, or 35316. It leaves out
    // the 8 bytes of the tag and of itself, so the file has 35324.
    EXPECT_EQ(chime.left(16), "RIFF" + hex("F4 89 00 00") + "WAVEfmt ");
    EXPECT_EQ(chime.size(), 0x89F4 + 8);

    playSound("Missing");
    // A sound that is not found leads to a beep instead.
    EXPECT_EQ(prompts.takeBeeps(), 1);
}

} // namespace fenlock::test
