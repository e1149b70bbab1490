/*
 * Drives tables and an outline as a user would, with clicks, keys, drags and drops, and checks
 * what reaches the selection, the shown texts and the model. The fixture's tests share one shown
 * table over six names; tests that need a dialog, a clipped column or a tree build their own. A
 * test changes the model's names first and then calls reloadData(); until then the view still has
 * its old rows. The reload finds the selected rows again by what they hold and not by their
 * number.
 */
#include "Samples.h"
#include "kit/prompts/Dialog.h"
#include "platform/UserDefaults.h"
#include "support/widgets/Lists.h"
#include "support/widgets/Prompts.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTreeView>

namespace fenlock::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The model is declared before the table that points at it, so it is destroyed after the table.
// The table is shown at once, since a hidden widget cannot take the keyboard focus that the key
// presses rely on.
struct Table : testing::Test {
    Table()
    {
        table.setTableModel(&model);
        table.resize(500, 300);
        showWindow(table);
    }

    Prompts prompts;
    UserDefaults defaults;
    NameModel model{{"a", "b", "c", "d", "e", "f"}};
    FLTableView table;
};

/// Whether the arrow drawn at the end of the sorted title is a V, which points down. Its ink is widest at the top then.
bool arrowPointsDown(QHeaderView& header)
{
    const int section = header.sortIndicatorSection();
    // The right edge of the sorted title within the header's viewport. The strip grabbed next runs
    // from 24 to 4 pixels left of it.
    const int right = header.sectionViewportPosition(section) + header.sectionSize(section);
    const QImage image = header.grab(QRect(right - 24, 0, 20, header.height())).toImage();
    const QColor background = image.pixelColor(0, 1);
    // Holds one entry for each pixel row with ink: the distance from its first to its last inked
    // pixel, which is 0 for a single pixel. A V might give 8, 6, 4, 2, 0, so its front exceeds its
    // back.
    std::vector<int> widths;
    for (int y = 0; y < image.height(); ++y) {
        // A row without ink leaves last at -1 and is skipped below, so blank rows above and under
        // the arrow do not count as its ends.
        int left = image.width(), last = -1;
        for (int x = 0; x < image.width(); ++x)
            if (std::abs(image.pixelColor(x, y).lightness() - background.lightness()) > 60) {
                left = std::min(left, x);
                last = x;
            }
        if (last >= 0)
            widths.push_back(last - left);
    }
    // Too few rows must fail the test here, because the false returned below would satisfy a
    // caller that expects an arrow pointing up.
    EXPECT_GE(widths.size(), 3u) << "no arrow";
    return widths.size() >= 3 && widths.front() > widths.back();
}

} // namespace

TEST_F(Table, AnAscendingColumnPointsItsArrowDownInEveryList)
{
    table.header()->enableSorting({"name", true}, defaults, {"Column", "Direction"});
    EXPECT_TRUE(arrowPointsDown(*table.header()));
    // The table is already sorted by this column, so the click reverses the direction.
    clickTitle(table, "name");
    EXPECT_FALSE(arrowPointsDown(*table.header()));

    // A list that Qt sorts itself, as the file chooser's is, follows the same rule.
    QStandardItemModel names(3, 1);
    names.setHorizontalHeaderLabels({"Name"});
    QTreeView list;
    list.setModel(&names);
    list.setSortingEnabled(true);
    list.sortByColumn(0, Qt::AscendingOrder);
    list.resize(300, 200);
    showWindow(list);
    EXPECT_TRUE(arrowPointsDown(*list.header()));
}

