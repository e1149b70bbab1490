#include "app/tabs/FLFirewallController.h"

#include "firewall/log/FLLogController.h"

namespace fenlock {

void FLFirewallController::createPanes()
{
    // TODO: add the panes.
    addPane<FLLogController>(Pane::Log, text("Log", "Firewall"));
}

} // namespace fenlock
