#include "monitoring/traffic/TrafficForm.h"

#include "kit/look/Fonts.h"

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
    const LayoutItem directions = Row{Grow{Group{QString(), IBinBox_}}, Grow{Group{QString(), IBoutBox_}}};
    Column{
        Grow{Pages{IBupperHalf_, {IBgaugeCenterBox_, directions}}, 3},
        Grow{Group{QString(), IBserviceBox_}, 2},
        Row{Grow{Note{IBhint_}}, IBresetButton_},
    }
        .attachTo(this);
    showPage(Gauges);
}

void TrafficForm::showPage(Page page)
{
    IBupperHalf_->setCurrentIndex(page);
    IBhint_->setText(text(page == Gauges
                              ? "Double-click the chart to see each direction on its own."
                              : "Right-click an upper chart for its scale. Double-click any chart for the gauges.",
                          "Monitoring"));
}

} // namespace fenlock
