/*
 * Replaces sale limits with delete-then-insert instead of comparing old and new rows. Both
 * functions first scan their whole list for a repeated key and throw ERestricaoVenda before
 * touching the database. The deletes and inserts then run in one TControleTransacao::Executar
 * block, so no reader is left with the deletes but not the inserts.
 */
#include "UnRestricoesVenda.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/UnControleTransacao.h"

#include <QSet>

namespace tavoren {

void GravarRestricoesVenda(TDatabase& Banco, int Empresa, const QList<TRestricaoVenda>& Lista)
{
    // The key is the pair, so product 10 in packagings 1 and 2 passes, while 10/1 twice throws.
    QSet<QPair<int, int>> vistos;
    for (const TRestricaoVenda& r : Lista)
        if (!vistos.contains({r.Produto, r.Embalagem}))
            vistos.insert({r.Produto, r.Embalagem});
        else
            throw ERestricaoVenda(QStringLiteral("O produto %1 - %2 (%3) está mais de uma vez na lista.")
                                      .arg(r.Produto)
                                      .arg(r.Descricao, r.DescricaoEmbalagem)
                                      .toStdString());
    TControleTransacao::Executar(Banco, [&] {
        // Deletes by company alone: an empty list therefore clears all of the company's
        // restrictions.
        ExecutarComando(Banco, QStringLiteral("delete from restrvenda where restrvendaempparcod = :0 "), Empresa);
        for (const TRestricaoVenda& r : Lista)
            ExecutarComando(Banco,
                            QStringLiteral("INSERT INTO public.restrvenda(restrvendaempparcod, restrvendaprocod, "
                                           "restrvendauvecod, restrvendaqtde, restrvendadias)VALUES(:0, :1, :2, :3, :4)"),
                            QVariantList{Empresa, r.Produto, r.Embalagem, r.Quantidade.Texto(), r.Dias});
    });
}

// Works per product: rows of products absent from Alterados are not touched, and an empty list
// changes nothing.
void GravarProdutosRCA(TDatabase& Banco, int Rca, int Usuario, const QList<TProdutoRCA>& Alterados)
{
    QSet<int> vistos;
    for (const TProdutoRCA& p : Alterados)
        if (!vistos.contains(p.Produto))
            vistos.insert(p.Produto);
        else
            throw ERestricaoVenda(QStringLiteral("O produto %1 - %2 está mais de uma vez na lista.")
                                      .arg(p.Produto)
                                      .arg(p.Descricao)
                                      .toStdString());
    TControleTransacao::Executar(Banco, [&] {
        // Read once, so every row of this save carries the same time.
        const QDateTime agora = AbrirConsultaValor(Banco, QStringLiteral("select now()")).toDateTime();
        for (const TProdutoRCA& p : Alterados)
            ExecutarComando(Banco, QStringLiteral("delete from rcapro where rcaprorcaparcod = :0 and rcaproprocod =:1 "),
                            QVariantList{Rca, p.Produto});
        // With 5 allowed and 7 not, both rows were deleted above and 5 alone is inserted again.
        for (const TProdutoRCA& p : Alterados)
            if (p.Permitido)
                ExecutarComando(Banco,
                                QStringLiteral("insert into rcapro (rcaprousuparcod, rcaprohorario, rcaprorcaparcod, "
                                               "rcaproprocod) values (:0,:1,:2,:3)"),
                                QVariantList{Usuario, agora, Rca, p.Produto});
    });
}

} // namespace tavoren