TEST_F(Table, ARightClickSelectsBeforeTheMenuOpens)
{
    struct Case {
        int threshold;
        QList<int> before;
        int clicked;
        QList<int> after;
        bool opens;
    };
    // A clicked row of -1 is a click beside the rows. With a threshold of 0 or 1 it clears the
    // selection, and then the menu opens only for 0; with a threshold of 2 the single selected row
    // stays and is too few. A click inside {2, 5} keeps both rows, while a click outside {2}
    // selects the clicked row instead. A refused row leaves the selection alone, so the menu opens
    // if that selection is large enough by itself.
    const Case cases[] = {
        {1, {}, 3, {3}, true},      {1, {2, 5}, 5, {2, 5}, true}, {1, {2}, 3, {3}, true},
        {1, {}, 4, {}, false},      {1, {2}, 4, {2}, true}, // Row 4 refuses.
        {1, {2, 5}, -1, {}, false}, {0, {2}, -1, {}, true},       {2, {2}, -1, {2}, false},
    };
    model.refused = "e";
    addCommand(table.newMenu(), "Edit", [] {});
    for (const Case& each : cases) {
        // The difference is the index of the case. It works because the loop variable is a
        // reference into the array and not a copy.
        SCOPED_TRACE(&each - cases);
        table.setNumberOfSelectedRowForContextualMenu(each.threshold);
        table.selectRows(each.before);
        EXPECT_EQ(contextMenu(table, each.clicked) != nullptr, each.opens);
        EXPECT_EQ(table.selectedRows(), each.after);
    }
}

TEST_F(Table, TheSelectionFollowsItsRowsThroughAReload)
{
    selectRows(table, {1, 5});
    // Created after the rows are selected, so that it counts just the changes that the reloads
    // cause.
    const QSignalSpy changes(&table, &ListView::selectionDidChange);

    // The selected b and f move from rows 1 and 5 to rows 2 and 0. The view still has six rows
    // until the reload, so it can ask for row 5 of a list that now has three.
    model.names = {"f", "x", "b"};
    EXPECT_EQ(cellText(table, 5, "name"), "") << "a row that is gone is not read";
    model.reloadData();
    EXPECT_THAT(table.selectedRows(), ElementsAre(0, 2));
    // The numbers changed but the selected names did not, so no change is announced. The next
    // reload loses both names at once and announces that a single time.
    EXPECT_EQ(changes.size(), 0);

    model.names = {"x"};
    model.reloadData();
    EXPECT_THAT(table.selectedRows(), IsEmpty());
    EXPECT_EQ(changes.size(), 1);
}

TEST_F(Table, TheLockStopsEveryChangeAndTheUsersSelection)
{
    // The click switches off one name, and Space after Down switches off a second.
    clickCell(table, 0, "on");
    press(table, "Down");
    press(table, "Space");
    const QSet<QString> off = model.off;
    EXPECT_EQ(off.size(), 2);
    table.selectRows({3});
    // Taken while the list is still unlocked, so that moveBefore() can be tried below with data
    // from a drag that had already begun. Once locked, dragData() gives nothing.
    const auto dragged = model.dragData({3});
    table.editColumn("name", 3);

    // The edit opened just before must end with the lock, or its text could still be written
    // afterwards.
    model.setLocked(true);
    EXPECT_FALSE(table.isEditing());
    clickCell(table, 2, "on");
    doubleClickCell(table, 2, "name");
    for (const char* key : {"Space", "Up", "Ctrl+A", "F2"})
        press(table, key);
    EXPECT_FALSE(table.isEditing());
    // Column 1 is the name. The call bypasses the view, so the model has to refuse by itself.
    EXPECT_FALSE(model.setData(model.index(0, 1), "z", Qt::EditRole));
    EXPECT_FALSE(dropText(table, "z"));
    EXPECT_FALSE(model.moveBefore(*dragged, 0));
    EXPECT_FALSE(model.dragData({3}));
    EXPECT_EQ(model.off, off);
    EXPECT_THAT(table.selectedRows(), ElementsAre(3));
}

