/*
 * Saves and deletes bordereaux by changing doc.docbordcod, the field that says which bordereau
 * holds a title, 0 meaning none. Both functions write inside TControleTransacao::Executar, so an
 * exception thrown midway fails the bordereau row and the titles already changed as one unit. Both
 * take titles by code and then company, which keeps concurrent calls from waiting on each other in
 * a circle.
 */
#include "UnBorderoDocumentos.h"

#include "UnMovimentoCaixa.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/UnControleTransacao.h"

#include <algorithm>

namespace tavoren {

int GravarBordero(TDatabase& Banco, const TBorderoNovo& b)
{
    if (b.Titulos.isEmpty())
        throw TRecusaBordero(QStringLiteral("Selecione pelo menos um documento!"));
    QList<std::pair<int, int>> titulos = b.Titulos;
    // The pairs are (company, code), so the comparison swaps them to order by code first: (1, 7),
    // (2, 5), (1, 7) becomes (2, 5), (1, 7), (1, 7).
    std::sort(titulos.begin(), titulos.end(),
              [](const auto& x, const auto& y) { return std::pair(x.second, x.first) < std::pair(y.second, y.first); });
    // Needs the sort, as unique drops only neighbours. A title chosen twice would otherwise miss
    // on its second update, docbordcod being no longer 0, and be refused as already taken.
    titulos.erase(std::unique(titulos.begin(), titulos.end()), titulos.end());
    return TControleTransacao::Executar(Banco, [&] {
        const int codigo = int(ObterProximoValorSequencia(Banco, QStringLiteral("bordero_bordcod_seq")));
        ExecutarSQL(Banco,
                    QStringLiteral("insert into bordero (bordcod, bordcadusuparcod, bordcadhorario, bordacao, bordsta, "
                                   "bordrespparcod, bordobs) values (:0, :1, now(), :2, 'AA', :3, :4)"),
                    {codigo, b.Usuario, QStringLiteral("INSERÇÃO DE BORDERÔ"), b.Destinatario,
                     b.Observacao.isEmpty() ? QVariant() : QVariant(b.Observacao)});
        for (const auto& [empresa, doc] : titulos) {
            // Test and assignment are one statement, so no other save can slip in between; one
            // returned row means the title was taken.
            const pg::Result r = ExecutarSQL(Banco,
                                             QStringLiteral("update doc set docbordcod =:0 where doccod =:1 and "
                                                            "docempparcod  =:2 and docbordcod = 0 returning doccod"),
                                             {codigo, doc, empresa});
            if (r.rows() == 1)
                continue;
            // An update that matched nothing has two causes, told apart by reading the title again
            // without the condition on docbordcod.
            const pg::Result t = ExecutarSQL(
                Banco,
                QStringLiteral("select coalesce(docnum, ''), docbordcod from doc where doccod = :0 and docempparcod = :1"),
                {doc, empresa});
            if (t.rows() == 0)
                throw TRecusaBordero(QStringLiteral("O Documento de código %1 não existe.").arg(doc));
            throw TRecusaBordero(QStringLiteral("O Documento: %1 (Cod.Lanc %2) já está no borderô %3: foi incluído em "
                                                "outra estação. Borderô não gravado.")
                                     .arg(t.text(0, 0))
                                     .arg(doc)
                                     .arg(t.text(0, 1)));
        }
        return codigo;
    });
}

int ExcluirBordero(TDatabase& Banco, int Codigo, int Usuario)
{
    return TControleTransacao::Executar(Banco, [&] {
        // The bordereau first: a second deletion waits here for the first one's end.
        const pg::Result b = ExecutarSQL(
            Banco,
            QStringLiteral("update bordero set bordsta = 'EX',bordaltusuparcod =:0,bordalthorario =now() where bordcod =:1 "
                           "returning bordcod"),
            {Usuario, Codigo});
        if (b.rows() == 0)
            throw TRecusaBordero(QStringLiteral("O borderô %1 não existe.").arg(Codigo));
        // The ordered subselect locks the titles before the update touches them; an update alone
        // would lock them in whatever order its plan visits them.
        const pg::Result r = ExecutarSQL(
            Banco,
            QStringLiteral("with t as (select docempparcod, doccod from doc where docbordcod = :0 order by doccod, "
                           "docempparcod for update) update doc d set docbordcod = 0 from t where d.docempparcod = "
                           "t.docempparcod and d.doccod = t.doccod returning d.doccod"),
            {Codigo});
        return r.rows();
    });
}

} // namespace tavoren
