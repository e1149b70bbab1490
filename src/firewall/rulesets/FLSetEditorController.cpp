/*
 * Runs the panel that adds ready-made rule sets. Showing it resets the choices and then blocks
 * until it closes; the validator does the inserting while the panel is still open, and its answer
 * decides whether the panel may close. The final result combines that with `bound_` and
 * `damaged_`, because the panel can also close without having inserted anything.
 */
#include "firewall/rulesets/FLSetEditorController.h"

#include "kit/prompts/Alert.h"
#include "platform/PropertyList.h"
#include "platform/SystemLog.h"

namespace fenlock {

RuleSetTable::RuleSetTable(std::vector<RuleSet> sets)
    : TableModel(
          {{.identifier = "Set", .title = text("Set", "Firewall"), .width = 400, .grows = true, .sortable = false}}),
      sets_(std::move(sets))
{
}

FLSetEditorController::FLSetEditorController(RecordCache& records, const QVariant& sets)
    : records_(records), array_(readRuleSets(sets))
{
    form_.IBarray_->setTableModel(&array_);
    connect(form_.IBstatus_, &RadioGroup::clicked, this, &FLSetEditorController::switchStatus);
    form_.setValidator([this] { return endDialog(); });
}

bool FLSetEditorController::showSetEditorPanelWithParent(QWidget* over, int position, std::function<bool()> bound)
{
    bound_ = std::move(bound);
    position_ = position;
    switchStatus(RuleSetsForm::Allow);
    form_.IBstatus_->selectCellWithTag(RuleSetsForm::Allow);
    form_.IBarray_->deselectAll();
    array_.reloadData();
    form_.IBarray_->setFocus();
    damaged_ = false;
    // `bound_` is asked again because endDialog() also closes the panel when it answers false,
    // with nothing inserted.
    return form_.runModal(over) && bound_() && !damaged_;
}

void FLSetEditorController::switchStatus(int tag)
{
    status_ = tag == RuleSetsForm::Allow;
    form_.IBstatusImage_->setPicture(status_ ? "Go 40px" : "Stop 40px");
}

std::vector<const RuleSet*> FLSetEditorController::chosenSets() const
{
    QList<int> rows = form_.IBarray_->selectedRows();
    // Sets go in by their order in the table, whatever order the rows were selected in.
    std::ranges::sort(rows);
    std::vector<const RuleSet*> sets;
    // The pointers lead into the table's own vector, which keeps its sets unchanged after
    // construction.
    for (const int row : rows)
        sets.push_back(&array_.set(row));
    return sets;
}

// Add inserts the rules of the chosen sets; one that the firewall cannot take is left out, and the rest go in. A
// damaged set is the list's fault, not the user's: it goes to the log, and the panel closes with nothing to send.
bool FLSetEditorController::endDialog()
{
    if (!bound_())
        return true;
    const std::vector<const RuleSet*> sets = chosenSets();
    // Comes before the clash test, so a damaged set closes the panel even if its names are also in
    // use.
    if (const QString fault = faultOfRuleSets(sets, *records_.gWarehouse); !fault.isEmpty()) {
        systemLog(fault);
        damaged_ = true;
        return true;
    }
    if (ruleSetsClash(sets, *records_.gFirewall)) {
        const bool several = sets.size() > 1;
        refuse(&form_, text(several ? "These sets can't be added." : "This set can't be added.", "Firewall"),
               text(several ? "At least one rule of these sets is already in use."
                            : "At least one rule of this set is already in use.",
                    "Firewall"));
        // Keeps the panel open, so the user can choose other sets.
        return false;
    }
    insertRuleSets(sets, status_, *records_.gFirewall, *records_.gWarehouse, position_);
    return true;
}

} // namespace fenlock
