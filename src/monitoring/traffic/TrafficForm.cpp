#include "monitoring/traffic/TrafficForm.h"

#include "kit/look/Fonts.h"

#include <QBoxLayout>
#include <QEvent>
#include <QGridLayout>

namespace fenlock {
namespace {

/// Above the charts of the two directions, and between them and the chart of both.
constexpr int topMargin = 6;
constexpr int gap = 4;
/// Under the gauges, the frames around the chart of both directions take 47: this gap, the chooser's row, the row of
/// times and the bottom margin.
constexpr int gaugesFrameHeight = 47;

/// The service chooser centred over the plot, right of the labels of the scale.
QBoxLayout* serviceRow(const ChartForm& chart)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    row->addSpacing(int(ChartGeometry::margin));
    row->addStretch();
    row->addWidget(chart.IBserviceLabel_);
    row->addStretch();
    return row;
}

QBoxLayout* timeRow(const ChartForm& chart)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    row->addSpacing(int(ChartGeometry::margin));
    row->addWidget(chart.IBtimeLabel_);
    row->addStretch();
    row->addWidget(chart.IBnow_);
    return row;
}

void setUp(const ChartForm& chart, const QString& name)
{
    accessible(chart.IBchart_, name);
    accessible(chart.IBserviceLabel_, name);
    chart.IBchart_->setDisplayCurrentValue(true);
    // Reached by Tab, a chart switches the view on Return and opens its scales on the menu key.
    chart.IBchart_->setFocusPolicy(Qt::TabFocus);
    chart.IBserviceLabel_->setRoundsAllBorders(true);
    for (QLabel* label : {chart.IBtimeLabel_, chart.IBnow_}) {
        label->setFont(scaled(label->font(), 0.85));
        label->setForegroundRole(QPalette::PlaceholderText);
    }
}

void showTimeSpan(const ChartForm& chart)
{
    chart.IBtimeLabel_->setText(
        formatText(text("%d seconds ago", "Monitoring"), chart.IBchart_->samplesPotentialNumber()));
}

} // namespace

TrafficForm::TrafficForm(const PaneContext& context) : context(context)
{
    setUp(inChart, text("Incoming traffic", "Monitoring"));
    setUp(outChart, text("Outgoing traffic", "Monitoring"));
    setUp(serviceChart, text("Traffic in both directions", "Monitoring"));

    // One grid, so that the charts of both rows share what the other rows leave equally. The directions stand in
    // one box as wide as the chart below them: each is 9 narrower than half of that chart, and they stand 16 apart.
    enum Column { Left, In, Between, Out, Right, Columns };
    auto* grid = new QGridLayout;
    grid->setSpacing(0);
    grid->addWidget(IBgaugeCenterBox_, GaugeRow, Left, 1, Columns);
    grid->addLayout(serviceRow(inChart), InOutLabels, In);
    grid->addLayout(serviceRow(outChart), InOutLabels, Out);
    grid->addWidget(IBhistogramIn_, InOutCharts, In);
    grid->addWidget(IBhistogramOut_, InOutCharts, Out);
    grid->addLayout(timeRow(inChart), InOutTimes, In);
    grid->addLayout(timeRow(outChart), InOutTimes, Out);
    grid->addItem(gap_, Gap, Left);
    grid->addLayout(serviceRow(serviceChart), ServiceLabel, Left, 1, Columns);
    grid->addWidget(IBhistogram_, ServiceChart, Left, 1, Columns);
    grid->addLayout(timeRow(serviceChart), ServiceTimes, Left, 1, Columns);
    // Over the right end of the chooser's row, which leaves the chooser centred.
    grid->addWidget(IBresetButton_, ServiceLabel, Left, 1, Columns, Qt::AlignRight | Qt::AlignVCenter);
    for (const int column : {Left, Right})
        grid->setColumnMinimumWidth(column, 1);
    grid->setColumnMinimumWidth(Between, 16);
    grid->setColumnStretch(In, 1);
    grid->setColumnStretch(Out, 1);
    grid->setRowStretch(ServiceChart, 1);

    // The bottom margin is what the rows leave of the frame's height.
    const int rowsBelow = std::max(IBhistogramServiceLabel_->sizeHint().height(), IBresetButton_->sizeHint().height()) +
                          IBhistogramTimeLabel_->sizeHint().height();
    const int rows =
        IBhistogramInServiceLabel_->sizeHint().height() + IBhistogramInTimeLabel_->sizeHint().height() + rowsBelow;
    bottomMargin_ = std::max(0, chartsFrameHeight - topMargin - gap - rows);
    gaugesGap_ = std::max(0, gaugesFrameHeight - rowsBelow - bottomMargin_);
    setLayout(grid);

    for (const ChartForm* chart : {&inChart, &outChart, &serviceChart})
        chart->IBchart_->installEventFilter(this);
    showPage(Gauges);
}

void TrafficForm::showPage(Page page)
{
    page_ = page;
    // The gauges keep their own height, and the chart below them takes the rest of the pane's. An empty row would
    // still take its share.
    IBgaugeCenterBox_->setVisible(page == Gauges);
    auto* grid = static_cast<QGridLayout*>(layout());
    grid->setRowStretch(InOutCharts, page == Charts ? 1 : 0);
    // The gauges, which are not held to the frame's height, have the usual room around them.
    const int top = page == Charts ? topMargin : metrics::windowMargin;
    grid->setContentsMargins(metrics::windowMargin, top, metrics::windowMargin, bottomMargin_);
    gap_->changeSize(0, page == Charts ? gap : gaugesGap_, QSizePolicy::Minimum, QSizePolicy::Fixed);
    grid->invalidate();
    for (const ChartForm* chart : {&inChart, &outChart})
        for (QWidget* widget : {static_cast<QWidget*>(chart->IBchart_), static_cast<QWidget*>(chart->IBserviceLabel_),
                                static_cast<QWidget*>(chart->IBtimeLabel_), static_cast<QWidget*>(chart->IBnow_)})
            widget->setVisible(page == Charts);
}

bool TrafficForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize) {
        for (const ChartForm* chart : {&inChart, &outChart, &serviceChart})
            if (watched == chart->IBchart_)
                showTimeSpan(*chart);
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace fenlock
