#pragma once

#include "firewall/log/FLSALogController.h"
#include "firewall/log/LogForm.h"
#include "firewall/log/LogViewController.h"
#include "kit/forms/ShownWatch.h"
#include "panes/FLTabViewController.h"

namespace fenlock {

/// The log pane of the Firewall tab. It polls the daemon's log file once a second, and shows the records of the
/// classes that the user chose.
class FLLogController : public FLTabViewController {
    Q_OBJECT

public:
    explicit FLLogController(PaneContext& context);

    QWidget& view() override { return form_; }
    bool validateMenuAction(StandardAction action) const override { return log_.validateMenuAction(action); }

    /// One poll; the pane's timer calls it every second. It does nothing while a dialog is open.
    void updateTableFromFile();

    /// The one reader, which also feeds the log window.
    FLLogReader& reader() { return reader_; }
    /// The host names that every view of the log shares.
    FLDNRThreadPool& names() { return names_; }

    /// Shows the log window, or hides it when it shows.
    void showHideSALog();
    bool isLogWindowDisplayed() const { return window_ && window_->isWindowDisplayed(); }
    /// Null until the window is first shown.
    FLSALogController* logWindow() const { return window_.get(); }

    /// The export formats of the log, read once.
    const FLExportPlugInManager& plugIns() const { return plugIns_; }
    void exportLog();

private:
    void lockTabView() override;
    void unlockTabView() override;
    void copy() override { log_.copy(); }
    void selectAll() override { log_.selectAll(); }
    void print() override { log_.print(); }

    void updateButtons();
    void disableButtons();
    void clearFirewallLog();

    FLDNRThreadPool names_; ///< First, so that its threads end after everything that shows names.
    LogForm form_;
    LogViewController log_;
    FLLogReader reader_;
    FLExportPlugInManager plugIns_;
    std::unique_ptr<FLSALogController> window_;
    QTimer timer_;
    /// A list that comes into view is read at once, rather than at the next poll: it shows its records as it appears,
    /// however new the pane.
    ShownWatch shown_{log_.tableView(), [this] { updateTableFromFile(); }};
};

} // namespace fenlock
