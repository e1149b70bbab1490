#include "app/tabs/FLFiltersController.h"

namespace fenlock {

void FLFiltersController::createPanes()
{
    // TODO: add the panes.
}

} // namespace fenlock
