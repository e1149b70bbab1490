/*
 * Lays out charts with computed traffic on one sheet and takes a screenshot of it. The samples
 * come from a formula, without clock or random numbers, so two runs feed the same values.
 */
#include "FedChart.h"
#include "kit/forms/Layout.h"
#include "support/widgets/Screenshot.h"

#include <gtest/gtest.h>

#include <cmath>

namespace fenlock::test {
namespace {

struct TrafficChart : FedChart {
    explicit TrafficChart(int seconds, quint64 userMax = 0)
    {
        layers = {{QColor(0x3d8bfd)}, {QColor(0xf0a63a)}};
        setUseUserMaxValue(userMax > 0);
        setUserMaxValue(userMax);
        for (int second = 0; second < seconds; ++second) {
            // Sine times cosine stays within −1 and 1, so swell stays between 0.15 and 2.15 and
            // the unsigned casts get no negative value.
            const double swell = 1.15 + std::sin(second / 7.0) * std::cos(second / 17.0);
            feed({quint64(swell * (90 + second * 37 % 50)), quint64(swell * (20 + second * 53 % 45))});
        }
    }

    // Goes to the next multiple of 250 strictly above the peak: 0 gives 250, and 250 gives 500.
    quint64 scaleMaxValue(quint64 maxValue) const override { return (maxValue / 250 + 1) * 250; }
    QString maxUnit(quint64) const override { return "KB/s"; }
};

TEST(Screenshots, Charts)
{
    auto* wide = new TrafficChart(24);
    wide->setDirection(ChartDirection::LeftToRight);
    wide->setBarWidth(8);
    wide->setDrawsBackground(false);

    QWidget sheet;
    Grid{
        {Heading{"Stacked"}, Heading{"At the user's maximum"}},
        {new TrafficChart(100), new TrafficChart(45, 200)},
        {Heading{"Idle"}, Heading{"Left to right, wide bars, no background"}},
        {new TrafficChart(0), wide},
    }
        .attachTo(&sheet);
    screenshot(sheet, "charts");
}

} // namespace
} // namespace fenlock::test
