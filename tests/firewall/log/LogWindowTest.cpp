/*
 * Drives the separate log window that the pane opens, and checks its rows, exported files,
 * settings and printed cells. Records reach the window by way of the pane: writeLog() replaces the
 * log file, pane->updateTableFromFile() reads it and the window's table follows, so the tests poll
 * the pane even when they look at the window. The window has to be opened with showHideSALog(),
 * directly or through openWindow(), before the accessors that dereference it are used. Answers to
 * dialogs are queued in prompts before the step that raises the dialog.
 */
#include "firewall/log/FLLogPrintView.h"
#include "firewall/log/LogExportPanel.h"
#include "firewall/log/LogPaneTest.h"
#include "platform/NameLookup.h"

#include "support/Unprivileged.h"

#include <QApplication>
#include <QClipboard>
#include <QMenuBar>

#include <sys/stat.h>

namespace fenlock {
namespace {

using namespace test;

class LogWindow : public LogPaneTest {
protected:
    static constexpr quint32 other = 0xC6336407; // 198.51.100.7

    /// Packets to this computer's ports 22, 80 and 8080, and one from it; with the front end's start.
    static std::vector<FLLogRecord> ports()
    {
        std::vector<FLLogRecord> records{event(1, 0x002, 100)};
        quint16 id = 2;
        for (const quint16 port : {22, 80, 8080}) {
            // The dates rise with the ids: 102, 103 and 104 for the packets 2, 3 and 4.
            FLLogRecord record = packet(id, 0x403, 100 + id, scanner, thisComputer);
            // packet() has set both fields to 22, so both have to be replaced to keep the record
            // consistent.
            record.destinationPort = record.service = port;
            records.push_back(record);
            ++id;
        }
        // The loop has left id at 5, which makes this the fifth record.
        FLLogRecord udp = packet(id, 0x401, 200, thisComputer, other);
        udp.protocol = Protocol::UDP;
        udp.destinationPort = udp.service = 53;
        // Name and unit are kept apart and searched as one text, here "wlan10"; that is why a
        // search for "wlan1" finds this record.
        udp.interface = "wlan";
        udp.unit = 10;
        records.push_back(udp);
        return records;
    }

    // Returns once the window's table holds as many rows as there are records. The records must
    // therefore all belong to classes that the setting 0x7 displays, or the wait ends in a
    // failure.
    void openWindow(const std::vector<FLLogRecord>& records)
    {
        // Stored before open(), so that the window finds the setting when it is created.
        context.defaults.setValue("Displayed SALog Info", 0x7);
        writeLog(records);
        open();
        pane->showHideSALog();
        ASSERT_TRUE(pane->logWindow());
        showWindow(*window());
        // The poll is repeated inside the condition, because the rows may arrive some time after
        // the file was read.
        EXPECT_TRUE(waitUntil([&] {
            pane->updateTableFromFile();
            return rowCount(windowTable()) == int(records.size());
        }));
    }

    // Dereferences what the pane returns, so it may be called after showHideSALog() has made the
    // window, not before.
    FLSALogController& controller() { return *pane->logWindow(); }
    QMainWindow* window() { return pane->logWindow()->window(); }
    FLTableView& windowTable() { return find<FLTableView>(*window(), "IBarray_"); }
    DVSearchTextField& field() { return *controller().searchItem().IBsearchField_; }
    QStringList windowIds()
    {
        QStringList shown;
        for (int row = 0; row < rowCount(windowTable()); ++row)
            shown << windowTable().tableModel()->identity(row);
        // Sorted so that the checks do not depend on the order of the rows. The order is that of
        // text, in which "10" would come before "2"; the ids used here have one digit.
        std::ranges::sort(shown);
        return shown;
    }

