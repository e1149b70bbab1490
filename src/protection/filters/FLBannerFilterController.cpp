#include "protection/filters/FLBannerFilterController.h"

#include "kit/printing/TATablePrintView.h"
#include "protection/filters/entries/DroppedBanner.h"
#include "protection/filters/shared/ConfigurationSwitched.h"
#include "protection/filters/shared/EnableCommands.h"
#include "protection/filters/shared/RemoveRows.h"

#include <QMimeData>

namespace fenlock {
namespace {

QString filters(const char* key)
{
    return text(key, "Filters");
}

/// The ads as the list shows them; the value takes half the spare width.
class FLBannerFilterPrintView final : public TableModelPrintView {
public:
    FLBannerFilterPrintView(const TableModel& model, const std::vector<TableColumn>& columns)
        : TableModelPrintView(model, columns, {.headerHeight = 19, .lineHeight = 16, .intercellWidth = 3},
                              {.sharingColumns = {"value"}, .share = 0.5})
    {
    }
};

} // namespace

BannerModel::BannerModel(const Cached<FLForbiddenAds>& ads, std::function<void(int, bool)> switched,
                         std::function<bool(const QString&)> dropped)
    : TableModel({
          {.identifier = "status", .title = {}, .width = 28, .kind = TableColumn::CheckBox, .minWidth = 28},
          {.identifier = "URL attribute", .title = filters("Part"), .width = 110},
          {.identifier = "comparator", .title = filters("Comparison"), .width = 100},
          {.identifier = "value", .title = filters("Value"), .width = 260, .grows = true},
      }),
      ads_(ads),
      switched_(std::move(switched)),
      dropped_(std::move(dropped))
{
}

Cell BannerModel::cell(int row, const TableColumn& column) const
{
    const FLForbiddenItem& item = ads_->items[row];
    if (column.identifier == "status") {
        const bool enabled = item.flags.has(FLForbiddenItem::Flag::Enabled);
        return {.text = filters(enabled ? "Refused" : "Not refused"), .checked = enabled};
    }
    if (column.identifier == "URL attribute")
        return {filters(item.part == FLForbiddenItem::Part::HostName ? "Host Name" : "URL Path")};
    if (column.identifier == "comparator")
        return {filters(item.comparison == FLForbiddenItem::Comparison::Is ? "is" : "contains")};
    if (column.identifier == "value")
        return {item.value.toString()};
    return {};
}

void BannerModel::setChecked(int row, const TableColumn& column, bool checked)
{
    if (column.identifier == "status")
        switched_(row, checked);
}

bool BannerModel::validateDrop(const QMimeData& data) const
{
    return data.hasText() && ads_.isLoaded();
}

bool BannerModel::acceptDrop(const QMimeData& data)
{
    return data.hasText() && dropped_(data.text());
}

FLBannerFilterController::FLBannerFilterController(PaneContext& context)
    : FLTabViewFilterController(context),
      model_(
          context.records.gForbiddenAds, [this](int row, bool on) { switchEntry(row, on); },
          [this](const QString& text) { return dropText(text); })
{
    form_.IBarray_->setTableModel(&model_);
    form_.IBarray_->setMenuValidator([this](StandardAction action) { return validateMenuAction(action); });
    addEnableCommands(
        form_.IBarray_->newMenu(),
        {.canChange = [this] { return !locked() && records().gForbiddenAds.isLoaded(); },
         .count = [this] { return ads().items.count(); },
         .selectedRows = [this] { return form_.IBarray_->selectedRows(); },
         .isEnabled = [this](int row) { return ads().items[row].flags.has(FLForbiddenItem::Flag::Enabled); },
         .setEnabled = [this](int row, bool on) { ads().items[row].flags.set(FLForbiddenItem::Flag::Enabled, on); },
         .changed =
             [this] {
                 push();
                 model_.refresh();
             }});
    attach(form_, {form_.IBmatrix_});
}

void FLBannerFilterController::initTabViewValues()
{
    showSwitch(records().gSettings->filterSwitches.has(FilterSwitch::Ads));
    model_.reloadData();
    updateReadState();
}

bool FLBannerFilterController::validateMenuAction(StandardAction action) const
{
    if (action == StandardAction::Print)
        return true;
    return action == StandardAction::SelectAll && !locked() && !ads().items.isEmpty();
}

void FLBannerFilterController::switchMode(int tag)
{
    if (locked())
        return;
    records().gSettings->filterSwitches.set(FilterSwitch::Ads, tag == FilterListForm::FilterOn);
    records().MPSetSettings();
}

void FLBannerFilterController::switchEntry(int row, bool on)
{
    FLForbiddenItem* item = ads().items.at(row);
    if (locked() || !item)
        return;
    item->flags.set(FLForbiddenItem::Flag::Enabled, on);
    push();
}

void FLBannerFilterController::appendAndSelect(const FLForbiddenItem& item)
{
    if (!ads().items.add(item))
        return;
    form_.IBarray_->deselectAll();
    model_.reloadData();
    form_.IBarray_->selectRow(ads().items.count() - 1);
    push();
}

bool FLBannerFilterController::dropText(const QString& text)
{
    const std::optional<FLForbiddenItem> item = bannerEntryForDroppedText(text);
    if (locked() || !isRead() || !item)
        return false;
    appendAndSelect(*item);
    return true;
}

// An addition goes to the list that is current when the editor closes.
void FLBannerFilterController::addEntry()
{
    if (locked() || !isRead())
        return;
    currentMode_ = Mode::Adding;
    const std::optional<FilterEntryEditor::Entry> added = bannerEditorController_.run(form_.IBarray_, {});
    if (!added || locked())
        return;
    appendAndSelect({.part = added->part,
                     .comparison = added->comparison,
                     .flags = FLForbiddenItem::Flag::Enabled,
                     .value = added->value});
}

void FLBannerFilterController::editEntry()
{
    const std::optional<int> row = form_.IBarray_->selectedRow();
    if (locked() || !row)
        return;
    currentMode_ = Mode::Editing;
    const quint64 generation = records().gForbiddenAds.generation();
    const FLForbiddenItem saved = ads().items[*row];
    const std::optional<FilterEntryEditor::Entry> edited = bannerEditorController_.run(
        form_.IBarray_, {.part = saved.part, .comparison = saved.comparison, .value = saved.value.toString()});
    if (records().gForbiddenAds.generation() != generation) {
        informConfigurationSwitched(form_.IBarray_);
        return;
    }
    if (!edited || locked())
        return;
    FLForbiddenItem& item = ads().items[*row];
    item.part = edited->part;
    item.comparison = edited->comparison;
    item.value = edited->value;
    model_.refresh();
    push();
}

void FLBannerFilterController::sheetRemoveFilterTabViewDidEnd(bool confirmed)
{
    if (records().gForbiddenAds.generation() != removedGeneration_)
        informConfigurationSwitched(form_.IBarray_);
    else
        FLTabViewFilterController::sheetRemoveFilterTabViewDidEnd(confirmed);
}

void FLBannerFilterController::removeSelectedEntries()
{
    const QList<int> rows = form_.IBarray_->selectedRows();
    removeRows(ads().items, rows);
    form_.IBarray_->deselectAll();
    model_.reloadData();
    push();
}

void FLBannerFilterController::print()
{
    const FLBannerFilterPrintView printView(model_, form_.IBarray_->header()->tableColumns());
    printView.runOperation(&form_, filters("Banner Filter"));
}

} // namespace fenlock
