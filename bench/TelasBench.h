#pragma once
// The main of the benchmarks that drive screens: an application of the offscreen platform around the run.
#include "ExecucaoBench.h"

#include <QApplication>

namespace tavoren::bench {

inline int ExecutarBenchmarksTelas(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return Executar(argc, argv);
}

} // namespace tavoren::bench
