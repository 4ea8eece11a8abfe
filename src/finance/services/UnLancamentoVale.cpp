/*
 * Saves and deletes a voucher so that its account entry, titles and cash movements change together
 * in one transaction. Both operations look up the 'VL' type, lock the entry and then its titles,
 * refuse on the statuses read under those locks, and only then write. The cde links are removed
 * after the old titles have been dealt with, since those links are how a voucher's titles are
 * found. A save goes on to apply the caches and build a new title and movement per installment; a
 * deletion goes on to remove the entry's rows.
 */
#include "UnLancamentoVale.h"

#include "UnBaixaDocumentos.h"
#include "UnContaParcelas.h"
#include "UnDMCprCprpg.h"
#include "UnLancamentoTitulo.h"
#include "UnMovimentoCaixa.h"
#include "UnServicoEstornoLancamentoMovCaixa.h"
#include "framework/data/UnControleTransacao.h"

#include <stdexcept>

namespace tavoren {

namespace {

[[noreturn]] void Recusar(const QString& Mensagem) { throw std::runtime_error(Mensagem.toStdString()); }

// With several 'VL' types registered the lowest code wins, so repeated calls agree on one type.
// Both operations call it first: with none registered they stop before a row is locked or written.
int TipoMovimentoVale(TDatabase& Banco)
{
    const pg::Result r = ExecutarSQL(
        Banco, QStringLiteral("select tcxmvcod from tcxmv where tcxmvsigla = 'VL' order by tcxmvcod limit 1"));
    if (r.rows() == 0)
        Recusar(QStringLiteral("Não existe um tipo de movimentação com a sigla \"VL\"."));
    return r.text(0, 0).toInt();
}

// The voucher's row and then the titles linked to it, locked in that order; the titles' codes and statuses.
pg::Result TravarVale(TDatabase& Banco, int Empresa, int Conta)
{
    // Locking the entry first makes two stations working on the same voucher queue here, before
    // either reads its titles. No row back means the entry is gone.
    if (ExecutarSQL(Banco, QStringLiteral("select 1 from cpr where cprempparcod = :0 and cprcod = :1 for update"),
                    {Empresa, Conta})
            .rows()
        == 0)
        Recusar(QStringLiteral("O Vale %1 não existe mais.").arg(Conta));
    // The fixed code order keeps two transactions from locking the same titles in opposite orders
    // and deadlocking. A voucher without linked titles gives an empty result, and the callers'
    // loops then do nothing.
    return ExecutarSQL(Banco, QStringLiteral("select doccod, trim(coalesce(docsta, '')) from doc where docempparcod = :0 "
                                             "and doccod in (select cdedoccod from cde where cdecprpgcprempparcod = :1 "
                                             "and cdecprpgcprcod = :2) order by doccod for update"),
                       {Empresa, Empresa, Conta});
}

// The title's voucher movements still posted reversed, each with its history row; a closed day refuses.
void EstornarMovimentosVale(TDatabase& Banco, int Empresa, int Titulo, int Tipo, const QString& Observacao)
{
    // The type filter leaves out movements of other kinds on the same title, and status 'B' leaves
    // out those already reversed.
    const pg::Result r = ExecutarSQL(Banco, QStringLiteral("select cxmvcod from cxmv where cxmvempparcod = :0 and "
                                                           "cxmvdoccod = :1 and cxmvtcxmvcod = :2 and cxmvsta = 'B' "
                                                           "order by cxmvcod"),
                                     {Empresa, Titulo, Tipo});
    for (int i = 0; i < r.rows(); ++i)
        TServicoEstornoLancamentoMovCaixa(Banco).Estornar(Empresa, r.text(i, 0).toInt(), Observacao, 0);
}

void CancelarTituloVale(TDatabase& Banco, int Empresa, int Titulo, const QString& Nota, int Usuario)
{
    // The note goes after the remark already there and the whole is cut to 254 characters: with
    // 250 in place, only the first 4 of the note are kept.
    ExecutarSQL(Banco, QStringLiteral("update doc set docsta = 'EX', docdsta = localtimestamp, docfunparcod = :0, "
                                      "docobs = left(coalesce(docobs, '') || :1, 254) where docempparcod = :2 and "
                                      "doccod = :3"),
                {Usuario, Nota, Empresa, Titulo});
    // Comes after the update because the history row copies the status from the title as it
    // stands; the other way round it would record the old one.
    GravarHistoricoTitulo(Banco, Empresa, Titulo, Usuario);
}

// The statuses that block an alteration. ExcluirVale does not use this test: it refuses on 'BA'
// alone.
bool Movimentado(const QString& Status)
{
    return Status == QLatin1String("AN") || Status == QLatin1String("BA") || Status == QLatin1String("CS");
}

} // namespace

// Takes no lock, so the answer can be outdated by the time of saving; GravarVale judges again
// under its own locks and calls this for the wording of the refusal.
QString RecusaAlteracaoVale(TDatabase& Banco, int Empresa, int Conta)
{
    const pg::Result r =
        ExecutarSQL(Banco, QStringLiteral("select 1 from doc join cde on cdedoccod = doccod and cdecprpgcprempparcod = "
                                          "docempparcod where cdecprpgcprempparcod = :0 and cdecprpgcprcod = :1 and "
                                          "trim(docsta) in ('AN','BA','CS') limit 1"),
                    {Empresa, Conta});
    return r.rows() > 0 ? QStringLiteral("Esse Vale possui títulos que já foram baixados.\r\n Não é possível fazer a "
                                         "alteração")
                        : QString();
}

// The order for an existing voucher matters: party and remark reach the old titles before these
// are cancelled, because that update replaces docobs and would wipe out the cancellation note if
// it came later.
void GravarVale(TDatabase& Banco, TDMCprCprpg& Vale, const TDadosVale& D, bool Novo)
{
    TDataSet& cpr = Vale.QCPR;
    TDataSet& parcelas = Vale.QCPRPg;
    const int empresa = cpr[u"cprempparcod"].AsInteger(), conta = cpr[u"cprcod"].AsInteger();
    // Read before the transaction starts; once inside, it could no longer be told whether the
    // transaction was the caller's.
    const bool propria = !Banco.InTransaction();
    TControleTransacao::Executar(Banco, [&] {
        const int tipo = TipoMovimentoVale(Banco);
        if (!Novo) {
            const pg::Result titulos = TravarVale(Banco, empresa, conta);
            // The statuses come from the locking query, so a title settled after the screen was
            // opened is caught before anything is written.
            for (int i = 0; i < titulos.rows(); ++i)
                if (Movimentado(titulos.text(i, 1)))
                    Recusar(RecusaAlteracaoVale(Banco, empresa, conta));
            // The voucher's titles take its party and remark.
            ExecutarSQL(Banco, QStringLiteral("update doc set docdevparcod = :0, docobs = :1 where docempparcod = :2 "
                                              "and doccod in (select cdedoccod from cde where cdecprpgcprempparcod = :3 "
                                              "and cdecprpgcprcod = :4) and (docdevparcod is distinct from :5 or "
                                              "docobs is distinct from :6)"),
                        {cpr[u"cprparcod"].Value(), cpr[u"cprobs"].Value(), empresa, empresa, conta,
                         cpr[u"cprparcod"].Value(), cpr[u"cprobs"].Value()});
            // The titles of the installments as stored give way to the new ones.
            for (int i = 0; i < titulos.rows(); ++i) {
                const int titulo = titulos.text(i, 0).toInt();
                EstornarMovimentosVale(Banco, empresa, titulo, tipo,
                                       QStringLiteral("Movimento estornado pela alteração do Vale."));
                CancelarTituloVale(Banco, empresa, titulo,
                                   QStringLiteral(" - A Parcela deste documento foi excluída na tela de Conta"),
                                   D.Usuario);
            }
            // Without its links a cancelled title no longer counts as the voucher's: the next
            // alteration finds only the new titles through cde.
            ExecutarSQL(Banco, QStringLiteral("delete from cde where cdecprpgcprempparcod = :0 and cdecprpgcprcod = :1"),
                        {empresa, conta});
        }
        // The entry is applied before its installments, and both before the loop, because the new
        // titles link to installments that must already be stored.
        cpr.ApplyUpdates();
        parcelas.ApplyUpdates();
        parcelas.VisitarRegistros([&](bool) {
            TTituloParcela t = TituloParcelaDados(cpr, parcelas, D.Usuario);
            t.Vale = D.Grupo;
            const int titulo = GerarTituloParcela(Banco, t);

            TMovimentoCaixa m;
            m.Empresa = empresa;
            m.Caixa = D.Caixa;
            m.Tipo = tipo;
            m.Usuario = D.Usuario;
            m.NumeroDocumento = QStringLiteral("0");
            m.Direcao = QLatin1Char('D');
            m.Valor = t.Valor;
            m.Conta = t.ContaFinanceira;
            m.CentroCusto = t.CentroCusto.toInt();
            m.Titulo = titulo;
            m.Conciliacao = D.Conciliacao;
            m.Data = D.Data;
            m.ObservacaoHistorico = QStringLiteral("Movimento referente a lançamento de Vale.");
            m.HistoricoFechado = true;
            const int movimento = LancarMovimentoCaixa(Banco, m);
            // Title and movement point to each other, so one reference has to wait: the movement
            // is inserted with the title's code, and the title then receives the movement's.
            ExecutarSQL(Banco, QStringLiteral("update doc set doccxmvcod = :0 where docempparcod = :1 and doccod = :2"),
                        {movimento, empresa, titulo});
        });
    });
    // Inside the caller's transaction a rollback is still possible, and confirming the caches now
    // would mark as stored rows that it would undo.
    if (propria) {
        cpr.CommitUpdates();
        parcelas.CommitUpdates();
    }
}

void ExcluirVale(TDatabase& Banco, int Empresa, int Conta, int Usuario)
{
    TControleTransacao::Executar(Banco, [&] {
        const int tipo = TipoMovimentoVale(Banco);
        const pg::Result titulos = TravarVale(Banco, Empresa, Conta);
        // A full pass of its own, so that a settled title at the end of the list refuses before
        // the first one is reversed or cancelled.
        for (int i = 0; i < titulos.rows(); ++i)
            if (titulos.text(i, 1) == QLatin1String("BA"))
                Recusar(QStringLiteral("Exclusão cancelada!\r\nEsta conta possui parcelas que já foram baixadas; "
                                       "primeiro, deve-se estornar a baixa destas parcelas !"));
        for (int i = 0; i < titulos.rows(); ++i) {
            const int titulo = titulos.text(i, 0).toInt();
            EstornarMovimentosVale(Banco, Empresa, titulo, tipo,
                                   QStringLiteral("Movimento estornado pela exclusão do Vale."));
            CancelarTituloVale(Banco, Empresa, titulo,
                               QStringLiteral(" * Documento excluído pela tela Manutenção de contas"), Usuario);
        }
        // Links, installments and apportionment go before the entry they belong to. The statements
        // share one argument list, account first and company second, so one added here must number
        // its markers the same way.
        for (const char* sql :
             {"delete from cde where cdecprpgcprcod = :0 and cdecprpgcprempparcod = :1",
              "delete from cprpg where cprpgcprcod = :0 and cprpgcprempparcod = :1",
              "delete from rateio_conta where rc_cprcod = :0 and rc_cprempparcod = :1",
              "delete from cpr where cprcod = :0 and cprempparcod = :1"})
            ExecutarSQL(Banco, QString::fromLatin1(sql), {Conta, Empresa});
    });
}

} // namespace tavoren
