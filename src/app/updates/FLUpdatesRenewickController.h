#pragma once

#include "app/updates/RenewickForm.h"
#include "panes/FLTabViewController.h"

namespace fenlock {

/// The update tab's one pane: the installed versions, what the update service last found, and Check Now.
class FLUpdatesRenewickController : public FLTabViewController {
public:
    explicit FLUpdatesRenewickController(PaneContext& context);

    QWidget& view() override { return form_; }

    void checkUpdate();
    /// Shows what the update daemon and the installed files say now.
    void updateRenewickInfo();

private:
    void lockTabView() override;
    void unlockTabView() override;
    void showLastCheck();

    RenewickForm form_;
    std::optional<qint64> lastCheck_;
};

} // namespace fenlock
