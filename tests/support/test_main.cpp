// Test executables need a Qt application object for Qt's file, settings and widget classes. Settings, data, the
// desktop folder and the temporary folder are redirected to a folder of the run, removed at its end, so tests never
// touch the user's own and leave nothing behind (a report's PDF, for one, goes to the temporary folder as it does
// for a user).
#include "tests/support/CaminhosTeste.h"
#include "tests/support/PastasUsuarioTeste.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <ctime>

int main(int argc, char** argv)
{
    // The test cluster keeps the installation's time zone (America/Sao_Paulo, as the embedded database does): the
    // tests' workstation runs on the same clock, so "today" is one day on both sides also around midnight UTC.
    qputenv("TZ", "America/Sao_Paulo");
    tzset();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Static: removed after the test cluster a run without CTest starts for itself has stopped.
    static QTemporaryDir home;
    tavoren::test::RedirecionarPastasUsuario(home.path());
    // That cluster stays in the machine's temporary folder, where the next run finds it should this one die.
    if (qEnvironmentVariableIsEmpty("TAVOREN_TEST_CLUSTER_TMP"))
        qputenv("TAVOREN_TEST_CLUSTER_TMP", QFile::encodeName(QDir::tempPath()));
    QDir().mkpath(home.path() + "/tmp");
    qputenv("TMPDIR", QFile::encodeName(home.path() + "/tmp"));
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    tavoren::test::InstalarClienteCartaoTeste();
    return RUN_ALL_TESTS();
}
