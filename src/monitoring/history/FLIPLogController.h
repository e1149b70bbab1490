#pragma once

#include "kit/tables/FLTableView.h"
#include "kit/toolbar/FLToolbar.h"
#include "model/log/WatchedFile.h"
#include "monitoring/history/IPLogModel.h"
#include "panes/PaneContext.h"

#include <QMainWindow>

namespace fenlock {

struct IPLogWindow : QMainWindow {
    FL_WIDGET(FLTableView, IBarray_);

    IPLogWindow();
};

/// The window of the history of this computer's addresses, which the daemon keeps in a file that is polled here.
class FLIPLogController : public QObject {
    Q_OBJECT

public:
    static constexpr auto pollInterval = std::chrono::seconds(1);

    explicit FLIPLogController(PaneContext& context);
    ~FLIPLogController() override;

    bool isWindowDisplayed() const { return windowDisplayed_; }
    /// Shows the window when it is hidden, and hides it when it shows.
    void toggle();
    void showIPHistory();
    void hideWindow();

    void setLocked(bool locked);

    /// Reads the file when it has changed and the list can be seen.
    void updateTableFromFile();

    void clearHistory();
    void printDocument();
    void copy();
    void selectAll();

    /// Null until the window is first shown.
    IPLogWindow* window() const { return window_.get(); }
    FLToolbar* toolbar() const { return toolbar_; }

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void setUpWindow();
    void readIPLog(const QByteArray& content);
    void sortIPLogArray();
    void validate();
    bool hasRows() const { return model_.numberOfRows() > 0; }

    PaneContext& context_;
    std::unique_ptr<IPLogWindow> window_;
    FLToolbar* toolbar_ = nullptr;
    IPLogModel model_;
    WatchedFile file_;
    QTimer timer_;
    bool locked_ = false;
    bool windowDisplayed_ = false;
};

} // namespace fenlock
