#pragma once

#include "panes/FLTabController.h"

namespace fenlock {

class FLLogController;

class FLFirewallController : public FLTabController {
public:
    using FLTabController::FLTabController;

    /// The log pane, made with the tab when need be; it owns the log window.
    FLLogController& logController();
    bool isLogWindowDisplayed() const;

private:
    void createPanes() override;

    FLLogController* log_ = nullptr;
};

} // namespace fenlock
