#pragma once

#include "panes/FLTabController.h"

namespace fenlock {

class FLFiltersController : public FLTabController {
public:
    using FLTabController::FLTabController;

private:
    void createPanes() override;
};

} // namespace fenlock
