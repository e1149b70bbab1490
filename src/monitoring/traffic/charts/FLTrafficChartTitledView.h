#pragma once

#include "monitoring/traffic/charts/FLTrafficChartView.h"

namespace fenlock {

/// A chart of one direction, with a large faint title behind its bars.
class FLTrafficChartTitledView : public FLTrafficChartView {
    Q_OBJECT

public:
    FLTrafficChartTitledView(const FLMonitoredDataSource& sampler, TrafficDirection direction);

    const QString& title() const { return title_; }
    void setTitle(const QString& title);

    /// Without one, the title takes the tint of the bars' colour that suits the palette's plot.
    QColor color() const { return color_.isValid() ? color_ : trafficTitleColor(layers().front(), palette()); }
    void setColor(const QColor& color);

    /// Lets the title drift back and forth, a step for each `setNeedsDisplay`. It starts from the middle.
    void setAnimateBackground(bool animate);
    int titleOffset() const { return hOffset_; }

    void setNeedsDisplay() override;

protected:
    void drawBackground(QPainter& painter) override;

private:
    QString title_;
    QColor color_;
    int hOffset_ = 0;
    int sign_ = 1;
    bool animateBackground_ = false;
};

} // namespace fenlock
