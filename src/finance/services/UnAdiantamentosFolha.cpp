#include "UnAdiantamentosFolha.h"

#include "framework/data/EventosConsulta.h"

namespace tavoren {

void AssociarAdiantamentosFolha(TDatabase& Banco, int Folha, int Empresa, int Funcionario, const QDate& Inicio,
                                const QDate& Fim)
{
    ExecutarComando(Banco,
                    QStringLiteral("update cpr set cprfolhacod = :0 from (select distinct cprempparcod as "
                                   "p_cprempparcod, cprcod as p_cprcod from par join doc on parcod = docdevparcod "
                                   "join tc on tccod = doctccod join cde on cdedoccod = doccod and "
                                   "cdecprpgcprempparcod = docempparcod join cpr on cprcod = cdecprpgcprcod and "
                                   "cprempparcod = cdecprpgcprempparcod where docempparcod = :1 and docsta not in "
                                   "('BA','RN','EX','DD') and doctipo in ('CRV') and cast(docdvenc as date) between :2 "
                                   "and :3 and docdevparcod = :4) as t where cprempparcod = p_cprempparcod and cprcod = "
                                   "p_cprcod"),
                    QVariantList{Folha, Empresa, Inicio, Fim, Funcionario});
}

} // namespace tavoren
