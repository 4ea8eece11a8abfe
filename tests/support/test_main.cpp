// Test executables need a Qt application object for Qt's file, settings and widget classes. Settings, data, the
// desktop folder and the temporary folder are redirected to a folder of the run, removed at its end, so tests never
// touch the user's own and leave nothing behind (a report's PDF, for one, goes to the temporary folder as it does
// for a user).
#include "tests/support/CaminhosTeste.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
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
    for (const char* var : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        qputenv(var, QFile::encodeName(home.path() + "/" + var));
    QDir().mkpath(home.path() + "/XDG_CONFIG_HOME");
    QFile dirs(home.path() + "/XDG_CONFIG_HOME/user-dirs.dirs");
    if (dirs.open(QIODevice::WriteOnly))
        dirs.write("XDG_DESKTOP_DIR=\"" + QFile::encodeName(home.path()) + "/Desktop\"\n");
    dirs.close();
    // That cluster stays in the machine's temporary folder, where the next run finds it should this one die.
    if (qEnvironmentVariableIsEmpty("TAVOREN_TEST_CLUSTER_TMP"))
        qputenv("TAVOREN_TEST_CLUSTER_TMP", QFile::encodeName(QDir::tempPath()));
    QDir().mkpath(home.path() + "/tmp");
    qputenv("TMPDIR", QFile::encodeName(home.path() + "/tmp"));
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    // The workstation's card client: the CliSiTef library's double (the program's folder has none).
    QSettings(QStringLiteral("Tavoren"), QStringLiteral("Tavoren"))
        .setValue(QStringLiteral("TEF/CliSiTef"), tavoren::test::CaminhoCompilacao(TAVOREN_CLISITEF_DUPLO));
    return RUN_ALL_TESTS();
}
