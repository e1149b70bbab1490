#pragma once

#include <QColor>
#include <QList>
#include <QVarLengthArray>

namespace fenlock {

class TAChartView;

/// The values of one bar, from the bottom layer up.
using ChartSample = QVarLengthArray<quint64, 4>;

/// How one layer of the bars looks.
struct ChartLayerAttributes {
    QColor backgroundColor;
};

/// What a chart asks whenever it draws; it keeps no samples itself. One source can serve several charts.
class TAChartViewDataSource {
public:
    virtual ~TAChartViewDataSource() = default;

    virtual int numberOfSamplesInChartView(const TAChartView&) const { return 0; }
    virtual int numberOfValuesPerSampleInChartView(const TAChartView&) const { return 0; }

    /// Index 0 is drawn at the starting edge. Values that the sample lacks count as 0.
    virtual ChartSample sampleAtIndex(const TAChartView&, int /*index*/) const { return {}; }

    /// One entry to a layer. A layer without one is grey.
    virtual QList<ChartLayerAttributes> attributesForSampleInChartView(const TAChartView&) const { return {}; }

    /// The highest bar among the first `numberOfSamples`.
    virtual quint64 maxValueInChartView(const TAChartView&, int /*numberOfSamples*/) const { return 0; }
};

} // namespace fenlock
