/*
 * Switches the traffic pane between gauges and charts, and gives the charts their menus of
 * services and scales. The constructor sets up three charts with a service menu; the two
 * histograms also get a scale, which is stored in the defaults. When gaugesChanged or
 * settingsImported is emitted, the service menus are rebuilt, and gaugesChanged also has the
 * sampler clean the slots marked as modified.
 */
#include "monitoring/traffic/FLTrafficMonitoringController.h"

#include <QMenu>

namespace fenlock {
namespace {

/// A scale is a chart's fixed top in thousands of bits per second.
constexpr int automaticScale = 0;
constexpr std::array scales{automaticScale, 56, 128, 512, 1'000, 10'000, 100'000, 1'000'000};

quint64 bitsPerSecond(int scale)
{
    // Widened before multiplying, so that a large stored scale does not overflow int; 56 gives
    // 56,000.
    return quint64(scale) * 1000;
}

QString scaleTitle(int scale)
{
    const TrafficScale units{.bits = true};
    const quint64 top = bitsPerSecond(scale);
    return scale == automaticScale ? text("Automatic", "Monitoring") : units.label(top) + ' ' + units.unit(top);
}

void setScale(FLTrafficChartView& chart, int scale)
{
    // Automatic hands the chart a maximum of 0, but turns its use off at the same time.
    chart.setUseUserMaxValue(scale != automaticScale);
    chart.setUserMaxValue(bitsPerSecond(scale));
    chart.setShowBits(scale != automaticScale);
}

void switchChartService(const ChartForm& chart, const TaggedItem& service)
{
    chart.IBchart_->setServiceIndex(service.tag);
    chart.IBserviceLabel_->setStringValue(service.title);
}

} // namespace

FLTrafficMonitoringController::FLTrafficMonitoringController(PaneContext& context)
    : FLTabViewController(context), form_(context), gauges_(context, *form_.IBgaugeCenterBox_, *form_.IBresetButton_)
{
    if (!defaults().value("Hide Histogram Background title").toBool()) {
        form_.IBhistogramIn_->setTitle(text("IN", "Monitoring"));
        form_.IBhistogramOut_->setTitle(text("OUT", "Monitoring"));
    }
    // Pointers to the form's own members: the lambdas in setUpChart keep references to these
    // charts, which copies made for the loop would leave dangling.
    for (const ChartForm* chart : {&form_.serviceChart, &form_.inChart, &form_.outChart})
        setUpChart(*chart);
    setUpScales(*form_.IBhistogramIn_, "Scale In");
    setUpScales(*form_.IBhistogramOut_, "Scale Out");
    connect(&context, &PaneContext::gaugesChanged, this, &FLTrafficMonitoringController::cleanModifiedServices);
}

void FLTrafficMonitoringController::setUpChart(const ChartForm& chart)
{
    chart.IBserviceLabel_->setMenu(new QMenu(chart.IBserviceLabel_));
    buildChartServiceMenu(chart);
    // The gauges hear of a change first, and have the shared menu rebuilt.
    for (const auto change : {&PaneContext::gaugesChanged, &PaneContext::settingsImported})
        connect(&context(), change, this, [this, &chart] { buildChartServiceMenu(chart); });
    connect(&context().sampler, &FLMonitoredDataSource::samplingDone, chart.IBchart_, &TAChartView::setNeedsDisplay);
    connect(chart.IBchart_, &TAChartView::doubleAction, this, &FLTrafficMonitoringController::switchRealEstate);
}

void FLTrafficMonitoringController::setUpScales(FLTrafficChartView& chart, const QString& key)
{
    // Read afresh at each call, so that the check marks follow the setting. A missing or negative
    // value counts as 0, automatic.
    const auto stored = [this, key] { return qMax(automaticScale, defaults().value(key).toInt()); };
    setScale(chart, stored());

    auto* menu = new QMenu(&chart);
    for (const int scale : scales) {
        addCommand(menu, scaleTitle(scale), [=, this, &chart] {
            if (scale == stored())
                return;
            setScale(chart, scale);
            defaults().setValue(key, scale);
        })->setCheckedSource([=] { return scale == stored(); });
    }
    chart.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&chart, &QWidget::customContextMenuRequested, menu,
            [menu, &chart](const QPoint& point) { menu->popup(chart.mapToGlobal(point)); });
}

void FLTrafficMonitoringController::buildChartServiceMenu(const ChartForm& chart)
{
    std::vector<TaggedItem> services =
        servicesOf(context().menus.buildGaugeMenu(FLMenuServer::Rebuild::No, *records().monitoredServicesBase_));
    // Added last, so the list is never empty and its back() can stand in below for a service that
    // is gone.
    services.push_back({text("All", "Monitoring"), allTrafficSlot});

    QMenu* menu = chart.IBserviceLabel_->menu();
    menu->clear();
    for (const TaggedItem& service : services) {
        // `service` is captured by value because the list ends with this call, while the menu
        // lives on.
        addCommand(menu, menuTitle(service.title), [&chart, service] {
            switchChartService(chart, service);
        })->setCheckedSource([&chart, service] { return chart.IBchart_->serviceIndex() == service.tag; });
    }
    // Looked up by slot. Switching even to the same slot refreshes the label, as the service may
    // have a new title.
    const auto shown = std::ranges::find(services, chart.IBchart_->serviceIndex(), &TaggedItem::tag);
    switchChartService(chart, shown == services.end() ? services.back() : *shown);
}

void FLTrafficMonitoringController::cleanModifiedServices()
{
    const auto& services = records().monitoredServicesBase_->services;
    // The marks are still set here, because the editor resets them after emitting gaugesChanged.
    // The smaller count bounds the loop, so a short list is not overrun.
    for (int slot = 0; slot < qMin(gaugeSlotCount, services.count()); ++slot) {
        if (services[slot].modified == 1)
            context().sampler.cleanService(slot);
    }
}

void FLTrafficMonitoringController::switchRealEstate()
{
    form_.showPage(form_.page() == TrafficForm::Gauges ? TrafficForm::Charts : TrafficForm::Gauges);
}

} // namespace fenlock
