/*
 * Reverses a cash movement and, for a transfer, its other leg. Estornar opens the transaction and
 * owns the list of codes; EstornarMovimento locks one row, judges it, rewrites it and then calls
 * itself at most once for the other leg. An exception in either leg undoes both, so a transfer is
 * not left half reversed by a refusal.
 */
#include "UnServicoEstornoLancamentoMovCaixa.h"

#include "UnMovimentoCaixa.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"

#include <stdexcept>

namespace tavoren {

QList<int> TServicoEstornoLancamentoMovCaixa::Estornar(int Empresa, int Movimento, const QString& Observacao,
                                                      int Motivo)
{
    return TControleTransacao::Executar(m_banco, [&] {
        QList<int> estornados;
        EstornarMovimento(Empresa, Movimento, Observacao, Motivo, false, estornados);
        return estornados;
    });
}

void TServicoEstornoLancamentoMovCaixa::EstornarMovimento(int Empresa, int Movimento, const QString& Observacao,
                                                          int Motivo, bool Vinculado, QList<int>& Estornados)
{
    // The row locked before it is judged: of two reversals of one movement the second finds it reversed.
    const pg::Result m = ExecutarSQL(
        m_banco,
        QStringLiteral("select cxmvsta, coalesce((select tcxmvsigla from tcxmv where tcxmvcod = cxmvtcxmvcod), ''), "
                       "coalesce(nullif(cxmvdoccod, 0), cxmvcxmvcodtransf, 0), "
                       "coalesce((select max(cxfdfech)::date from cxf where cxfcxempparcod = cxmvempparcod and "
                       "cxfcxcod = cxmvcxcod) >= coalesce(cxmv_d_conc, cxmvdlanc::date), false) "
                       "from cxmv where cxmvempparcod = :0 and cxmvcod = :1 for update"),
        {Empresa, Movimento});
    if (m.rows() == 0)
        throw std::runtime_error("Exclusão Rejeitada. Movimento não encontrado.");
    if (m.text(0, 0).trimmed() == QLatin1String("X")) {
        if (Vinculado)
            return; // the other leg was reversed before on its own
        throw std::runtime_error("Exclusão Rejeitada. Movimento já estornado.");
    }
    // The closed-desk test is computed in the locking query: with the desk last closed on the
    // 10th, a movement of the 10th is refused and one of the 11th passes. The reconciliation day
    // counts when there is one, otherwise the launch day. A desk never closed yields NULL, which
    // coalesce turns into false.
    if (m.text(0, 3) == QLatin1String("t"))
        throw std::runtime_error("Exclusão Rejeitada. Caixa fechado.");
    const pg::Result r = ExecutarSQL(m_banco,
                                     QStringLiteral("update cxmv set cxmvtmecod = :0, cxmvsta = 'X', "
                                                    "cxmvfunparcod = case when :1 then :2 else cxmvfunparcod end, "
                                                    "cxmvdsis = case when :3 then localtimestamp else cxmvdsis end "
                                                    "where cxmvcod = :4 and cxmvempparcod = :5 and cxmvsta = 'B'"),
                                     {Motivo > 0 ? QVariant(Motivo) : QVariant(), CarimbarUsuario,
                                      Sessao().Usuario, CarimbarUsuario, Movimento, Empresa});
    // The update matches status 'B' alone, so a movement in a status other than 'B' or 'X' passes
    // the checks above but is refused here, when no row changes.
    if (r.commandTuples().toInt() != 1)
        throw std::runtime_error("Exclusão Rejeitada. Movimento já estornado.");
    FecharStatusMovimento(m_banco, Empresa, Movimento);
    // Inserted after the open status rows are closed, and with its start and end already equal, so
    // the reversal itself leaves no open status row.
    ExecutarSQL(m_banco,
                QStringLiteral("insert into cxmvs (cxmvscxmvempparcod, cxmvscxmvcod, cxmvscxmvsta, cxmvsdhi, "
                               "cxmvsdhf, cxmvsobs, cxmvsparcod) "
                               "values (:0, :1, 'X', localtimestamp, localtimestamp, :2, :3)"),
                {Empresa, Movimento, Observacao, Sessao().Usuario});
    Estornados << Movimento;
    // With cxmvdoccod 0 or NULL and cxmvcxmvcodtransf 57 this is 57; with neither filled it is 0
    // and no second leg is sought.
    const int outro = m.text(0, 2).toInt();
    // Vinculado stops the recursion: the other leg may point back at this movement and must not
    // reverse it again. A leg already reversed returns quietly and is not added to the list.
    if (!Vinculado && m.text(0, 1).trimmed() == QLatin1String("TR") && outro > 0)
        EstornarMovimento(Empresa, outro,
                          Observacao + QStringLiteral(" Estornado automaticamente pelo estorno do movimento: ")
                              + QString::number(Movimento),
                          Motivo, true, Estornados);
}

} // namespace tavoren
