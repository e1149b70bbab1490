/*
 * Connects the list of known trojans with two cached records: the settings, which hold the switch
 * of the whole filter, and the trojan record, which holds the switch of each trojan. The
 * descriptions are read once, at construction, while the table model looks the switches up in the
 * record for each cell. Clicks and menu commands check the lock and the record first, then change
 * the cached record, and then send it. After a change of trojan switches the table is refreshed,
 * since its boxes show the record and keep no state of their own.
 */
#include "firewall/trojans/FLTrojanController.h"

#include "firewall/trojans/FLTrojanPrintView.h"
#include "model/daemon/Protocol.h"
#include "platform/Paths.h"
#include "platform/PropertyList.h"
#include "platform/SystemLog.h"

namespace fenlock {
namespace {

// A list that cannot be read is logged and gives an empty vector, so the pane still opens, with no
// rows.
std::vector<TrojanDescription> knownTrojans()
{
    const Result<QVariant> list = readPropertyList(systemPath(daemonFiles::trojanList));
    if (!list) {
        systemLog(list.error().message);
        return {};
    }
    return readTrojanDescriptions(*list);
}

} // namespace

FLTrojanController::FLTrojanController(PaneContext& context)
    : FLTabViewController(context), array_(context.records, knownTrojans())
{
    using Self = FLTrojanController;
    FLTableView& table = *form_.IBarray_;
    table.setTableModel(&array_);
    table.setMenuValidator([this](StandardAction action) { return validateMenuAction(action); });
    setZoomedOver({form_.IBfilterBox_});
    connect(table.header()->zoomButton(), &QAbstractButton::clicked, this, &Self::zoomUnZoom);
    connect(&table, &ListView::selectionDidChange, this, &Self::tableViewSelectionDidChange);
    connect(&array_, &TrojanTable::statusClicked, this, &Self::setStatus);
    connect(form_.IBmatrix_, &RadioGroup::clicked, this, &Self::switchMode);
    createContextualMenu();
    // Run once by hand, because no change of selection has been signalled yet and the port labels
    // would otherwise start without a text.
    tableViewSelectionDidChange();
}

void FLTrojanController::initTabViewValues()
{
    const bool on = records().gSettings->options.has(SettingsOption::TrojanFilter);
    // The tag -1 belongs to neither On (0) nor Off (1), so settings that were never read are not
    // shown as a choice.
    form_.IBmatrix_->selectCellWithTag(!records().gSettings.isLoaded() ? -1 : on ? TrojansForm::On : TrojansForm::Off);
    array_.refresh();
    tableViewSelectionDidChange();
    updateReadState();
}

void FLTrojanController::lockTabView()
{
    // A locked pane starts without a selection, and validateMenuAction refuses Select All until it
    // is unlocked.
    form_.IBarray_->deselectAll();
    array_.setLocked(true);
    updateReadState();
}

void FLTrojanController::unlockTabView()
{
    array_.setLocked(false);
    updateReadState();
}

// The filter's switch is one of the settings; the trojans' switches are their own record.
void FLTrojanController::updateReadState()
{
    form_.IBmatrix_->setEnabled(!locked() && records().gSettings.isLoaded());
    // The notice depends on both records, the radio buttons on the settings alone: when just the
    // trojan record is missing, the filter can still be switched.
    showReadState(*form_.IBnotRead_, records().gSettings.isLoaded() && hasRecord());
}

bool FLTrojanController::validateMenuAction(StandardAction action) const
{
    if (!hasRecord())
        return false;
    // Printing changes nothing and so is allowed while locked; Copy is refused by falling through
    // to the end.
    switch (action) {
    case StandardAction::SelectAll:
        return !locked() && array_.numberOfRows() > 0;
    case StandardAction::Print:
        return true;
    case StandardAction::Copy:
        break;
    }
    return false;
}

void FLTrojanController::selectAll()
{
    if (validateMenuAction(StandardAction::SelectAll))
        form_.IBarray_->selectAll();
}

void FLTrojanController::print()
{
    // The view gets its own copy of the record. The optional stays empty when there is none,
    // because an unloaded record must not be dereferenced.
    std::optional<FLTrojanDerby> derby;
    if (hasRecord())
        derby = *records().gTrojanDerby;
    const FLTrojanPrintView view(form_.IBarray_->header()->tableColumns(), array_.trojans(), std::move(derby));
    view.runOperation(&form_, text("Trojans", "Firewall"));
}

void FLTrojanController::switchMode(int tag)
{
    if (locked() || !records().gSettings.isLoaded())
        return;
    // The cached settings must change before MPSetSettings, which takes no argument. Each tag
    // other than On clears the option.
    records().gSettings->options.set(SettingsOption::TrojanFilter, tag == TrojansForm::On);
    records().MPSetSettings();
}

// A trojan without a switch in the record cannot be switched: nothing is stored or sent for it.
void FLTrojanController::setStatus(int row, bool protect)
{
    setSwitches({row}, protect);
}

// Serves both a click on one box and the menu commands on the selection. With three rows, of which
// one already has the wanted state and one has no switch, a single entry changes and the record is
// sent once.
void FLTrojanController::setSwitches(const QList<int>& rows, bool protect)
{
    if (locked() || !hasRecord())
        return;
    bool changed = false;
    for (const int row : rows) {
        TrojanSwitch* entry = switchOf(*records().gTrojanDerby, array_.trojanAt(row));
        // A status other than 0 counts as stopped, so the comparison is between truth values and
        // not with 1.
        if (entry && (entry->status != 0) != protect) {
            entry->status = protect ? 1 : 0;
            changed = true;
        }
    }
    if (changed)
        records().MPSetTrojanDerby();
    array_.refresh();
}

// Walks the entries of the record and not the rows, so switches without a description in the list
// are set as well.
void FLTrojanController::setAllSwitches(bool protect)
{
    if (locked() || !hasRecord())
        return;
    for (TrojanSwitch& entry : records().gTrojanDerby->entries)
        entry.status = protect ? 1 : 0;
    records().MPSetTrojanDerby();
    array_.refresh();
}

bool FLTrojanController::someSelected(bool protect) const
{
    if (!hasRecord())
        return false;
    // True when at least one selected trojan has this state. An empty selection gives false, which
    // disables both commands for the selection.
    return std::ranges::any_of(form_.IBarray_->selectedRows(), [&](int row) {
        const TrojanSwitch* entry = switchOf(*records().gTrojanDerby, array_.trojanAt(row));
        return entry && (entry->status != 0) == protect;
    });
}

bool FLTrojanController::someEntry(bool protect) const
{
    return hasRecord() && std::ranges::any_of(records().gTrojanDerby->entries, [&](const TrojanSwitch& entry) {
               return (entry.status != 0) == protect;
           });
}

void FLTrojanController::tableViewSelectionDidChange()
{
    const QList<int> rows = form_.IBarray_->selectedRows();
    // Ports are shown for exactly one trojan; no selection and a multiple selection both read
    // "N/A".
    if (rows.size() != 1) {
        form_.IBTCPports_->setText(text("N/A", "Filters"));
        form_.IBUDPports_->setText(text("N/A", "Filters"));
        return;
    }
    const TrojanDescription& trojan = array_.trojanAt(rows.front());
    const auto shown = [](const QString& ports) { return ports.isEmpty() ? text("None", "Firewall") : ports; };
    form_.IBTCPports_->setText(shown(portsText(trojan.services, Protocol::TCP)));
    form_.IBUDPports_->setText(shown(portsText(trojan.services, Protocol::UDP)));
}

void FLTrojanController::createContextualMenu()
{
    QMenu* menu = form_.IBarray_->newMenu();
    // The commands capture this lambda by value, because they are called long after this function
    // has returned and a reference to the local would dangle.
    const auto unlocked = [this] { return !locked() && hasRecord(); };
    // The title is left empty here because the title source supplies it, by the number of selected
    // rows. The command is enabled when some selected trojan is in the opposite state, so a mixed
    // selection offers both enabling and disabling.
    addCommand(
        menu, {}, [this] { setSwitches(form_.IBarray_->selectedRows(), true); },
        [this, unlocked] { return unlocked() && someSelected(false); })
        ->setTitleSource([this] {
            return text(form_.IBarray_->numberOfSelectedRows() > 1 ? "Enable Selection" : "Enable", "Firewall");
        });
    addCommand(
        menu, {}, [this] { setSwitches(form_.IBarray_->selectedRows(), false); },
        [this, unlocked] { return unlocked() && someSelected(true); })
        ->setTitleSource([this] {
            return text(form_.IBarray_->numberOfSelectedRows() > 1 ? "Disable Selection" : "Disable", "Firewall");
        });
    menu->addSeparator();
    addCommand(
        menu, text("Enable All", "Firewall"), [this] { setAllSwitches(true); },
        [this, unlocked] { return unlocked() && someEntry(false); });
    addCommand(
        menu, text("Disable All", "Firewall"), [this] { setAllSwitches(false); },
        [this, unlocked] { return unlocked() && someEntry(true); });
}

} // namespace fenlock
