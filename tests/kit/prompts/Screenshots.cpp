/*
 * Brings alerts and file choosers into states worth looking at and passes each to screenshot()
 * under a name of its own. The waits matter more than the checks here, since a picture taken too
 * early would show an unfinished list.
 */
#include "kit/forms/PopUpButton.h"
#include "kit/prompts/AlertDialog.h"
#include "kit/prompts/FileChooser.h"
#include "kit/prompts/FolderView.h"
#include "support/widgets/Driving.h"
#include "support/widgets/Prompts.h"
#include "support/widgets/Screenshot.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <QTreeView>

namespace fenlock::test {

TEST(Screenshots, Alerts)
{
    // One row for each picture. They range from a title alone to a long path without spaces and
    // three long buttons, where wrapping and layout are under the most strain.
    const std::pair<const char*, Alert> alerts[] = {
        {"kit-alert-question", irreversible("Remove the selected entries?", "Remove")},
        {"kit-alert-short", {"The settings were imported."}},
        {"kit-alert-long",
         {"The firewall log could not be exported to the file that you chose.",
          "/home/someone/" + QString("a_folder_with_a_long_name_").repeated(4) + ": Permission denied",
          {"Try Again", "Cancel", "Choose Another Folder"},
          Alert::Critical}},
        {"kit-alert-name-not-text",
         {.title = "This name can not be used, because it is not valid text.",
          .message = "/home/someone/Documents/bad\uFFFD\uFFFDutf8",
          .style = Alert::Warning}},
    };
    for (const auto& [name, alert] : alerts) {
        AlertDialog dialog(alert);
        screenshot(dialog, name);
    }
}

TEST(Screenshots, FileChooser)
{
    putFile(homePath("Documents/notes.txt"));
    putFile(homePath("March.txt"));
    QWidget window;
    QWidget* accessory = Row{text("Format:"), new PopUpButton({{"Text", 0}}), Stretch{}}.toWidget();
    // The call returns while the chooser is open, so the test works on it directly, without a
    // script.
    FileChooser* chooser = chooseFileToSave(
        &window, {.prompt = "Export", .fileName = "Firewall Log", .suffix = "txt", .accessory = accessory},
        [](auto) {});
    const auto& list = find<QTreeView>(*chooser, "treeView");
    // Documents and March.txt. Both must be listed before the picture is taken.
    ASSERT_TRUE(waitUntil([&] { return list.model()->rowCount(list.rootIndex()) == 2; }));
    screenshot(*chooser, "kit-file-chooser");

    auto& name = find<QLineEdit>(*chooser, "fileNameEdit");
    name.clear();
    // A small letter is enough to offer March.txt. The popup is a window of its own, so it is
    // handed to screenshot() beside the chooser.
    QTest::keyClicks(&name, "m");
    ASSERT_TRUE(waitUntil([&] { return name.completer()->popup()->isVisible(); }));
    screenshot(*chooser, "kit-file-chooser-completion", {name.completer()->popup()});
    name.completer()->popup()->hide();

    const QString gone = homePath("Documents");
    chooser->setDirectory(gone);
    auto& folder = find<FolderView>(*chooser, "treeView");
    // notes.txt must have been listed before the folder goes, so that the picture shows a folder
    // lost while it was open.
    ASSERT_TRUE(waitUntil([&] { return list.model()->rowCount(list.rootIndex()) == 1; }));
    QDir(gone).removeRecursively();
    ASSERT_TRUE(waitUntil([&] { return !folder.hint().isEmpty(); }));
    screenshot(*chooser, "kit-file-chooser-unreadable");
}

TEST(Screenshots, FileChooserRefusal)
{
    const QString loop = homePath("loop.txt");
    // A link to itself can never be opened, so saving to it is refused.
    QFile::link(loop, loop);
    QWidget window;
    Prompts prompts;
    prompts.handle("Export", [&](QDialog& chooser) {
        find<QLineEdit>(chooser, "fileNameEdit").setText("loop");
        // Queued from within the chooser's own script, before the click that raises the alert. The
        // wait() below then lets it be pictured and closed before the chooser is rejected.
        prompts.handle("This file can not be written.", [](QDialog& alert) {
            screenshot(alert, "kit-file-chooser-refused");
            click(findButton(alert, "OK"));
        });
        clickButton(chooser, "Export");
        prompts.wait();
        chooser.reject();
    });
    chooseFileToSave(&window, {.prompt = "Export", .suffix = "txt"}, [](auto) {});
    prompts.wait();
}

} // namespace fenlock::test
