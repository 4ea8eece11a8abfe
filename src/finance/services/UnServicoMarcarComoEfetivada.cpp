/*
 * Writes user and moment on a source document, whose table and column names come from
 * FonteEfetivacao for the given type. Marcar stamps unconditionally; MarcarSeSemParcelasAbertas
 * first climbs from one account to its source and calls Marcar only when nothing there is still
 * open.
 */
#include "UnServicoMarcarComoEfetivada.h"

#include "UnMovimentoCaixa.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"

namespace tavoren {

TServicoMarcarComoEfetivada::TServicoMarcarComoEfetivada() : Banco(TControleTransacao::ObterDatabase()) {}

TServicoMarcarComoEfetivada::TServicoMarcarComoEfetivada(TDatabase& Banco) : Banco(Banco) {}

void TServicoMarcarComoEfetivada::Marcar(TTipoEfetivacao Tipo, int Codigo, const QDateTime& Data)
{
    const TFonteEfetivacao& f = FonteEfetivacao(Tipo);
    // Table and column names cannot be bound as parameters, so they are put into the text, while
    // the values stay bound.
    ExecutarSQL(Banco, QStringLiteral("update %1 set %2 = :0, %3 = :1 where %4 = :2")
                           .arg(f.Tabela, f.UsuarioEfet, f.DataEfet, f.Chave),
                {Sessao().Usuario, Data, Codigo});
}

void TServicoMarcarComoEfetivada::MarcarSeSemParcelasAbertas(TTipoEfetivacao Tipo, int CodigoConta, int Empresa,
                                                             const QDateTime& Data)
{
    const TFonteEfetivacao& f = FonteEfetivacao(Tipo);
    const int fonte = ExecutarSQL(Banco, QStringLiteral("select coalesce(%1, 0) from cpr where cprcod = :0 "
                                                        "and cprempparcod = :1")
                                             .arg(f.LigacaoConta),
                                  {CodigoConta, Empresa})
                          .text(0, 0)
                          .toInt();
    if (fonte <= 0)
        return;
    // Goes from the source back down to every account linked to it, not just CodigoConta: if
    // account 10 is paid but account 11 of the same document has an installment in 'A', nothing is
    // stamped. One open row settles the answer, hence the limit.
    const pg::Result abertas = ExecutarSQL(
        Banco,
        QStringLiteral("select 1 from %1 s join cpr on cpr.%2 = s.%3 and cpr.cprempparcod = s.%4 "
                       "join cprpg on cprpgcprempparcod = cprempparcod and cprpgcprcod = cprcod "
                       "where s.%3 = :0 and cprpgsta = 'A' limit 1")
            .arg(f.Tabela, f.LigacaoConta, f.Chave, f.Empresa),
        {fonte});
    if (abertas.rows() == 0)
        Marcar(Tipo, fonte, Data);
}

} // namespace tavoren