TEST_F(Table, CopiesMovesAndTakesDrops)
{
    // Without an owner that answers, only Select All is offered.
    selectRows(table, {3, 1});
    QApplication::clipboard()->setText("before");
    press(table, "Ctrl+C");
    EXPECT_EQ(QApplication::clipboard()->text(), "before");
    EXPECT_FALSE(table.validateMenuAction(StandardAction::Copy));
    EXPECT_TRUE(table.validateMenuAction(StandardAction::SelectAll));

    table.setMenuValidator([](StandardAction action) { return action == StandardAction::Copy; });
    press(table, "Ctrl+C");
    EXPECT_EQ(QApplication::clipboard()->text(), "b\nd\n");
    EXPECT_EQ(QApplication::clipboard()->mimeData()->data("text/tab-separated-values"), "b\nd\n");

    // The target is the gap before a row. Moving row 2 before row 2 or before row 3 leaves it
    // where it is, so both are refused.
    EXPECT_FALSE(moveRow(table, 2, 2));
    EXPECT_FALSE(moveRow(table, 2, 3));
    // Before row 6 means after the last one: abcdef becomes bcdefa, and the moved a is selected at
    // row 5. Moving row 2, now d, to the front then gives dbcefa.
    EXPECT_TRUE(moveRow(table, 0, 6));
    EXPECT_THAT(table.selectedRows(), ElementsAre(5));
    EXPECT_TRUE(moveRow(table, 2, 0));

    // Describes row 0 as it was before the drop appends g. The final order still starts with d,
    // which shows that the outdated move changed nothing.
    const auto stale = model.dragData({0});
    EXPECT_TRUE(dropText(table, "g"));
    EXPECT_FALSE(model.moveBefore(*stale, 4)) << "the list was reloaded during the drag";
    EXPECT_EQ(columnTexts(table, "name").join(""), "dbcefag");
}

TEST_F(Table, AltAndAnArrowMoveTheSelectedRowAsADragWould)
{
    table.selectRows({1});
    // b goes from row 1 to the top, stays there at the second Alt+Up, and then goes down twice to
    // row 2.
    for (const char* key : {"Alt+Up", "Alt+Up", "Alt+Down", "Alt+Down"})
        press(table, key);
    EXPECT_EQ(columnTexts(table, "name").join(""), "acbdef");
    EXPECT_THAT(table.selectedRows(), ElementsAre(2));

    // Three cases that must not move anything: two selected rows, the last row sent further down,
    // and a locked list.
    selectRows(table, {2, 3});
    press(table, "Alt+Down");
    table.selectRows({5});
    press(table, "Alt+Down");
    model.setLocked(true);
    table.selectRows({4});
    press(table, "Alt+Up");
    EXPECT_EQ(columnTexts(table, "name").join(""), "acbdef");
}

TEST_F(Table, AnEditEndsInPlaceUnlessItsTextIsRefused)
{
    const QSignalSpy ended(&table, &ListView::editingEnded);
    const QSignalSpy doubleActions(&table, &ListView::doubleAction);
    // Typing a raises the alert and is refused once that is answered; other text is accepted
    // without a question.
    model.judge = [this](const QString& typed) { return typed != "a" || runAlert(&table, {"In use"}) < 0; };

    doubleClickCell(table, 1, "name");
    // Registered before the text is entered, because the alert is raised from within enterText().
    prompts.answer("In use");
    enterText(table, "a");
    EXPECT_TRUE(table.isEditing());
    // A reload must neither close an edit whose text was refused nor replace what was typed.
    model.reloadData();
    EXPECT_EQ(table.findChild<QLineEdit*>()->text(), "a");

    showWindow(table);
    type(*table.findChild<QLineEdit*>(), "z");
    press(table, "Tab");
    EXPECT_FALSE(table.isEditing());
    EXPECT_TRUE(table.hasFocus());
    // Row 1 is now called z instead of b, and the reload still has to keep it selected.
    model.reloadData();
    EXPECT_EQ(table.selectedRow(), 1);

    // The row under an edit is replaced: the text must not go to the row that takes its place.
    press(table, "F2");
    type(*table.findChild<QLineEdit*>(), "y");
    model.names.removeFirst();
    model.reloadData();
    EXPECT_EQ(model.names.join(""), "zcdef");
    // One end came from Tab and one from the reload that moved the edited row. The refused text
    // did not end its edit, so it is not counted.
    EXPECT_EQ(ended.size(), 2);

    // A double click in this column opens no edit and is reported with its row. The earlier one on
    // a name started an edit and must not appear in the list.
    doubleClickCell(table, 2, "length");
    EXPECT_EQ(doubleActions, QList<QVariantList>{{2}});
}

