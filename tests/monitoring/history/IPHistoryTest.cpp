/*
 * Drives the IP history window through its controller: reading the log file, sorting, selecting,
 * copying, clearing, printing and closing. The tests write the log themselves and call
 * updateTableFromFile() in place of waiting for the poll, and they look at the table, the
 * clipboard, the settings or a printed PDF. Commands are reached as a user would reach them where
 * that matters, through column titles, menus and keys.
 */
#include "monitoring/history/FLIPLogController.h"
#include "platform/Paths.h"

#include "support/panes/DaemonTest.h"
#include "support/panes/RecordingNavigator.h"
#include "support/widgets/Lists.h"

#include <QApplication>
#include <QClipboard>
#include <QMenuBar>

namespace fenlock {
namespace {

using namespace test;

const FLIPLogRecord first{
    .from = 1'700'000'000, .to = 1'700'003'600, .interface = "eth0", .address = 0xC0000202, .mask = 0xFFFFFF00};
const FLIPLogRecord second{.from = 1'700'010'000,
                           .to = FLIPLogRecord::stillInUse,
                           .interface = "wlan0",
                           .address = 0xC6336407,
                           .mask = 0xFFFF0000};

class IPHistory : public DaemonTest {
protected:
    // The settings must be in place before load(), and load() must come before the controller is
    // made. That is why history is an optional, filled last, and not a plain member.
    IPHistory()
    {
        // The test writes the file that the daemon would, in a place of its own.
        context.defaults.setValue("IPLog location", path);
        context.defaults.setValue("IPLog Date Format", "%Y-%m-%d %H:%M");
        context.load();
        history.emplace(context);
    }

    // Replaces the whole log and lets the controller see it at once. The new date has to be set
    // before the update, or the controller could take the file for the one it already knows.
    void write(const std::vector<FLIPLogRecord>& records)
    {
        putFile(path, serializeIPLogFile(records));
        redate();
        controller().updateTableFromFile();
    }

    /// The poll compares dates, which the file system may keep in whole seconds only, or give two quick writes alike.
    void redate()
    {
        QFile file(path); // A date is set only through a file that is open.
        // The offset grows by a second with each call, so two writes within the same second still
        // get dates a second apart, now + 1 and now + 2.
        ASSERT_TRUE(file.open(QIODevice::ReadOnly) &&
                    file.setFileTime(QDateTime::currentDateTime().addSecs(++age_), QFileDevice::FileModificationTime));
    }

    FLTableView& table() { return *controller().window()->IBarray_; }

