/*
 * Refuses a posting that falls within a period the cash desk has already closed, by comparing its
 * day with the latest closing on record. The overload without a database runs the same check on
 * the one TControleTransacao supplies.
 */
#include "EventosCaixa.h"

#include "UnExcecaoCaixaFechado.h"
#include "UnMovimentoCaixa.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"

#include <stdexcept>

namespace tavoren {

void ValidarCaixaAberto(TDatabase& Banco, int Caixa, const QDateTime& Data)
{
    if (Caixa <= 0)
        throw std::runtime_error("Informe o Caixa.");
    const pg::Result r =
        ExecutarSQL(Banco, QStringLiteral("select to_char(max(cxfdfech), 'YYYY-MM-DD HH24:MI:SS') from cxf "
                                          "where cxfcxempparcod = :0 and cxfcxcod = :1"),
                    {Sessao().Empresa, Caixa});
    // An aggregate without group by yields one row even when nothing matches, so a desk never
    // closed arrives as a null maximum, not as zero rows.
    const QString texto = r.rows() ? r.text(0, 0) : QString();
    if (texto.isEmpty())
        return;
    const QDateTime fechamento = QDateTime::fromString(texto, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // Times are ignored: a closing on the 10th at 08:00 refuses a posting on the 10th at 17:00,
    // but accepts one on the 11th at 00:00.
    if (fechamento.date() >= Data.date())
        throw TExcecaoCaixaFechado(Data, fechamento);
}

void ValidarCaixaAberto(int Caixa, const QDateTime& Data)
{
    ValidarCaixaAberto(TControleTransacao::ObterDatabase(), Caixa, Data);
}

} // namespace tavoren