TEST(TableInDialog, TheKeysThatEndAnEditDoNotEndTheDialog)
{
    NameModel model({"a"});
    EditorDialog dialog;
    auto* table = new FLTableView;
    table->setTableModel(&model);
    Column{table, dialog.buttonRow()}.attachTo(&dialog);
    showWindow(dialog);
    // Each key's own name is typed as the text. Return stores it and Escape drops it, so the model
    // ends up with Return.
    for (const char* key : {"Return", "Escape"}) {
        table->editColumn("name", 0);
        type(*table->findChild<QLineEdit*>(), key);
        press(dialog, key);
        EXPECT_FALSE(table->isEditing());
        ASSERT_TRUE(dialog.isVisible()) << key;
    }
    EXPECT_THAT(model.names, ElementsAre("Return"));
}

TEST_F(Table, TitlesSortSaveTheOrderAndKeepTheSelectionInView)
{
    for (int number = 100; number < 200; ++number)
        model.names << "n" + QString::number(number);
    model.reloadData();
    table.header()->enableSorting({"name", true}, defaults, {"Column", "Direction"});
    // The header reports the new order and leaves the sorting to this handler, which has to reload
    // so that the view follows.
    QObject::connect(table.header(), &ListHeader::sortOrderChanged, &model, [this](const SortOrder& order) {
        model.names.sort();
        if (!order.ascending)
            std::ranges::reverse(model.names);
        model.reloadData();
    });
    // Selects a, the first of 106 names. Reversing the order takes it to row 105, far out of view,
    // so the table has to scroll to it.
    clickCell(table, 0);

    clickTitle(table, "name");
    EXPECT_EQ(table.selectedRow(), 105);
    EXPECT_TRUE(table.viewport()->rect().contains(table.rectOfSelectedRows()));
    clickTitle(table, "length");
    clickTitle(table, "on");
    // Section 3 is the length column: the click on the last title, on, did not take the arrow
    // over.
    EXPECT_EQ(table.header()->sortIndicatorSection(), 3);
    EXPECT_EQ(table.header()->sortIndicatorOrder(), Qt::DescendingOrder);

    // Stands for a later start of the program: the stored order must win over the default of name
    // ascending that is passed again.
    UserDefaults restarted;
    FLTableView again;
    again.setTableModel(&model);
    again.header()->enableSorting({"name", true}, restarted, {"Column", "Direction"});
    EXPECT_EQ(again.header()->sortOrder(), (SortOrder{"length", false}));
}

TEST_F(Table, ColumnsFillTheWidthAndComeBackAsTheyWereLeft)
{
    ListHeader& header = *table.header();
    header.setAutosaveName(defaults, "Names");
    table.resize(700, 300);
    settle();
    EXPECT_EQ(header.length(), table.viewport()->width());
    // Columns stretched by a resize of the window are not stored; the user's own move and resize
    // below are.
    EXPECT_FALSE(defaults.contains("Table Columns Names"));

    header.moveSection(3, 0);
    // Asks for a width of 1 pixel, which the header raises to the narrowest one it allows.
    header.resizeSection(2, 1);
    FLTableView again;
    again.setTableModel(&model);
    again.header()->setAutosaveName(defaults, "Names");
    EXPECT_THAT(shownColumns(again), ElementsAre("length", "on", "name", "service"));
    // As narrow as a column goes: its title stays whole.
    EXPECT_GT(table.columnWidth(2), header.fontMetrics().horizontalAdvance("Service"));
    EXPECT_LT(table.columnWidth(2), 80);
    EXPECT_EQ(again.columnWidth(2), table.columnWidth(2));

    // One entry names no known column and the other is not even a map, so the layout is refused.
    EXPECT_FALSE(header.setColumnLayout({QVariantMap{{"Identifier", "unknown"}}, 7}));
    header.showColumns({"service", "name"});
    EXPECT_THAT(shownColumns(table), ElementsAre("service", "name"));
}

