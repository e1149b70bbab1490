/*
 * Shows the data vault as a masked list and carries out its commands: add, edit, remove, switch
 * and print. Texts are changed only through the editor controller, which takes and returns
 * scrambled entries, so this code never handles clear text. Changes are made in the cached record
 * first and then sent with push(); the filter's own switch lives in the settings and is sent
 * separately. The editor blocks and the removal question waits for an answer, so the lock and the
 * record's generation are tested again afterwards.
 */
#include "protection/filters/FLDataFilterController.h"

#include "kit/printing/TATablePrintView.h"
#include "platform/DateFormat.h"
#include "protection/filters/shared/ConfigurationSwitched.h"
#include "protection/filters/shared/EnableCommands.h"
#include "protection/filters/shared/RemoveRows.h"

#include <QEvent>

namespace fenlock {
namespace {

constexpr QChar bullet = u'\u2022';
constexpr qsizetype maxDataBytes = 63;

QString filters(const char* key)
{
    return text(key, "Filters");
}

/// As many marks as the entry's scrambled text has bytes, which are as many as its clear text has.
qsizetype maskLength(const FLDataVaultListItem& item)
{
    // The length is capped: a text of 10 bytes gives 10 marks, and one of 80 would give 63.
    return std::min(item.data.view().size(), maxDataBytes);
}

/// Prints the vault as the list shows it, with an asterisk for each byte of a text.
class FLDataFilterPrintView final : public TableModelPrintView {
public:
    using TableModelPrintView::TableModelPrintView;

protected:
    Cell cell(int record, const TableColumn& column) const override
    {
        Cell printed = TableModelPrintView::cell(record, column);
        if (column.identifier == "data")
            printed.text.fill('*');
        return printed;
    }
};

} // namespace

DataVaultModel::DataVaultModel(const Cached<FLDataVault>& vault, QString dateFormat,
                               std::function<void(int, bool)> switched)
    : TableModel({
          {.identifier = "status", .title = {}, .width = 28, .kind = TableColumn::CheckBox, .minWidth = 28},
          {.identifier = "label", .title = filters("Label"), .width = 200, .grows = true},
          {.identifier = "data", .title = filters("Data"), .width = 200},
          {.identifier = "date", .title = filters("Last Change"), .width = 160},
      }),
      vault_(vault),
      dateFormat_(std::move(dateFormat)),
      switched_(std::move(switched))
{
}

Cell DataVaultModel::cell(int row, const TableColumn& column) const
{
    // Looked up in the cache on each call, since a fetch may have replaced the list since the last
    // one.
    const FLDataVaultListItem& item = vault_->items[row];
    const bool enabled = item.flags.has(FLDataVaultListItem::Flag::Enabled);
    if (column.identifier == "status")
        return {.text = filters(enabled ? "Protected" : "Not protected"), .checked = enabled};
    if (column.identifier == "label")
        return {item.label.toString()};
    if (column.identifier == "data")
        return {QString(maskLength(item), bullet)};
    if (column.identifier == "date")
        return {formatDate(item.date, dateFormat_)};
    return {};
}

// Only reports the click; the controller's switchEntry() changes the record and sends it.
void DataVaultModel::setChecked(int row, const TableColumn& column, bool checked)
{
    if (column.identifier == "status")
        switched_(row, checked);
}

FLDataFilterController::FLDataFilterController(PaneContext& context)
    : FLTabViewFilterController(context),
      model_(context.records.gDataVault, dateAndTimeFormat(context.defaults),
             [this](int row, bool on) { switchEntry(row, on); }),
      dataEditorController_(context)
{
    form_.IBarray_->setTableModel(&model_);
    form_.IBarray_->setMenuValidator([this](StandardAction action) { return validateMenuAction(action); });
    // The menu commands work through these callbacks. setEnabled changes one entry in memory and
    // sends nothing; changed sends the whole vault and redraws the list, so several rows can be
    // switched with one transmission.
    addEnableCommands(
        form_.IBarray_->newMenu(),
        {.canChange = [this] { return !locked() && records().gDataVault.isLoaded(); },
         .count = [this] { return vault().items.count(); },
         .selectedRows = [this] { return form_.IBarray_->selectedRows(); },
         .isEnabled = [this](int row) { return vault().items[row].flags.has(FLDataVaultListItem::Flag::Enabled); },
         .setEnabled = [this](int row,
                              bool on) { vault().items[row].flags.set(FLDataVaultListItem::Flag::Enabled, on); },
         .changed =
             [this] {
                 push();
                 model_.refresh();
             }});
    // The box follows the switch and the entries, and hides while the list is zoomed.
    attach(form_, {form_.IBmatrix_});
    connect(form_.IBarray_->header()->zoomButton(), &QAbstractButton::clicked, this,
            &FLDataFilterController::updateInfoBox);
}

void FLDataFilterController::initTabViewValues()
{
    showSwitch(records().gSettings->filterSwitches.has(FilterSwitch::Data));
    updateInfoBox();
    model_.reloadData();
    updateReadState();
}

// Printing changes nothing and stays available while the pane is locked. Select All needs an
// unlocked pane and at least one entry; every other action is refused here.
bool FLDataFilterController::validateMenuAction(StandardAction action) const
{
    if (action == StandardAction::Print)
        return true;
    return action == StandardAction::SelectAll && !locked() && !vault().items.isEmpty();
}

void FLDataFilterController::updateInfoBox()
{
    const bool on = records().gSettings->filterSwitches.has(FilterSwitch::Data);
    // The box is for a vault that has entries while the filter is off. With three entries and the
    // filter off it shows; turning the filter on, zooming the list or removing the last entry
    // hides it.
    form_.IBinfo_->setVisible(!isZoomed() && !on && !vault().items.isEmpty());
}

void FLDataFilterController::switchMode(int tag)
{
    if (locked())
        return;
    records().gSettings->filterSwitches.set(FilterSwitch::Data, tag == FilterListForm::FilterOn);
    // The switch belongs to the settings, so these are sent and not the vault.
    records().MPSetSettings();
    updateInfoBox();
}

void FLDataFilterController::switchEntry(int row, bool on)
{
    // at() gives null for a row that no longer exists, and such a click is dropped.
    FLDataVaultListItem* item = vault().items.at(row);
    if (locked() || !item)
        return;
    item->flags.set(FLDataVaultListItem::Flag::Enabled, on);
    push();
}

void FLDataFilterController::addEntry()
{
    if (locked() || !isRead())
        return;
    currentMode_ = Mode::Adding;
    // A new entry starts out enabled. The call blocks until the editor closes, and the pane may
    // have been locked by then, hence the second test of locked(). No generation is compared,
    // because the entry is appended to whatever vault is current and depends on no row number.
    const std::optional<FLDataVaultListItem> added =
        dataEditorController_.run(form_.IBarray_, {.flags = FLDataVaultListItem::Flag::Enabled});
    if (!added || locked() || !vault().items.add(*added))
        return;
    form_.IBarray_->deselectAll();
    model_.reloadData();
    // The new entry is the last one, so in a vault that now has 5 entries row 4 is selected.
    form_.IBarray_->selectRow(vault().items.count() - 1);
    push();
    updateInfoBox();
}

// The edited copy replaces the entry at its place, unless a fetch has replaced the vault meanwhile.
void FLDataFilterController::editEntry()
{
    const std::optional<int> row = form_.IBarray_->selectedRow();
    if (locked() || !row)
        return;
    currentMode_ = Mode::Editing;
    // The row number is valid only for this generation. If row 2 is opened and a fetch replaces
    // the vault meanwhile, row 2 may be another entry, and writing the edited copy there would
    // overwrite it.
    const quint64 generation = records().gDataVault.generation();
    const std::optional<FLDataVaultListItem> edited = dataEditorController_.run(form_.IBarray_, vault().items[*row]);
    if (!edited || locked())
        return;
    if (records().gDataVault.generation() != generation || !vault().items.at(*row)) {
        informConfigurationSwitched(form_.IBarray_);
        return;
    }
    vault().items[*row] = *edited;
    model_.refresh();
    push();
}

// Compares with the generation noted by removalWillBegin(). If the vault was replaced while the
// question was open, the selection may mean other entries, so the user is informed and the base
// class never sees the answer.
void FLDataFilterController::sheetRemoveFilterTabViewDidEnd(bool confirmed)
{
    if (records().gDataVault.generation() != removedGeneration_)
        informConfigurationSwitched(form_.IBarray_);
    else
        FLTabViewFilterController::sheetRemoveFilterTabViewDidEnd(confirmed);
}

void FLDataFilterController::removeSelectedEntries()
{
    // The rows are copied out first, because the selection is cleared below.
    const QList<int> rows = form_.IBarray_->selectedRows();
    removeRows(vault().items, rows);
    form_.IBarray_->deselectAll();
    model_.reloadData();
    push();
    // Removing the last entry has to hide the box as well.
    updateInfoBox();
}

void FLDataFilterController::print()
{
    // Prints with the columns of the list's header, but through the view above, which turns the
    // bullets into asterisks.
    const FLDataFilterPrintView printView(model_, form_.IBarray_->header()->tableColumns(),
                                          {.headerHeight = 19, .lineHeight = 16, .intercellWidth = 3},
                                          {.sharingColumns = {"label"}, .share = 0.5});
    printView.runOperation(&form_, filters("Data Vault"));
}

} // namespace fenlock
