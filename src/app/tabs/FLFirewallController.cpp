#include "app/tabs/FLFirewallController.h"

#include "firewall/rules/FLGeneralController.h"

namespace fenlock {

void FLFirewallController::createPanes()
{
    addPane<FLGeneralController>(Pane::Rules, text("General", "Firewall"));
}

} // namespace fenlock
