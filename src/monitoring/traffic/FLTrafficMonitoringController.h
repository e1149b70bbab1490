#pragma once

#include "monitoring/traffic/GaugeController.h"
#include "monitoring/traffic/TrafficForm.h"
#include "panes/FLTabViewController.h"

namespace fenlock {

/// The traffic pane: the gauges, or in their place a chart for each direction, above a chart of both.
class FLTrafficMonitoringController : public FLTabViewController {
public:
    explicit FLTrafficMonitoringController(PaneContext& context);

    QWidget& view() override { return form_; }

    /// Shows the choices that were made in a small window.
    void updatePopUpButton() { gauges_.setGaugesMenuIndex(); }

private:
    void lockTabView() override { gauges_.setLocked(true); }
    void unlockTabView() override { gauges_.setLocked(false); }

    void setUpChart(const ChartForm& chart);
    void setUpScales(FLTrafficChartView& chart, const QString& key);
    void buildChartServiceMenu(const ChartForm& chart);
    void cleanModifiedServices();
    void switchRealEstate();

    TrafficForm form_;
    GaugeController gauges_;
};

} // namespace fenlock
