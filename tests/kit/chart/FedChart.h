/*
 * Lets a chart view draw from a list kept inside the chart itself, so a test needs no separate
 * source. New samples go to the front, so index 0 is the newest, and the view reads them back
 * through the data source calls.
 */
#pragma once

#include "kit/chart/TAChartView.h"

#include <algorithm>
#include <numeric>

namespace fenlock::test {

/// A chart that is its own data source, newest sample first.
struct FedChart : TAChartView, TAChartViewDataSource {
    FedChart()
    {
        setDataSource(this);
        resize(335, 107);
    }

    void feed(const ChartSample& sample)
    {
        samples.prepend(sample);
        setNeedsDisplay();
    }

    int numberOfSamplesInChartView(const TAChartView&) const override { return int(samples.size()); }
    int numberOfValuesPerSampleInChartView(const TAChartView&) const override { return 3; }
    ChartSample sampleAtIndex(const TAChartView&, int index) const override { return samples[index]; }
    QList<ChartLayerAttributes> attributesForSampleInChartView(const TAChartView&) const override { return layers; }

    quint64 maxValueInChartView(const TAChartView&, int count) const override
    {
        quint64 max = 0;
        // Only the newest `count` samples are summed, so count must not exceed the length of the
        // list. The sample {0, 5, 5} gives 10.
        for (const ChartSample& sample : samples.first(count))
            max = std::max(max, std::accumulate(sample.begin(), sample.end(), quint64(0)));
        return max;
    }

    QList<ChartSample> samples;
    QList<ChartLayerAttributes> layers;
};

} // namespace fenlock::test
