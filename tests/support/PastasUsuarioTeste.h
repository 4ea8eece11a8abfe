#pragma once
// A run's settings, data, cache and desktop folder redirected to a folder of its own (`raiz`), so it never touches
// the user's own nor another run's: the program keeps its settings per user (QSettings "Tavoren"), and two runs on
// one machine - two test executables, two benchmarks, two build folders - would otherwise read and write each
// other's printer ports, viewer and card client. The workstations a run starts inherit the same folders.
#include "CaminhosTeste.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QString>

namespace tavoren::test {

inline void RedirecionarPastasUsuario(const QString& raiz)
{
    for (const char* var : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        qputenv(var, QFile::encodeName(raiz + "/" + var));
    QDir().mkpath(raiz + "/XDG_CONFIG_HOME");
    QFile dirs(raiz + "/XDG_CONFIG_HOME/user-dirs.dirs");
    if (dirs.open(QIODevice::WriteOnly))
        dirs.write("XDG_DESKTOP_DIR=\"" + QFile::encodeName(raiz) + "/Desktop\"\n");
    dirs.close();
}

// The workstation's card client in those settings: the CliSiTef library's double (the program's folder has none).
inline void InstalarClienteCartaoTeste()
{
    QSettings(QStringLiteral("Tavoren"), QStringLiteral("Tavoren"))
        .setValue(QStringLiteral("TEF/CliSiTef"), CaminhoCompilacao(TAVOREN_CLISITEF_DUPLO));
}

} // namespace tavoren::test
