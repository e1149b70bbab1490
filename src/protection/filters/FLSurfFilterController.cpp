/*
 * Runs the pane for cookies and browser information: four switches, a list of cookie servers and a
 * running cookie counter. Three records feed it, and each can be read or unread on its own: the
 * settings hold the switches, the server list holds the entries and the traffic block holds the
 * count. initTabViewValues() copies the first two into the form, while a timer polls the third.
 * User changes go into the cached record and are then sent, after tests of the lock. Editing and
 * removal also compare the record's generation, since a fetch can replace the list while a dialog
 * is open.
 */
#include "protection/filters/FLSurfFilterController.h"

#include "kit/prompts/Alert.h"
#include "platform/Clock.h"
#include "platform/DateFormat.h"
#include "protection/filters/entries/DateWithoutSeconds.h"
#include "protection/filters/shared/ConfigurationSwitched.h"
#include "protection/filters/shared/EnableCommands.h"
#include "protection/filters/shared/RemoveRows.h"

namespace fenlock {
namespace {

constexpr std::chrono::seconds countInterval{1};

QString filters(const char* key)
{
    return text(key, "Filters");
}

} // namespace

CookieServerModel::CookieServerModel(const Cached<FLCookiesServerList>& servers,
                                     std::function<void(int, bool)> switched)
    : TableModel({
          {.identifier = "status", .title = {}, .width = 28, .kind = TableColumn::CheckBox, .minWidth = 28},
          {.identifier = "name", .title = filters("Server"), .width = 300, .grows = true},
      }),
      servers_(servers),
      switched_(std::move(switched))
{
}

// The status cell carries both the check mark and a text for the same state: an enabled server is
// "Refused". An unknown column gives an empty cell.
Cell CookieServerModel::cell(int row, const TableColumn& column) const
{
    const FLCookiesServerListItem& item = servers_->items[row];
    if (column.identifier == "status") {
        const bool enabled = item.flags.has(FLCookiesServerListItem::Flag::Enabled);
        return {.text = filters(enabled ? "Refused" : "Not refused"), .checked = enabled};
    }
    if (column.identifier == "name")
        return {item.serverName.toString()};
    return {};
}

// Passes the click on and leaves the record alone; switchEntry() decides whether the change is
// allowed.
void CookieServerModel::setChecked(int row, const TableColumn& column, bool checked)
{
    if (column.identifier == "status")
        switched_(row, checked);
}

FLSurfFilterController::FLSurfFilterController(PaneContext& context)
    : FLTabViewController(context),
      model_(context.records.gCookiesServerList, [this](int row, bool on) { switchEntry(row, on); }),
      dateFormat_(dateWithoutSeconds(dateAndTimeFormat(context.defaults)))
{
    FLTableView* table = form_.IBarray_;
    table->setTableModel(&model_);
    table->setMenuValidator([this](StandardAction action) { return validateMenuAction(action); });
    // setEnabled touches only the record in memory, and changed then sends the list and redraws
    // it. Each callback calls servers() anew, so it works on the list that is current when the
    // command runs.
    addEnableCommands(
        table->newMenu(),
        {.canChange = [this] { return !locked() && records().gCookiesServerList.isLoaded(); },
         .count = [this] { return servers().items.count(); },
         .selectedRows = [table] { return table->selectedRows(); },
         .isEnabled =
             [this](int row) { return servers().items[row].flags.has(FLCookiesServerListItem::Flag::Enabled); },
         .setEnabled = [this](int row,
                              bool on) { servers().items[row].flags.set(FLCookiesServerListItem::Flag::Enabled, on); },
         .changed =
             [this] {
                 push();
                 model_.refresh();
             }});
    connect(table, &ListView::selectionDidChange, this, &FLSurfFilterController::tableViewSelectionDidChange);
    connect(table, &ListView::doubleAction, this, &FLSurfFilterController::editEntry);
    connect(form_.IBadd_, &QPushButton::clicked, this, &FLSurfFilterController::addEntry);
    connect(form_.IBedit_, &QPushButton::clicked, this, &FLSurfFilterController::editEntry);
    connect(form_.IBremove_, &QPushButton::clicked, this, &FLSurfFilterController::removeEntry);
    connect(form_.IBresetCounter_, &QPushButton::clicked, this, &FLSurfFilterController::resetCookiesCounter);
    const std::pair<QCheckBox*, SurfSwitch> switches[]{{form_.IBcookiesStop_, SurfSwitch::StopCookies},
                                                       {form_.IBcookiesCount_, SurfSwitch::CountCookies},
                                                       {form_.IBhttpInfo_, SurfSwitch::HideInformation},
                                                       {form_.IBhttpReferer_, SurfSwitch::HideReferer}};
    for (const auto& [box, flag] : switches)
        connect(box, &QCheckBox::clicked, this, [this, box, flag] { switchParameter(box, flag); });

    timer_.setInterval(countInterval);
    connect(&timer_, &QTimer::timeout, this, &FLSurfFilterController::animate);
    timer_.start();
    // The timer first fires after a full interval, so the counter and the buttons are given their
    // starting state here.
    showCounter();
    tableViewSelectionDidChange();
}

// Fills the form from the records. updateReadState() comes last and decides which controls may be
// used with the values shown.
void FLSurfFilterController::initTabViewValues()
{
    const Bits<SurfSwitch> switches = records().gSettings->surfSwitches;
    form_.IBcookiesStop_->setChecked(switches.has(SurfSwitch::StopCookies));
    form_.IBcookiesCount_->setChecked(switches.has(SurfSwitch::CountCookies));
    form_.IBhttpInfo_->setChecked(switches.has(SurfSwitch::HideInformation));
    form_.IBhttpReferer_->setChecked(switches.has(SurfSwitch::HideReferer));
    model_.reloadData();
    showCounter();
    updateReadState();
}

// The switches are settings, the servers a list of their own; either would not be sent before it has been read.
// The count comes from the traffic block: until that has been read there is no count to reset.
void FLSurfFilterController::updateReadState()
{
    const bool settingsRead = records().gSettings.isLoaded();
    // The four boxes depend on the settings alone, and Add on the server list alone. With the
    // settings read and the servers not, the switches work while Add stays disabled.
    for (QWidget* control : std::initializer_list<QWidget*>{form_.IBcookiesStop_, form_.IBcookiesCount_,
                                                            form_.IBhttpInfo_, form_.IBhttpReferer_})
        control->setEnabled(!locked() && settingsRead);
    form_.IBresetCounter_->setEnabled(!locked() && context().spooler.isLoaded());
    showReadState(*form_.IBnotRead_, settingsRead);
    form_.IBadd_->setEnabled(!locked() && isRead());
    showReadState(*form_.IBarray_, isRead());
}

// Select All is the only menu action accepted here, and only if there is something to select.
bool FLSurfFilterController::validateMenuAction(StandardAction action) const
{
    return action == StandardAction::SelectAll && !locked() && !servers().items.isEmpty();
}

// The selection is cleared before the buttons are disabled, so that a selection signal cannot
// enable Edit or Remove again afterwards.
void FLSurfFilterController::lockTabView()
{
    model_.setLocked(true);
    form_.IBarray_->deselectAll();
    for (QWidget* control : std::initializer_list<QWidget*>{form_.IBcookiesStop_, form_.IBcookiesCount_,
                                                            form_.IBresetCounter_, form_.IBadd_, form_.IBedit_,
                                                            form_.IBremove_, form_.IBhttpInfo_, form_.IBhttpReferer_})
        control->setEnabled(false);
}

// Not every control comes back: the switches, Reset and Add depend on what has been read, Edit and
// Remove on the selection, which locking has cleared.
void FLSurfFilterController::unlockTabView()
{
    model_.setLocked(false);
    updateReadState();
    tableViewSelectionDidChange();
}

void FLSurfFilterController::selectAll()
{
    if (!locked())
        form_.IBarray_->selectAll();
}

void FLSurfFilterController::animate()
{
    showCounter();
}

// Runs at each tick of the timer, and also from the constructor and initTabViewValues(). Until the
// traffic block has been read it shows no number and keeps Reset disabled.
void FLSurfFilterController::showCounter()
{
    const FLSpooler& spooler = context().spooler;
    if (!spooler.isLoaded()) {
        form_.IBcookiesCounter_->clearValue();
        form_.IBcookiesCountStart_->setText(text("Not read"));
        form_.IBresetCounter_->setEnabled(false);
        return;
    }
    // exchange() returns the old value and sets the flag, so this block runs once, at the first
    // call that finds the block loaded. Later calls update only the number. The early return above
    // leaves the flag false, so the date is not missed.
    if (!std::exchange(countStartShown_, true)) {
        showCountStart(spooler.lastCookieReset());
        form_.IBresetCounter_->setEnabled(!locked());
    }
    const quint32 count = spooler.cookiesCount();
    // The field is written only when the number differs or the field is empty: a count that stays
    // at 12 is set once and not every second. The test for a value comes first, so a count of 0 is
    // still shown in an empty field.
    if (!form_.IBcookiesCounter_->hasValue() || count != form_.IBcookiesCounter_->value())
        form_.IBcookiesCounter_->setValue(count);
}

void FLSurfFilterController::showCountStart(quint32 time)
{
    // A time of 0 means that the counter has never been reset, so a phrase stands in for the date.
    form_.IBcookiesCountStart_->setText(time == 0 ? filters("First FL launch") : formatDate(time, dateFormat_));
}

void FLSurfFilterController::resetCookiesCounter()
{
    if (locked() || !context().spooler.isLoaded())
        return;
    confirm(form_.IBcookiesCounter_,
            irreversible(filters("Do you really want to reset the cookie counter?"), text("Reset")), [this] {
                // The pane may have been locked while the question was open.
                if (locked())
                    return;
                const quint32 now = quint32(currentTime());
                // The new start date is stored and shown at once, without waiting for the daemon.
                // The same value of now is used for both, so the stored and the displayed time
                // agree.
                context().spooler.setLastCookieReset(now);
                showCountStart(now);
                records().command(&DaemonClient::FLMPResetCookies);
                // Shows zero right away; from the next tick on the field follows the count in the
                // traffic block again.
                form_.IBcookiesCounter_->setValue(0);
            });
}

// Serves all four boxes; the flag tells which bit of the settings to change. Before the settings
// have been read nothing is changed or sent.
void FLSurfFilterController::switchParameter(QCheckBox* box, SurfSwitch flag)
{
    if (locked() || !records().gSettings.isLoaded())
        return;
    records().gSettings->surfSwitches.set(flag, box->isChecked());
    records().MPSetSettings();
    // The warning appears only when cookies are being turned off, not when they are allowed again.
    // The setting has already been sent by then, so closing the sheet does not take it back.
    if (flag == SurfSwitch::StopCookies && box->isChecked())
        showSheet(box, {filters("Cookies Warning Options")});
}

void FLSurfFilterController::tableViewSelectionDidChange()
{
    // A locked pane counts as having no selection. Otherwise one selected row enables both
    // buttons, and three enable only Remove.
    const int selected = locked() ? 0 : form_.IBarray_->numberOfSelectedRows();
    form_.IBedit_->setEnabled(selected == 1);
    form_.IBremove_->setEnabled(selected > 0);
}

void FLSurfFilterController::switchEntry(int row, bool on)
{
    // Gives null when the row is outside the current list, and the click is then ignored.
    FLCookiesServerListItem* item = servers().items.at(row);
    if (locked() || !item)
        return;
    item->flags.set(FLCookiesServerListItem::Flag::Enabled, on);
    push();
}

void FLSurfFilterController::addEntry()
{
    if (locked() || !isRead())
        return;
    currentMode_ = Mode::Adding;
    // Blocks while the editor is open, so the lock is tested again afterwards. The entry is
    // appended, which needs no row number and therefore no comparison of generations.
    const std::optional<FilterEntryEditor::Entry> added = serverEditor_.run(form_.IBarray_, {});
    if (!added || locked())
        return;
    // When the list cannot take another entry, the method ends here, with nothing sent and the
    // selection unchanged.
    if (!servers().items.add({.flags = FLCookiesServerListItem::Flag::Enabled, .serverName = added->value}))
        return;
    form_.IBarray_->deselectAll();
    model_.reloadData();
    form_.IBarray_->selectRow(servers().items.count() - 1);
    push();
}

// Double clicks arrive here as well as the Edit button, so the selection and the lock are tested
// again.
void FLSurfFilterController::editEntry()
{
    const std::optional<int> row = form_.IBarray_->selectedRow();
    if (locked() || !row)
        return;
    currentMode_ = Mode::Editing;
    const quint64 generation = records().gCookiesServerList.generation();
    const std::optional<FilterEntryEditor::Entry> edited =
        serverEditor_.run(form_.IBarray_, {.value = servers().items[*row].serverName.toString()});
    // Tested before the result, so the user learns of a replaced list even after pressing Cancel.
    // Otherwise row 1 of the old list could be written over row 1 of the new one.
    if (records().gCookiesServerList.generation() != generation) {
        informConfigurationSwitched(form_.IBarray_);
        return;
    }
    if (!edited || locked())
        return;
    // Only the name is replaced, so a server that was switched off stays off after it is renamed.
    servers().items[*row].serverName = edited->value;
    model_.refresh();
    push();
}

void FLSurfFilterController::removeEntry()
{
    const int selected = form_.IBarray_->numberOfSelectedRows();
    if (locked() || selected == 0)
        return;
    // Captured by value with the question, to tell whether the list on screen is still the one
    // that the user was asked about.
    const quint64 generation = records().gCookiesServerList.generation();
    const Alert question =
        irreversible(text(selected == 1 ? "Remove one entry" : "Remove many entries", "Fenlock"), text("Remove"));
    showSheet(form_.IBarray_, question, [this, generation](int button) {
        // A replaced list is reported whichever button was pressed; the rows are removed only for
        // the default button and an unlocked pane.
        if (records().gCookiesServerList.generation() != generation)
            informConfigurationSwitched(form_.IBarray_);
        else if (button == Alert::defaultButton && !locked())
            removeSelectedEntries();
    });
}

void FLSurfFilterController::removeSelectedEntries()
{
    // The row numbers are read before the selection is cleared, and the list is reloaded only
    // after the rows have left the record.
    const QList<int> rows = form_.IBarray_->selectedRows();
    removeRows(servers().items, rows);
    form_.IBarray_->deselectAll();
    model_.reloadData();
    // Brings Edit and Remove in line with the now empty selection.
    tableViewSelectionDidChange();
    push();
}

} // namespace fenlock
