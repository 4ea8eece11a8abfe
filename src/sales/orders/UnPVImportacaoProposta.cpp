// "Importar Proposta" of the order screen: an approved proposal of the order's client becomes the order's lines,
// each entered through the item area as a typed line is, so it takes today's price and passes every rule of item
// entry. The proposal is taken by the order before any line: its key is written on the header at once, and the key
// pv_proposta refuses a second live order of it (another station importing it waits there and is refused).

#include "UnPV.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/widgets/EventosMensagem.h"
#include "sales/rules/UnRegrasItemPedido.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

#include <cmath>

namespace tavoren {

namespace {

// Every item of the proposal, with what entering it needs: its stock row in the proposal's company and its
// packaging for sale (kind "P"; the company's own first), either missing when the item cannot become a line.
const char* const kItensProposta =
    "select piiprocod, piiqtde, coalesce(cast(prodes as varchar(254)), '') as prodes, est.estprocod is not null as "
    "estoque, u.uvecod, coalesce(u.uvedes, '') as uvedes, coalesce(u.uveun, '') as uveun, "
    "coalesce(proembmaster, 0) as master, picliparcod, coalesce(piobs, '') as piobs "
    "from pi join pii on piipicod = picod and piipiempparcod = piempparcod "
    "left join pro on procod = piiprocod "
    "left join est on est.estprocod = piiprocod and est.estempparcod = piipiempparcod "
    "left join lateral (select uvecod, uvedes, uveun from uve where uveprocod = piiprocod and uvetipo = 'P' and "
    "  coalesce(uveestempparcod, piempparcod) = piempparcod order by uveestempparcod nulls last, uvecod limit 1) u "
    "  on true "
    "where picod = :0 and piempparcod = :1 and pista = 'AA' order by piiseq";

} // namespace

void TFormPV::tbImportPropClick()
{
    auto* editProposta = findChild<QLineEdit*>(QStringLiteral("EditPropCod"));
    editProposta->clear();
    const int pedido = CodigoPedido();
    const int empresa = QueryPV[u"pvempparcod"].AsInteger();
    // Before any line: the new order given up, as Esc would, with the reason (none for a list closed).
    const auto falhar = [&](const QString& Mensagem) {
        if (!Mensagem.isEmpty())
            MostrarMensagem(Mensagem, tmAdvertencia);
        try {
            desistirPedido(pedido, empresa);
        } catch (const std::exception& e) {
            MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        }
    };
    if (!QueryPV.IsEditing() || pedido <= 0)
        return;
    if (QueryPV[u"pvrcaparcod"].AsInteger() <= 0)
        return falhar(QStringLiteral("Informe o Vendedor (RCA)."));
    const int cliente = QueryPV[u"pvcliparcod"].AsInteger();
    if (cliente <= 0)
        return falhar(QStringLiteral("Informe o Cliente."));

    // Searched by the fantasy name, the newest proposal first.
    TConsultaBusca lista({{"picod", "Código"}, {"pinum", "Cotação"}, {"parfan", "fantasia"},
                          {"picadhorario", "data"}, {"pivl", "Valor"}},
                         QStringLiteral("pi join par on piparcod = parcod"),
                         QStringLiteral("pista = 'AA' and picliparcod = :1 and piempparcod = :2 and not exists "
                                        "(select 1 from pv where pvpropcod = picod and pvsta <> 'EX')"),
                         {cliente, empresa}, 2);
    lista.OrdenarPor(0, true);
    if (!MostrarPesquisaControles({editProposta}, {}, lista, false, true, true)
        || editProposta->text().trimmed().toInt() <= 0)
        return falhar(QString());
    const int proposta = editProposta->text().trimmed().toInt();

    // The proposal taken by the order now: a second live order of it is refused by the key, after waiting for the
    // station that holds it.
    try {
        QueryPV[u"pvpropcod"].SetAsInteger(proposta);
        GravarCabecalho();
    } catch (const std::exception& e) {
        QueryPV[u"pvpropcod"].Clear();
        const int outro = AbrirConsultaValor(QStringLiteral("select coalesce(min(pvcod), 0) from pv where pvpropcod = "
                                                            ":0 and pvsta <> 'EX' and pvcod <> :1"),
                                             QVariantList{proposta, pedido})
                              .toInt();
        editProposta->clear();
        return falhar(outro > 0 ? QStringLiteral("A proposta %1 já foi importada no pedido %2.").arg(proposta).arg(outro)
                                : QString::fromUtf8(e.what()));
    }

    TQuery itens(QString::fromLatin1(kItensProposta));
    itens.Open(QVariantList{proposta, empresa});
    if (itens.IsEmpty())
        return;
    try {
        MemoObsNF->setPlainText(itens[u"piobs"].AsString());
        MemoObsPed->setPlainText(
            AbrirConsultaValor(QStringLiteral("select coalesce(confpvobsprop,'') from conf where confempparcod = :0"),
                               empresa)
                .toString());
        QueryPV[u"pvcliparcod"].SetAsInteger(itens[u"picliparcod"].AsInteger());
        // The client's price book read again: of its delivery state.
        LivroPrecoClientePedido(itens[u"picliparcod"].AsInteger(), empresa,
                                "Nenhum livro de preço definido para esse cliente e para essa empresa.");
    } catch (const ERecusaLivroPreco& e) {
        StatusBar1->showMessage(e.Detalhe);
        return falhar(QString::fromUtf8(e.what()));
    } catch (const std::exception& e) {
        return falhar(QString::fromUtf8(e.what()));
    }

    if (PageControl1)
        PageControl1->setCurrentIndex(1);
    QStringList fora;
    for (itens.First(); !itens.Eof(); itens.Next()) {
        const QString produto = itens[u"piiprocod"].AsString();
        const QString nome = produto + QStringLiteral(" - ") + itens[u"prodes"].AsString().trimmed();
        // A line starts from an empty item area: nothing of a refused line before it is taken for this one.
        limparAreaItem();
        if (!itens[u"estoque"].AsBoolean() || itens[u"uvecod"].AsInteger() <= 0) {
            fora << nome;
            continue;
        }
        editItem("EditProCod")->setText(produto);
        editItem("EditProDes")->setText(itens[u"prodes"].AsString());
        editItem("EditUVECod")->setText(itens[u"uvecod"].AsString());
        editItem("EditEmbDes")->setText(itens[u"uvedes"].AsString());
        editItem("EditUn")->setText(itens[u"uveun"].AsString());
        editItem("EditMaster")->setText(itens[u"master"].AsString());
        // A whole number without separators: the item area reads '.' as a decimal point, so "1.500" would enter
        // one and a half.
        editItem("EditQtde")->setText(QString::number(qint64(std::llround(itens[u"piiqtde"].AsFloat()))));
        CarregarPrecoProduto();
        if (editItem("EditProCod")->text().trimmed().isEmpty() || editItem("EditVlVenda")->text().trimmed().isEmpty()
            || !IncluirItem())
            fora << nome;
    }
    limparAreaItem();
    if (!fora.isEmpty())
        MostrarMensagem(QStringLiteral("Itens da proposta que não entraram no pedido:\r\n") + fora.join(QStringLiteral("\r\n")),
                        tmInformacao);
}

} // namespace tavoren
