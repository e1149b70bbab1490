#pragma once

#include "firewall/rules/RuleEditorForm.h"
#include "model/daemon/RecordCache.h"

namespace fenlock {

/// What the rule list has under way.
enum class GeneralMode : quint8 {
    Idle,
    /// A rule that OK inserts, also an edited rule that the daemon removed meanwhile.
    NewRule,
    /// A rule that OK puts in place of the one it was copied from.
    EditedRule,
};

/// What the rule editor asks of the list that opened it.
class RuleEditorParent {
public:
    virtual GeneralMode currentGeneralMode() const = 0;

protected:
    ~RuleEditorParent() = default;
};

/// The modal window in which one rule is edited. It works on a copy that its parent owns, and never sends it.
class FLRuleEditorController : public QObject {
    Q_OBJECT

public:
    explicit FLRuleEditorController(RecordCache& records);

    /// Returns once the editor has closed: true for OK, with `rule` checked. The rule holds the user's choices, after
    /// Cancel too.
    bool showRuleEditorPanelForRule(FLRule& rule, int number, RuleEditorParent& parent, QWidget* over);

    /// The daemon removed the rule on its expiry while it was being edited: OK will insert it again.
    void ruleDidExpire();
    /// The daemon disabled the rule on its expiry while it was being edited.
    void ruleDidDisable();

    RuleEditorForm& form() { return form_; }

private:
    void createMenus();
    void initValueForCurrentRule();
    bool getCurrentRuleValue();
    void clearExpiration();

    void switchStatus(int tag);
    void switchLog();
    void switchStopProcessing();
    void selectNetwork(PopUpButton& side, bool sideIsDestination);
    void showNetwork();

    RecordCache& records_;
    RuleEditorParent* parent_ = nullptr;
    FLRule* rule_ = nullptr; ///< Only while the editor is open.
    RuleEditorForm form_;
};

} // namespace fenlock
