#pragma once

#include "kit/controls/FLRoundedTextField.h"
#include "monitoring/traffic/GaugeForm.h"
#include "monitoring/traffic/charts/FLTrafficChartTitledView.h"

#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>

namespace fenlock {

/// A chart with its service chooser above it and its time axis below it. The pane's grid places the three, so that
/// every chart takes an equal share of the height that the rows around them leave.
struct ChartForm {
    FLTrafficChartView* IBchart_;
    FLRoundedTextField* IBserviceLabel_;
    QLabel* IBtimeLabel_;
    QLabel* IBnow_;
};

struct TrafficForm : QWidget {
    enum Page { Gauges, Charts };

    /// What the frames, the labels and the rows around the charts take of the pane's height in the layout of charts.
    /// The charts share the rest.
    static constexpr int chartsFrameHeight = 90;

    const PaneContext& context;

    FL_WIDGET(GaugeForm, IBgaugeCenterBox_, context, 3, GaugeForm::Size::Usual);
    FL_WIDGET(FLRoundedTextField, IBhistogramInServiceLabel_);
    FL_WIDGET(FLRoundedTextField, IBhistogramOutServiceLabel_);
    FL_WIDGET(FLTrafficChartTitledView, IBhistogramIn_, context.sampler, TrafficDirection::In);
    FL_WIDGET(FLTrafficChartTitledView, IBhistogramOut_, context.sampler, TrafficDirection::Out);
    FL_WIDGET(QLabel, IBhistogramInTimeLabel_);
    FL_WIDGET(QLabel, IBhistogramInNow_, text("Now", "Monitoring"));
    FL_WIDGET(QLabel, IBhistogramOutTimeLabel_);
    FL_WIDGET(QLabel, IBhistogramOutNow_, text("Now", "Monitoring"));
    FL_WIDGET(FLRoundedTextField, IBhistogramServiceLabel_);
    FL_WIDGET(FLTrafficChartView, IBhistogram_, context.sampler, {TrafficDirection::Out, TrafficDirection::In});
    FL_WIDGET(QLabel, IBhistogramTimeLabel_);
    FL_WIDGET(QLabel, IBhistogramNow_, text("Now", "Monitoring"));
    FL_WIDGET(QPushButton, IBresetButton_, text("Reset"));

    const ChartForm serviceChart{IBhistogram_, IBhistogramServiceLabel_, IBhistogramTimeLabel_, IBhistogramNow_};
    const ChartForm inChart{IBhistogramIn_, IBhistogramInServiceLabel_, IBhistogramInTimeLabel_, IBhistogramInNow_};
    const ChartForm outChart{IBhistogramOut_, IBhistogramOutServiceLabel_, IBhistogramOutTimeLabel_,
                             IBhistogramOutNow_};

    explicit TrafficForm(const PaneContext& context);

    Page page() const { return page_; }
    void showPage(Page page);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum Row { GaugeRow, InOutLabels, InOutCharts, InOutTimes, Gap, ServiceLabel, ServiceChart, ServiceTimes };

    Page page_ = Gauges;
    QSpacerItem* const gap_ = new QSpacerItem(0, 0); ///< Owned by the layout.
    int bottomMargin_ = 0;
    int gaugesGap_ = 0;
};

} // namespace fenlock
