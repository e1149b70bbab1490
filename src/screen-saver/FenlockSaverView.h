#pragma once

#include "monitoring/traffic/charts/FLTrafficChartTitledView.h"
#include "screen-saver/FLProgressingWork.h"
#include "screen-saver/SaverSession.h"

namespace fenlock {

/// Fills a screen with a row for each service: its incoming traffic on the left, its outgoing on the right.
class FenlockSaverView : public QWidget {
public:
    FenlockSaverView(SaverSession& session, QSize size, bool isPreview);

    void startAnimation();
    void stopAnimation();

    /// Lets the user order the services, in a sheet over the view if that is showing.
    void configureSheet();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    using ChartRow = std::array<FLTrafficChartTitledView*, 2>;

    void buildRows(bool isPreview);
    FLTrafficChartTitledView* addChart(TrafficDirection direction, const QRect& frame, bool isPreview);
    void addLabel(const QString& words, QPoint topLeft);
    void showServices();
    void switchIndex();
    void updateDisplay();

    SaverSession& session_;
    FLMonitoredDataSource dataSource_;
    FLProgressingWork topProgress_{this};
    FLProgressingWork bottomProgress_{this};
    std::vector<ChartRow> rows_; ///< From the top.
    int indexOffset_;            ///< Where in the order the top row is.
    size_t updateIndex_ = 0;     ///< How many rows, from the bottom, have drifting titles.
    bool isConfiguring_ = false;
    QTimer timer_;
    QTimer timerIndex_;
    QTimer timerChart_;
};

} // namespace fenlock
