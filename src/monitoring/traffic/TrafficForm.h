#pragma once

#include "kit/controls/FLRoundedTextField.h"
#include "kit/forms/PageStack.h"
#include "monitoring/traffic/GaugeForm.h"
#include "monitoring/traffic/charts/FLTrafficChartTitledView.h"

#include <QLabel>
#include <QPushButton>

namespace fenlock {

/// A chart between its service chooser and its time axis.
struct ChartForm : QWidget {
    FLTrafficChartView* const IBchart_;
    FL_WIDGET(FLRoundedTextField, IBserviceLabel_);
    FL_WIDGET(QLabel, IBtimeLabel_);
    FL_WIDGET(QLabel, IBnow_, text("Now", "Monitoring"));

    ChartForm(FLTrafficChartView* chart, const QString& name);

    void resizeEvent(QResizeEvent* event) override;
};

struct TrafficForm : QWidget {
    enum Page { Gauges, Charts };

    const PaneContext& context;

    FL_WIDGET(PageStack, IBupperHalf_);
    FL_WIDGET(GaugeForm, IBgaugeCenterBox_, context, 3, GaugeForm::Size::Usual);
    FL_WIDGET(FLTrafficChartTitledView, IBhistogramIn_, context.sampler, TrafficDirection::In);
    FL_WIDGET(FLTrafficChartTitledView, IBhistogramOut_, context.sampler, TrafficDirection::Out);
    FL_WIDGET(FLTrafficChartView, IBhistogram_, context.sampler, {TrafficDirection::Out, TrafficDirection::In});
    FL_WIDGET(ChartForm, IBinBox_, IBhistogramIn_, text("Incoming traffic", "Monitoring"));
    FL_WIDGET(ChartForm, IBoutBox_, IBhistogramOut_, text("Outgoing traffic", "Monitoring"));
    FL_WIDGET(ChartForm, IBserviceBox_, IBhistogram_, text("Traffic in both directions", "Monitoring"));
    FL_WIDGET(QLabel, IBhint_);
    FL_WIDGET(QPushButton, IBresetButton_, text("Reset"));

    explicit TrafficForm(const PaneContext& context);

    void showPage(Page page);

private:
    QSizePolicy gaugePolicy_;
};

} // namespace fenlock
