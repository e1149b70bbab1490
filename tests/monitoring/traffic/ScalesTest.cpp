/*
 * Checks the figures and colours behind the traffic gauges and charts without a pane or a daemon.
 * Gauge readings are fed times and byte totals by hand, so rates and needle positions come out
 * exactly. Scales are tested for their rounded tops and unit texts, charts for the path and
 * contrast of their title, and the stored gauge choices for their fallbacks.
 */
#include "model/system/ByteWeightText.h"
#include "monitoring/traffic/GaugeChoices.h"
#include "monitoring/traffic/GaugeReadings.h"
#include "monitoring/traffic/charts/FLTrafficChartTitledView.h"

#include "kit/look/Theme.h"
#include "support/Testing.h"

namespace fenlock {
namespace {

TEST(GaugeReadings, TheNeedleClimbsAndFallsInSteps)
{
    GaugeReadings gauge;
    gauge.reset(100, 0);
    double time = 100;
    quint64 total = 0;
    for (int step = 1; step <= 200; ++step) { // 5 GB at a time: more than 32 bits hold, in bytes and in scale.
        gauge.take(time += 0.25, total += 5'000'000'000, true);
        // The needle climbs 16 at each reading and stops at 180: step 11 gives 176, and step 12
        // would give 192 but is held.
        ASSERT_EQ(gauge.currentHistory().radius, qMin(180, 16 * step));
        // 5,000,000,000 bytes in a quarter of a second make 2e10 a second. Steps of 0.25 are exact
        // in binary, so the values can be compared for equality.
        ASSERT_EQ(gauge.velocity(), 2e10);
    }
    for (int step = 0; step < 100; ++step)
        gauge.take(time += 0.25, total, true);
    EXPECT_EQ(gauge.currentHistory().radius, 0);
    EXPECT_EQ(gauge.currentHistory().scale, 512);
    // take() tells whether the reading altered anything; with needle, scale and total at rest it
    // returns false.
    EXPECT_FALSE(gauge.take(time + 0.25, total, true)) << "nothing has changed";
}

TEST(GaugeReadings, MeasuresOverTheLastSecondAndSurvivesResetsAndClockJumps)
{
    GaugeReadings gauge;
    gauge.reset(100, 0);
    // A reading only 0.05 s after the last is passed over whole: its 10 bytes do not even enter
    // the total.
    EXPECT_FALSE(gauge.take(100.05, 10, true));
    EXPECT_EQ(gauge.currentHistory().total, 0u);

    // Each row is time, total and expected rate. At 101.5 the rate is taken from 100.5: (1600 -
    // 1000) / 1 = 600. At 105.5 the last reading is already 4 s old, so (2000 - 1600) / 4 = 100. A
    // clock that jumps back to 50 and a total that drops to 7 both give 0 and start afresh, after
    // which (57 - 7) / 0.5 = 100.
    const std::tuple<double, quint64, double> readings[] = {
        {100.5, 1000, 2000}, {101, 1500, 1500}, {101.5, 1600, 600}, {105.5, 2000, 100},
        {50, 2300, 0},       {50.5, 7, 0},      {51, 57, 100},
    };
    for (const auto& [time, total, velocity] : readings) {
        gauge.take(time, total, true);
        EXPECT_EQ(gauge.velocity(), velocity) << time;
    }
}

TEST(TrafficScale, TopsAreRoundInTheirUnit)
{
    // Byte scales count by 1024 and bit scales by 1000, so 2000 bytes get a top of 2.5 * 1024 =
    // 2560. The label drops the fraction and reads 2 KB/s. The largest 64-bit value is its own
    // top, as there is no room to round it up.
    const std::tuple<bool, quint64, quint64, const char*> cases[] = {
        {false, 3, 5, "5 B/s"},
        {false, 7, 10, "10 B/s"},
        {false, 12, 25, "25 B/s"},
        {false, 30, 50, "50 B/s"},
        {false, 2000, 2560, "2 KB/s"},
        {true, 1'500'000, 2'500'000, "2 Mb/s"},
        {true, ~0ull, ~0ull, "18446744 Tb/s"},
    };
    for (const auto& [bits, maximum, top, label] : cases) {
        const TrafficScale scale{bits};
        EXPECT_EQ(scale.top(maximum), top);
        EXPECT_EQ(scale.label(top) + ' ' + scale.unit(top), label);
    }
    // The unit follows the value, not the top: on the same scale 1536 is written in KB and 5 in B.
    EXPECT_EQ(TrafficScale().valueText(1536, 2560), "1.50 KB/s");
    EXPECT_EQ(TrafficScale().valueText(5, 2560), "5.00 B/s");
    // T is the largest unit, so 2 to the power of 51 becomes 2048 T rather than moving on to
    // another prefix.
    EXPECT_EQ(byteRateText(quint64(1) << 51, ","), "2048,00 T/s");
}

TEST(TitledChart, TheTitleTurnsBackWhenItsMiddleReachesTheEdge)
{
    const FLSpooler spooler;
    const FLMonitoredDataSource sampler(spooler);
    FLTrafficChartTitledView chart(sampler, TrafficDirection::In);
    chart.resize(135, 100);
    chart.setAnimateBackground(true);
    QList<int> offsets;
    for (int redraw = 0; redraw < 27; ++redraw) {
        chart.setNeedsDisplay();
        offsets << chart.titleOffset();
    }
    // Near the turn the title moves 2 pixels a redraw. It stands at 50 for two redraws, the 25th
    // and 26th, before it goes back.
    EXPECT_EQ(offsets.last(4), QList<int>({48, 50, 50, 48}));
}

TEST(TitledChart, EachTitleStandsOutFromThePlotAndFromTheBarsInBothThemes)
{
    const FLSpooler spooler;
    const FLMonitoredDataSource sampler(spooler);
    for (const auto& [theme, palette] : {std::pair{"light", lightPalette()}, {"dark", darkPalette()}}) {
        for (const auto& [direction, title] : {std::pair{TrafficDirection::In, "IN"}, {TrafficDirection::Out, "OUT"}}) {
            FLTrafficChartTitledView chart(sampler, direction);
            chart.setPalette(palette);
            chart.resize(300, 150);
            // Taken at the same size and palette as the titled picture, so that the two can be
            // compared pixel by pixel.
            const QImage bare = chart.grab().toImage();
            chart.setTitle(title);
            const QImage image = chart.grab().toImage();
            // The title is what the two pictures do not share; the strongest of it is its colour.
            double strongest = 1;
            // Stays an invalid colour if no pixel differs; the check for 1.9 then fails, as the
            // strongest contrast is still 1.
            QColor shown;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (const double apart = contrast(image.pixelColor(x, y), bare.pixelColor(x, y)); apart > strongest)
                        std::tie(strongest, shown) = std::pair(apart, image.pixelColor(x, y));
            EXPECT_GE(strongest, 1.9) << theme << " " << title;
            // A bar that passes over the title stays apart from it.
            EXPECT_GE(contrast(shown, trafficColor(direction, palette)), 1.45) << theme << " " << title;
        }
    }
}

TEST(GaugeChoices, FallBackToTheUsualServiceThenToTheFirst)
{
    const std::vector<TaggedItem> menu{{"DNS", 9}, {"Mail", 6}, {"Other", 0}, {"Web", 1}, TaggedItem::separator(40000)};
    UserDefaults defaults;
    // With nothing stored, the four gauges take their usual services, all of which this menu
    // offers.
    EXPECT_EQ(storedGaugeChoices(defaults, menu), (GaugeChoices{1, 1, 6, 9}));

    defaults.setValue("Gauge1", 5);
    defaults.setValue("Gauge2", 256 + 6);
    defaults.setValue("Gauge4", 40000);
    // The menu has no 5, so the first gauge falls back to 1. The stored 262 counts as 262 - 256 =
    // 6. The separator's tag 40000 is no service, so the fourth gauge keeps its usual 9.
    EXPECT_EQ(storedGaugeChoices(defaults, menu), (GaugeChoices{1, 6, 0, 9}));
    // A menu with nothing but a separator offers no service, and all four gauges get 29.
    EXPECT_EQ(storedGaugeChoices(defaults, {menu.back()}), (GaugeChoices{29, 29, 29, 29}));
}

} // namespace
} // namespace fenlock
