#pragma once
// A sibling program stood in for by a shell script in a folder: each start writes its arguments, one "[arg]" a line,
// into "<program>.<pid>.args" beside it and then waits a minute under the script's own path, so that the program
// counts as running (VerificarProcessoExecucao) once its shell has handed over.

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QThread>

#include <csignal>

namespace tavoren::test {

inline void CriarProgramaSubstituto(const QString& Pasta, const QString& Nome)
{
    QFile f(Pasta + u'/' + Nome);
    if (!f.open(QIODevice::WriteOnly))
        return;
    // Each start leaves one complete file of its arguments.
    f.write("#!/bin/bash\nprintf '[%s]\\n' \"$@\" > \"$0.$$.tmp\"\nmv \"$0.$$.tmp\" \"$0.$$.args\"\n"
            "exec -a \"$0\" sleep 60\n");
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The arguments of the starts of a stand-in, once `Inicios` of them have written theirs (bounded wait).
inline QStringList ChamadasProgramaSubstituto(const QString& Pasta, const QString& Nome, int Inicios = 1)
{
    const QStringList filtro{Nome + QStringLiteral(".*.args")};
    QDir dir(Pasta);
    for (int i = 0; i < 1500 && dir.entryList(filtro, QDir::Files).size() < Inicios; ++i)
        QThread::msleep(20);
    QStringList linhas;
    for (const QString& arquivo : dir.entryList(filtro, QDir::Files)) {
        QFile f(dir.filePath(arquivo));
        if (f.open(QIODevice::ReadOnly))
            linhas += QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }
    return linhas;
}

// Stops the stand-ins started from the folder: the processes whose command line starts with its path.
inline void PararProgramasSubstitutos(const QString& Pasta)
{
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile cmd(QStringLiteral("/proc/") + pid + QStringLiteral("/cmdline"));
        if (pid.toLongLong() > 0 && cmd.open(QIODevice::ReadOnly) && cmd.readAll().startsWith(QFile::encodeName(Pasta)))
            ::kill(pid_t(pid.toLongLong()), SIGTERM);
    }
}

} // namespace tavoren::test
