/*
 * The constructor copies the requested conf columns for the session's company into a map, and the
 * getters read only that map, so later changes to the table do not show.
 */
#include "ConfiguracaoEmpresa.h"

#include "ComandoSQL.h"
#include "EventosConsulta.h"

#include <QStringList>

namespace tavoren {

TConfiguracaoEmpresa::TConfiguracaoEmpresa(std::initializer_list<const char*> Colunas)
{
    QStringList lista;
    for (const char* c : Colunas)
        lista << ExigirIdentificadorSQL(QString::fromLatin1(c));
    const QVariantList valores =
        AbrirConsultaValor(QStringLiteral("select ") + lista.join(u',') + QStringLiteral(" from conf where confempparcod = :0"),
                           Sessao().Empresa)
            .toList();
    for (qsizetype i = 0; i < lista.size(); ++i)
        m_valores.insert(lista[i], valores.value(i));
}

bool TConfiguracaoEmpresa::Sim(const char* Coluna) const
{
    // A column not requested at construction also gives false, as does a lowercase "s".
    return Valor(Coluna).toString().trimmed() == QLatin1String("S");
}

} // namespace tavoren
