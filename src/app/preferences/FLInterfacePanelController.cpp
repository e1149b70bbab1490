/*
 * Starts and quits the status menu by a check box, and keeps the box in step with whether the menu
 * runs. A successful start() is not yet a running menu, so a timer asks isRunning() until it is
 * true or startTimeout has passed. A menu that quits by itself says so in a notification, which
 * clears the box as well.
 */
#include "app/preferences/FLInterfacePanelController.h"

#include "model/daemon/Protocol.h"
#include "platform/Notifications.h"

namespace fenlock {
namespace {

// With a startTimeout of 5 seconds this makes 50 checks at most.
constexpr std::chrono::milliseconds startCheckInterval{100};

} // namespace

InterfacePanelForm::InterfacePanelForm()
{
    IBexplanation_->setWordWrap(true);
    Column{IBdisplayMenuExtra_, Indent{Note{IBexplanation_}}, Stretch{}}.attachTo(this);
}

FLInterfacePanelController::FLInterfacePanelController(std::unique_ptr<StatusMenu> statusMenu)
    : statusMenu_(std::move(statusMenu))
{
    startWait_.setInterval(startCheckInterval);
    startWait_.callOnTimeout(this, &FLInterfacePanelController::waitForStart);
}

QWidget* FLInterfacePanelController::loadForm()
{
    form_ = new InterfacePanelForm;
    return form_;
}

void FLInterfacePanelController::initPreferencePanel()
{
    // Both are needed for the box to be of use; the text below it names the missing tray first,
    // and the missing installation only when there is a tray.
    const bool available = statusMenu_->hasTray() && statusMenu_->isInstalled();
    form_->IBdisplayMenuExtra_->setEnabled(available);
    form_->IBexplanation_->setText(
        available                 ? text("The status menu shows the firewall's mode, and switches the configuration, "
                                                         "the mode and the filters without opening Fenlock Q3. It starts with every "
                                                         "session.",
                                         "Preferences")
        : !statusMenu_->hasTray() ? text("This desktop has no system tray to show the status menu in.", "Preferences")
                                  : text("The status menu is not installed.", "Preferences"));
    form_->IBdisplayMenuExtra_->setChecked(available && statusMenu_->isRunning());
    connect(form_->IBdisplayMenuExtra_, &QCheckBox::clicked, this, &FLInterfacePanelController::switchDisplayMenuExtra);
    observeDistributedNotification(frontEnd::notification, frontEnd::menuExtraRemoved, this,
                                   [this] { menuExtraDidRemove(); });
}

void FLInterfacePanelController::switchDisplayMenuExtra()
{
    // Every click ends the wait of an earlier one, which could otherwise clear the box or quit the
    // menu against the newer choice.
    startWait_.stop();
    if (!form_->IBdisplayMenuExtra_->isChecked())
        return statusMenu_->quit();
    if (statusMenu_->isRunning())
        return;
    // A start that fails at once takes the tick back. setChecked() does not emit clicked(), so
    // this does not run the handler again.
    if (!statusMenu_->start())
        return form_->IBdisplayMenuExtra_->setChecked(false);
    startChecks_ = 0;
    startWait_.start();
}

// A status menu that has not taken its name in time did not start.
void FLInterfacePanelController::waitForStart()
{
    if (statusMenu_->isRunning())
        return startWait_.stop();
    // The 49th check stands at 4900 ms and waits on; the 50th reaches 5000 ms and gives up.
    if (++startChecks_ * startCheckInterval < startTimeout)
        return;
    startWait_.stop();
    statusMenu_->quit();
    form_->IBdisplayMenuExtra_->setChecked(false);
}

void FLInterfacePanelController::menuExtraDidRemove()
{
    // The notification may come before the form is loaded, or when a menu is running again, whose
    // tick must stay.
    if (form_ && !statusMenu_->isRunning())
        form_->IBdisplayMenuExtra_->setChecked(false);
}

} // namespace fenlock
