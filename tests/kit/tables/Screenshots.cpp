/*
 * Lays out a sorted, striped table, an empty table with its hint and an expanded outline in one
 * window, then pictures it at rest, with a name being edited and with a context menu open. The
 * models are locals declared before the window, so they outlive it. The edit is ended before the
 * menu is asked for, so that the last picture shows no open editor.
 */
#include "Samples.h"
#include "kit/forms/Layout.h"
#include "support/widgets/Lists.h"
#include "support/widgets/Screenshot.h"

namespace fenlock::test {

TEST(Screenshots, Lists)
{
    NameModel rules(
        {"Allow the web", "Block the mail of a rule with a very long name", "Share files", "Print", "Ping"});
    rules.off = {"Print"};
    NameModel none({});
    FamilyModel networks({{"Home", "nas", "tv"}, {"Office", "printer"}});

    auto* table = new FLTableView;
    table->setTableModel(&rules);
    table->setDrawingRowsAlternated(true);
    table->header()->enableSorting({"name"});
    table->header()->zoomButton();
    table->selectRows({2, 3});
    auto* empty = new FLTableView;
    empty->setTableModel(&none);
    empty->setEmptyHint("No rules yet. Click Add to make one.");
    auto* outline = new FLOutlineView;
    outline->setOutlineModel(&networks);
    outline->expandItem({0});
    outline->selectPaths({{0, 1}});

    QWidget window;
    Column{Heading{"Rules"}, Grow{table, 3}, Heading{"Networks"}, Grow{Row{outline, accessible(empty, "Empty")}, 2}}
        .attachTo(&window);
    window.resize(700, 520);
    screenshot(window, "kit-lists");
    showWindow(window);
    table->editColumn("name", 0);
    screenshot(window, "kit-lists-editing");
    table->endEditing();

    table->setNumberOfSelectedRowForContextualMenu(1);
    QMenu* commands = table->newMenu();
    addCommand(commands, "Edit...", [] {});
    addCommand(
        commands, "Remove", [] {}, [] { return false; });
    // Row 4 lies outside the selection of rows 2 and 3, so the click selects it alone, which meets
    // the threshold of 1.
    QMenu* menu = contextMenu(*table, 4);
    ASSERT_NE(menu, nullptr);
    screenshot(window, "kit-lists-menu", {menu});
    menu->close();
}

} // namespace fenlock::test
