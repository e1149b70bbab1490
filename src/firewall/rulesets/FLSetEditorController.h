#pragma once

#include "firewall/rulesets/RuleSetsForm.h"
#include "firewall/rulesets/sets/RuleSets.h"
#include "kit/tables/TableModel.h"
#include "model/daemon/RecordCache.h"
#include "platform/PropertyList.h"

#include <functional>

namespace fenlock {

/// The titles of the rule sets.
class RuleSetTable : public TableModel {
public:
    explicit RuleSetTable(std::vector<RuleSet> sets);

    const RuleSet& set(int row) const { return sets_[size_t(row)]; }
    int numberOfRows() const override { return int(sets_.size()); }
    Cell cell(int row, const TableColumn&) const override { return {set(row).title}; }
    QString identity(int row) const override { return QString::number(row); }

private:
    std::vector<RuleSet> sets_;
};

/// The panel in which ready-made rule sets are added to the custom firewall. The sets come from the list
/// "RuleSets"; their rules go into the cached firewall, counted as uses of their networks and services.
class FLSetEditorController : public QObject {
public:
    explicit FLSetEditorController(RecordCache& records, const QVariant& sets = resourceList("RuleSets"));

    /// Runs the panel modally. True when the user pressed Add and the chosen sets could go in: the caller then sends
    /// the firewall and the warehouse. Add inserts nothing once `bound` answers false: the firewall is then another
    /// configuration's.
    bool showSetEditorPanelWithParent(QWidget* over, int position, std::function<bool()> bound);

    RuleSetsForm& panel() { return form_; }

private:
    void switchStatus(int tag);
    bool endDialog();
    std::vector<const RuleSet*> chosenSets() const;

    RecordCache& records_;
    RuleSetsForm form_;
    RuleSetTable array_;
    std::function<bool()> bound_;
    int position_ = 0;
    bool status_ = true;   ///< Allow.
    bool damaged_ = false; ///< A chosen set was damaged, so Add changed nothing.
};

} // namespace fenlock
