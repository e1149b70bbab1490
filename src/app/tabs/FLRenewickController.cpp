/*
 * Fills the tab with its single pane, the one for updates.
 */
#include "app/tabs/FLRenewickController.h"

#include "app/updates/FLUpdatesRenewickController.h"

namespace fenlock {

void FLRenewickController::createPanes()
{
    addPane<FLUpdatesRenewickController>(Pane::Updates, text("Updates"));
}

} // namespace fenlock
