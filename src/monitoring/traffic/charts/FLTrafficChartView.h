#pragma once

#include "kit/chart/TAChartView.h"
#include "model/traffic/FLMonitoredDataSource.h"
#include "monitoring/traffic/charts/TrafficColors.h"
#include "monitoring/traffic/charts/TrafficScale.h"

namespace fenlock {

/// A chart of one slot's traffic, second by second, in units of traffic.
class FLTrafficChartView : public TAChartView, private TAChartViewDataSource {
    Q_OBJECT

public:
    /// `layers` are the directions that a bar shows, from the bottom up.
    FLTrafficChartView(const FLMonitoredDataSource& sampler, QList<TrafficDirection> layers);

    int serviceIndex() const { return serviceIndex_; }
    void setServiceIndex(int slot);

    bool showBits() const { return units_.bits; }
    void setShowBits(bool bits);

    /// Whether the newest sample is written into the chart while the pointer is over it.
    void setDisplayCurrentValue(bool display) { displayCurrentValue_ = display; }
    QString currentValueText() const;

    void setNeedsDisplay() override;
    quint64 scaleMaxValue(quint64 maxValue) const override { return units_.top(maxValue); }
    QString maxLabel(quint64 topValue) const override { return units_.label(topValue); }
    QString maxUnit(quint64 topValue) const override { return units_.unit(topValue); }

protected:
    const QList<TrafficDirection>& layers() const { return layers_; }

    void drawRect(QPainter& painter) override;
    bool event(QEvent* event) override;
    /// Return, Enter and Space stand for a double click, for a chart that takes the keyboard focus.
    void keyPressEvent(QKeyEvent* event) override;

private:
    int numberOfSamplesInChartView(const TAChartView&) const override { return sampler_.numberOfSamples(); }
    int numberOfValuesPerSampleInChartView(const TAChartView&) const override { return int(layers_.size()); }
    ChartSample sampleAtIndex(const TAChartView&, int index) const override;
    QList<ChartLayerAttributes> attributesForSampleInChartView(const TAChartView&) const override;
    quint64 maxValueInChartView(const TAChartView&, int numberOfSamples) const override;

    quint64 inUnits(quint64 bytes) const { return units_.bits ? bytes * 8 : bytes; }
    quint64 barHeight(const TrafficSample& sample) const;
    bool showText() const { return displayCurrentValue_ && underMouse(); }

    const FLMonitoredDataSource& sampler_;
    QList<TrafficDirection> layers_;
    int serviceIndex_ = allTrafficSlot;
    TrafficScale units_;
    bool displayCurrentValue_ = false;
};

} // namespace fenlock
