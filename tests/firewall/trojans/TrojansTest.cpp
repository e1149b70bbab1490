#include "firewall/trojans/FLTrojanController.h"
#include "firewall/trojans/FLTrojanPrintView.h"

#include "support/panes/PaneTest.h"
#include "support/widgets/Lists.h"

#include <QPrinter>

namespace fenlock {
namespace {

using namespace test;

class Trojans : public PaneTest<FLTrojanController> {
protected:
    FLTableView& table() { return find<FLTableView>(view(), "IBarray_"); }
    int rowOf(const QString& name) { return int(columnTexts(table(), "name").indexOf(name)); }
    // Ids start at 1 and the daemon's entries at 0, which is why the tests look up `idOf(name) -
    // 1`.
    int idOf(const QString& name) { return pane->table().trojanAt(rowOf(name)).id; }
    FLTrojanDerby stored()
    {
        // Without the sync, the record could be read before the daemon has handled the click's
        // request.
        standin.sync();
        return standin.get(&DaemonClient::FLMPGetTrojanDerby);
    }
    QStringList ports() { return {textOf(view(), "IBTCPports_"), textOf(view(), "IBUDPports_")}; }
};

TEST_F(Trojans, ASwitchedOffTrojanStaysOffAndTheFilterIsOneSetting)
{
    open();
    const QStringList names = columnTexts(table(), "name");
    EXPECT_GE(names.size(), 30);
    EXPECT_TRUE(std::ranges::is_sorted(names, [](const QString& left, const QString& right) {
        return QString::compare(left, right, Qt::CaseInsensitive) < 0;
    }));

    const int netBus = rowOf("NetBus");
    EXPECT_EQ(cellOf(table(), netBus, "status").checked, true);
    clickCell(table(), netBus, "status");
    EXPECT_EQ(stored().entries[idOf("NetBus") - 1].status, 0);
    EXPECT_EQ(stored().entries[idOf("SubSeven") - 1].status, 1);

    // After the restart and a new opening, the unchecked box can come only from what the daemon
    // kept.
    standin.restart();
    open();
    EXPECT_EQ(cellOf(table(), rowOf("NetBus"), "status").checked, false);

    auto& matrix = find<RadioGroup>(view(), "IBmatrix_");
    const auto filterOn = [&] {
        standin.sync();
        return standin.get(&DaemonClient::FLMPGetSettings).options.has(SettingsOption::TrojanFilter);
    };
    click(*matrix.cellWithTag(TrojansForm::Off));
    EXPECT_FALSE(filterOn());
    click(*matrix.cellWithTag(TrojansForm::On));
    EXPECT_TRUE(filterOn());

    pane->setLocked(true);
    EXPECT_FALSE(matrix.isEnabled());
    // In a locked pane a click must neither switch the trojan nor select its row.
    clickCell(table(), rowOf("SubSeven"), "status");
    EXPECT_EQ(stored().entries[idOf("SubSeven") - 1].status, 1);
    EXPECT_EQ(table().numberOfSelectedRows(), 0);
}

TEST_F(Trojans, TheSelectedTrojansPortsAndTheMenuFollowTheSelection)
{
    open();
    EXPECT_EQ(ports(), QStringList({"N/A", "N/A"}));
    // A protocol without ports reads "None", and neighbouring ports are joined, as in 6711-6713.
    // "N/A" is for no selection or, as below, several rows.
    for (const auto& [name, tcp, udp] : {std::tuple{"Deep Throat", "6670, 6771", "2140, 3150"},
                                         {"Back Orifice", "None", "31337-31338"},
                                         {"SubSeven", "1243, 6711-6713, 27374", "None"}}) {
        SCOPED_TRACE(name);
        clickCell(table(), rowOf(name), "name");
        EXPECT_EQ(ports(), QStringList({tcp, udp}));
        EXPECT_EQ(cellOf(table(), rowOf(name), "tcp").picture, QString(tcp) == "None" ? "" : "bluebutton");
    }

    selectRows(table(), {rowOf("NetBus"), rowOf("Sasser")});
    EXPECT_EQ(ports(), QStringList({"N/A", "N/A"}));
    QMenu* menu = contextMenu(table(), rowOf("Sasser"));
    ASSERT_TRUE(menu);
    // Everything is still switched on here, so neither enabling command has anything to do.
    EXPECT_FALSE(findCommand(*menu, "Enable Selection").isEnabled());
    EXPECT_FALSE(findCommand(*menu, "Enable All").isEnabled());
    chooseCommand(*menu, "Disable Selection");
    FLTrojanDerby derby = stored();
    EXPECT_EQ(derby.entries[idOf("NetBus") - 1].status, 0);
    EXPECT_EQ(derby.entries[idOf("Sasser") - 1].status, 0);
    chooseContextCommand(table(), rowOf("Sasser"), "Enable All");
    derby = stored();
    EXPECT_TRUE(std::ranges::all_of(derby.entries, [](const TrojanSwitch& entry) { return entry.status == 1; }));
}

TEST_F(Trojans, ATrojanWithoutASwitchCannotBeSwitchedAndStillPrints)
{
    // The daemon knows fewer trojans than the list describes.
    FLTrojanDerby derby = standin.get(&DaemonClient::FLMPGetTrojanDerby);
    // Entries are removed from the end, so the first three keep their positions and still match
    // their ids.
    while (derby.entries.count() > 3)
        derby.entries.removeAtIndex(derby.entries.count() - 1);
    daemon.FLMPSetTrojanDerby(derby);
    standin.sync();
    open();
    const int last = rowOf("WinCrash");
    // The box has no state at all, which differs from an unchecked one. Neither a click nor
    // Disable All may add an entry for it.
    EXPECT_FALSE(cellOf(table(), last, "status").checked.has_value());
    clickCell(table(), last, "status");
    chooseContextCommand(table(), last, "Disable All");
    EXPECT_EQ(stored().entries.count(), 3);

    // The print view takes the switches as an optional, empty when the record was not loaded. Here
    // it is given three entries for a longer list.
    const FLTrojanPrintView printView(
        table().header()->tableColumns(), pane->table().trojans(),
        context.records.gTrojanDerby.isLoaded() ? std::optional(*context.records.gTrojanDerby) : std::nullopt);
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(homePath("trojans.pdf"));
    EXPECT_TRUE(printView.print(printer));
    EXPECT_GT(QFileInfo(homePath("trojans.pdf")).size(), 0);
}

} // namespace
} // namespace fenlock
