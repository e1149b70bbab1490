#include "app/tabs/FLRenewickController.h"

namespace fenlock {

void FLRenewickController::createPanes()
{
    // TODO: add the panes.
}

} // namespace fenlock
