/*
 * Fills the tab with its single pane, the general overview.
 */
#include "app/tabs/FLOverviewController.h"

#include "app/overview/FLOverviewGeneralController.h"

namespace fenlock {

void FLOverviewController::createPanes()
{
    addPane<FLOverviewGeneralController>(Pane::Overview, text("Overview"));
}

} // namespace fenlock
