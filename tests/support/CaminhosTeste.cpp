#include "CaminhosTeste.h"

#include <QDir>

#if !defined(TAVOREN_FONTES) || !defined(TAVOREN_COMPILACAO)
#error "TAVOREN_FONTES and TAVOREN_COMPILACAO must name the source tree and the build folder"
#endif

namespace tavoren::test {

// An absolute path (a schema folder set outside the tree) is taken as it stands.
QString CaminhoFonte(const char* relativo)
{
    return QDir(QStringLiteral(TAVOREN_FONTES)).filePath(QString::fromUtf8(relativo));
}

QString CaminhoCompilacao(const char* relativo)
{
    return QDir(QStringLiteral(TAVOREN_COMPILACAO)).filePath(QString::fromUtf8(relativo));
}

} // namespace tavoren::test
