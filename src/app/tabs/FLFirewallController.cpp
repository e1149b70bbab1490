#include "app/tabs/FLFirewallController.h"

#include "firewall/rules/FLGeneralController.h"

namespace fenlock {

void FLFirewallController::createPanes()
{
    addPane<FLGeneralController>(Pane::Rules, text("Rules", "Firewall"));
}

} // namespace fenlock
