/*
 * Builds the three firewall panes and gives access to the log pane, loading the tab first when
 * need be.
 */
#include "app/tabs/FLFirewallController.h"

#include "firewall/log/FLLogController.h"
#include "firewall/rules/FLGeneralController.h"
#include "firewall/trojans/FLTrojanController.h"

namespace fenlock {

void FLFirewallController::createPanes()
{
    addPane<FLGeneralController>(Pane::Rules, text("Rules", "Firewall"));
    log_ = addPane<FLLogController>(Pane::Log, text("Log", "Firewall"));
    addPane<FLTrojanController>(Pane::Trojans, text("Trojans", "Firewall"));
}

FLLogController& FLFirewallController::logController()
{
    // Loading runs createPanes, which sets log_; without it the reference below could come from a
    // null pointer.
    loadTab();
    return *log_;
}

bool FLFirewallController::isLogWindowDisplayed() const
{
    // Asking does not load the tab: without a log pane the answer is simply false.
    return log_ && log_->isLogWindowDisplayed();
}

} // namespace fenlock
