#include "firewall/log/FLLogController.h"

#include "kit/prompts/Alert.h"
#include "model/log/LogFile.h"

#include <QApplication>

namespace fenlock {
namespace {

constexpr int pollInterval = 1000;

const LogViewKeys paneKeys{
    .displayedInfo = "Displayed Log Info",
    .sortColumn = "Sorted Log Column Name",
    .sortDirection = "Sort Log Direction",
    .standardLayout = "Displayed Tableview Standard",
    .advancedLayout = "Displayed Tableview Advanced",
};

} // namespace

FLLogController::FLLogController(PaneContext& context)
    : FLTabViewController(context),
      log_(context, form_, names_, paneKeys),
      reader_(logLocation(context.defaults), names_, log_)
{
    setZoomedOver({form_.IBdisplayBox_, form_.IBbuttonBox_});
    connect(log_.tableView().header()->zoomButton(), &QAbstractButton::clicked, this, [this] { zoomUnZoom(); });
    connect(form_.IBclearButton_, &QPushButton::clicked, this, &FLLogController::clearFirewallLog);
    connect(&log_, &LogViewController::recordsChanged, this, &FLLogController::updateButtons);
    connect(&log_, &LogViewController::fileWentMissing, this, &FLLogController::disableButtons);
    disableButtons();

    connect(&timer_, &QTimer::timeout, this, &FLLogController::updateTableFromFile);
    timer_.start(pollInterval);
}

void FLLogController::updateTableFromFile()
{
    // A sheet or dialog may act on a record that it was opened for: the log waits until it closes.
    if (!QApplication::activeModalWidget())
        reader_.updateTableFromFile();
}

void FLLogController::lockTabView()
{
    log_.setLocked(true);
    form_.IBclearButton_->setEnabled(false);
}

void FLLogController::unlockTabView()
{
    log_.setLocked(false);
    form_.IBclearButton_->setEnabled(true);
}

void FLLogController::updateButtons()
{
    if (!locked())
        form_.IBclearButton_->setEnabled(!log_.table().records().empty());
}

void FLLogController::disableButtons()
{
    form_.IBclearButton_->setEnabled(false);
}

void FLLogController::clearFirewallLog()
{
    confirm(&form_, irreversible(text("Do you really want to clear the log?", "Firewall"), text("Clear")), [this] {
        if (locked())
            return;
        log_.clear();
        records().MPResetLog();
        disableButtons();
    });
}

} // namespace fenlock
