/*
 * Checks the chart at three levels: the pure geometry, the choice of the top value, and the pixels
 * that reach the screen. The geometry tests fix where bars and marks lie, and the pixel tests rely
 * on those same positions when they pick the points to probe. FedChart supplies the samples, and
 * DoublingChart adds a recognisable scale and a count of the drawings. Most positions are for a
 * width of 335, the size that FedChart gives itself.
 */
#include "FedChart.h"
#include "support/widgets/Driving.h"

#include <QSignalSpy>

namespace fenlock::test {
namespace {

struct DoublingChart : FedChart {
    // Doubling makes a top value that came from scaling easy to tell from the bare peak or the
    // user's maximum.
    quint64 scaleMaxValue(quint64 maxValue) const override { return 2 * maxValue; }

    void drawBackground(QPainter& painter) override
    {
        ++drawings;
        FedChart::drawBackground(painter);
    }

    int drawings = 0;
};

// Renders the widget into a picture, which works without showing a window.
QColor colorAt(QWidget& chart, int x, int y)
{
    return chart.grab().toImage().pixelColor(x, y);
}

bool hasRedTopLabel(QWidget& chart)
{
    // This corner lies left of the plot, which begins at 35.5, so a red bar cannot be taken for a
    // red label. The thresholds are loose because the smoothed edges of text blend with the
    // background.
    const QImage corner = chart.grab({0, 0, 33, 16}).toImage();
    for (int y = 0; y < corner.height(); ++y) {
        for (int x = 0; x < corner.width(); ++x) {
            if (const QColor color = corner.pixelColor(x, y); color.red() > 180 && color.green() < 110)
                return true;
        }
    }
    return false;
}

// Bars are 5 apart. At width 335 bar 59 begins at 331 − 5 × 59 = 36, just right of the plot's edge
// at 35.5, so 60 bars count. Widths too small for a bar must give 0 and not a negative number.
TEST(ChartGeometry, CountsABarOfWhichMoreThanHalfShows)
{
    for (const auto& [width, bars] : {std::pair{335, 60}, {336, 60}, {338, 61}, {36, 0}, {20, 0}})
        EXPECT_EQ(ChartGeometry{QSizeF(width, 100)}.capacity(), bars) << width;
}

TEST(ChartGeometry, MarksEveryFifthBar)
{
    // Right to left, mark k is on the middle of sample 5k − 1 (the first is beyond the plot), around 4 above the
    // bottom: long on samples 4, 14, 24, short on 9, 19.
    const QList<QLineF> marks = ChartGeometry{QSizeF(335, 100)}.gridMarks();
    ASSERT_EQ(marks.size(), 13);
    EXPECT_EQ(marks[0], QLineF(337.5, 97, 337.5, 95));
    EXPECT_EQ(marks[1], QLineF(312.5, 98, 312.5, 94));
    // Ties the marks to the bars: bar 4 begins at 331 − 20 = 311 and is 3 wide, so its middle is
    // 312.5.
    EXPECT_EQ(marks[1].x1(), ChartGeometry{QSizeF(335, 100)}.bar(4, 0, 0).center().x());
    EXPECT_EQ(marks[2], QLineF(287.5, 97, 287.5, 95));
    EXPECT_EQ(marks.back().x1(), 37.5);

    const QList<QLineF> leftToRight = ChartGeometry{QSizeF(335, 100), ChartDirection::LeftToRight}.gridMarks();
    ASSERT_EQ(leftToRight.size(), 12);
    EXPECT_EQ(leftToRight[0], QLineF(39.5, 97, 39.5, 95));
    EXPECT_EQ(leftToRight[1], QLineF(64.5, 98, 64.5, 94));
    // Twelve marks, 25 apart, end at 39.5 + 11 × 25 = 314.5.
    EXPECT_EQ(leftToRight.back().x1(), 314.5);
}

TEST(ChartGeometry, PutsTheMidLineAndTheBarsOnTheirHalfPointsFromTheBottom)
{
    const ChartGeometry chart{QSizeF(335, 100)};
    EXPECT_EQ(chart.midLine(), QLineF(35.5, 50, 333.5, 50));
    EXPECT_EQ(ChartGeometry{QSizeF(335, 101)}.midLine().y1(), 50.5);
    EXPECT_EQ(chart.clip(), QRectF(35.5, 4.5, 298, 92));

    // Each layer is (H − 7) × its share high, unrounded, from 3 above the bottom.
    EXPECT_EQ(chart.bar(0, 0, 0.5), QRectF(331, 50.5, 3, 46.5));
    // Shares are stacked from the bottom while y grows downwards, so the upper half begins at 4
    // and ends at 50.5, exactly where the lower half begins.
    EXPECT_EQ(chart.bar(1, 0.5, 1), QRectF(326, 4, 3, 46.5));
    const ChartGeometry leftToRight{QSizeF(335, 107), ChartDirection::LeftToRight};
    EXPECT_EQ(leftToRight.bar(0, 0, 0.125), QRectF(35.5, 91.5, 3, 12.5));
    EXPECT_EQ(leftToRight.bar(1, 0, 0.005).height(), 0.5);
}

// Without a user's maximum, peaks of 0 and 1 give 1 unscaled, and 2 is doubled to 4. A user's
// maximum holds while the peak stays below it. A peak that reaches it, as 1000 does, brings back
// the scaled peak and turns the label red.
TEST(TAChartView, ChoosesItsTopValue)
{
    const struct {
        quint64 max;
        std::optional<quint64> userMax;
        quint64 top;
        bool red;
    } cases[] = {{0, {}, 1, false},        {1, {}, 1, false},        {2, {}, 4, false},
                 {999, 1000, 1000, false}, {1000, 1000, 2000, true}, {0, 0, 0, true}};
    for (const auto& [max, userMax, top, red] : cases) {
        DoublingChart chart;
        chart.setUseUserMaxValue(userMax.has_value());
        // The 5 must have no effect while the user's maximum is switched off: a peak of 2 still
        // gives 4.
        chart.setUserMaxValue(userMax.value_or(5));
        chart.feed({max});
        EXPECT_EQ(chart.scale().topValue, top) << max;
        EXPECT_EQ(hasRedTopLabel(chart), red) << max;
    }
}

TEST(TAChartView, ScrollsItsStackedBars)
{
    FedChart chart;
    chart.layers = {{Qt::red}, {Qt::green}, {Qt::blue}};
    chart.feed({0, 5, 5});
    // The bars have 107 − 7 = 100 points of height and stand on 104. Green is 5 of 10, so it meets
    // blue at 104 − 50 = 54.
    EXPECT_EQ(colorAt(chart, 331, 54), Qt::green);
    EXPECT_EQ(colorAt(chart, 332, 53), Qt::blue);
    EXPECT_NE(colorAt(chart, 333, 53), Qt::blue) << "the clip, a point inside the outline, cuts the bar's last half";
    EXPECT_EQ(colorAt(chart, 330, 80), chart.palette().base().color());

    // The new sample takes the place at the right edge and pushes the green and blue one 5 to the
    // left. The peak is still 10, so the red bar is 20 high and covers 90.
    chart.feed({2});
    EXPECT_EQ(colorAt(chart, 332, 90), Qt::red);
    EXPECT_EQ(colorAt(chart, 326, 90), Qt::green);
    chart.setDirection(ChartDirection::LeftToRight);
    EXPECT_EQ(colorAt(chart, 36, 90), Qt::red);
    EXPECT_EQ(colorAt(chart, 41, 90), Qt::green);

    // With 62 samples and room for 60, the two oldest fall out, among them the one that sums to
    // 10.
    for (int count = 0; count < 60; ++count)
        chart.feed({2});
    EXPECT_EQ(chart.scale().numberOfSamples, 60);
    EXPECT_EQ(chart.scale().topValue, 2U) << "a peak that has scrolled out no longer counts";
}

TEST(TAChartView, ToleratesMissingAttributesAndSamples)
{
    FedChart chart;
    chart.layers = {{Qt::red}};
    chart.feed({5, 5});
    chart.feed({});
    const QColor empty = chart.palette().base().color();
    EXPECT_EQ(colorAt(chart, 332, 80), empty);
    EXPECT_EQ(colorAt(chart, 327, 80), Qt::red);
    // The second value has no layer attributes. It is still drawn, in a colour close to grey, so
    // the total height of the bar stays true.
    EXPECT_NE(colorAt(chart, 327, 30), empty);
    EXPECT_LT(colorAt(chart, 327, 30).saturation(), 30);
}

TEST(TAChartView, DrawsOnceWhileItStaysEmpty)
{
    DoublingChart chart;
    showWindow(chart);
    const auto drawsAfter = [&](const QList<ChartSample>& samples) {
        // Starting from zero makes each answer cover a single change of the samples.
        chart.drawings = 0;
        chart.samples = samples;
        chart.setNeedsDisplay();
        settle();
        return chart.drawings > 0;
    };
    EXPECT_TRUE(drawsAfter({{0}}));
    EXPECT_FALSE(drawsAfter({{0}, {0}}));
    EXPECT_TRUE(drawsAfter({{7}}));
    // Going back to zero has to draw once more, or the bar of the 7 would stay on the screen.
    EXPECT_TRUE(drawsAfter({{0}}));
    EXPECT_FALSE(drawsAfter({{0}}));
}

TEST(TAChartView, OnlyADoubleClickActs)
{
    TAChartView chart;
    showWindow(chart);
    const QSignalSpy acted(&chart, &TAChartView::doubleAction);
    click(chart);
    EXPECT_EQ(acted.size(), 0);
    QTest::mouseDClick(&chart, Qt::LeftButton);
    EXPECT_EQ(acted.size(), 1);
}

} // namespace
} // namespace fenlock::test
