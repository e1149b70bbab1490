/*
 * Makes a panel's form once, on demand, and has it filled only when the panel is first shown.
 */
#include "kit/preferences/TAPreferencePanelController.h"

#include "kit/preferences/TAPreferencesController.h"

namespace fenlock {

void TAPreferencePanelController::loadPreferencePanelBundle(TAPreferencesController& parent)
{
    parent_ = &parent;
    makeForm(*parent.window());
    if (!initialized_) {
        // Set first, so that a showing nested in the call would not fill the form again.
        initialized_ = true;
        initPreferencePanel();
    }
}

QWidget* TAPreferencePanelController::makeForm(QWidget& window)
{
    if (!root_) {
        root_ = loadForm();
        root_->hide();
        root_->setParent(&window);
    }
    return root_;
}

} // namespace fenlock
