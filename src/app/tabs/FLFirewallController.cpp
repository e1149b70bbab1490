#include "app/tabs/FLFirewallController.h"

#include "firewall/log/FLLogController.h"
#include "firewall/rules/FLGeneralController.h"

namespace fenlock {

void FLFirewallController::createPanes()
{
    addPane<FLGeneralController>(Pane::Rules, text("Rules", "Firewall"));
    addPane<FLLogController>(Pane::Log, text("Log", "Firewall"));
}

} // namespace fenlock
