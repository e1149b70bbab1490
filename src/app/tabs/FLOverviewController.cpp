#include "app/tabs/FLOverviewController.h"

namespace fenlock {

void FLOverviewController::createPanes()
{
    // TODO: add the panes.
}

} // namespace fenlock
