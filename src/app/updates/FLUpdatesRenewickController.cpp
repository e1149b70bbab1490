/*
 * Shows installed versions, the update daemon's findings and the time of the last check. The
 * constructor fills the labels once; after that a click on Check Now changes the last check, and
 * the daemon's notification refreshes the versions.
 */
#include "app/updates/FLUpdatesRenewickController.h"

#include "app/updates/RenewickInfo.h"
#include "platform/Clock.h"
#include "platform/DateFormat.h"
#include "platform/Notifications.h"
#include "platform/Version.h"

namespace fenlock {

FLUpdatesRenewickController::FLUpdatesRenewickController(PaneContext& context)
    : FLTabViewController(context), lastCheck_(readLastCheck())
{
    unlockTabView();
    showLastCheck();
    form_.IBapplicationVersion_->setText(productVersion());
    updateRenewickInfo();
    connect(form_.IBcheckNowButton_, &QPushButton::clicked, this, &FLUpdatesRenewickController::checkUpdate);
    observeDistributedNotification(updateCheckDoneNotification, {}, this, [this] { updateRenewickInfo(); });
}

void FLUpdatesRenewickController::lockTabView()
{
    form_.IBcheckNowButton_->setEnabled(false);
}

void FLUpdatesRenewickController::unlockTabView()
{
    // Unlocking is not enough: without the update service's port the button stays disabled.
    form_.IBcheckNowButton_->setEnabled(messagePortExists(ports::update));
}

// The update service's own answers come later, with its notification.
void FLUpdatesRenewickController::checkUpdate()
{
    // A missing port ends the click at once, without sending a request that could wait for its
    // timeout.
    if (!messagePortExists(ports::update) || !RWStartCheck())
        return;
    // Noted once the request is taken, so a refused one leaves the old date in place.
    lastCheck_ = currentTime();
    showLastCheck();
    writeLastCheck(*lastCheck_); // Without the right to write it, the date is shown for this run only.
}

void FLUpdatesRenewickController::showLastCheck()
{
    // With no check on record the form's "Never" stays.
    if (lastCheck_)
        form_.IBlastCheck_->setText(formatDate(*lastCheck_, dateAndTimeFormat(defaults(), "NSTimeDateFormatString")));
}

void FLUpdatesRenewickController::updateRenewickInfo()
{
    // Without a usable date the label keeps what it showed before.
    if (const auto code = filterServicesDateCode()) {
        if (const auto date = dateOfDateCode(*code))
            form_.IBservicesVersion_->setText(longDateText(*date, defaults()));
    }
    // No record leaves the label alone, but a record with date code 0 sets it to "--".
    if (const auto services = RWGetProductUpdateInfo(codes::application, filterServicesProduct)) {
        const auto date = dateOfDateCode(services->dateCode);
        form_.IBservicesLastCheck_->setText(date ? longDateText(*date, defaults()) : "--");
    }
    if (const auto application = RWGetProductUpdateInfo(codes::application, codes::firewallDaemon))
        form_.IBapplicationLastCheck_->setText(updateText(*application));
}

} // namespace fenlock
