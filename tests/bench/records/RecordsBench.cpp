// Decoding and encoding a full stop list should each take at most three times a copy of its bytes.

#include "model/records/HostLists.h"

#include <benchmark/benchmark.h>

namespace fenlock {
namespace {

FLStopList fullStopList()
{
    FLStopList list;
    while (list.items.add({.address = quint32(list.items.count()), .comment = "A comment"})) {
    }
    return list;
}

void copyStopListBytes(benchmark::State& state)
{
    const QByteArray bytes = Serialize(fullStopList());
    for (auto _ : state)
        benchmark::DoNotOptimize(QByteArray(bytes.constData(), bytes.size()));
}
BENCHMARK(copyStopListBytes)->Unit(benchmark::kMillisecond);

void decodeStopList(benchmark::State& state)
{
    const QByteArray bytes = Serialize(fullStopList());
    for (auto _ : state) {
        FLStopList list;
        benchmark::DoNotOptimize(DeSerialize(list, bytes));
        benchmark::DoNotOptimize(list);
    }
}
BENCHMARK(decodeStopList)->Unit(benchmark::kMillisecond);

void encodeStopList(benchmark::State& state)
{
    const FLStopList list = fullStopList();
    for (auto _ : state)
        benchmark::DoNotOptimize(Serialize(list));
}
BENCHMARK(encodeStopList)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace fenlock
