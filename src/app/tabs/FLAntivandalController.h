#pragma once

#include "panes/FLTabController.h"

namespace fenlock {

class FLFriendListController;
class FLStopListController;

class FLAntivandalController : public FLTabController {
public:
    using FLTabController::FLTabController;

    /// The two host lists, which other tabs add to. Null until the tab is loaded.
    FLStopListController* stopListController() const { return stopListController_; }
    FLFriendListController* friendListController() const { return friendListController_; }

private:
    void createPanes() override;

    FLStopListController* stopListController_ = nullptr;
    FLFriendListController* friendListController_ = nullptr;
};

} // namespace fenlock
