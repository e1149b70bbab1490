/*
 * Runs the firewall log pane: a timer has reader_ bring new records into log_, whose signals in
 * turn update the Clear and Export buttons. A separate log window, made on demand, shares the
 * reader, the names and the export plug-ins with the pane. Locking reaches both, and the actions
 * test the lock themselves as well.
 */
#include "firewall/log/FLLogController.h"

#include "firewall/log/LogExportPanel.h"
#include "kit/prompts/Alert.h"
#include "model/log/LogFile.h"

#include <QApplication>
#include <QEvent>

namespace fenlock {
namespace {

// In milliseconds, as QTimer counts: the file is looked at about once a second.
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
      reader_(logLocation(context.defaults), names_, log_),
      plugIns_(createFirewallLogPlugInManager())
{
    setZoomedOver({form_.IBdisplayBox_, form_.IBbuttonBox_});
    connect(log_.tableView().header()->zoomButton(), &QAbstractButton::clicked, this, [this] { zoomUnZoom(); });
    connect(form_.IBclearButton_, &QPushButton::clicked, this, &FLLogController::clearFirewallLog);
    connect(form_.IBexportButton_, &QPushButton::clicked, this, &FLLogController::exportLog);
    connect(&log_, &LogViewController::recordsChanged, this, &FLLogController::updateButtons);
    connect(&log_, &LogViewController::fileWentMissing, this, &FLLogController::disableButtons);
    // Nothing has been read yet, so the buttons stay off until recordsChanged reports records.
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
    // The buttons are switched off directly, because updateButtons leaves them untouched while the
    // pane is locked.
    log_.setLocked(true);
    form_.IBclearButton_->setEnabled(false);
    form_.IBexportButton_->setEnabled(false);
    if (window_)
        window_->setLocked(true);
}

void FLLogController::unlockTabView()
{
    log_.setLocked(false);
    form_.IBclearButton_->setEnabled(true);
    // Replaces the plain enabling above with what the records call for, provided that locked() no
    // longer holds.
    updateButtons();
    if (window_)
        window_->setLocked(false);
}

void FLLogController::updateButtons()
{
    // Records can still arrive while the pane is locked; they must not switch the buttons back on.
    // unlockTabView catches up later.
    if (locked())
        return;
    const bool hasRecords = !log_.table().records().empty();
    form_.IBclearButton_->setEnabled(hasRecords);
    // The host names alone choose no records to export.
    Bits<LogDisplay> shown = log_.table().displayedInfo();
    // Changes a local copy, not the table's setting. With only HostNames set, the word becomes 0
    // and Export stays off; a further bit keeps it on.
    shown.set(LogDisplay::HostNames, false);
    form_.IBexportButton_->setEnabled(hasRecords && shown.word != 0);
}

void FLLogController::disableButtons()
{
    form_.IBclearButton_->setEnabled(false);
    form_.IBexportButton_->setEnabled(false);
}

void FLLogController::exportLog()
{
    if (!locked())
        exportLogWithTarget(&form_, plugIns_, log_.table());
}

void FLLogController::showHideSALog()
{
    // Made at the first request and kept when hidden, so later calls only toggle it. Other methods
    // have to allow for window_ being null until then.
    if (!window_)
        window_ = std::make_unique<FLSALogController>(context(), reader_, names_, plugIns_);
    if (window_->isWindowDisplayed())
        window_->hideWindow();
    else
        window_->showSALog(locked());
}

void FLLogController::clearFirewallLog()
{
    confirm(&form_, irreversible(text("Do you really want to clear the log?", "Firewall"), text("Clear")), [this] {
        // The lock may have been set while the question was open, so it is tested when the answer
        // comes.
        if (locked())
            return;
        // Clears the view as well as the log kept by records(); the buttons then go off without
        // waiting for a signal.
        log_.clear();
        records().MPResetLog();
        disableButtons();
    });
}

} // namespace fenlock
