#pragma once
// The main of the benchmarks that drive screens: an application of the offscreen platform around the run.
#include "ExecucaoBench.h"
#include "tests/support/PastasUsuarioTeste.h"

#include <QApplication>
#include <QTemporaryDir>

#include <ctime>

namespace tavoren::bench {

inline int ExecutarBenchmarksTelas(int argc, char** argv)
{
    // The installation's time zone, as the test cluster's: "today" is one day on both sides around midnight UTC.
    qputenv("TZ", "America/Sao_Paulo");
    tzset();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Settings of its own: benchmarks of the scenarios run beside each other (and beside other build folders').
    static QTemporaryDir pastas;
    test::RedirecionarPastasUsuario(pastas.path());
    QApplication app(argc, argv);
    test::InstalarClienteCartaoTeste();
    return Executar(argc, argv);
}

} // namespace tavoren::bench
