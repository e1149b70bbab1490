#pragma once

#include "firewall/rules/FLRuleEditorController.h"
#include "firewall/rules/ModePictures.h"
#include "firewall/rules/RuleTable.h"
#include "firewall/rules/RulesForm.h"
#include "firewall/rulesets/FLSetEditorController.h"
#include "panes/FLTabViewController.h"
#include "platform/PropertyList.h"

namespace fenlock {

/// The firewall mode and the list of rules. Only the custom firewall can be edited: its rules are changed in the
/// cached record, the use counts of networks and services follow them, and the records are sent whole after each
/// change.
///
/// An edit, a removal, the rule-set panel and the rule assistant are bound to the firewall record on which they began.
/// The daemon's FIREWALLCHANGED moves an edit over to the record fetched for it; any other replacement (a configuration
/// switch, an import) drops it.
class FLGeneralController : public FLTabViewController, private RuleEditorParent {
    Q_OBJECT

public:
    explicit FLGeneralController(PaneContext& context, const QVariant& animationSet = resourceList("arrow"),
                                 const QVariant& firewallIcons = resourceList("Firewall Icons"));

    QWidget& view() override { return form_; }
    void initTabViewValues() override;
    bool validateMenuAction(StandardAction action) const override;

    /// A name for a new rule that no rule of `firewall` has.
    static QString uniqueRuleName(const FLFirewall& firewall);

    /// Made when first asked for: most starts never edit a rule.
    FLRuleEditorController& ruleEditor();
    FLSetEditorController& setEditor() { return setEditorController_; }
    const ModePictures& pictures() const { return pictures_; }
    QMenu& contextualMenu() { return *IBcontextualMenu_; }

private:
    void lockTabView() override;
    void unlockTabView() override;
    void copy() override;
    void selectAll() override;
    void print() override;

    GeneralMode currentGeneralMode() const override { return currentMode_; }

    // Editing
    void addRule();
    void editRule();
    void runRuleEditor(int number);
    void finishEditingRulePanel(bool accepted);
    void duplicateRule();
    void removeRules();
    void sheetRemoveDidEnd();
    void insertStandardSet(int index);
    void addSet();
    void showAssistant();
    void switchFlag(int row, RuleFlag flag, bool on);
    void switchSourceDestination();
    void moveRule(int from, int to);
    void firewallChanged();

    bool isBound() const { return savedFirewall_ == records().gFirewall.generation(); }
    /// Runs a window that changes the firewall itself, handing it the test of the binding. False when it was
    /// cancelled, or when the binding was lost, which the user is then told.
    bool runBound(GeneralMode mode, const std::function<bool(std::function<bool()>)>& run);
    void showEditionDropped();
    void clearEdition();

    // Modes and the list
    void switchMode(int tag);
    void setFirewallModeValue(FirewallMode mode, bool updateGUI);
    void tableViewSelectionDidChange();
    void updateButtons();
    void createContextualMenu();
    void addFlagMenu(const QString& title, RuleFlag flag, const char* on, const char* off);
    bool isCustomized() const { return table_.isCustomized(); }
    /// The custom rules can be changed: the rules and the warehouse were read, so they would be sent.
    bool canEdit() const { return isCustomized() && !locked() && table_.isRead(); }
    QList<int> selectedRows() const { return form_.IBarray_->selectedRows(); }
    const FLRule* selectedRule() const;

    GeneralMode currentMode_ = GeneralMode::Idle;
    std::optional<FLRule> currentRule_; ///< The copy in the rule editor.
    std::optional<int> savedRule_;      ///< While editing: the row of the rule that the copy is to replace.
    int savedRow_ = 0;                  ///< Where a new rule goes, or where the edited rule stood.
    quint64 savedFirewall_ = 0;         ///< The generation of the firewall record that the edit is bound to.
    quint64 removalFirewall_ = 0;       ///< The same for the removal whose sheet is open.

    RuleTable table_;
    RulesForm form_;
    QMenu* const IBcontextualMenu_;
    ModePictures pictures_;
    std::unique_ptr<FLRuleEditorController> ruleEditorController_;
    FLSetEditorController setEditorController_;
};

} // namespace fenlock