    const QString path = homePath("IPLog");
    RecordingNavigator navigator;
    PaneContext context{navigator};
    std::optional<FLIPLogController> history;
    FLIPLogController& controller() { return *history; }

private:
    int age_ = 0;
};

TEST_F(IPHistory, ShowsTheFileSortedAndFollowsItsChanges)
{
    write({first, second});
    controller().showIPHistory();
    ASSERT_EQ(rowCount(table()), 2);
    EXPECT_EQ(columnTexts(table(), "to").back(), "In use...") << "sorted by its end, the one in use comes last";
    EXPECT_EQ(columnTexts(table(), "interface"), QStringList({"eth0", "wlan0"}));
    EXPECT_EQ(table().header()->sortIndicatorOrder(), Qt::AscendingOrder);

    // The table is sorted by this column already, so the click reverses the direction, and the
    // setting stores descending as 0.
    clickTitle(table(), "to");
    EXPECT_EQ(columnTexts(table(), "interface"), QStringList({"wlan0", "eth0"}));
    EXPECT_EQ(context.defaults.value("Sort IPLog Direction").toInt(), 0);
    EXPECT_EQ(table().header()->sortIndicatorOrder(), Qt::DescendingOrder);

    // In descending order row 1 is the eth0 record, as the copied text confirms.
    selectRows(table(), {1});
    controller().copy();
    EXPECT_EQ(QApplication::clipboard()->text(), cellText(table(), 1, "from") + '\t' + cellText(table(), 1, "to") +
                                                     "\teth0\t192.0.2.2\t255.255.255.0\t\n");

    // The selected record stays selected when the file changes around it.
    FLIPLogRecord third = second;
    // Differs from the second record in its start alone, so it adds a row that also has no end.
    third.from += 100;
    write({first, second, third});
    ASSERT_EQ(rowCount(table()), 3);
    ASSERT_EQ(table().selectedRows().size(), 1);
    // With two open records above it, the eth0 record has moved from row 1 to row 2. The selection
    // follows the record and not the row number.
    EXPECT_EQ(cellText(table(), table().selectedRows().front(), "interface"), "eth0");

    // Emptied by another front end: a count of 0.
    write({});
    EXPECT_EQ(rowCount(table()), 0);
}

TEST_F(IPHistory, ClearsThroughTheDaemonOnlyWhileUnlocked)
{
    write({first});
    controller().showIPHistory();
    controller().setLocked(true);
    // Guards the lines that use the result of findChild(), which is null if the button is missing.
    ASSERT_TRUE(controller().toolbar()->findChild<QAction*>("Clear History ID"));
    EXPECT_FALSE(controller().toolbar()->findChild<QAction*>("Clear History ID")->isEnabled());
    // While the lock is on, a click in the table does not select a row either.
    clickCell(table(), 0);
    EXPECT_TRUE(table().selectedRows().isEmpty());

    controller().setLocked(false);
    EXPECT_TRUE(controller().toolbar()->findChild<QAction*>("Clear History ID")->isEnabled());
    // The answer is prepared first, because clearHistory() brings up the question. The rows are
    // counted after wait(), when the dialog has been dealt with.
    prompts.answer("Do you really want to clear the IP History?", "Clear");
    controller().clearHistory();
    prompts.wait();
    EXPECT_EQ(rowCount(table()), 0);
}

TEST_F(IPHistory, AShortOrMissingFileChangesNothing)
{
    // No file exists at this point, and the window still opens, with an empty table.
    controller().showIPHistory();
    EXPECT_EQ(rowCount(table()), 0);
    write({first});
    putFile(path, "short");
    // Without a newer date the update might skip the file, and the test would pass without the
    // five bytes having been read.
    redate();
    controller().updateTableFromFile();
    EXPECT_EQ(rowCount(table()), 1);
}

TEST_F(IPHistory, PrintsEveryRowInTheOrderShown)
{
    write({first, second});
    controller().showIPHistory();
    const QString pdf = homePath("history.pdf");
    // Has to be arranged before the command, which would otherwise meet a print dialog with no one
    // to answer it.
    prompts.printTo(pdf);
    chooseCommand(*controller().window()->menuBar(), "Print…");
    prompts.wait();
    const QString printed = textOfPdf(pdf);
    // Ascending by end, as on the screen: the closed eth0 record precedes the open wlan0 one.
    EXPECT_LT(printed.indexOf("eth0"), printed.indexOf("wlan0")) << printed.toStdString();
    EXPECT_TRUE(printed.contains("In use...")) << printed.toStdString();
}

TEST_F(IPHistory, CtrlWAndTheFileMenuCloseIt)
{
    write({first});
    controller().showIPHistory();
    // The key press is sent to a window that is really on the screen.
    showWindow(*controller().window());
    press(*controller().window(), "Ctrl+W");
    EXPECT_FALSE(controller().window()->isVisible());
    EXPECT_FALSE(controller().isWindowDisplayed());
    // Closing also stores the window's place in the settings.
    EXPECT_TRUE(context.defaults.contains("IP History Window"));

    // The controller outlives its window's closing, so the same one can show it again for the
    // second way to close it.
    controller().showIPHistory();
    chooseCommand(*controller().window()->menuBar(), "Close Window");
    EXPECT_FALSE(controller().window()->isVisible());
    EXPECT_FALSE(controller().isWindowDisplayed());
}

TEST_F(IPHistory, TheToolbarIsHiddenAtFirstAndRemembersWhatTheUserMadeOfIt)
{
    controller().showIPHistory();
    EXPECT_FALSE(controller().toolbar()->isVisible());
    chooseCommand(*controller().window()->menuBar(), "Show Toolbar");
    EXPECT_TRUE(controller().toolbar()->isVisible());
    controller().toolbar()->setItemIdentifiers({"Clear History ID", "Print"});
    // Writes the settings out, so that the second context, which stands for a restart, can find
    // them.
    context.defaults.synchronize();

    PaneContext again(navigator);
    FLIPLogController restarted(again);
    // Neither the toolbar nor its items are touched on this controller, so what it shows comes
    // from the stored settings.
    restarted.showIPHistory();
    EXPECT_TRUE(restarted.toolbar()->isVisible());
    EXPECT_EQ(restarted.toolbar()->itemIdentifiers(), QStringList({"Clear History ID", "Print"}));
}

} // namespace
} // namespace fenlock
