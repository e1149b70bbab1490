#include "app/tabs/FLAntivandalController.h"

namespace fenlock {

void FLAntivandalController::createPanes()
{
    // TODO: add the panes.
}

} // namespace fenlock
