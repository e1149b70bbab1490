#include "app/tabs/FLFirewallController.h"

#include "firewall/log/FLLogController.h"
#include "firewall/rules/FLGeneralController.h"
#include "firewall/trojans/FLTrojanController.h"

namespace fenlock {

void FLFirewallController::createPanes()
{
    addPane<FLGeneralController>(Pane::Rules, text("Rules", "Firewall"));
    addPane<FLLogController>(Pane::Log, text("Log", "Firewall"));
    addPane<FLTrojanController>(Pane::Trojans, text("Trojans", "Firewall"));
}

} // namespace fenlock
