#include "app/tabs/FLFirewallController.h"

namespace fenlock {

void FLFirewallController::createPanes()
{
    // TODO: add the panes.
}

} // namespace fenlock
