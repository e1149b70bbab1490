/*
 * Declares a tab that builds its own panes and reacts to the selection of one, the cookies pane.
 */
#pragma once

#include "panes/FLTabController.h"

namespace fenlock {

class FLCookiesFilterController;

class FLFiltersController : public FLTabController {
public:
    using FLTabController::FLTabController;

private:
    void createPanes() override;
    void paneWasSelected(Pane pane) override;

    FLCookiesFilterController* cookiesFilterController_ = nullptr;
};

} // namespace fenlock
