// A refresh of the connection list with 5,000 connections should take under 50 ms, and the traffic pane under steady
// traffic should use under 3% of a core.

#include "model/system/Connections.h"
#include "model/system/ProcessChecks.h"
#include "model/system/TrafficBlock.h"
#include "monitoring/network/ConnectionModel.h"
#include "monitoring/traffic/FLTrafficMonitoringController.h"
#include "panes/FLTabController.h"
#include "platform/Files.h"

#include "support/panes/RecordingNavigator.h"
#include "support/standin/Standin.h"
#include "support/widgets/Driving.h"

#include <QEventLoop>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <atomic>
#include <ctime>
#include <pthread.h>
#include <thread>

namespace fenlock::test {
namespace {

/// Kernel socket tables that list `count` established TCP connections and no UDP socket.
QString socketTables(const QTemporaryDir& folder, int count)
{
    QByteArray tcp =
        "  sl  local_address rem_address   st tx_queue rx_queue tr tm->when retrnsmt   uid  timeout inode\n";
    for (int index = 0; index < count; ++index)
        tcp += QString::asprintf("%4d: 0F02000A:%04X 0A00020%d:01BB 01 00000000:00000000 00:00000000 00000000  1000 "
                                 "       0 %d 1 0000000000000000 20 4 30 10 -1\n",
                                 index, 20000 + index, index % 10, 100000 + index)
                   .toLatin1();
    const bool written = writeFile(folder.filePath("tcp"), tcp) && writeFile(folder.filePath("udp"), "");
    return written ? folder.path() : QString();
}

void connectionRefresh(benchmark::State& state)
{
    const QTemporaryDir folder;
    const ConnectionSources sources{.socketTables = socketTables(folder, int(connectionCapacity))};
    ConnectionModel model(nullptr, nullptr);
    FLTableView table;
    table.setTableModel(&model);
    table.resize(800, 600);
    showWindow(table);
    for (auto _ : state) {
        // What the network pane does every second.
        benchmark::DoNotOptimize(serverStatus());
        model.connections = ConnectionLookUp(sources);
        model.reloadData();
        settle();
    }
    if (model.connections.size() != connectionCapacity)
        state.SkipWithError("the tables were not read");
}
BENCHMARK(connectionRefresh)->Unit(benchmark::kMillisecond);

double processorSeconds(clockid_t clock = CLOCK_PROCESS_CPUTIME_ID)
{
    timespec used{};
    clock_gettime(clock, &used);
    return double(used.tv_sec) + double(used.tv_nsec) / 1e9;
}

void trafficPaneLoad(benchmark::State& state)
{
    constexpr int seconds = 10;
    Standin standin(Standin::Content::Demo);
    RecordingNavigator navigator;
    PaneContext context(navigator);
    context.load();
    FLTrafficMonitoringController pane(context);
    pane.initTabViewValues();
    pane.view().resize(smallestPaneSize);
    showWindow(pane.view());

    // The kernel's counters grow at a steady pace on every slot; the stand-in, which would publish its own, waits.
    // What playing the kernel costs is not the pane's, so it runs on a thread of its own and is taken off.
    standin.stop();
    std::atomic<bool> running = true;
    std::thread kernel([&] {
        FLMonitoredData block;
        while (running) {
            for (Flow& flow : block.serviceFlow) {
                flow.in += 12'000;
                flow.out += 4'000;
            }
            (void)writeMonitoredData(block);
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    });
    context.spooler.startSpooling();
    context.sampler.startSampling();

    clockid_t kernelClock{};
    pthread_getcpuclockid(kernel.native_handle(), &kernelClock);
    const double before = processorSeconds() - processorSeconds(kernelClock);
    for (auto _ : state) {
        QEventLoop loop;
        QTimer::singleShot(std::chrono::seconds(seconds), &loop, &QEventLoop::quit);
        loop.exec();
    }
    const double used = processorSeconds() - processorSeconds(kernelClock) - before;
    running = false;
    kernel.join();
    state.counters["percent of a core"] = used / seconds * 100;
    context.spooler.stopSpooling();
    standin.resume();
}
BENCHMARK(trafficPaneLoad)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
} // namespace fenlock::test
