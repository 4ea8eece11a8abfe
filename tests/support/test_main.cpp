// Test executables need a Qt application object for Qt's file, settings and widget classes. Settings, data and
// the desktop folder are redirected to a folder of the run, so tests never touch the user's own.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    for (const char* var : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        qputenv(var, QFile::encodeName(home.path() + "/" + var));
    QDir().mkpath(home.path() + "/XDG_CONFIG_HOME");
    QFile dirs(home.path() + "/XDG_CONFIG_HOME/user-dirs.dirs");
    if (dirs.open(QIODevice::WriteOnly))
        dirs.write("XDG_DESKTOP_DIR=\"" + QFile::encodeName(home.path()) + "/Desktop\"\n");
    dirs.close();
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
