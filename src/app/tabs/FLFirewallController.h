#pragma once

#include "panes/FLTabController.h"

namespace fenlock {

class FLFirewallController : public FLTabController {
public:
    using FLTabController::FLTabController;

private:
    void createPanes() override;
};

} // namespace fenlock
