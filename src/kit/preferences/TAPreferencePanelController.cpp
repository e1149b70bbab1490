#include "kit/preferences/TAPreferencePanelController.h"

#include "kit/preferences/TAPreferencesController.h"

namespace fenlock {

void TAPreferencePanelController::loadPreferencePanelBundle(TAPreferencesController& parent)
{
    parent_ = &parent;
    if (root_)
        return;
    root_ = loadForm();
    root_->setParent(parent.window());
    initPreferencePanel();
}

} // namespace fenlock
