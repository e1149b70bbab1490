#pragma once

#include "firewall/log/LogSearch.h"
#include "firewall/log/LogViewController.h"
#include "firewall/log/LogWindow.h"
#include "kit/toolbar/FLToolbar.h"
#include "model/export/FLExportPlugInManager.h"

namespace fenlock {

/// The log in a window of its own, beside the log pane. It shows the records that the pane's reader reads for it,
/// with display classes, columns, order and play state of its own, and a tool bar with a search of one field.
class FLSALogController : public QObject {
    Q_OBJECT

public:
    static constexpr auto searchDelay = std::chrono::milliseconds(750);

    FLSALogController(PaneContext& context, FLLogReader& reader, FLDNRThreadPool& names,
                      const FLExportPlugInManager& plugIns);
    ~FLSALogController() override;

    /// Shows the window, made on first use, with what the reader last read for it.
    void showSALog(bool locked);
    void hideWindow();
    bool isWindowDisplayed() const { return windowDisplayed_; }

    void setLocked(bool locked);

    void clearLog();
    void exportLog();
    void printDocument();

    /// The text of the search field, in force after the delay.
    void controlTextDidChange(const QString& typed);
    void filterLogWithKey(const QString& key);
    void clearSearch();
    void searchPopupChanged(int tag);

    LogWindow* window() const { return window_.get(); }
    FLToolbar* toolbar() const { return toolbar_; }
    LogSearchItem& searchItem() const { return *searchItem_; }
    LogViewController& log() const { return *log_; }
    bool isSearchPending() const { return searchTimer_.isActive(); }

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void setUpWindow();
    void setUpToolbar();
    void showScope();
    void validate();
    bool hasRecords() const { return !log_->table().records().empty(); }
    bool canExport() const;

    PaneContext& context_;
    FLLogReader& reader_;
    FLDNRThreadPool& names_;
    const FLExportPlugInManager& plugIns_;
    std::unique_ptr<LogWindow> window_;
    std::unique_ptr<LogViewController> log_;
    LogSearchItem* searchItem_ = nullptr; ///< The tool bar's.
    FLToolbar* toolbar_ = nullptr;
    QTimer searchTimer_;
    QString pendingKey_;
    QString filterKey_; ///< Empty while no search is in force.
    SearchScope filterType_ = SearchScope::SourceAddress;
    bool locked_ = false;
    bool windowDisplayed_ = false;
};

} // namespace fenlock
