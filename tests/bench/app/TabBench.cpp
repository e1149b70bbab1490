// Switching to a tab that has been shown before, with the demo's rules, hosts and log, should take under 16 ms,
// painting included.

#include "app/MainWindowController.h"
#include "platform/Paths.h"
#include "support/standin/Standin.h"
#include "support/widgets/Driving.h"

#include <benchmark/benchmark.h>

namespace fenlock {
namespace {

using namespace test;

/// The application on the demo's content, with each tab shown once.
struct ShownApplication {
    ShownApplication()
    {
        putFile(systemPath("/Library/Tolvane/.flconfigured"));
        controller.start();
        if (!waitUntil([this] { return controller.window().isVisible(); }))
            giveUp("The main window did not show");
        showWindow(controller.window());
        for (const char* tab : tabs)
            clickButton(controller.window(), tab);
        clickButton(controller.window(), "Overview");
        settle();
    }

    ~ShownApplication() { controller.applicationWillTerminate(); }

    static constexpr const char* tabs[] = {"Firewall", "Antivandal", "Filters", "Monitoring", "Updates"};
    Standin standin{Standin::Content::Demo};
    Authorization authorization;
    MainWindowController controller{authorization, true};
};

void switchFromTheOverview(benchmark::State& state)
{
    ShownApplication application;
    MainWindow& window = application.controller.window();
    const char* tab = ShownApplication::tabs[state.range()];
    state.SetLabel(tab);
    for (auto _ : state) {
        clickButton(window, tab);
        settle();
        state.PauseTiming();
        clickButton(window, "Overview");
        settle();
        state.ResumeTiming();
    }
}
// A fixed count runs each tab in one application, which takes seconds to start.
BENCHMARK(switchFromTheOverview)->DenseRange(0, 4)->Iterations(40)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace fenlock
