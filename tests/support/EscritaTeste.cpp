#include "EscritaTeste.h"

#include "dfe/DFeSSL.h"

#include <QFileInfo>

namespace tavoren::teste {

QString ErrosSchemaArquivo(const QString& xml, const QString& arquivo)
{
    if (!QFileInfo::exists(arquivo))
        return QStringLiteral("schema not found: ") + arquivo;
    static dfe::TDFeSSL validador;
    QString erro;
    if (validador.Validar(xml, arquivo, erro))
        return {};
    return erro.isEmpty() ? QStringLiteral("invalid") : erro;
}

} // namespace tavoren::teste
