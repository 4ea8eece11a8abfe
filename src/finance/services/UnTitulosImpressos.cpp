/*
 * Marks titles as printed with a single update, however many are passed, and returns how many rows
 * it changed. An empty list returns 0 before a transaction is opened.
 */
#include "UnTitulosImpressos.h"

#include "framework/data/Database.h"
#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/UnControleTransacao.h"

namespace tavoren {

int MarcarTitulosImpressos(const QList<std::pair<int, int>>& Titulos) { return MarcarTitulosImpressos(dbkuo(), Titulos); }

int MarcarTitulosImpressos(TDatabase& Banco, const QList<std::pair<int, int>>& Titulos)
{
    if (Titulos.isEmpty())
        return 0;
    // The two lists run in parallel and unnest pairs them by position: (7, 1) and (9, 2) travel as
    // {7, 9} and {1, 2}. A pair without a matching title is not counted, and a repeated pair
    // counts once.
    QList<int> codigos, empresas;
    for (const auto& [codigo, empresa] : Titulos) {
        codigos << codigo;
        empresas << empresa;
    }
    return TControleTransacao::Executar(Banco, [&] {
        return AbrirConsultaValor(Banco,
                                  QStringLiteral("with t as (update doc set docimpresso = 'S' from unnest(cast(:0 as "
                                                 "integer[]), cast(:1 as integer[])) as m(cod, emp) where doccod = m.cod "
                                                 "and docempparcod = m.emp returning 1) select count(*) from t"),
                                  QVariantList{ListaInteiros(codigos), ListaInteiros(empresas)})
            .toInt();
    });
}

} // namespace tavoren
