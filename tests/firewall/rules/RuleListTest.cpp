/*
 * Exercises the rule list pane as a user would, through its table, mode matrix, context menu,
 * clipboard and printing, and compares what it shows with what the daemon holds. A test seeds
 * rules and mode with start, acts on the widgets, then reads the daemon's side with stored,
 * storedNames or storedMode and the table's side with shownNames or cellText. Changes made
 * elsewhere are played in with changeFromOutside, and answers to dialogs are queued in prompts
 * before the action that opens them.
 */
#include "firewall/rules/FLFirewallPrintView.h"
#include "firewall/rules/RulesPaneTest.h"
#include "support/widgets/Screenshot.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPrinter>
#include <QRegularExpression>

namespace fenlock {
namespace {

using namespace test;
using RuleList = RulesPaneTest;

TEST_F(RuleList, EachModeShowsItsRulesAndPicturesAndOnlyCustomizedCanBeEdited)
{
    start({rule("Mine")}, FirewallMode::ClientOnly);
    const PredefinedFirewalls& predefined = *context.records.gPredefinedFirewall;
    auto& matrix = find<RadioGroup>(view(), "IBmatrix_");
    auto& mac = find<PictureLabel>(view(), "IBmac_");
    auto& arrow = find<PictureLabel>(view(), "IBarrow_");
    EXPECT_EQ(rowCount(table()), predefined[4].rules.count());
    // A predefined list is for viewing: its rows take no selection and give no context menu, and
    // no rule can be added.
    clickCell(table(), 0);
    EXPECT_EQ(table().numberOfSelectedRows(), 0);
    EXPECT_FALSE(isEnabled("IBadd_"));
    EXPECT_EQ(contextMenu(table(), 0), nullptr);

    for (const auto& [mode, title, macPicture, arrowPicture] :
         {std::tuple{0, "No restrictions", "mac only", "Arrow Open 1"},
          {1, "No network", "mac only", "Arrow Closed"},
          {2, "Client, local Server", "mac local", "Arrow Local 1"},
          {3, "Server only", "mac only", "Arrow In 1"},
          {5, "Customized", "mac only", "Arrow Custom 1"}}) {
        SCOPED_TRACE(title);
        click(*matrix.cellWithTag(mode));
        EXPECT_EQ(mac.pictureName(), macPicture);
        EXPECT_EQ(arrow.pictureName(), arrowPicture);
        EXPECT_EQ(pane->pictures().isAnimating(), mode != 1);
        EXPECT_EQ(storedMode(), FirewallMode(mode));
        const FLFirewall& shown = mode == 5 ? *context.records.gFirewall : predefined[size_t(mode)];
        EXPECT_EQ(rowCount(table()), shown.rules.count());
        EXPECT_EQ(cellText(table(), 0, "Name"), shown.rules[0].name.toString());
    }
    EXPECT_TRUE(isEnabled("IBadd_"));
    clickCell(table(), 0);
    EXPECT_TRUE(isEnabled("IBedit_") && isEnabled("IBremove_"));
    // Row 0 is still selected here, so leaving Customized has to clear the selection along with
    // the buttons that depend on it.
    click(*matrix.cellWithTag(4));
    EXPECT_EQ(table().numberOfSelectedRows(), 0);
    EXPECT_FALSE(isEnabled("IBadd_") || isEnabled("IBedit_") || isEnabled("IBremove_"));

    // The choice is the daemon's: it survives a restart of both programs.
    standin.restart();
    open();
    EXPECT_EQ(find<RadioGroup>(view(), "IBmatrix_").selectedTag(), 4);
    EXPECT_EQ(rowCount(table()), predefined[4].rules.count());
}

TEST_F(RuleList, TheArrowMovesWhileItCanBeSeenAndTheAnimationIsOn)
{
    start({rule("A")});
    const auto arrow = [this] { return find<PictureLabel>(view(), "IBarrow_").pictureName(); };
    EXPECT_TRUE(waitUntil([&] { return arrow() == "Arrow Custom 19"; }));
    EXPECT_TRUE(waitUntil([&] { return arrow() == "Arrow Custom 1"; }));

    // A new mode's first frame shows again at the first tick.
    auto* timer = pane->pictures().findChild<QTimer*>();
    ASSERT_TRUE(timer);
    click(*find<RadioGroup>(view(), "IBmatrix_").cellWithTag(0));
    QStringList frames{arrow()};
    for (int tick = 0; tick < 2; ++tick) {
        // Calling the signal by name gives exactly one tick without waiting. The first tick after
        // a mode change repeats frame 1, and the second moves on to frame 2.
        QMetaObject::invokeMethod(timer, "timeout");
        frames << arrow();
    }
    EXPECT_EQ(frames, QStringList({"Arrow Open 1", "Arrow Open 1", "Arrow Open 2"}));
    click(*find<RadioGroup>(view(), "IBmatrix_").cellWithTag(5));

    // Zooming the table hides the mode box, and the animation stops while its pictures cannot be
    // seen; the second click brings both back.
    click(*table().header()->zoomButton());
    EXPECT_FALSE(find(view(), "IBmodeBox_").isVisible());
    EXPECT_FALSE(pane->pictures().isAnimating());
    click(*table().header()->zoomButton());
    EXPECT_TRUE(pane->pictures().isAnimating());

    context.defaults.setValue("Firewall Animation", false);
    open();
    EXPECT_EQ(arrow(), "Arrow Custom 1");
    EXPECT_FALSE(pane->pictures().isAnimating());
}

TEST_F(RuleList, AModeThatWasNeverReadHasNoPictureUntilItIsRead)
{
    setFirewallMode(FirewallMode::ServerOnly);
    // With the daemon gone before the pane opens, no mode can be read, and the labels stay blank
    // instead of showing a default.
    standin.kill();
    open();
    const auto pictures = [this] {
        QStringList names;
        for (const char* name : {"IBmac_", "IBarrow_", "IBearth_"})
            names << find<PictureLabel>(view(), name).pictureName();
        return names;
    };
    const QRect place = find(view(), "IBarrow_").geometry();
    EXPECT_EQ(pictures(), QStringList({"", "", ""}));
    EXPECT_FALSE(pane->pictures().isAnimating());

    standin.start();
    // The order counts: the records are fetched from the running daemon first, and then the pane
    // takes its pictures from them. Server only gives the same pictures here as in the mode test
    // above.
    context.records.fetchEverything();
    pane->initTabViewValues();
    EXPECT_EQ(pictures(), QStringList({"mac only", "Arrow In 1", "Networks"}));
    EXPECT_TRUE(pane->pictures().isAnimating());
    EXPECT_EQ(find(view(), "IBarrow_").geometry(), place) << "the pictures take the place that was kept for them";
}

TEST_F(RuleList, WithoutRulesThereIsNothingToShowOrSelect)
{
    start({}, FirewallMode(9));
    EXPECT_EQ(rowCount(table()), 0);
    EXPECT_TRUE(find<PictureLabel>(view(), "IBarrow_").pictureName().isEmpty());
    EXPECT_FALSE(isEnabled("IBadd_"));

    click(*find<RadioGroup>(view(), "IBmatrix_").cellWithTag(5));
    EXPECT_TRUE(isEnabled("IBadd_"));
    EXPECT_FALSE(pane->validateMenuAction(StandardAction::SelectAll));
    changeFromOutside({rule("A")});
    EXPECT_TRUE(pane->validateMenuAction(StandardAction::SelectAll));
}

TEST_F(RuleList, DuplicateRemoveAndStandardSetsKeepTheDaemonAndTheUseCountsInStep)
{
    start({rule("Web"), rule("SSH", internet, ssh), rule("Last")});
    const FLNAndSWarehouse before = storedWarehouse();

    // The copy goes right below its source, into row 2, under the first free default name instead
    // of a second SSH, and takes the selection.
    chooseContextCommand(table(), 1, "Duplicate");
    EXPECT_EQ(storedNames(), QStringList({"Web", "SSH", "New Rule 1", "Last"}));
    EXPECT_EQ(shownNames(), storedNames());
    EXPECT_EQ(table().selectedRows(), QList<int>({2}));
    EXPECT_EQ(storedWarehouse().services[ssh].useCount, before.services[ssh].useCount + 1);

    table().deselectAll();
    // Row -1 asks for the menu without a rule under it. With nothing selected, the chosen set goes
    // to the end of the list.
    QMenu* menu = contextMenu(table(), -1);
    ASSERT_TRUE(menu);
    chooseCommand(*menu, "Client, local Server");
    const FLFirewall& set = (*context.records.gPredefinedFirewall)[2];
    QStringList expected = {"Web", "SSH", "New Rule 1", "Last"};
    // New Rule 1 is taken by the duplicate, so numbering goes on at 2: a set of three rules would
    // become New Rule 2, 3 and 4.
    for (int number = 2; number < set.rules.count() + 2; ++number)
        expected << QString("New Rule %1").arg(number);
    EXPECT_EQ(storedNames(), expected);
    EXPECT_EQ(shownNames(), expected);
    EXPECT_EQ(table().numberOfSelectedRows(), set.rules.count());
    EXPECT_EQ(stored().rules[4].flags, set.rules[0].flags);

    // Web and the SSH duplicate go. The ssh count rose by one with the duplicate and is back at
    // its first value, while web ends one below its own.
    selectRows(table(), {0, 2});
    prompts.answer("Remove many entries", "Remove");
    click(view(), "IBremove_");
    EXPECT_EQ(storedNames().mid(0, 2), QStringList({"SSH", "Last"}));
    EXPECT_EQ(shownNames(), storedNames());
    EXPECT_EQ(storedWarehouse().services[web].useCount, before.services[web].useCount - 1);
    EXPECT_EQ(storedWarehouse().services[ssh].useCount, before.services[ssh].useCount);
    EXPECT_FALSE(isEnabled("IBedit_") || isEnabled("IBremove_"));
}

TEST_F(RuleList, ARemovalConfirmedAfterARefetchRemovesNothing)
{
    start({rule("Web"), rule("Mail")});
    clickCell(table(), 0);
    prompts.handle("Remove one entry", [this](QDialog& sheet) {
        // The refetch happens while the question is on the screen. Web is still in row 0
        // afterwards, so it is the refetch itself, not a missing rule, that stops the removal.
        changeFromOutside({rule("Web"), rule("Mail"), rule("New")});
        clickButton(sheet, "Remove");
    });
    prompts.answer("The active configuration was switched during the edition.");
    click(view(), "IBremove_");
    prompts.wait();
    EXPECT_EQ(storedNames(), QStringList({"Web", "Mail", "New"}));
    EXPECT_EQ(prompts.lastAlert().message, "Your modifications have not been taken into account.");
}

TEST_F(RuleList, FlagsStateColumnAndDirectionAreSwitchedAndEchoesKeepTheSelection)
{
    start({rule("Web"), rule("Mail")});
    clickCell(table(), 1);
    chooseCommand(*contextMenu(table(), 1), "Log");
    EXPECT_TRUE(stored().rules[1].flags.has(RuleFlag::Log));
    EXPECT_EQ(table().selectedRows(), QList<int>({1}));
    EXPECT_TRUE(isEnabled("IBedit_"));

    EXPECT_TRUE(findCommand(*contextMenu(table(), 1), "Active").isChecked());
    chooseCommand(*contextMenu(table(), 1), "Inactive");
    chooseCommand(*contextMenu(table(), 1), "Switch Source and Destination");
    // A click in the State column turns Allow into Deny without opening the editor.
    clickCell(table(), 0, "State");
    const FLFirewall after = stored();
    EXPECT_EQ(after.rules[1].flags, Bits<RuleFlag>({RuleFlag::Allow, RuleFlag::Log, RuleFlag::NetworkIsDestination}));
    EXPECT_FALSE(after.rules[0].flags.has(RuleFlag::Allow));
    EXPECT_EQ(cellText(table(), 1, "Source"), "This Computer");
    EXPECT_EQ(cellOf(table(), 1, "Name").emphasis, Cell::Dimmed);
}

TEST_F(RuleList, ARuleIsDraggedToItsPlaceUnlessTheFirewallWasFetchedMeanwhile)
{
    start({rule("A"), rule("B"), rule("C"), rule("D"), rule("E")});
    // The target is a gap counted before the row is taken out. Gaps 2 and 3 touch row 2 itself, so
    // nothing would move; gap 5 lies below the last row, and row 0 ends in row 4.
    EXPECT_FALSE(moveRow(table(), 2, 3));
    EXPECT_FALSE(moveRow(table(), 2, 2));
    EXPECT_TRUE(moveRow(table(), 0, 5));
    EXPECT_EQ(storedNames(), QStringList({"B", "C", "D", "E", "A"}));
    EXPECT_EQ(table().selectedRows(), QList<int>({4}));

    // The drag data is taken from the old list, and the refetch outdates it even though rows 0 to
    // 4 are the same.
    const std::unique_ptr<QMimeData> dragged = table().tableModel()->dragData({0});
    ASSERT_TRUE(dragged);
    changeFromOutside({rule("B"), rule("C"), rule("D"), rule("E"), rule("A"), rule("F")});
    EXPECT_FALSE(drop(*table().viewport(), *dragged, table().visualRect(table().model()->index(3, 0)).topLeft(),
                      Qt::MoveAction));
    EXPECT_TRUE(moveRow(table(), 0, 3));
    EXPECT_EQ(storedNames(), QStringList({"C", "D", "B", "E", "A", "F"}));
}

TEST_F(RuleList, CopyGivesTheRulesAsTextInTheirOrder)
{
    start({rule("Web"), rule("SSH", internet, ssh, false), rule("Out", anyNetwork)});
    FLFirewall firewall = *context.records.gFirewall;
    // Selected from the bottom up, yet copied in list order; #1 and #3 are the positions in the
    // whole list, with the unselected second rule skipped.
    selectRows(table(), {2, 0});
    press(view(), "Ctrl+C");
    EXPECT_EQ(QApplication::clipboard()->text(), "#1     ON    Web\tLocal Network -> This Computer\tWeb\tAllow\n"
                                                 "#3     ON    Out\tAnywhere -> This Computer\tWeb\tAllow\n");
    EXPECT_EQ(QApplication::clipboard()->mimeData()->data("text/tab-separated-values"),
              QApplication::clipboard()->text().toUtf8());
}

TEST_F(RuleList, APrintedNameIsWholeAndApartFromItsNumberWhileThePageHasRoom)
{
    start({rule("SSH from the office", internet, ssh), rule("Share files at home"), rule("Block the rest", internet)});
    const QString pdf = homePath("rules.pdf");
    prompts.printTo(pdf);
    pane->perform(StandardAction::Print);
    prompts.wait();
    const QString printed = textOfPdf(pdf);
    // The pattern wants at least one space after the number and one after the full name, so a name
    // cut short or run into its number fails.
    for (const QString line : {"1 +SSH from the office ", "2 +Share files at home ", "3 +Block the rest "})
        EXPECT_TRUE(QRegularExpression(line).match(printed).hasMatch()) << qPrintable(line) << qPrintable(printed);
}

TEST_F(RuleList, APrintoutHasEveryTitleAndNameWholeOnA4AndOnLetter)
{
    start(
        {rule("SSH from the office", internet, ssh), rule("Share files at home"), rule("Out", anyNetwork, web, false)});
    for (const QPageSize::PageSizeId paper : {QPageSize::A4, QPageSize::Letter}) {
        SCOPED_TRACE(QPageSize::name(paper).toStdString());
        const QString pdf = homePath("rules.pdf");
        prompts.printTo(pdf, paper);
        pane->perform(StandardAction::Print);
        prompts.wait();
        const QStringList lines = textOfPdf(pdf).split('\n', Qt::SkipEmptyParts);
        ASSERT_GE(lines.size(), 4);
        EXPECT_EQ(lines[0].simplified(), "# Name Direction Log State Source Destination Service Interface");
        // The three lines after the titles are the rules. This Computer is on one side of each,
        // whichever way it points, so its absence means a cut cell.
        for (const QString& line : lines.mid(1, 3)) {
            EXPECT_FALSE(line.contains(u'…')) << qPrintable(line);
            EXPECT_TRUE(line.contains("This Computer")) << qPrintable(line);
        }
    }
}

TEST_F(RuleList, TheDirectionIsPrintedWithThePictureOfTheScreen)
{
    start({rule("Web")});
    std::vector<TableColumn> direction = table().header()->tableColumns();
    std::erase_if(direction, [](const TableColumn& column) { return column.identifier != "Direction"; });
    ASSERT_EQ(direction.size(), 1);
    QPrinter printer;
    printer.setOutputFileName(homePath("direction.pdf"));
    ASSERT_TRUE(FLFirewallPrintView(RuleTable(context.records, {}), direction).print(printer));

    // The picture on the screen points both ways, and its shaft has the accent colour: the only colour on the page.
    const QImage page = firstPageOfPdf(homePath("direction.pdf"), 288);
    QRect ink;
    // Greys have equal channels and drop out; what passes is the accent-coloured shaft, and ink
    // grows to the box around it.
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (const QColor pixel = page.pixelColor(x, y); pixel.blue() - pixel.red() > 60)
                ink |= QRect(x, y, 1, 1);
    ASSERT_FALSE(ink.isEmpty());
    // The heads lie outside the coloured box, so it is widened by its own height at each end and
    // by four heights above and below. A shaft of 40 by 4 pixels gives a cut of 48 by 36.
    const QImage arrow = page.copy(ink.adjusted(-ink.height(), -ink.height() * 4, ink.height(), ink.height() * 4));
    // An arrow with two heads looks the same mirrored; one with a single head does not.
    const QImage mirrored = arrow.mirrored(true, false);
    int unlike = 0;
    for (int y = 0; y < arrow.height(); ++y)
        for (int x = 0; x < arrow.width(); ++x)
            unlike += std::abs(qGray(arrow.pixel(x, y)) - qGray(mirrored.pixel(x, y))) > 96;
    // A 48 by 36 cut has 1728 pixels, and 1728 / 50 is 34, so at most 33 may differ strongly: room
    // for uneven edges, not for a missing head.
    EXPECT_LT(unlike, arrow.width() * arrow.height() / 50) << "of " << arrow.width() << " × " << arrow.height();
}

TEST_F(RuleList, WhileLockedNoClickKeyOrDropChangesARecord)
{
    start({rule("A"), rule("B")});
    const FLFirewall before = stored();
    clickCell(table(), 0);
    pane->setLocked(true);
    EXPECT_EQ(table().numberOfSelectedRows(), 0);
    EXPECT_FALSE(isEnabled("IBadd_") || isEnabled("IBedit_") || isEnabled("IBremove_") || isEnabled("IBmatrix_"));

    clickCell(table(), 0, "State");
    // Makes row 0 current, so that Space has a rule it could act on.
    table().setCurrentIndex(table().model()->index(0, 0));
    press(view(), "Space");
    EXPECT_FALSE(moveRow(table(), 0, 2));
    click(*find<RadioGroup>(view(), "IBmatrix_").cellWithTag(0));
    // Unlike in a predefined mode, the menu still opens, but its commands for changing the rules
    // and for switching the mode are disabled.
    QMenu* menu = contextMenu(table(), 0);
    ASSERT_TRUE(menu);
    EXPECT_FALSE(findCommand(*menu, "Duplicate").isEnabled());
    EXPECT_FALSE(findCommand(*menu, "No network").isEnabled());
    menu->close();
    table().selectRows({0});
    EXPECT_FALSE(pane->validateMenuAction(StandardAction::SelectAll));
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(storedMode(), FirewallMode::Customized);
}

} // namespace
} // namespace fenlock
