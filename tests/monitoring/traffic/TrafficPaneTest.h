#pragma once

#include "model/system/TrafficBlock.h"
#include "monitoring/traffic/FLTrafficMonitoringController.h"
#include "platform/Clock.h"

#include "support/panes/PaneTest.h"

namespace fenlock::test {

class TrafficPaneTest : public PaneTest<FLTrafficMonitoringController> {
protected:
    static constexpr int web = 1;
    static constexpr int ftp = 4;
    static constexpr int mail = 6;

    FLGaugeView& gauge(const QString& name) { return find<FLGaugeView>(view(), "IBgauge" + name + '_'); }
    PopUpButton& popUp(int number) { return find<PopUpButton>(view(), QString("IBpopUpButton%1_").arg(number)); }

    /// Lets a second pass in which `block` is what the kernel counts. The stand-in, which would publish its own
    /// counters, is held still from here on.
    void passSecond()
    {
        standin.stop();
        writeMonitoredData(block);
        setFixedTime(++now_);
        context.spooler.spool();
        context.sampler.sample();
        for (FLGaugeView* each : view().findChildren<FLGaugeView*>())
            each->computeAndDisplay(true);
    }

    ~TrafficPaneTest() override { standin.resume(); }

    FLMonitoredData block;

private:
    qint64 now_ = currentTime() + 10;
};

} // namespace fenlock::test
