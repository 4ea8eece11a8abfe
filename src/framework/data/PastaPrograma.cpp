#include "PastaPrograma.h"

#include <QCoreApplication>
#include <QDir>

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

} // namespace tavoren
