/*
 * Tests the traffic pane as a user sees it: gauges, charts, service menus, scales, layout and the
 * lock. Traffic is made by setting counters in the fixture's block and letting a second pass,
 * which spools, samples and redraws. The counters are running totals, so a first pass gives the
 * starting point and the second one shows the difference. Layout tests resize the pane and let it
 * settle before they measure.
 */
#include "monitoring/traffic/TrafficPaneTest.h"

#include <QMenu>
#include <QTest>

namespace fenlock {
namespace {

using namespace test;
using TrafficPane = TrafficPaneTest;

TEST_F(TrafficPane, GaugesAndChartsShowTheirSlots)
{
    open();
    passSecond();
    block.serviceFlow[web] = {1536, 0};
    // Gauge 5 shows what no other gauge covers, 4096 - 1536 = 2560 bytes or 2.50 KB, and gauge 6
    // shows all traffic.
    block.serviceFlow[allTrafficSlot] = {4096, 1024};
    passSecond();

    EXPECT_EQ(textOf(popUp(1)), "Web");
    EXPECT_EQ(gauge("1In").rateText(), "1.50 K/s");
    EXPECT_EQ(gauge("5In").totalText(), "2.50 KB");
    EXPECT_EQ(gauge("6Out").totalText(), "1.00 KB");

    const auto& chart = find<FLTrafficChartView>(view(), "IBhistogram_");
    auto& label = find<FLRoundedTextField>(view(), "IBhistogramServiceLabel_");
    // The chart adds both directions: 4096 + 1024 = 5120 bytes in one second are 5.00 KB/s.
    EXPECT_EQ(chart.currentValueText(), "Average traffic: 5.00 KB/s");
    chooseCommand(*label.menu(), "Web");
    EXPECT_EQ(chart.currentValueText(), "Average traffic: 1.50 KB/s");
    EXPECT_EQ(textOf(label), "Web");
}

TEST_F(TrafficPane, AChosenServiceTakesOverItsTwinsReadingsAndIsStored)
{
    open();
    passSecond();
    block.serviceFlow[ftp] = block.serviceFlow[mail] = {2048, 0};
    block.serviceFlow[allTrafficSlot] = {4096, 0};
    passSecond();

    choose(popUp(2), "Mail");
    // Another gauge already showed Mail, so its rate is taken over at once instead of starting
    // from zero.
    EXPECT_EQ(gauge("2In").rateText(), "2.00 K/s");
    EXPECT_EQ(gauge("5In").totalText(), "2.00 KB") << "FTP now counts as other traffic";
    choose(popUp(1), "FTP");
    // By now no gauge shows FTP, so there is no rate to take over and it starts at 0, while the
    // total of 2048 bytes is still known.
    EXPECT_EQ(gauge("1In").rateText(), "0.00 K/s");
    EXPECT_EQ(gauge("1In").totalText(), "2.00 KB");
    EXPECT_EQ(UserDefaults().value("Gauge2"), mail);
}

TEST_F(TrafficPane, ADoubleClickShowsEachDirectionWithItsOwnStoredScale)
{
    open();
    QTest::mouseDClick(&find(view(), "IBhistogram_"), Qt::LeftButton);
    EXPECT_FALSE(gauge("1In").isVisible());
    // By keyboard alone: the chart takes the focus by Tab, and Return stands for the double click.
    QWidget& chart = find(view(), "IBhistogram_");
    EXPECT_EQ(chart.focusPolicy(), Qt::TabFocus);
    QTest::keyClick(&chart, Qt::Key_Return);
    EXPECT_TRUE(gauge("1In").isVisible());
    QTest::keyClick(&chart, Qt::Key_Space);
    EXPECT_FALSE(gauge("1In").isVisible());
    chooseCommand(*openContextMenu(find(view(), "IBhistogramIn_"), {50, 50}), "512 kb/s");

    // Opening the pane again shows that the scale chosen above was stored and is read back.
    open();
    passSecond();
    block.serviceFlow[allTrafficSlot] = {1000, 1000};
    passSecond();
    const auto& incoming = find<FLTrafficChartView>(view(), "IBhistogramIn_");
    EXPECT_EQ(incoming.scale().topValue, 512'000u);
    // This scale counts bits: 1000 bytes in a second are 8000 bits, or 8.00 kb/s. The outgoing
    // chart still counts bytes, as each direction has its own scale.
    EXPECT_EQ(incoming.currentValueText(), "Average traffic: 8.00 kb/s");
    EXPECT_FALSE(find<FLTrafficChartView>(view(), "IBhistogramOut_").showBits());

    // A stored scale below 0 counts as the automatic one, and choosing that again stores nothing.
    context.defaults.setValue("Scale Out", -5);
    chooseCommand(*openContextMenu(find(view(), "IBhistogramOut_"), {50, 50}), "Automatic");
    EXPECT_EQ(context.defaults.value("Scale Out"), -5);
}

TEST_F(TrafficPane, UnderTheGaugesTheChartTakesTheHeightThatTheyLeave)
{
    open();
    const auto heights = [this](QSize size) {
        view().resize(size);
        // The layout has to finish before the heights are read, or they would be those of the size
        // before.
        settle();
        return std::pair(find(view(), "IBgaugeCenterBox_").height(), find(view(), "IBhistogram_").height());
    };
    const auto [gauges, chart] = heights(smallestPaneSize);
    EXPECT_EQ(gauges, find(view(), "IBgaugeCenterBox_").sizeHint().height());
    for (const int taller : {0, 188, 420}) {
        const QSize size = smallestPaneSize + QSize(0, taller);
        // All the added height goes to the chart: 188 more for the pane are 188 more for the
        // chart, and the gauges stay as they are.
        EXPECT_EQ(heights(size), std::pair(gauges, chart + taller)) << size.height();
        // The frames and labels around the chart take 47 of what the gauges leave below them.
        const QWidget& box = find(view(), "IBgaugeCenterBox_");
        EXPECT_EQ(chart + taller, size.height() - (box.mapTo(&view(), QPoint()).y() + box.height()) - 47);
    }
}

TEST_F(TrafficPane, WithoutTheGaugesTheChartsShareWhatTheFramesLeaveOf90)
{
    open();
    QTest::mouseDClick(&find(view(), "IBhistogram_"), Qt::LeftButton);
    const auto frame = [this](const char* name) {
        const QWidget& widget = find(view(), name);
        // The frames are mapped into the pane, as positions within different parents could not be
        // compared.
        return QRect(widget.mapTo(&view(), QPoint()), widget.size());
    };
    // At 490, the charts are 200 high. Of an odd height, the upper charts take the spare pixel.
    for (const QSize pane : {QSize(880, 490), smallestPaneSize, QSize(1366, 768), QSize(1600, 1001)}) {
        SCOPED_TRACE(pane.height());
        view().resize(pane);
        settle();
        const QRect both = frame("IBhistogram_"), in = frame("IBhistogramIn_"), out = frame("IBhistogramOut_");
        // At 1001 there are 911 pixels to share: the upper charts get (911 + 1) / 2 = 456 and the
        // lower one 455.
        EXPECT_EQ(in.height(), (pane.height() - 90 + 1) / 2);
        EXPECT_EQ(out.height(), in.height());
        EXPECT_EQ(both.height(), (pane.height() - 90) / 2);
        // Every label and the Reset button lie inside the pane, clear of the charts.
        EXPECT_GE(frame("IBhistogramInServiceLabel_").top(), 0);
        EXPECT_LE(frame("IBhistogramInServiceLabel_").bottom(), in.top());
        EXPECT_GE(frame("IBhistogramInTimeLabel_").top(), in.bottom());
        EXPECT_LE(frame("IBhistogramOutNow_").bottom(), frame("IBresetButton_").top());
        EXPECT_LE(frame("IBresetButton_").bottom(), both.top());
        EXPECT_LE(frame("IBhistogramTimeLabel_").bottom(), pane.height() - 1);

        EXPECT_EQ(in.left(), both.left() + 1);
        // QRect::right() is the last pixel inside, hence the extra 1 for a true gap of 16. That
        // gap and one pixel at either side make the 18 of the next check.
        EXPECT_EQ(out.left() - in.right() - 1, 16);
        EXPECT_EQ(in.width() + out.width(), both.width() - 18);
        // An odd width cannot be halved, so the two may differ by one pixel.
        EXPECT_LE(std::abs(in.width() - out.width()), 1);
    }
    QTest::mouseDClick(&find(view(), "IBhistogram_"), Qt::LeftButton);
    EXPECT_GT(gauge("1In").height(), 0);
    EXPECT_FALSE(find(view(), "IBhistogramIn_").isVisible());
}

TEST_F(TrafficPane, TheLockTakesAwayResetAndModifyOnly)
{
    open();
    pane->setLocked(true);
    // Sent while the lock is on, so that a change of the gauges is shown not to bring Modify back.
    emit context.gaugesChanged();
    // No answer is prepared for the reset question, as a locked button must not ask it.
    click(view(), "IBresetButton_");
    // Modify is the last entry of the menu.
    const int modify = popUp(1).count() - 1;
    EXPECT_FALSE(popUp(1).model()->flags(popUp(1).model()->index(modify, 0)) & Qt::ItemIsEnabled);
    choose(popUp(1), "Mail");
    EXPECT_EQ(gauge("1In").trafficIndex(), mail);
}

} // namespace
} // namespace fenlock