TEST_F(Table, TheTintReachesTheBottom)
{
    table.setDrawingRowsAlternated(true);
    const QImage image = table.viewport()->grab().toImage();
    const int step = table.visualRect(model.index(0, 0)).height();
    // Runs to the bottom of the picture and not to the last row, so the stripes must go on where
    // no rows are. Odd bands carry the alternate colour.
    for (int band = 0; band * step < image.height(); ++band)
        EXPECT_EQ(image.pixelColor(2, band * step).name(),
                  table.palette().color(band % 2 ? QPalette::AlternateBase : QPalette::Base).name())
            << band;
}

/// One long name after a picture, in a column that cuts its text or shortens it.
struct LongNameModel : TableModel {
    explicit LongNameModel(bool clips)
        : TableModel({{.identifier = "name",
                       .title = "Name",
                       .width = 100,
                       .kind = TableColumn::PictureAndText,
                       .clipsText = clips,
                       .grows = true}})
    {
    }
    int numberOfRows() const override { return 1; }
    QString identity(int) const override { return "one"; }
    Cell cell(int, const TableColumn&) const override
    {
        return {"A name far too long for a narrow list", "Service Web"};
    }
};

TEST(TableCells, ACutTextShowsWhatFitsAndAShortenedOneEndsInAnEllipsis)
{
    for (const bool clips : {true, false}) {
        SCOPED_TRACE(clips ? "cut" : "shortened");
        LongNameModel model(clips);
        FLTableView table;
        table.setTableModel(&model);
        table.resize(500, 120);
        showWindow(table);
        // Settles first, so that the picture is taken after the resize has reached the column.
        const auto cellImage = [&] {
            settle();
            return table.viewport()->grab(table.visualRect(model.index(0, 0))).toImage();
        };
        const QImage wide = cellImage();
        table.resize(150, 120);
        const QImage narrow = cellImage();
        // Without a clear difference in width the text might fit both times, and the comparison
        // would prove nothing.
        ASSERT_LT(narrow.width(), wide.width() / 2);
        // The narrow cell shows what the wide one shows of its text, up to its margin of 6.
        const QRect shared(0, 0, narrow.width() - 6, narrow.height());
        EXPECT_EQ(narrow.copy(shared) == wide.copy(shared), clips);
    }
}

TEST(Outline, KeepsExpansionAndSelectionAndSelectsOnARightClick)
{
    FamilyModel model({{"home", "nas", "tv"}, {"office", "nas"}});
    FLOutlineView outline;
    outline.setOutlineModel(&model);
    addCommand(outline.newMenu(), "Refresh", [] {});
    outline.expandItem({1});
    showWindow(outline);

    // The visible rows are home, office and the nas under office, so row 2 is the path {1, 0}. The
    // click at -1 that follows opens no menu and keeps this selection.
    EXPECT_TRUE(contextMenu(outline, 2));
    EXPECT_FALSE(contextMenu(outline, -1));
    EXPECT_THAT(outline.selectedPaths(), ElementsAre(ItemPath{1, 0}));

    model.families = {{"office", "printer", "nas"}};
    EXPECT_EQ(cellText(outline, 2, "name"), "");
    model.families << QStringList{"home", "nas"};
    model.reloadData();
    EXPECT_THAT(columnTexts(outline, "name"), ElementsAre("office", "printer", "nas", "home"));
    // Both families have a nas. The selection must stay with the one under office, now second
    // there, and home must come back collapsed.
    EXPECT_THAT(outline.selectedPaths(), ElementsAre(ItemPath{0, 1}));

    // Collapsing hides the selected item, and a hidden item may not stay selected.
    outline.collapse(model.indexOf({0}));
    EXPECT_THAT(outline.selectedPaths(), IsEmpty());
}

} // namespace fenlock::test
