#include "monitoring/traffic/TrafficForm.h"

#include "kit/look/Fonts.h"

#include <QBoxLayout>

namespace fenlock {

ChartForm::ChartForm(FLTrafficChartView* chart, const QString& name) : IBchart_(chart)
{
    IBchart_->setDisplayCurrentValue(true);
    // Reached by Tab, a chart switches the view on Return and opens its scales on the menu key.
    IBchart_->setFocusPolicy(Qt::TabFocus);
    IBserviceLabel_->setRoundsAllBorders(true);
    for (QLabel* label : {IBtimeLabel_, IBnow_}) {
        label->setFont(scaled(font(), 0.85));
        label->setForegroundRole(QPalette::PlaceholderText);
    }
    const int margin = int(ChartGeometry::margin);
    Column{
        Row{Space{margin}, Stretch{}, accessible(IBserviceLabel_, name), Stretch{}}.spacing(0),
        Grow{accessible(IBchart_, name)},
        Row{Space{margin}, IBtimeLabel_, Stretch{}, IBnow_}.spacing(0),
    }
        .spacing(0)
        .attachTo(this, NoMargins);
}

void ChartForm::resizeEvent(QResizeEvent*)
{
    IBtimeLabel_->setText(formatText(text("%d seconds ago", "Monitoring"), IBchart_->samplesPotentialNumber()));
}

TrafficForm::TrafficForm(const PaneContext& context) : context(context)
{
    // The directions share one box as wide as the chart's below: each is 9 narrower than half of that chart, and they
    // stand 16 apart.
    const LayoutItem directions =
        Group{QString(), Row{Space{1}, Grow{IBinBox_}, Space{16}, Grow{IBoutBox_}, Space{1}}.spacing(0)};
    Column{
        Grow{Pages{IBupperHalf_, {IBgaugeCenterBox_, directions}}},
        Grow{Group{QString(), IBserviceBox_}},
        Row{Grow{Note{IBhint_}}, IBresetButton_},
    }
        .attachTo(this);
    gaugePolicy_ = IBgaugeCenterBox_->sizePolicy();
    showPage(Gauges);
}

void TrafficForm::showPage(Page page)
{
    IBupperHalf_->setCurrentIndex(page);
    // The gauges keep their own height, and the chart below them takes the rest of the pane's. Without them the three
    // charts share the height equally, and the hidden gauges must not make the upper half taller.
    auto* column = static_cast<QBoxLayout*>(layout());
    column->setStretch(0, page == Gauges ? 0 : 1);
    column->setStretch(1, 1);
    IBgaugeCenterBox_->setSizePolicy(page == Gauges ? gaugePolicy_
                                                    : QSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored));
    IBhint_->setText(text(page == Gauges
                              ? "Double-click the chart to see each direction on its own."
                              : "Right-click an upper chart for its scale. Double-click any chart for the gauges.",
                          "Monitoring"));
}

} // namespace fenlock
