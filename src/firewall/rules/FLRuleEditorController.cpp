#include "firewall/rules/FLRuleEditorController.h"

#include "firewall/rules/RulePopUps.h"
#include "kit/prompts/Alert.h"
#include "platform/Clock.h"

namespace fenlock {
namespace {

/// The tag of the item shown, or `fallback` while the pop-up shows none: the rule names an object that is missing.
int tagOr(const PopUpButton& popUp, int fallback)
{
    return popUp.currentIndex() < 0 ? fallback : popUp.selectedTag();
}

void showTag(PopUpButton& popUp, int tag)
{
    if (!popUp.selectItemWithTag(tag))
        popUp.setCurrentIndex(-1);
}

QString statusPicture(const FLRule& rule)
{
    return rule.flags.has(RuleFlag::Allow) ? "Go 40px" : "Stop 40px";
}

} // namespace

FLRuleEditorController::FLRuleEditorController(RecordCache& records) : records_(records)
{
    using Self = FLRuleEditorController;
    connect(form_.IBstatus_, &RadioGroup::clicked, this, &Self::switchStatus);
    connect(form_.IBlog_, &QCheckBox::clicked, this, &Self::switchLog);
    connect(form_.IBstopProcessing_, &QCheckBox::clicked, this, &Self::switchStopProcessing);
    connect(form_.IBmenuSource_, &PopUpButton::chosen, this, [this] { selectNetwork(*form_.IBmenuSource_, false); });
    connect(form_.IBmenuDestination_, &PopUpButton::chosen, this,
            [this] { selectNetwork(*form_.IBmenuDestination_, true); });
    connect(form_.IBmenuService_, &PopUpButton::chosen, this, [this](int tag) { rule_->service = quint16(tag); });
    connect(form_.IBmenuInterface_, &PopUpButton::chosen, this, [this](int tag) { rule_->interface = quint16(tag); });
    form_.setValidator([this] { return getCurrentRuleValue(); });
}

bool FLRuleEditorController::showRuleEditorPanelForRule(FLRule& rule, int number, RuleEditorParent& parent,
                                                        QWidget* over)
{
    parent_ = &parent;
    rule_ = &rule;
    createMenus();
    form_.IBruleNumber_->setText(QString::number(number));
    initValueForCurrentRule();
    form_.IBname_->setFocus();
    const bool accepted = form_.runModal(over);
    rule_ = nullptr;
    parent_ = nullptr;
    return accepted;
}

void FLRuleEditorController::createMenus()
{
    const FLNAndSWarehouse& warehouse = *records_.gWarehouse;
    form_.IBmenuSource_->setItems(networkItems(warehouse));
    form_.IBmenuDestination_->setItems(networkItems(warehouse));
    form_.IBmenuService_->setItems(serviceItems(warehouse));
    form_.IBmenuInterface_->setItems(interfaceItems(warehouse));
}

void FLRuleEditorController::initValueForCurrentRule()
{
    const FLRule& rule = *rule_;
    const bool allows = rule.flags.has(RuleFlag::Allow);
    const bool logs = rule.flags.has(RuleFlag::Log);
    form_.IBname_->setText(rule.name.toString());
    form_.IBactive_->setChecked(rule.flags.has(RuleFlag::Active));
    form_.IBlog_->setChecked(logs);
    form_.IBstopProcessing_->setChecked(!rule.flags.has(RuleFlag::Continue));
    form_.IBstopProcessing_->setEnabled(logs && allows);
    showNetwork();
    showTag(*form_.IBmenuService_, rule.service);
    showTag(*form_.IBmenuInterface_, rule.interface);
    form_.IBstatus_->selectCellWithTag(allows ? RuleEditorForm::Allow : RuleEditorForm::Deny);
    form_.IBstatusImage_->setPicture(statusPicture(rule));
}

// Network 0, this computer, stands on the side that does not hold the rule's network.
void FLRuleEditorController::showNetwork()
{
    const bool isDestination = rule_->flags.has(RuleFlag::NetworkIsDestination);
    showTag(*form_.IBmenuSource_, isDestination ? 0 : rule_->network);
    showTag(*form_.IBmenuDestination_, isDestination ? rule_->network : 0);
}

void FLRuleEditorController::selectNetwork(PopUpButton& side, bool sideIsDestination)
{
    FLRule& rule = *rule_;
    const int tag = side.selectedTag();
    const bool networkIsHere = rule.flags.has(RuleFlag::NetworkIsDestination) == sideIsDestination;
    if (tag == 0) {
        // Choosing this computer where the network stood swaps the two sides.
        if (networkIsHere)
            rule.flags.set(RuleFlag::NetworkIsDestination, !sideIsDestination);
    } else {
        rule.flags.set(RuleFlag::NetworkIsDestination, sideIsDestination);
        rule.network = quint16(tag);
    }
    showNetwork();
}

void FLRuleEditorController::switchStatus(int tag)
{
    const bool allows = tag == RuleEditorForm::Allow;
    rule_->flags.set(RuleFlag::Allow, allows);
    if (!allows)
        form_.IBstopProcessing_->setChecked(true);
    form_.IBstopProcessing_->setEnabled(allows && form_.IBlog_->isChecked());
    form_.IBstatusImage_->setPicture(statusPicture(*rule_));
}

void FLRuleEditorController::switchLog()
{
    if (!rule_->flags.has(RuleFlag::Allow))
        return;
    const bool logs = form_.IBlog_->isChecked();
    if (!logs)
        form_.IBstopProcessing_->setChecked(true);
    form_.IBstopProcessing_->setEnabled(logs);
}

void FLRuleEditorController::switchStopProcessing()
{
    if (!form_.IBstopProcessing_->isChecked())
        showSheet(&form_, {.title = text("Warning Stop Processing", "RulesEditor")});
}

bool FLRuleEditorController::getCurrentRuleValue()
{
    FLRule& rule = *rule_;
    rule.flags = {};
    const int source = tagOr(*form_.IBmenuSource_, rule.network);
    if (source == 0) {
        rule.network = quint16(tagOr(*form_.IBmenuDestination_, rule.network));
        rule.flags.set(RuleFlag::NetworkIsDestination);
    } else {
        rule.network = quint16(source);
    }
    rule.service = quint16(tagOr(*form_.IBmenuService_, rule.service));
    rule.interface = quint16(tagOr(*form_.IBmenuInterface_, rule.interface));
    rule.flags.set(RuleFlag::Allow, form_.IBstatus_->selectedTag() == RuleEditorForm::Allow);
    rule.flags.set(RuleFlag::Active, form_.IBactive_->isChecked());
    rule.flags.set(RuleFlag::Log, form_.IBlog_->isChecked());
    rule.flags.set(RuleFlag::Continue, !form_.IBstopProcessing_->isChecked());

    const QString name = form_.IBname_->text();
    if (name.isEmpty()) {
        refuse(&form_, text("The rule has no name.", "RulesEditor"),
               text("Please set a name for the rule.", "RulesEditor"));
        return false;
    }
    // The name is compared as it will be stored: cut to its field.
    const FixedText<128> stored(name);
    const bool taken =
        parent_->currentGeneralMode() == GeneralMode::NewRule &&
        std::ranges::any_of(records_.gFirewall->rules, [&](const FLRule& other) { return other.name == stored; });
    rule.name = stored;
    if (taken) {
        refuse(&form_, text("This rule name is already in use.", "RulesEditor"),
               text("Please set another name for the rule.", "RulesEditor"));
        return false;
    }

    if (rule.expirationMode == ExpirationMode::Never)
        return true;
    if (rule.expirationDate == 0) {
        refuse(&form_, text("The date of expiration is not set.", "RulesEditor"),
               text("Please set a date of expiration for the rule.", "RulesEditor"));
        return false;
    }
    if (rule.expirationDate <= currentTime()) {
        refuse(&form_, text("The date of expiration is not correct.", "RulesEditor"),
               text("The date must be set in the future, not in the past.", "RulesEditor"));
        return false;
    }
    return true;
}

void FLRuleEditorController::clearExpiration()
{
    rule_->expirationMode = ExpirationMode::Never;
    rule_->expirationDate = 0;
}

void FLRuleEditorController::ruleDidExpire()
{
    if (!rule_)
        return;
    beep();
    showSheet(&form_, {.title = text("This rule has expired and was removed from the list of rules.", "RulesEditor"),
                       .message = text(
                           "If you click on the OK button in the Rule Editor, the rule will be added to the list of "
                           "rules.",
                           "RulesEditor")});
    clearExpiration();
}

void FLRuleEditorController::ruleDidDisable()
{
    if (!rule_)
        return;
    clearExpiration();
    form_.IBactive_->setChecked(false);
}

} // namespace fenlock
