#pragma once
// The main of the benchmarks that drive screens: an application of the offscreen platform around the run.
#include "ExecucaoBench.h"

#include <QApplication>

#include <ctime>

namespace tavoren::bench {

inline int ExecutarBenchmarksTelas(int argc, char** argv)
{
    // The installation's time zone, as the test cluster's: "today" is one day on both sides around midnight UTC.
    qputenv("TZ", "America/Sao_Paulo");
    tzset();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    PastasProprias();
    QApplication app(argc, argv);
    test::InstalarClienteCartaoTeste();
    return Executar(argc, argv);
}

} // namespace tavoren::bench
