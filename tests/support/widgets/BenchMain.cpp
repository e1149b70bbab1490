/*
 * Runs the benchmarks inside one widget environment, after Google Benchmark has taken its options.
 */
#include "support/widgets/WidgetEnvironment.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    const fenlock::test::WidgetEnvironment environment(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
