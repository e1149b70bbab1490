/*
 * Runs the registered benchmarks against one scratch environment and one session bus, which all of
 * them share.
 */
#include "support/Sandbox.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    fenlock::test::prepareEnvironment();
    const fenlock::test::Sandbox sandbox;
    const QCoreApplication application(argc, argv);
    const fenlock::test::SessionBus bus;
    benchmark::RunSpecifiedBenchmarks();
}
