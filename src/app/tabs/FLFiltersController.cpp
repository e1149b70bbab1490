#include "app/tabs/FLFiltersController.h"

#include "protection/cleaning/FLCleaningFilterController.h"
#include "protection/cookies/FLCookiesFilterController.h"

namespace fenlock {

void FLFiltersController::createPanes()
{
    cookiesFilterController_ = addPane<FLCookiesFilterController>(Pane::Cookies, text("Cookies", "Filters"));
    addPane<FLCleaningFilterController>(Pane::Cleaning, text("Cleaning", "Filters"));
}

void FLFiltersController::paneWasSelected(Pane pane)
{
    if (pane == Pane::Cookies)
        cookiesFilterController_->showPane();
}

} // namespace fenlock
