/*
 * Records, clears and reverses protests in three calls of the same shape: the titles are locked
 * and tested first, and the first column is written only once the whole list has passed. Recording
 * and clearing share one notion of an open title, made of the lock's condition plus a status test
 * on the rows it returns; the reversal instead names the statuses it accepts. Column names given
 * by the caller are checked before the transaction starts.
 */
#include "UnProtestoTitulos.h"

#include "UnLancamentoTitulo.h"
#include "UnMovimentoCaixa.h"
#include "UnTravaTitulos.h"
#include "framework/data/UnControleTransacao.h"

#include <QStringList>

namespace tavoren {

namespace {

// Keys keep the list's order and any repeats; the lock order is left to TravarTitulos.
QList<std::pair<int, int>> Chaves(const QList<TAlteracaoTitulo>& Titulos)
{
    QList<std::pair<int, int>> chaves;
    for (const TAlteracaoTitulo& t : Titulos)
        chaves.append({t.Empresa, t.Codigo});
    return chaves;
}

// Open titles as the protest list shows them: not settled, cancelled or renegotiated.
TCondicaoTitulos CondicaoAberto()
{
    // No status list is set, because an open title may stand in several statuses; the excluded
    // ones are left to ExigirAberto, which reuses this message so that both refusals read alike.
    TCondicaoTitulos c;
    c.SemBaixa = true;
    c.Mensagem = [](const TTituloTravado& t) {
        return QStringLiteral("O Documento: %1 (Cod.Lanc %2) não está mais em aberto (situação %3): foi alterado em "
                              "outra estação.")
            .arg(t.Numero)
            .arg(t.Codigo)
            .arg(t.Status);
    };
    return c;
}

// Takes the rows as locked, so the status tested cannot change before the update. SemBaixa alone
// is not enough: a title in 'EX' or 'RN' may have no settlement date and would pass it.
void ExigirAberto(const QList<TTituloTravado>& Travados, const TCondicaoTitulos& Condicao)
{
    for (const TTituloTravado& t : Travados)
        if (t.Status == QLatin1String("EX") || t.Status == QLatin1String("RN") || t.Status == QLatin1String("BA"))
            throw TRecusaTitulo(Condicao.Mensagem(t), t);
}

} // namespace

void RegistrarProtestos(TDatabase& Banco, const QList<TAlteracaoTitulo>& Titulos, int Usuario)
{
    static const QStringList permitidas{QStringLiteral("doc_valor_protesto"), QStringLiteral("doc_orgao_protesto"),
                                        QStringLiteral("docprotestodt"), QStringLiteral("doc_cart_codigo")};
    // The whole list is checked up front, so a wrong name in the last title stops the call before
    // the first one is locked.
    for (const TAlteracaoTitulo& t : Titulos)
        ExigirColunasPermitidas(t.Colunas, permitidas);
    TControleTransacao::Executar(Banco, [&] {
        const TCondicaoTitulos condicao = CondicaoAberto();
        ExigirAberto(TravarTitulos(Banco, Chaves(Titulos), condicao), condicao);
        for (const TAlteracaoTitulo& t : Titulos)
            AlterarColunasTitulo(Banco, t.Empresa, t.Codigo, QStringLiteral("docprotestousuparcod = :0"), {Usuario},
                                 t.Colunas, permitidas);
    });
}

void LimparProtestos(TDatabase& Banco, const QList<std::pair<int, int>>& Titulos)
{
    TControleTransacao::Executar(Banco, [&] {
        const TCondicaoTitulos condicao = CondicaoAberto();
        ExigirAberto(TravarTitulos(Banco, Titulos, condicao), condicao);
        // Updates go by the caller's keys, all locked above; a repeated key only clears the same
        // row again.
        for (const auto& [empresa, codigo] : Titulos)
            ExecutarSQL(Banco,
                        QStringLiteral("update doc set docprotestodt = null, docprotestousuparcod = null, "
                                       "doc_valor_protesto = null, doc_orgao_protesto = null "
                                       "where docempparcod = :0 and doccod = :1"),
                        {empresa, codigo});
    });
}

void EstornarProtestos(TDatabase& Banco, const QList<TAlteracaoTitulo>& Titulos)
{
    static const QStringList permitidas{QStringLiteral("doc_valor_protesto"), QStringLiteral("doc_orgao_protesto")};
    for (const TAlteracaoTitulo& t : Titulos)
        ExigirColunasPermitidas(t.Colunas, permitidas);
    TControleTransacao::Executar(Banco, [&] {
        TCondicaoTitulos condicao;
        // This list already shuts out 'EX', 'RN' and 'BA', so ExigirAberto is not needed here.
        condicao.Status = {QStringLiteral("EP"), QStringLiteral("PT"), QStringLiteral("NE")};
        condicao.SemBaixa = true;
        condicao.Mensagem = [](const TTituloTravado& t) {
            return QStringLiteral("O Documento: %1 (Cod.Lanc %2) não está mais em protesto (situação %3): foi "
                                  "alterado em outra estação.")
                .arg(t.Numero)
                .arg(t.Codigo)
                .arg(t.Status);
        };
        TravarTitulos(Banco, Chaves(Titulos), condicao);
        // With 'LA' rows of 1 and 5 March and an 'EP' row of 10 March, the title goes back to 5
        // March and that row's employee. The one-row "select 1" keeps a line in the subquery when
        // there is no 'LA' row, so the coalesce can still give employee 0 rather than null.
        for (const TAlteracaoTitulo& t : Titulos) {
            // The status as its latest 'LA' row has it.
            AlterarColunasTitulo(
                Banco, t.Empresa, t.Codigo,
                QStringLiteral("docsta = 'LA', (docdsta, docfunparcod) = (select s.docsd, coalesce(s.docsfunparcod, 0) "
                               "from (select 1) u left join lateral (select docsd, docsfunparcod from docs "
                               "where docsdocempparcod = :0 and docsdoccod = :1 and docsdocsta = 'LA' "
                               "order by docsd desc limit 1) s on true)"),
                {t.Empresa, t.Codigo}, t.Colunas, permitidas);
            // The placeholders here run code first, then company, the reverse of the update above.
            // The 'LA' rows stay, so the history the title was restored from remains.
            ExecutarSQL(Banco,
                        QStringLiteral("delete from docs where docsdocsta in ('EP','PT','NE') and docsdoccod = :0 "
                                       "and docsdocempparcod = :1"),
                        {t.Codigo, t.Empresa});
        }
    });
}

} // namespace tavoren
