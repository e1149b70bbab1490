#pragma once

#include "app/preferences/StatusMenu.h"
#include "kit/forms/Layout.h"
#include "kit/preferences/TAPreferencePanelController.h"

#include <QCheckBox>
#include <QTimer>

namespace fenlock {

struct InterfacePanelForm : QWidget {
    FL_WIDGET(QCheckBox, IBdisplayMenuExtra_, text("Show the firewall's status in the system tray", "Preferences"));
    FL_WIDGET(QLabel, IBexplanation_);

    InterfacePanelForm();
};

/// Puts the status menu into the system tray, or takes it off.
class FLInterfacePanelController : public TAPreferencePanelController {
public:
    /// How long a status menu that was started has to take its name.
    static constexpr std::chrono::seconds startTimeout{5};

    explicit FLInterfacePanelController(std::unique_ptr<StatusMenu> statusMenu = std::make_unique<StatusMenu>());

    void switchDisplayMenuExtra();
    /// After the status menu said that it quit.
    void menuExtraDidRemove();

private:
    QWidget* loadForm() override;
    void initPreferencePanel() override;
    void waitForStart();

    std::unique_ptr<StatusMenu> statusMenu_;
    InterfacePanelForm* form_ = nullptr;
    QTimer startWait_;
    int startChecks_ = 0;
};

} // namespace fenlock
