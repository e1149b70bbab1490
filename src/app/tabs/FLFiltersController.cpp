/*
 * Builds the five filter panes and, when the cookies pane is selected, tells its controller so
 * through the pointer kept at creation.
 */
#include "app/tabs/FLFiltersController.h"

#include "protection/cleaning/FLCleaningFilterController.h"
#include "protection/cookies/FLCookiesFilterController.h"
#include "protection/filters/FLBannerFilterController.h"
#include "protection/filters/FLDataFilterController.h"
#include "protection/filters/FLSurfFilterController.h"

namespace fenlock {

void FLFiltersController::createPanes()
{
    addPane<FLDataFilterController>(Pane::DataVault, text("Data Vault", "Filters"));
    addPane<FLBannerFilterController>(Pane::Banners, text("Banners", "Filters"));
    cookiesFilterController_ = addPane<FLCookiesFilterController>(Pane::Cookies, text("Cookies", "Filters"));
    addPane<FLCleaningFilterController>(Pane::Cleaning, text("Cleaning", "Filters"));
    addPane<FLSurfFilterController>(Pane::Surf, text("Surf", "Filters"));
}

void FLFiltersController::paneWasSelected(Pane pane)
{
    // The pointer is followed unchecked: createPanes must have run before a selection is reported.
    // The other four panes need no call here.
    if (pane == Pane::Cookies)
        cookiesFilterController_->showPane();
}

} // namespace fenlock
