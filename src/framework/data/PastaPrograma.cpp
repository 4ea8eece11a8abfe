#include "PastaPrograma.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace tavoren {

QString PastaPrograma()
{
    const QString home = qEnvironmentVariable("TAVOREN_HOME");
    if (!home.isEmpty())
        return QDir::cleanPath(home);
    return QCoreApplication::applicationDirPath();
}

QString ArquivoPastaPrograma(const QString& nome)
{
    return QDir(PastaPrograma()).filePath(nome);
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

} // namespace tavoren
