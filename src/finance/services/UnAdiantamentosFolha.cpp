#include "UnAdiantamentosFolha.h"

#include "framework/data/EventosConsulta.h"

namespace tavoren {

void AssociarAdiantamentosFolha(TDatabase& Banco, int Folha, int Empresa, int Funcionario, const QDate& Inicio,
                                const QDate& Fim)
{
    // The entries are found from the employee's titles and written by their keys, so the statement costs the
    // employee's titles, not the entries the payroll writes around it.
    ExecutarComando(Banco,
                    QStringLiteral("update cpr set cprfolhacod = :0 where (cprempparcod, cprcod) in (select distinct "
                                   "cdecprpgcprempparcod, cdecprpgcprcod from par join doc on parcod = docdevparcod "
                                   "join tc on tccod = doctccod join cde on cdedoccod = doccod and "
                                   "cdecprpgcprempparcod = docempparcod where docempparcod = :1 and docsta not in "
                                   "('BA','RN','EX','DD') and doctipo in ('CRV') and cast(docdvenc as date) between :2 "
                                   "and :3 and docdevparcod = :4)"),
                    QVariantList{Folha, Empresa, Inicio, Fim, Funcionario});
}

} // namespace tavoren
