// A get's round trip should take under 1 ms, and the idle stand-in under 1% of a core.

#include "support/standin/Standin.h"

#include <QThread>

#include <benchmark/benchmark.h>

#include <ctime>

namespace fenlock {
namespace {

using test::Standin;

double processorSeconds(const Standin& standin)
{
    clockid_t clock{};
    timespec used{};
    clock_getcpuclockid(pid_t(standin.processId()), &clock);
    clock_gettime(clock, &used);
    return double(used.tv_sec) + double(used.tv_nsec) / 1e9;
}

void getRoundTrip(benchmark::State& state)
{
    const Standin standin(Standin::Content::Demo);
    for (auto _ : state)
        benchmark::DoNotOptimize(standin.get(&DaemonClient::FLMPGetWarehouse));
}
// Waiting for another process uses no processor time here, so real time is what counts.
BENCHMARK(getRoundTrip)->Unit(benchmark::kMillisecond)->UseRealTime();

void idleLoad(benchmark::State& state)
{
    constexpr int seconds = 5;
    const Standin standin(Standin::Content::Demo);
    const double before = processorSeconds(standin);
    for (auto _ : state)
        QThread::sleep(seconds);
    // For example, 0.025 seconds used over the 5 give 0.5 percent. The divisor covers one sleep,
    // so the benchmark must stay at one iteration.
    state.counters["percent of a core"] = (processorSeconds(standin) - before) / seconds * 100;
}
BENCHMARK(idleLoad)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
} // namespace fenlock
