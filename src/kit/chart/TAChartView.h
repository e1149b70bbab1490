#pragma once

#include "kit/chart/ChartGeometry.h"
#include "kit/chart/TAChartViewDataSource.h"

#include <QWidget>

namespace fenlock {

/// A running bar chart: one bar to a sample, each a stack of values, with the top value, its unit and 0 in the left
/// margin. A subclass can change the scale and the labels, and draw behind or over the bars.
class TAChartView : public QWidget {
    Q_OBJECT

public:
    /// How the samples that fit are scaled.
    struct Scale {
        int numberOfSamples = 0;
        quint64 maxValue = 0;
        quint64 topValue = 1;
        bool reachesUserMaxValue = false;
    };

    explicit TAChartView(QWidget* parent = nullptr);

    /// The source is not owned, and must outlive the chart's last drawing.
    const TAChartViewDataSource* dataSource() const { return dataSource_; }
    void setDataSource(const TAChartViewDataSource* source) { change(dataSource_, source); }

    bool drawsBackground() const { return drawsBackground_; }
    void setDrawsBackground(bool draws) { change(drawsBackground_, draws); }
    ChartDirection direction() const { return direction_; }
    void setDirection(ChartDirection direction) { change(direction_, direction); }
    double barWidth() const { return barWidth_; }
    void setBarWidth(double width) { change(barWidth_, width); }
    double interspace() const { return interspace_; }
    void setInterspace(double space) { change(interspace_, space); }

    /// The user's maximum is the top value until the data reach it; then the top label turns red.
    bool useUserMaxValue() const { return useUserMaxValue_; }
    void setUseUserMaxValue(bool use) { change(useUserMaxValue_, use); }
    quint64 userMaxValue() const { return userMaxValue_; }
    void setUserMaxValue(quint64 value) { change(userMaxValue_, value); }

    /// Follows the palette until it is set. The lines are shades of it, so they suit any backdrop that it suits.
    QColor labelColor() const;
    void setLabelColor(const QColor& color) { change(labelColor_, color); }
    QFont labelFont() const;

    /// How many bars fit.
    int samplesPotentialNumber() const { return chartGeometry().capacity(); }
    ChartGeometry chartGeometry() const { return {size(), direction_, barWidth_, interspace_}; }
    Scale scale() const;

    /// Call when the samples have changed. A chart that was empty and still is does not draw again.
    virtual void setNeedsDisplay();

    /// The top value for a data maximum.
    virtual quint64 scaleMaxValue(quint64 maxValue) const { return maxValue; }
    virtual QString maxLabel(quint64 topValue) const { return QString::number(topValue); }
    virtual QString maxUnit(quint64 /*topValue*/) const { return {}; }

    QSize sizeHint() const override { return {335, 128}; }
    QSize minimumSizeHint() const override { return {96, 48}; }

signals:
    void doubleAction();

protected:
    /// Draws everything, beginning with drawBackground.
    virtual void drawRect(QPainter& painter);

    /// Draws the plot's fill and outline.
    virtual void drawBackground(QPainter& painter);

    /// Lets the next setNeedsDisplay through even if the chart is empty.
    void markAsNotClean() { isClean_ = false; }

    void paintEvent(QPaintEvent* event) final;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    template <typename Value>
    void change(Value& field, const Value& value)
    {
        if (field != value) {
            field = value;
            update();
        }
    }

    QColor lineColor(float strength) const;
    void drawGrid(QPainter& painter) const;
    void drawBars(QPainter& painter, const Scale& scale) const;
    void drawLabels(QPainter& painter, const Scale& scale) const;

    const TAChartViewDataSource* dataSource_ = nullptr;
    bool isClean_ = false;
    bool drawsBackground_ = true;
    ChartDirection direction_ = ChartDirection::RightToLeft;
    double barWidth_ = 3;
    double interspace_ = 2;
    QColor labelColor_;
    bool useUserMaxValue_ = false;
    quint64 userMaxValue_ = 0;
};

} // namespace fenlock
