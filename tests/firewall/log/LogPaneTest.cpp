/*
 * Drives the log pane through its boxes, titles, buttons and menus, and checks the rows by record
 * id and the settings it leaves behind. A typical test writes a log file, opens the pane and polls
 * so that the file is read, in that order. The settings in context.defaults outlive the pane, so a
 * second open() acts as the next start and shows what was remembered. Answers to dialogs are
 * registered before the action that raises them.
 */
#include "firewall/log/LogPaneTest.h"

#include "kit/look/Metrics.h"
#include "kit/tables/CellDelegate.h"
#include "platform/NameLookup.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QScrollBar>
#include <QStyleOptionHeader>

#include <algorithm>
#include <array>
#include <map>
#include <numeric>

namespace fenlock {
namespace {

using namespace test;

const QStringList standardColumns{"Level", "Date", "Address", "Kind"};
// The one address becomes source and destination here, and the event comes last in its shorter
// form. The width checks rely on that last place.
const QStringList advancedColumns{"Level",     "Date",        "Source Address",   "Destination Address",
                                  "Protocol",  "Source Port", "Destination Port", "Flags",
                                  "Interface", "Kind diet"};

TEST_F(LogPaneTest, FirstShowsGeneralRecordsNewestFirst)
{
    writeLog(sampleLog());
    open();
    poll();
    EXPECT_EQ(shownColumns(table()), standardColumns);
    // The sample log has five records; 3 and 4 belong to the other two classes and stay hidden
    // until their boxes are ticked.
    EXPECT_EQ(ids(), (QStringList{"5", "2", "1"}));
    EXPECT_EQ(cellText(table(), 0, "Address"), "203.0.113.66");
    EXPECT_EQ(cellText(table(), 0, "Kind"), "Added to the Stop List by the user");
    EXPECT_EQ(cellOf(table(), 1, "Level").picture, "RedLight");
    // Record 1 has no address, which leaves the cell empty instead of showing 0.0.0.0.
    EXPECT_EQ(cellText(table(), 2, "Address"), "");
}

TEST_F(LogPaneTest, TheClassBoxesChooseTheRecordsAndAreRemembered)
{
    writeLog(sampleLog());
    open();
    poll();
    click(box("IBdisplayGeneral_"));
    click(box("IBdisplayFirewall_"));
    EXPECT_EQ(ids(), QStringList{"3"});
    click(box("IBdisplayNetworking_"));
    EXPECT_EQ(ids(), (QStringList{"4", "3"}));
    click(box("IBdisplayName_"));
    // Firewall counts 0x2, networking 0x4 and host names 0x8. The names were just switched on, yet
    // 0x6 is saved: their bit is kept only with "Save Name resolution" set, which is why the box
    // is clear after the next open and why 0xE is saved further down.
    EXPECT_EQ(context.defaults.value("Displayed Log Info"), 0x6);

    open();
    poll();
    EXPECT_EQ(ids(), (QStringList{"4", "3"}));
    EXPECT_FALSE(box("IBdisplayName_").isChecked());

    context.defaults.setValue("Save Name resolution", true);
    click(box("IBdisplayName_"));
    EXPECT_EQ(context.defaults.value("Displayed Log Info"), 0xE);
    for (const char* name : {"IBdisplayFirewall_", "IBdisplayNetworking_"})
        click(box(name));
    EXPECT_EQ(rowCount(table()), 0);
}

TEST_F(LogPaneTest, ExportIsOfferedForRecordsAndAnyDisplayBitButTheHostNames)
{
    writeLog(sampleLog());
    open();
    poll();
    const auto exportable = [this] { return find(view(), "IBexportButton_").isEnabled(); };
    EXPECT_TRUE(exportable());
    click(box("IBdisplayGeneral_"));
    EXPECT_FALSE(exportable());
    click(box("IBdisplayName_"));
    // The host names alone, 0x8, are not enough to export.
    EXPECT_FALSE(exportable());
    click(box("IBdisplayAdvanced_"));
    // The advanced bit counts even though no class is ticked and so no record is shown.
    EXPECT_TRUE(exportable());
    writeLog({});
    poll();
    EXPECT_FALSE(exportable());
}

TEST_F(LogPaneTest, AClickOnATitleSortsAndIsRemembered)
{
    writeLog(sampleLog());
    open();
    poll();
    // The list starts sorted by date with the newest first, so a click on the same title turns it
    // round.
    clickTitle(table(), "Date");
    EXPECT_EQ(ids(), (QStringList{"1", "2", "5"}));
    EXPECT_EQ(table().header()->sortIndicatorOrder(), Qt::AscendingOrder);
    // Another title takes over the direction in use, here ascending, so record 2 with its red
    // light comes last.
    clickTitle(table(), "Level");
    EXPECT_EQ(ids(), (QStringList{"1", "5", "2"}));
    EXPECT_EQ(context.defaults.value("Sorted Log Column Name"), "Level");
    EXPECT_EQ(context.defaults.value("Sort Log Direction"), 1);

    open();
    poll();
    EXPECT_EQ(ids(), (QStringList{"1", "5", "2"}));
    // The click reverses the order instead of starting afresh, so the direction was restored along
    // with the column.
    clickTitle(table(), "Level");
    EXPECT_EQ(ids(), (QStringList{"2", "5", "1"}));
}

TEST_F(LogPaneTest, TheSelectionFollowsItsRecordsAcrossReadsAndSorts)
{
    writeLog(sampleLog());
    open();
    poll();
    // Rows 0 and 2 hold records 5 and 1.
    selectRows(table(), {0, 2});
    std::vector<FLLogRecord> longer = sampleLog();
    // With the latest date, 600, this record goes on top and moves the others down a row. A
    // selection kept by row number would now point to 6 and 2.
    longer.push_back(event(6, 0x003, 600));
    writeLog(longer);
    poll();
    EXPECT_EQ(ids(), (QStringList{"6", "5", "2", "1"}));
    EXPECT_EQ(selectedIds(), (QStringList{"5", "1"}));
    clickTitle(table(), "Date");
    // The ids come in row order, so the same two records are listed the other way round.
    EXPECT_EQ(selectedIds(), (QStringList{"1", "5"}));
}

TEST_F(LogPaneTest, RecordsOfTheDaemonArriveUnlessPaused)
{
    open();
    EXPECT_EQ(daemon.FLMPSendLog(frontEndEvent(LogKind::FrontEndStarted)), PortStatus::Success);
    standin.sync();
    // There is no poll() before this wait: the row has to turn up without one.
    ASSERT_TRUE(waitUntil([&] { return rowCount(table()) == 1; }));
    EXPECT_EQ(cellText(table(), 0, "Kind"), "Fenlock Q3 opened");

    click(view(), "IBplayPauseButton_");
    EXPECT_EQ(textOf(view(), "IBplayPauseButton_"), "Play");
    EXPECT_EQ(daemon.FLMPSendLog(frontEndEvent(LogKind::FrontEndQuit)), PortStatus::Success);
    standin.sync();
    // While paused, even an explicit poll adds no row. The record is not lost, though: the poll
    // after resuming brings it in.
    poll();
    EXPECT_EQ(rowCount(table()), 1);
    click(view(), "IBplayPauseButton_");
    poll();
    EXPECT_EQ(rowCount(table()), 2);
}

TEST_F(LogPaneTest, TheLogWaitsWhileADialogIsOpen)
{
    writeLog({event(1, 0x002, 100)});
    open();
    poll();
    QDialog dialog(&view());
    dialog.setWindowTitle("Some sheet");
    // The title ties this call to the dialog, so it must match and come before the dialog opens.
    prompts.leaveOpen("Some sheet");
    dialog.open();
    writeLog(sampleLog());
    poll();
    // The file now has three general records, but the pane keeps the one it read before the dialog
    // opened.
    EXPECT_EQ(rowCount(table()), 1);
    dialog.reject();
    poll();
    EXPECT_EQ(rowCount(table()), 3);
}

TEST_F(LogPaneTest, ClearingAsksThenEmptiesTheLog)
{
    writeLog(sampleLog());
    open();
    poll();
    prompts.cancel("Do you really want to clear the log?");
    click(view(), "IBclearButton_");
    EXPECT_EQ(rowCount(table()), 3);

    prompts.answer("Do you really want to clear the log?", "Clear");
    click(view(), "IBclearButton_");
    EXPECT_EQ(rowCount(table()), 0);
    EXPECT_FALSE(find(view(), "IBclearButton_").isEnabled());
    standin.sync();
    EXPECT_TRUE(parseLogFile(contentOf(systemPath(logFilePath))).empty());

    ASSERT_TRUE(QFile::remove(systemPath(logFilePath)));
    writeLog(sampleLog());
    poll();
    EXPECT_TRUE(find(view(), "IBclearButton_").isEnabled());
    ASSERT_TRUE(QFile::remove(systemPath(logFilePath)));
    poll();
    // With the file gone, the rows last read stay, but there is nothing left to clear, so the
    // button is off.
    EXPECT_EQ(rowCount(table()), 3);
    EXPECT_FALSE(find(view(), "IBclearButton_").isEnabled());
}

TEST_F(LogPaneTest, TheAdvancedColumnsKeepALayoutOfTheirOwn)
{
    context.defaults.setValue("Sorted Log Column Name", "Address");
    writeLog(sampleLog());
    open();
    poll();
    click(box("IBdisplayFirewall_"));
    click(box("IBdisplayNetworking_"));
    EXPECT_EQ(ids(), (QStringList{"5", "3", "2", "4", "1"}));
    click(box("IBdisplayAdvanced_"));
    EXPECT_EQ(shownColumns(table()), advancedColumns);
    // The advanced set has no Address column to sort by, so it falls back to newest first. The
    // saved choice is left as it was, so the standard set can return to it.
    EXPECT_EQ(ids(), (QStringList{"5", "4", "3", "2", "1"}));
    EXPECT_EQ(context.defaults.value("Sorted Log Column Name"), "Address");
    EXPECT_EQ(cellText(table(), 1, "Flags"), "AS");
    EXPECT_EQ(cellText(table(), 1, "Interface"), "eth0");
    EXPECT_EQ(cellText(table(), 0, "Source Address"), "203.0.113.66");
    // At the pane's least size the kind, which people read, stays in view: the narrow columns give way first, but
    // only as far as their titles and the dates and addresses stay whole, with the sort arrow where it is; then the
    // titles of the narrow columns are shortened to what the columns usually hold, the level's to its picture.
    settle();
    const std::map<QString, QString> usual{{"Protocol", "ICMP"},
                                           {"Source Port", "65535"},
                                           {"Destination Port", "65535"},
                                           {"Flags", "AS"},
                                           {"Interface", "enp3s0"}};
    // The empty string checks the layout before any click. The two clicks then put the sort arrow
    // on a wide and on a narrow column, since the arrow takes room from the title.
    for (const QString sorted : {"", "Date", "Protocol"}) {
        if (!sorted.isEmpty())
            clickTitle(table(), sorted);
        const ListHeader& header = *table().header();
        const std::vector<TableColumn> shown = header.tableColumns();
        EXPECT_GE(shown.back().width, 150) << sorted.toStdString();
        EXPECT_LE(std::accumulate(shown.begin(), shown.end(), 0,
                                  [](int sum, const TableColumn& column) { return sum + column.width; }),
                  table().viewport()->width());
        EXPECT_FALSE(table().horizontalScrollBar()->isVisible());
        for (const TableColumn& column : shown) {
            // Narrow columns may cut their titles, so they are measured by their usual text and
            // skip the title check below.
            if (const auto brief = usual.find(column.identifier); brief != usual.end()) {
                EXPECT_GE(column.width, cellWidthForText(table().font(), brief->second)) << column.title.toStdString();
                continue;
            }
            if (column.identifier == "Level") {
                EXPECT_GE(column.width, metrics::smallPicture + 8);
                continue;
            }
            // The columns are listed in the order shown, while the model counts sections
            // logically. The position comes from the element's address within the vector, so the
            // loop has to go by reference, not by copy.
            const int section = header.logicalIndex(int(&column - shown.data()));
            QStyleOptionHeader title;
            // The style is asked how much of the section is left for the title after margins and
            // arrow. Only the width matters, so the rectangle starts at zero.
            title.initFrom(&header);
            title.rect = QRect(0, 0, column.width, header.height());
            title.textAlignment =
                Qt::Alignment(header.model()->headerData(section, Qt::Horizontal, Qt::TextAlignmentRole).toInt());
            // The arrow's direction does not matter here, only that a sorted column has one.
            title.sortIndicator =
                header.sortIndicatorSection() == section ? QStyleOptionHeader::SortDown : QStyleOptionHeader::None;
            const int room = header.style()->subElementRect(QStyle::SE_HeaderLabel, &title, &header).width();
            EXPECT_LE(header.fontMetrics().horizontalAdvance(column.title), room) << column.title.toStdString();
        }
        // Index 1 is the date in the advanced set; every date shown must fit, not just a typical
        // one.
        const int dates = header.tableColumns()[1].width;
        for (int row = 0; row < rowCount(table()); ++row)
            EXPECT_LE(cellWidthForText(table().font(), cellText(table(), row, "Date")), dates) << row;
    }

    click(box("IBdisplayAdvanced_"));
    EXPECT_EQ(shownColumns(table()), standardColumns);
    EXPECT_EQ(context.defaults.value("Displayed Tableview Advanced").toList().size(), advancedColumns.size());

    // A layout edited by hand keeps what it can; with nothing left, the set is as it first was.
    context.defaults.setValue("Displayed Tableview Standard",
                              QVariantList{QVariantMap{{"Identifier", "Kind"}, {"Width", 200.0}}, QVariant("Date"),
                                           QVariantMap{{"Identifier", "Bogus"}},
                                           QVariantMap{{"Identifier", "Kind"}, {"Width", 9.0}},
                                           QVariantMap{{"Identifier", "Date"}}});
    // Two of the five entries survive. The bare "Date" is no map, "Bogus" is no column and the
    // second "Kind" is a duplicate, so its width of 9 is dropped with it. The last entry counts
    // although it gives no width.
    open();
    EXPECT_EQ(shownColumns(table()), (QStringList{"Kind", "Date"}));
    context.defaults.setValue("Displayed Tableview Standard", QVariantList{QVariantMap{{"Identifier", "Bogus"}}});
    open();
    EXPECT_EQ(shownColumns(table()), standardColumns);
}

TEST_F(LogPaneTest, ColumnsThatTheUserArrangesComeBackAtTheNextStart)
{
    open();
    ListHeader& header = *table().header();
    // moveSection takes positions on screen, while resizeSection takes a logical index. Section 3,
    // the event, moves to position 1, which pushes section 2, the address, to position 3. That is
    // where its width of 180 is looked for in the saved list.
    header.moveSection(header.visualIndex(3), 1);
    header.resizeSection(2, 180);
    open();
    EXPECT_EQ(shownColumns(table()), (QStringList{"Level", "Kind", "Date", "Address"}));
    EXPECT_EQ(context.defaults.value("Displayed Tableview Standard").toList().at(3).toMap()["Width"], 180.0);
}

TEST_F(LogPaneTest, StandardColumnsThatWereNeverSavedComeBackReversed)
{
    // 0x1 for the general class plus 0x10 for the advanced columns: the pane opens with the
    // advanced set, so no standard layout has been shown or saved before the click.
    context.defaults.setValue("Displayed Log Info", 0x11);
    open();
    EXPECT_EQ(shownColumns(table()), advancedColumns);
    click(box("IBdisplayAdvanced_"));
    EXPECT_EQ(shownColumns(table()), (QStringList{"Kind", "Address", "Date", "Level"}));
}

TEST_F(LogPaneTest, HostNamesReplaceAddressesOnceResolved)
{
    setNameService(NameService{.name = [](quint32 address) {
        return address == scanner ? std::optional<QString>("scanner.example.net") : std::nullopt;
    }});
    writeLog(sampleLog());
    open();
    poll();
    click(box("IBdisplayName_"));
    ASSERT_TRUE(waitUntil([&] { return cellText(table(), 0, "Address") == "scanner.example.net"; }));
    click(box("IBdisplayAdvanced_"));
    click(box("IBdisplayFirewall_"));
    // Row 1 is record 3 once the firewall class is added. Its destination has no name, so the wait
    // ends when the address is shown after the lookup has come back empty.
    ASSERT_TRUE(waitUntil([&] { return cellText(table(), 1, "Destination Address") == "192.0.2.10"; }));
    EXPECT_EQ(cellText(table(), 1, "Source Address"), "scanner.example.net");
    // The name service is not part of the pane, so it is reset here to keep the stub from
    // answering later tests.
    setNameService({});
}

TEST_F(LogPaneTest, TheRecordsCommandsActOnTheSelectedHost)
{
    writeLog(sampleLog());
    open();
    poll();
    chooseContextCommand(table(), 0, "Find Domain Info");
    chooseContextCommand(table(), 0, "Find Route");
    chooseContextCommand(table(), 0, "Add to Stop List");
    chooseContextCommand(table(), 0, "Add to Trusted Group");
    // The lists get the address as a hexadecimal number: cb, 00, 71 and 42 are 203, 0, 113 and 66.
    EXPECT_EQ(navigator.calls, (QStringList{"whiz 203.0.113.66", "where 203.0.113.66", "addStopList cb007142/0",
                                            "addFriendList cb007142/0"}));

    navigator.whoisRuns = true;
    QMenu* menu = contextMenu(table(), 0);
    ASSERT_TRUE(menu);
    // The command is found by its text, so this checks the changed title as well as the disabled
    // state.
    EXPECT_FALSE(findCommand(*menu, "Find Domain Info (running)").isEnabled());
    // Record 5 is an event without a packet, so it has no destination to copy.
    EXPECT_FALSE(findCommand(*menu, "Copy Destination").isEnabled());
    menu->close();
    menu = contextMenu(table(), 2);
    ASSERT_TRUE(menu);
    // Row 2 is record 1, which has no address, so commands that need a host are off.
    EXPECT_FALSE(findCommand(*menu, "Add to Stop List").isEnabled());
    EXPECT_FALSE(findCommand(*menu, "Copy Source").isEnabled());
    menu->close();

    selectRows(table(), {0, 2});
    press(view(), "Ctrl+C");
    const QStringList lines = QGuiApplication::clipboard()->text().split('\n');
    // Two records give three pieces because the copied text ends with a line break.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0].section('\t', 1), "203.0.113.66\tAdded to the Stop List by the user");
    // A missing address is filled with 15 blanks, the length of the longest dotted address, so
    // that the text after it lines up.
    EXPECT_EQ(lines[1].section('\t', 1), QString(15, ' ') + "\tFenlock Q3 opened");
    EXPECT_EQ(lines[2], "");
}

TEST_F(LogPaneTest, AtTheDefaultSizeTheUsualEventsReadWhole)
{
    // The most frequent kinds, and more records than the pane shows at once, so that its scroll bar takes its room too.
    std::vector<FLLogRecord> records;
    for (quint16 id = 1; id <= 40; ++id) {
        // The remainder of the id picks one of the four, so each kind comes up ten times in 40
        // records. The dates given here are 0 and are set below.
        FLLogRecord record = std::array{packet(id, 0x403, 0, scanner, thisComputer), event(id, 0x404, 0, scanner),
                                        event(id, 0x40A, 0, thisComputer), event(id, 0x406, 0, scanner)}[id % 4];
        record.date = 100 * id;
        // The rule's text goes between the brackets of the event, as in "Blocked by a rule (Block
        // the rest) TCP SSH".
        if (record.kind == LogKind(0x403))
            record.text = "Block the rest";
        records.push_back(record);
    }
    writeLog(records);
    // 0x7 ticks all three classes, so no record is hidden, whatever its kind.
    context.defaults.setValue("Displayed Log Info", 0x7);
    open();
    poll();
    // Each text must appear in some row as well as fit the column, or a wording that the table no
    // longer uses would pass on width alone. A failed ASSERT leaves just this lambda, and the test
    // goes on.
    const auto expectWhole = [this](const QString& identifier, const QStringList& usual) {
        ASSERT_TRUE(table().verticalScrollBar()->isVisible());
        QStringList shown;
        for (int row = 0; row < rowCount(table()); ++row)
            shown << cellText(table(), row, identifier);
        const std::vector<TableColumn> columns = table().header()->tableColumns();
        const auto column = std::ranges::find(columns, identifier, &TableColumn::identifier);
        ASSERT_NE(column, columns.end());
        for (const QString& text : usual) {
            EXPECT_TRUE(shown.contains(text)) << text.toStdString();
            EXPECT_GE(column->width, cellWidthForText(table().font(), text)) << text.toStdString();
        }
    };
    expectWhole("Kind", {"Blocked by a rule (Block the rest) TCP SSH", "Added to the Stop List after an attack",
                         "Added to the Trusted Group by the user", "Added to the Stop List by the user"});

    click(box("IBdisplayAdvanced_"));
    settle();
    // With every advanced column the event has what the whole dates, addresses and interface names and the short
    // columns' usual texts leave: there the shorter usual events read whole.
    expectWhole("Kind diet", {"Added to Stop List"});
    ListHeader& header = *table().header();
    const std::vector<TableColumn> shown = header.tableColumns();
    // The columns reach the edge: the zoom button stands over the last title's end, not over a band of every row.
    EXPECT_EQ(std::accumulate(shown.begin(), shown.end(), 0,
                              [](int sum, const TableColumn& column) { return sum + column.width; }),
              table().viewport()->width());
    // The title starts at the left edge of the last section, so adding its text width gives the
    // point that must not reach under the button.
    const QRect zoom = header.zoomButton()->geometry();
    EXPECT_LE(header.sectionViewportPosition(header.logicalIndex(int(shown.size()) - 1)) +
                  header.fontMetrics().horizontalAdvance(shown.back().title),
              zoom.left());
}

// This platform names interfaces such as "enp3s0" and "wlan0".
TEST_F(LogPaneTest, AtTheDefaultSizeAnAddressOf15CharactersAndAnInterfaceOf6ReadWholeSortedByAnyColumn)
{
    constexpr quint32 far = 0xCB717FA6;  // 203.113.127.166
    constexpr quint32 near = 0xC69764C8; // 198.151.100.200
    std::vector<FLLogRecord> records;
    for (quint16 id = 1; id <= 40; ++id) {
        // Odd records go from far to near and even ones back, so both address columns hold 15
        // characters in every row.
        FLLogRecord record = id % 2 ? packet(id, 0x403, 100 * id, far, near) : packet(id, 0x401, 100 * id, near, far);
        // The cell joins name and unit number, so this reads "enp3s0".
        record.interface = "enp3s";
        records.push_back(record);
    }
    writeLog(records);
    // The three classes, 0x7, and the advanced columns, 0x10.
    context.defaults.setValue("Displayed Log Info", 0x17);
    open();
    poll();
    ASSERT_EQ(shownColumns(table()), advancedColumns);
    ASSERT_TRUE(table().verticalScrollBar()->isVisible());
    const std::map<QString, int> whole{{"Source Address", cellWidthForText(table().font(), "203.113.127.166")},
                                       {"Destination Address", cellWidthForText(table().font(), "203.113.127.166")},
                                       {"Interface", cellWidthForText(table().font(), "enp3s0")}};
    for (const QString& sorted : advancedColumns) {
        SCOPED_TRACE(sorted.toStdString());
        clickTitle(table(), sorted);
        // The widths are read again after each click, since the arrow's new place can shift them.
        const std::vector<TableColumn> shown = table().header()->tableColumns();
        for (const auto& [identifier, width] : whole) {
            const auto column = std::ranges::find(shown, identifier, &TableColumn::identifier);
            ASSERT_NE(column, shown.end());
            EXPECT_GE(column->width, width) << identifier.toStdString();
        }
        EXPECT_EQ(std::accumulate(shown.begin(), shown.end(), 0,
                                  [](int sum, const TableColumn& column) { return sum + column.width; }),
                  table().viewport()->width())
            << "the event has the rest";
        EXPECT_FALSE(table().horizontalScrollBar()->isVisible());
    }
    EXPECT_EQ(cellText(table(), 0, "Source Address"), "203.113.127.166");
    EXPECT_EQ(cellText(table(), 0, "Interface"), "enp3s0");
    // The header may cut this title, so the tooltip has to give it in full.
    EXPECT_EQ(table().model()->headerData(int(LogColumn::Protocol), Qt::Horizontal, Qt::ToolTipRole), "Protocol");
}

TEST_F(LogPaneTest, PrintsTheColumnsAndRecordsThatAreShown)
{
    writeLog(sampleLog());
    open();
    poll();
    // This adds record 3 to the general ones. Networking stays off, so the outgoing connection
    // must be missing from the print.
    click(box("IBdisplayFirewall_"));
    const QString pdf = homePath("log.pdf");
    // The target has to be set before printing starts, and the PDF is read only after the wait.
    prompts.printTo(pdf);
    pane->perform(StandardAction::Print);
    prompts.wait();

    // Runs of spaces and line breaks become single spaces, so the checks don't depend on how far
    // apart the columns are printed.
    const QString printed = textOfPdf(pdf).simplified();
    EXPECT_TRUE(printed.startsWith("Level Date Address Event")) << printed.toStdString();
    EXPECT_TRUE(printed.contains("203.0.113.66 Blocked by a rule")) << printed.toStdString();
    EXPECT_FALSE(printed.contains("Outgoing connection")) << printed.toStdString();
}

TEST_F(LogPaneTest, LockedNothingChangesHowTheLogIsShown)
{
    writeLog(sampleLog());
    open();
    poll();
    selectRows(table(), {1});
    pane->setLocked(true);
    for (const char* name : {"IBdisplayGeneral_", "IBdisplayFirewall_", "IBdisplayNetworking_", "IBdisplayName_",
                             "IBdisplayAdvanced_", "IBplayPauseButton_", "IBclearButton_"})
        EXPECT_FALSE(find(view(), name).isEnabled()) << name;
    clickCell(table(), 0);
    // The selection is still record 2: the click on row 0 had no effect while locked.
    EXPECT_EQ(selectedIds(), QStringList{"2"});
    QMenu* menu = contextMenu(table(), 1);
    ASSERT_TRUE(menu);
    // Adding a host would change the lists, so it is off while locked; finding a route changes
    // nothing and stays available.
    EXPECT_FALSE(findCommand(*menu, "Add to Stop List").isEnabled());
    EXPECT_TRUE(findCommand(*menu, "Find Route").isEnabled());
    menu->close();

    pane->setLocked(false);
    for (const char* name : {"IBdisplayGeneral_", "IBplayPauseButton_", "IBclearButton_"})
        EXPECT_TRUE(find(view(), name).isEnabled()) << name;
}

} // namespace
} // namespace fenlock
