#pragma once

#include "panes/FLTabController.h"

namespace fenlock {

class FLTracerouteMonitoringController;
class FLTrafficMonitoringController;
class FLWhoisMonitoringController;

class FLMonitoringController : public FLTabController {
public:
    using FLTabController::FLTabController;

    /// Shows the gauge choices that were made in a small window.
    void updateTrafficPopUp();

    /// Null until the tab is loaded.
    FLWhoisMonitoringController* whoisMonitoringController() const { return whoisMonitoringController_; }
    FLTracerouteMonitoringController* tracerouteMonitoringController() const { return tracerouteMonitoringController_; }

private:
    void createPanes() override;
    void paneWasRefused(Pane pane) override;

    FLTrafficMonitoringController* trafficMonitoringController_ = nullptr;
    FLWhoisMonitoringController* whoisMonitoringController_ = nullptr;
    FLTracerouteMonitoringController* tracerouteMonitoringController_ = nullptr;
};

} // namespace fenlock
