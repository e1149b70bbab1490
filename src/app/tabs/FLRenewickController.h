/*
 * Declares a tab whose only addition to its base is createPanes.
 */
#pragma once

#include "panes/FLTabController.h"

namespace fenlock {

class FLRenewickController : public FLTabController {
public:
    using FLTabController::FLTabController;

private:
    void createPanes() override;
};

} // namespace fenlock
