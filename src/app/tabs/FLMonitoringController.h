#pragma once

#include "panes/FLTabController.h"

namespace fenlock {

class FLMonitoringController : public FLTabController {
public:
    using FLTabController::FLTabController;

private:
    void createPanes() override;
    void paneWasRefused(Pane pane) override;
};

} // namespace fenlock