    /// Chooses a format and a path in the save panel.
    void exportTo(const QString& format, const QString& path)
    {
        // The question about replacing appears just for a file that exists, so an answer is queued
        // in that case alone; it must be there before the panel is accepted.
        if (QFileInfo::exists(path))
            prompts.answer("“" + QFileInfo(path).fileName() + "” already exists. Do you want to replace it?",
                           "Replace");
        // The handler runs later, when the panel opens, and so keeps its own copies of the format
        // and the path.
        prompts.handle("Export", [format, path](QDialog& panel) {
            choose(panel, "IBsavePanelPopUpButton_", format);
            find<QLineEdit>(panel, "fileNameEdit").setText(path);
            panel.accept();
            settle();
        });
        controller().exportLog();
        prompts.wait();
    }
};

// Typing starts a delayed search, while a change of the field searched takes effect at once.
// Checks that follow typing therefore wait, and the one after the change to "Interface" does not.
TEST_F(LogWindow, ASearchAfterItsDelayShowsOnlyThePacketsWhoseFieldHoldsTheText)
{
    openWindow(ports());
    EXPECT_TRUE(controller().toolbar()->isHidden());
    chooseCommand(*window()->menuBar(), "Show Toolbar");
    EXPECT_TRUE(controller().toolbar()->isVisible());
    chooseCommand(*field().menu(), "Destination Port");
    EXPECT_EQ(context.defaults.value("Filter Type").toInt(), int(SearchScope::DestinationPort));
    EXPECT_EQ(textOf(*controller().searchItem().IBsearchLabel_), "Search \"Destination Port\"");

    type(field(), "80");
    EXPECT_TRUE(controller().isSearchPending());
    // Until the delay is over the table still holds all five records.
    EXPECT_EQ(rowCount(windowTable()), 5);
    // "80" is looked for anywhere in the port, so it finds 80 and 8080, the records 3 and 4, but
    // neither 22 nor 53.
    EXPECT_TRUE(waitUntil([&] { return windowIds() == QStringList({"3", "4"}); }));

    // The same text in another field, at once; records without addresses have gone.
    chooseCommand(*field().menu(), "Interface");
    // Neither "eth0" nor "wlan10" contains "80", and record 1 has no packet to search.
    EXPECT_EQ(windowIds(), QStringList());
    type(field(), "wlan1");
    EXPECT_TRUE(waitUntil([&] { return windowIds() == QStringList({"5"}); }));
    chooseCommand(*field().menu(), "Protocol");
    type(field(), "TCP");
    EXPECT_TRUE(waitUntil([&] { return windowIds() == QStringList({"2", "3", "4"}); }));

    // New records are searched as they arrive; the pane is never searched.
    std::vector<FLLogRecord> more = ports();
    // The file is written anew with the five old records and a sixth. Record 9 is TCP, so it has
    // to join the matches of the search that is still in force.
    more.push_back(packet(9, 0x403, 300, scanner, thisComputer));
    writeLog(more);
    EXPECT_TRUE(waitUntil([&] {
        pane->updateTableFromFile();
        return windowIds() == QStringList({"2", "3", "4", "9"});
    }));
    EXPECT_EQ(rowCount(table()), 1); // The pane shows its own classes: General alone.

    // The cancel button ends the search, also one that was still waiting.
    type(field(), "UDP");
    // Called while "UDP" is still waiting for its delay. Were the waiting search left to run, it
    // would cut the six rows down to record 5.
    controller().clearSearch();
    EXPECT_FALSE(controller().isSearchPending());
    EXPECT_EQ(rowCount(windowTable()), 6);
}

// The export takes the rows that the search has left, in the format chosen. The file written first
// then serves as the old file that the failing exports must leave untouched.
TEST_F(LogWindow, ExportWritesTheMatchesThroughTheChosenFormatAndAFailureKeepsTheOldFile)
{
    openWindow(ports());
    chooseCommand(*field().menu(), "Destination Port");
    // Filters directly, without the delay that typing brings, so the ids can be checked on the
    // next line.
    controller().filterLogWithKey("80");
    ASSERT_EQ(windowIds(), QStringList({"3", "4"}));

    const QString textFile = homePath("export/log.txt");
    const QString page = homePath("export/log.html");
    putFile(textFile, "old");
    exportTo("Tab-Separated Text", textFile);
    QList<QByteArray> lines = contentOf(textFile).split('\n');
    // Splitting at the newlines gives an empty last piece after the final newline: 1 heading + 2
    // records + 1 = 4.
    EXPECT_EQ(lines.size(), 4); // The headings, two records and the end.
    EXPECT_TRUE(lines[1].contains("203.0.113.66") && lines[2].contains("203.0.113.66"));
    // The tabs on both sides make sure that 80 is found as a whole cell and not as a part of 8080.
    EXPECT_TRUE(contentOf(textFile).contains("\t80\t") && contentOf(textFile).contains("\t8080\t"));

    // With host names, those that are not known yet are looked up for the file.
    setNameService(NameService{.name = [](quint32 address) -> std::optional<QString> {
        // This computer's address gets no name, so names are found for the scanner alone.
        return address == scanner ? std::optional<QString>("scanner.example") : std::nullopt;
    }});
    click(find<QCheckBox>(*window(), "IBdisplayName_"));
    exportTo("Web Page (HTML)", page);
    // The name service is set through a free function and would outlast this test if it were not
    // put back.
    setNameService({});
    EXPECT_TRUE(contentOf(page).startsWith("<!DOCTYPE html>"));
    EXPECT_EQ(contentOf(page).count("<tr><td>"), 2);
    // Two for each of the two records: packet() stores the scanner both as the record's address
    // and as the packet's source.
    EXPECT_EQ(contentOf(page).count("scanner.example (203.0.113.66)"), 4);

    // A folder that cannot take the new file keeps the old one as it was: the chooser refuses it while it is open, and
    // so does the export, should the folder change once the chooser has closed.
    ASSERT_EQ(chmod(QFile::encodeName(homePath("export")), 0555), 0);
    {
        // Permission bits do not hold back a superuser, so the refusals below can be relied on
        // just while this guard lives. The block ends it before the folder's mode is put back.
        const Unprivileged unprivileged;
        prompts.handle("Export", [&](QDialog& panel) {
            find<QLineEdit>(panel, "fileNameEdit").setText(textFile);
            prompts.answer("This file can not be written.");
            clickButton(panel, "Export");
            prompts.wait();
            EXPECT_EQ(prompts.lastAlert().message, "Cannot write " + textFile + ": Permission denied");
            EXPECT_TRUE(panel.isVisible()) << "so that another file can be chosen";
            panel.reject();
        });
        controller().exportLog();
        prompts.wait();
        prompts.answer("Impossible to export");
        // Calls the export itself, past the chooser, which is how it goes when the folder changes
        // after the chooser has accepted the path.
        createFile(window(), pane->plugIns(), pane->plugIns().plugIns.front().identifier, textFile, {}, false,
                   pane->logWindow()->log().table().source());
        prompts.wait();
    }
    // Without write permission on the folder, the files in it could not be removed afterwards.
    chmod(QFile::encodeName(homePath("export")), 0755);
    const QString cannotCreate = "Fenlock couldn't create the log file. Check that you have proper privileges to save "
                                 "a file at this location.\n\nCannot write ";
    EXPECT_EQ(prompts.lastAlert().message, cannotCreate + textFile + ": Permission denied");
    // Still the four pieces of the first export, so the failed attempts have neither emptied nor
    // shortened the file.
    EXPECT_EQ(contentOf(textFile).split('\n').size(), 4);

    // So does a format that is not there, and a folder that is not there.
    prompts.answer("Impossible to export");
    createFile(window(), pane->plugIns(), 0x3F3F3F3F, textFile, {}, false, pane->logWindow()->log().table().source());
    prompts.wait();
    EXPECT_EQ(prompts.lastAlert().message, "Fenlock couldn't find the selected Plug-in.");
    prompts.answer("Impossible to export");
    createFile(window(), pane->plugIns(), pane->plugIns().plugIns.front().identifier, homePath("missing/log.txt"), {},
               false, pane->logWindow()->log().table().source());
    prompts.wait();
    EXPECT_EQ(prompts.lastAlert().message, cannotCreate + homePath("missing/log.txt") + ": No such file or directory");
    EXPECT_EQ(contentOf(textFile).split('\n').size(), 4);
    // The export reports the missing folder and does not create it.
    EXPECT_FALSE(QFileInfo::exists(homePath("missing")));
}

TEST_F(LogWindow, ItKeepsItsOwnSettingsAndLocksWithThePane)
{
    openWindow(ports());
    click(find<QCheckBox>(*window(), "IBdisplayFirewall_"));
    // The check box clears the bit 0x2 of 0x7, which leaves 0x5. The pane's own setting must stay
    // as it was; the default 1 lets that check hold when nothing is stored for it.
    EXPECT_EQ(context.defaults.value("Displayed SALog Info").toInt(), 0x5);
    EXPECT_EQ(context.defaults.value("Displayed Log Info", 1).toInt(), 1);
    // The three 0x403 records have gone, while the start of the front end and the 0x401 record
    // remain.
    EXPECT_EQ(windowIds(), QStringList({"1", "5"}));

    const auto commandEnabled = [&](const char* name) {
        return controller().toolbar()->findChild<QAction*>(name)->isEnabled();
    };
    EXPECT_TRUE(commandEnabled("Clear Log ID") && commandEnabled("Export Log ID"));
    pane->setLocked(true);
    // The negated "or" fails if even one of the two commands is still enabled.
    EXPECT_FALSE(commandEnabled("Clear Log ID") || commandEnabled("Export Log ID"));
    EXPECT_TRUE(commandEnabled("Print"));
    EXPECT_FALSE(find<QCheckBox>(*window(), "IBdisplayGeneral_").isEnabled());
    // While the pane is locked, a click on a row must not select it.
    clickCell(windowTable(), 0);
    EXPECT_EQ(windowTable().numberOfSelectedRows(), 0);
    pane->setLocked(false);

    // Copy and Select All reach the window while it is in front.
    press(*window(), "Ctrl+A");
    // Two, because Select All takes the rows displayed, and the firewall class is still switched
    // off.
    EXPECT_EQ(windowTable().numberOfSelectedRows(), 2);
    press(*window(), "Ctrl+C");
    EXPECT_EQ(QApplication::clipboard()->text().count('\n'), 2);

    pane->showHideSALog();
    EXPECT_FALSE(window()->isVisible());
    EXPECT_FALSE(pane->isLogWindowDisplayed());
}

TEST_F(LogWindow, TheFirstTimeItOpensOverTheWindowThatAskedForItAndThenWhereItWasLeft)
{
    open();
    QWidget& asking = *view().window();
    // Moved away from where it opened, so that a window placed without regard to it would not be
    // centred on it by chance.
    asking.move(300, 100);
    settle();
    pane->showHideSALog();
    ASSERT_TRUE(pane->logWindow());
    const QRect over = asking.geometry();
    const QRect placed = window()->geometry();
    EXPECT_EQ(placed.center().x(), over.center().x());
    EXPECT_GT(placed.top(), over.top());

    window()->move(40, 30);
    const QRect moved = window()->geometry();
    window()->close();
    // Destroys the pane together with its log window. The second opening can then know the place
    // just from the stored settings.
    pane.reset();
    open();
    pane->showHideSALog();
    EXPECT_EQ(window()->geometry(), moved);
}

TEST_F(LogWindow, CtrlWAndTheFileMenuCloseItAsItsCloseButtonDoes)
{
    openWindow(ports());
    click(windowTable()); // The table has the focus, as after a look at the records.
    press(*window(), "Ctrl+W");
    EXPECT_FALSE(window()->isVisible());
    EXPECT_FALSE(pane->isLogWindowDisplayed());
    EXPECT_TRUE(context.defaults.contains("SALog Window")) << "the frame is kept for the next opening";

    // The same call opens and hides the window. It opens it here because Ctrl+W has left the pane
    // with the window marked as not displayed.
    pane->showHideSALog();
    showWindow(*window());
    chooseCommand(*window()->menuBar(), "Close Window");
    EXPECT_FALSE(window()->isVisible());
    EXPECT_FALSE(pane->isLogWindowDisplayed());
}

// Gives the test public access to cell() and takes over the constructors, so that cells can be
// read without printing a page.
struct PrintedLog : FLLogPrintView {
    using FLLogPrintView::cell;
    using FLLogPrintView::FLLogPrintView;
};

TEST_F(LogWindow, PaperShowsAddressesWhereNoNameIsKnownAndPortsOnlyWithASource)
{
    open();
    FLLogRecord noPacket = event(1, 0x406, 100, scanner);
    // The mask covers the last byte, 0x42 or 66, which is printed as a star: "203.0.113.*".
    noPacket.mask = 0xFF;
    // The source is 0. The record still holds the port 22 and the interface "eth", yet both cells
    // have to stay empty.
    FLLogRecord udp = packet(2, 0x401, 200, 0, thisComputer);
    udp.protocol = Protocol::UDP;
    const std::vector<TableColumn> columns = logColumns();
    // A cast to a reference throws if the model is of another type, so a wrong model ends the test
    // here.
    const auto& shown = dynamic_cast<const LogTable&>(*table().tableModel());
    const PrintedLog paper(columns, {noPacket, udp, packet(3, 0x403, 300, scanner, thisComputer)}, true,
                           shown.source());
    // The column's value is used as an index, so logColumns() has to list the columns in the order
    // of LogColumn.
    const auto text = [&](int record, LogColumn column) { return paper.cell(record, columns[size_t(column)]).text; };
    EXPECT_EQ(text(0, LogColumn::SourceAddress), "203.0.113.*");
    EXPECT_EQ(text(0, LogColumn::Protocol), "");
    EXPECT_EQ(text(1, LogColumn::DestinationPort), "");
    EXPECT_EQ(text(1, LogColumn::Interface), "");
    EXPECT_EQ(text(2, LogColumn::SourceAddress), "203.0.113.66"); // Not known yet, and asked for.
    // 0x12 is ACK (0x10) with SYN (0x02), shown by their first letters.
    EXPECT_EQ(text(2, LogColumn::Flags), "AS");
    EXPECT_EQ(text(2, LogColumn::Interface), "eth0");
}

} // namespace
} // namespace fenlock
