#pragma once
// The main of the benchmarks that drive screens: an application of the offscreen platform around the run.
#include <benchmark/benchmark.h>

#include <QApplication>

namespace tavoren::bench {

inline int ExecutarBenchmarksTelas(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace tavoren::bench
