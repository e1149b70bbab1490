/*
 * Takes pictures of the traffic pane, the gauge editor and the two kinds of small window. The pane
 * is first fed 200 seconds of made-up traffic, so that its charts have curves to show. Nothing is
 * compared here; the tests only bring each view into the wanted state.
 */
#include "monitoring/traffic/SmallWindow.h"

#include "monitoring/traffic/TrafficPaneTest.h"
#include "support/widgets/Lists.h"
#include "support/widgets/Screenshot.h"

#include <QTest>

#include <cmath>

namespace fenlock {
namespace {

using namespace test;
using Screenshots = TrafficPaneTest;

TEST_F(Screenshots, Traffic)
{
    open();
    for (int second = 0; second < 200; ++second) {
        for (const int slot : {web, mail, 0}) {
            // A product of two sines lies between -1 and 1, so the wave stays between 0.2 and 2.2.
            // It must not go below zero, as the amounts are cast to unsigned.
            const double wave = 1.2 + std::sin(second / (5.0 + slot)) * std::sin(second / 17.0 + slot);
            // Each amount is also added to the slot for all traffic, which keeps that slot the sum
            // of the services.
            for (const int counter : {slot, allTrafficSlot}) {
                block.serviceFlow[counter].in += quint64(wave * (slot == web ? 900'000 : 20'000));
                block.serviceFlow[counter].out += quint64(wave * (slot == web ? 150'000 : 3'000 + 700 * (second % 7)));
            }
        }
        passSecond();
    }
    screenshot(view(), "traffic");
    QTest::mouseDClick(&find(view(), "IBhistogram_"), Qt::LeftButton);
    screenshot(view(), "traffic-directions");
    view().resize(1320, 640); // As in a window that fills a screen of 1366 by 768.
    screenshot(view(), "traffic-directions-wide");
}

TEST_F(Screenshots, GaugeEditor)
{
    open();
    prompts.leaveOpen("Gauge Services");
    choose(popUp(1), "Modify...");
    QDialog& sheet = prompts.opened("Gauge Services");
    clickCell(find<FLTableView>(sheet, "IBnameArray_"), 2);
    screenshot(sheet, "gauge-editor");
}

TEST_F(Screenshots, SmallWindows)
{
    open();
    for (const auto& [kind, name] :
         {std::pair{SmallWindow::Kind::Normal, "small-window"}, {SmallWindow::Kind::Special, "small-window-special"}}) {
        SmallWindow window(context, kind);
        // Works on the gauge box and button of the window. Declared after it, the controller is
        // destroyed first and does not outlive those widgets.
        const GaugeController gauges(context, *window.IBgauges_, *window.IBresetButton_);
        screenshot(window, name);
    }
}

} // namespace
} // namespace fenlock
