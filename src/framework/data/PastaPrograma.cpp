/*
 * Builds paths under two roots, the program's folder and the user's data folder, and appends to
 * daily logs in the second. The data functions create the folders they name, so asking for a path
 * already touches the disk; those of the program's folder only compute one.
 */
#include "PastaPrograma.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace tavoren {

QString PastaPrograma()
{
    // Read at each call, so a change to the variable takes effect at once.
    const QString home = qEnvironmentVariable("TAVOREN_HOME");
    if (!home.isEmpty())
        return QDir::cleanPath(home);
    return QCoreApplication::applicationDirPath();
}

QString ArquivoPastaPrograma(const QString& nome)
{
    return QDir(PastaPrograma()).filePath(nome);
}

QString ArquivoIniPrograma()
{
    // Only the last suffix is cut: "app.1.exe" gives "app.1.ini".
    QString nome = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    if (nome.isEmpty())
        nome = QStringLiteral("tavoren");
    return ArquivoPastaPrograma(nome + QStringLiteral(".ini"));
}

QString PastaDados()
{
    const QString pasta = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    QDir().mkpath(pasta);
    return pasta;
}

QString ArquivoPastaDados(const QString& nome)
{
    return QDir(PastaDados()).filePath(nome);
}

QString ArquivoLogDoDia(const QString& pasta, const QDate& dia)
{
    const QString caminho = QDir(PastaDados()).filePath(pasta);
    // Opening a file does not create its folder, so this must come first.
    QDir().mkpath(caminho);
    return QDir(caminho).filePath(dia.toString(QStringLiteral("yyyy_MM_dd")) + QStringLiteral(".log"));
}

QString AnexarLogDoDia(const QString& pasta, const QString& texto, const QDate& dia)
{
    QFile arquivo(ArquivoLogDoDia(pasta, dia));
    // Made private before anything is written into it; an older file made more open is narrowed too.
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Append) ||
        !arquivo.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return QStringLiteral("Não foi possível gravar o log em ") + arquivo.fileName() + QStringLiteral(": ") +
               arquivo.errorString();
    QString linhas = texto;
    if (!linhas.endsWith(QLatin1Char('\n')))
        linhas += QLatin1Char('\n');
    // QFile buffers its writes, so a full disk may show only at the flush.
    if (arquivo.write(linhas.toUtf8()) < 0 || !arquivo.flush())
        return QStringLiteral("Não foi possível gravar o log em ") + arquivo.fileName() + QStringLiteral(": ") +
               arquivo.errorString();
    return {};
}

} // namespace tavoren
