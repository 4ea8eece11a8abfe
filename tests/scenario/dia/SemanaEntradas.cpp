// Monday's buying and receiving, beside the goods entries of SemanaDistribuidora.cpp: what the receiving desk reads
// and types around the entries of the purchase orders.
#include "SemanaDistribuidora.h"

#include "OperadorDia.h"
#include "TelasDia.h"
#include "products/costs/UnFormSugestao_Preco.h"

#include <QCheckBox>
#include <QLineEdit>

#include <algorithm>

namespace tavoren::cenario {

// After the release: the price suggestions of the day's entries read on "Sugestão de Preço" in the first price book,
// the released entries asked for too. Each item of each entry received is listed, and it is highlighted exactly when
// its entry cost per unit is 10 % or more away from the product's cost after the release (the week's new cost), as
// the books give them.
void TSemanaDistribuidora::sugestaoPrecos()
{
    // The buyer of the release goes on (its session as liberarEntradas left it).
    TOperadorDia operador;
    QPointer<TFormSugestao_Preco> f = Abrir<TFormSugestao_Preco>("formsugestao_preco");
    f->EditLPCod->setText(QString::number(livro(1)));
    f->EditLPDes->setText(valor(QStringLiteral("select lpdes from lp where lpcod = :0"), livro(1)));
    f->CheckSomente->setChecked(false);
    Clicar(f, "tbSelecionar");
    QList<int> notas;
    for (const TCompra& c : m_compras)
        if (c.nota)
            notas << c.nota;
    QStringList lidos;
    int destacados = 0;
    for (f->QueryNF.First(); f->QueryNF.Active() && !f->QueryNF.Eof(); f->QueryNF.Next()) {
        const int nota = f->QueryNF[u"nfcod"].AsInteger();
        if (!notas.contains(nota))
            continue;
        for (f->QueryNFI.First(); f->QueryNFI.Active() && !f->QueryNFI.Eof(); f->QueryNFI.Next()) {
            const bool destacar = f->QueryNFI[u"destacar"].AsString() == QLatin1String("S");
            destacados += destacar ? 1 : 0;
            lidos << QStringLiteral("%1:%2:%3")
                         .arg(nota)
                         .arg(f->QueryNFI[u"nfiprocod"].AsInteger())
                         .arg(destacar ? QStringLiteral("S") : QStringLiteral("N"));
        }
    }
    delete f.data();
    std::sort(lidos.begin(), lidos.end());
    QStringList ids;
    for (int n : notas)
        ids << QString::number(n);
    const QString esperado = valor(
        QStringLiteral("select string_agg(t, ' ') from (select nfcod || ':' || nfiprocod || ':' || case when "
                       "u > a and (u - a) / u * 100 >= 10 or u < a and (a - u) / a * 100 >= 10 then 'S' else 'N' end as t "
                       "from (select nfcod, nfiprocod, round((nficustoreal / nullif(nfiqtde * nfiuvemult, 0))::numeric, 2) "
                       "as u, round(estcustoreal::numeric, 2) as a from nf join nfi on nfinfcod = nfcod join est on "
                       "estprocod = nfiprocod and estempparcod = nfinfempparcod where nfcod in (%1)) c) x")
            .arg(ids.join(u',')));
    QStringList livros = esperado.split(u' ', Qt::SkipEmptyParts);
    std::sort(livros.begin(), livros.end());
    conferir(QStringLiteral("sugestão de preço: itens recebidos e destaques pelos custos novos"), lidos.join(u' '),
             livros.join(u' '));
    // The week bills one box 30 % below another of its product: the highlight must tell lines apart, not pass on none.
    conferir(QStringLiteral("sugestão de preço: há itens destacados e itens não destacados"),
             QStringLiteral("%1/%2").arg(destacados > 0).arg(destacados < lidos.size()), QStringLiteral("1/1"));
    m_sugestaoPreco =
        QStringLiteral("%1 itens de %2 entradas lidos no livro %3, %4 destacados pelos custos novos")
            .arg(lidos.size())
            .arg(notas.size())
            .arg(livro(1))
            .arg(destacados);
}

} // namespace tavoren::cenario
