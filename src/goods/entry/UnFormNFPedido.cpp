// The goods entry against its purchase order: the order chosen (never before its delivery date), each item
// checked against its order line while typed, and the whole entry compared with the order in the "Validar
// entrada" report.
#include "UnFormNF.h"
#include "UnFormNFAjudantes.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnExcecaoDataSet.h"
#include "framework/search/ConsultaBusca.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/widgets/EventosFormulario.h"

#include <QDateTime>

#include <cmath>
#include <stdexcept>

namespace tavoren {

using namespace nfentrada;

namespace {

// A check against the order the clerk may pass over: anything but Yes focuses the control and stops the adding
// without a further message.
void ConfirmarContinuar(const QString& mensagem, QWidget* controle)
{
    // Closing the question without answering counts as a refusal too, because the one result that
    // returns normally is mrYes.
    if (MostrarMensagem(mensagem + QStringLiteral("\r\nDeseja continuar mesmo assim?"), tmConfirmacao) == mrYes)
        return;
    if (controle)
        controle->setFocus();
    // The exception is what carries the refusal to the caller: after it, none of the remaining
    // checks of ValidarItemPedido run. A plain return here would let the item go on as if the
    // clerk had said Yes.
    throw std::runtime_error("");
}

// For the texts of the messages, not for comparing: 1.2341 and 1.2349 both read 1.23 here although
// the price checks tell them apart.
QString Dinheiro2(double v)
{
    return FormatFloat(QStringLiteral("#,##0.00"), v);
}

// The order keeps its quantity in the supplier's packages of pciuvemult units, the entry in packages of the item's
// multiplier, so every check against the order compares units: packages times their multiplier (one not above 0
// taken as 1, as the order's own dialog does), to the four decimals quantities are kept in.
double Unidades(double pacotes, double multiplicador)
{
    // 3 packages of 12 give 36 units, and 3 packages with multiplier 0 give 3. The rounding lets
    // callers compare results with > and != directly: 0.1 package of 3 is 0.30000000000000004 in
    // floating point and becomes the same 0.3 as 0.3 package of 1.
    return std::round(pacotes * (multiplicador > 0 ? multiplicador : 1.0) * 10000) / 10000;
}

} // namespace

// Offers the orders that fit the entry and checks the chosen one at once. The refusals are thrown
// inside the try, so a missing supplier and a delivery date still to come are both reported by the
// one handler at the end.
void TFormNF::bbPedClick()
{
    if (!QueryNF.IsEditing())
        return;
    TDataSet& nf = QueryNF;
    try {
        // Supplier and operation come first because the list below is filtered by both: the
        // supplier's code and the status held in m_operacao.
        if (nf[u"nfparcod"].AsInteger() <= 0)
            throw std::runtime_error("Informe o fornecedor desta nota fiscal");
        if (nf[u"nfopnfcod"].AsInteger() <= 0)
            throw std::runtime_error("Informe a operação desta nota fiscal");
        // Items are checked against the order's lines while they are typed, so another order
        // chosen later would leave them checked against the wrong one.
        if (!QueryNFI.IsEmpty())
            throw std::runtime_error("Não é possivel alterar o pedido de compra pois existem itens lançados");
        // The supplier's orders, not excluded, whose operation has the invoice operation's status.
        const TConsultaBusca lista({{"pccod", "Codigo"}, {"pccadusuparcod", "Funcionario"}, {"pcsta", "status"},
                                    {"pcvltotal", "total"},
                                    {"cast(to_char(pcdtprog,'dd/mm/yyyy')as varchar(20))", "dt_prog"}},
                                   QStringLiteral("pc join opnf on opnfcod = pcopnfcod"),
                                   QStringLiteral("pcsta <> 'EX' and pcforparcod = :1 and opnfsta = :2"),
                                   {nf[u"nfparcod"].AsInteger(), m_operacao.Status}, 0);
        auto* pedido = Componentes.Controle<QLineEdit>(QStringLiteral("DBEditPed"));
        // The delivery check runs only when the search reports a choice. It takes the order from
        // nfpccod in the record, not from the control, so the search must have filled the field by
        // then.
        if (MostrarPesquisa(&DsNF, {pedido}, {}, lista, false, true, true))
            ValidarEntregaAntecipada();
    } catch (const std::exception& e) {
        MostrarRecusa(e);
        nf[u"nfpccod"].Clear();
        FocarCampo(nf[u"nfpccod"]);
    }
}

// Covers an order number typed by hand, which does not pass through the search. A refused number
// is cleared as in bbPedClick, but the focus is not brought back to the field.
void TFormNF::DBEditPedExit()
{
    if (!QueryNF.IsEditing() || QueryNF[u"nfpccod"].AsInteger() <= 0)
        return;
    try {
        ValidarEntregaAntecipada();
    } catch (const std::exception& e) {
        MostrarRecusa(e);
        QueryNF[u"nfpccod"].Clear();
    }
}

// Shared by the search and the typed number. It refuses by throwing and leaves it to the caller to
// show the message and clear the order; when the order passes, it also fills the entry's freight
// type from it.
void TFormNF::ValidarEntregaAntecipada()
{
    TDataSet& nf = QueryNF;
    if (nf[u"nfpccod"].AsInteger() <= 0)
        return;
    // The values are read by position, 0 for the freight type and 1 for the programmed date, so
    // the column list and the indexes must change together.
    const QVariantList pedido =
        AbrirConsultaValor(QStringLiteral("select pctipofrete,pcdtprog from pc where pccod = :0 "), nf[u"nfpccod"].AsInteger())
            .toList();
    const QDate programada = pedido.value(1).toDate();
    // An order programmed for the 10th is refused on the 9th and accepted from the 10th on. One
    // with no programmed date passes, since an empty value gives an invalid QDate.
    if (programada.isValid() && programada > QDate::currentDate())
        throw TExcecaoDataSet(QStringLiteral("Esta nota não pode ser entregue antecipadamente."), &nf[u"nfpccod"], true);
    // Reached only after the date check, so a refused order leaves the freight type as it was.
    // Each passing check writes it again, including the one made on leaving the order field.
    nf[u"nftipofrete"].SetAsString(pedido.value(0).toString().trimmed());
}

// Runs three checks in turn: the product is on the order, the quantity fits, the price is within
// the margins. It reads the typed controls, not QueryNFI. Returning means the item may be added; a
// refused question leaves by exception.
void TFormNF::ValidarItemPedido()
{
    if (!m_operacao.CPed || m_operacao.Status == QLatin1String("C"))
        return;
    const int produto = Edit10->text().toInt();
    // Read by position below: 0 tells whether a line was found, 1 is the quantity, 2 and 3 the
    // unit price and its IPI, 4 the multiplier.
    const QVariantList linha =
        AbrirConsultaValor(QStringLiteral("Select pcipccod, pciqtde, pcivlun, pcivlunipi, pciuvemult from pci where "
                                          "pcipccod = :0      and pciprocod = :1      and pcipcempparcod = :2"),
                           QVariantList{QueryNF[u"nfpccod"].AsInteger(), produto, QueryNF[u"nfempparcod"].AsInteger()})
            .toList();
    // With no matching line the list has no value 0, which converts to 0. After a Yes there is no
    // order line to compare with, hence the return.
    if (linha.value(0).toInt() <= 0) {
        ConfirmarContinuar(QStringLiteral("Este item não foi pedido."), Edit10);
        return;
    }
    // The order's price is per unit, so both checks compare units: an invoice typed in boxes meets an order typed
    // in units (or in other boxes) at the same unit price.
    const double unidades = Unidades(Numero(EditQtde), Numero(EditMult));
    // Kept in the order's packages, as the message shows it; only the comparison converts. 5
    // packages of 12 allow 60 units, so 61 raises the question. A Yes there still leads on to the
    // price checks.
    const double pedida = linha.value(1).toDouble();
    if (unidades > Unidades(pedida, linha.value(4).toDouble()))
        ConfirmarContinuar(QStringLiteral("Este item excede a quantidade pedida:") + FormatFloat(QStringLiteral("#,##0"), pedida),
                           EditQtde);
    // Unit prices with IPI, the invoice's against the order's within the company's closing margins; the invoice's
    // to the four decimals the order keeps its unit price in, or a box at the order's price would differ by the
    // rounding.
    const double nota = unidades > 0 ? std::round((Numero(EditValor) + Numero(EditVLIPI)) / unidades * 10000) / 10000 : 0;
    // Both parts are already per unit, while the invoice's value and IPI are totals divided by the
    // units: 120.00 plus 6.00 over 12 units is 10.50. With no units the invoice price is taken as
    // 0.
    const double pedido = linha.value(2).toDouble() + linha.value(3).toDouble();
    // The margins are percentages of the order's price: at 10.00, a lower margin of 5 accepts down
    // to 9.50 and an upper margin of 10 accepts up to 11.00.
    const double minimo = pedido * (1 - m_margemMinima / 100);
    const double maximo = pedido * (1 + m_margemMaxima / 100);
    // The first half of each condition keeps a price equal to the order's from ever being
    // questioned, even if a negative margin put the limit on the other side of it.
    if (nota < pedido && nota < minimo)
        ConfirmarContinuar(QStringLiteral("O valor do Item está abaixo da margem de fechamento!\r\nValor no pedido: ")
                               + Dinheiro2(pedido) + QStringLiteral("\r\nValor aceitável: ") + Dinheiro2(minimo)
                               + QStringLiteral("\r\nValor na Nota  : ") + Dinheiro2(nota),
                           EditValor);
    else if (nota > pedido && nota > maximo)
        ConfirmarContinuar(QStringLiteral("O valor do Item está acima da margem de fechamento!\r\nValor no pedido: ")
                               + Dinheiro2(pedido) + QStringLiteral("\r\nValor aceitável: ") + Dinheiro2(maximo)
                               + QStringLiteral("\r\nValor na Nota  : ") + Dinheiro2(nota),
                           EditValor);
}

// Unlike the checks of ValidarItemPedido, this one does not ask whether to continue. Quantidade is
// compared as given, with no multiplier applied, so it must be in the same measure as pcibqtde.
void TFormNF::ValidarQuantidadeBonificada(double Quantidade)
{
    // What is still to come, summed over the product's rows: 10 ordered with 4 entered leaves 6,
    // so 6 passes and 7 is refused. A sum over no rows is null and reads as 0, which refuses any
    // positive quantity.
    const double restante =
        AbrirConsultaValor(QStringLiteral("Select Sum(pcibqtde) - Sum(pcibqtdeent) from pcib where pcibpctbonpccod=:0 and "
                                          "pcibprocod=:1 and pcibpctbonpcempparcod = :2"),
                           QVariantList{QueryNF[u"nfpccod"].AsInteger(), Edit10->text().toInt(),
                                        QueryNF[u"nfempparcod"].AsInteger()})
            .toDouble();
    if (restante < Quantidade)
        Recusar(QStringLiteral("A quantidade deste item excede o número pedido."), EditQtde);
}

// Collects all the differences instead of stopping at the first, and returns true only when there
// are none. False also covers an operation that takes no order, so it does not by itself mean that
// a difference was found.
bool TFormNF::ValidarEntradaPedido()
{
    // Done before the early returns, so the lines of a previous check do not remain.
    LimparRelatorio();
    if (!m_operacao.CPed)
        return false;
    const int pedido = QueryNF.Active() ? QueryNF[u"nfpccod"].AsInteger() : 0;
    if (pedido <= 0) {
        AdicionarLinhaRelatorio(QStringLiteral("Essa operação exige informar o pedido de compra!"));
        MostrarRelatorio();
        return false;
    }
    // The result's pcivl is the line total, not the column of that name: 3 packages at 10.333 come
    // back as 31.00. That is what makes it comparable with the entry's nfivl further down.
    TQuery linhas(QStringLiteral("select\npcipccod,\npciprocod,\nprodes,\npciuvecod,\npciuvedes,\npciuveun,\npciuvemult,\n"
                                 "pciqtde,\nround((pciqtde*pcivl),2) as pcivl,\npcipercdesc,\npcivldesc,\npcipercipi,\n"
                                 "pcivlipi,\npciperccredicms,\npcivlcredicms,\npcipercst,\npcivlst,\npcipercfrete,\n"
                                 "pcivlfrete,\npcipercoutrasdesp,\npcivloutrasdesp,\npcivlun,\nSUM(pcivl) OVER (ORDER BY 1) "
                                 "as vltotal\nfrom pc\njoin pci on pccod=pcipccod\njoin pro on pciprocod=procod\n"
                                 "where pccod=:0"));
    linhas.Open(pedido);
    if (linhas.IsEmpty()) {
        MostrarMensagem(QStringLiteral("Pedido informado não possui itens!"), tmInformacao);
        return false;
    }
    AdicionarLinhaRelatorio(QStringLiteral("--* VALIDAÇÃO DA ENTRADA COM O PEDIDO DE COMPRA"));
    AdicionarLinhaRelatorio(QString());
    // Counts differences, not products: an item with both quantity and value wrong adds two.
    int pendencias = 0;
    QList<int> produtosNota;
    // The entry's products are gathered first, so the next loop can look for ordered products
    // missing from the entry without moving QueryNFI for each line.
    for (QueryNFI.First(); !QueryNFI.Eof(); QueryNFI.Next())
        produtosNota << QueryNFI[u"nfiprocod"].AsInteger();
    for (linhas.First(); !linhas.Eof(); linhas.Next())
        if (!produtosNota.contains(linhas[u"pciprocod"].AsInteger())) {
            AdicionarLinhaRelatorio(QStringLiteral("Produto ") + linhas[u"prodes"].AsString()
                                    + QStringLiteral(" lançado no Pedido mas não existente na Entrada."));
            ++pendencias;
        }
    for (QueryNFI.First(); !QueryNFI.Eof(); QueryNFI.Next()) {
        // Locate also places linhas on the product's order line, and the comparisons below read
        // from that position. Without the continue, a product not found would be compared with an
        // unrelated line.
        if (!linhas.Locate(QStringLiteral("pciprocod"), QueryNFI[u"nfiprocod"].AsInteger())) {
            AdicionarLinhaRelatorio(QStringLiteral("Produto ") + QueryNFI[u"prodes"].AsString()
                                    + QStringLiteral(" lançado na NF mas não existente no Pedido."));
            ++pendencias;
            continue;
        }
        const QString prodes = linhas[u"prodes"].AsString();
        // The quantities in units (each line shows its own packages); the values are totals, whatever the package.
        if (Unidades(QueryNFI[u"nfiqtde"].AsFloat(), QueryNFI[u"nfiuvemult"].AsFloat())
            != Unidades(linhas[u"pciqtde"].AsFloat(), linhas[u"pciuvemult"].AsFloat())) {
            AdicionarLinhaRelatorio(QStringLiteral("* ") + prodes + QStringLiteral(": qtde de entrada (")
                                    + FormatFloat(QStringLiteral("#0"), QueryNFI[u"nfiqtde"].AsFloat())
                                    + QStringLiteral(") difere da qtde pedida (")
                                    + FormatFloat(QStringLiteral("#0"), linhas[u"pciqtde"].AsFloat()) + QStringLiteral(")"));
            ++pendencias;
        }
        // An exact comparison with no tolerance: 30.99 against 31.00 is reported.
        if (QueryNFI[u"nfivl"].AsFloat() != linhas[u"pcivl"].AsFloat()) {
            AdicionarLinhaRelatorio(QStringLiteral("* ") + prodes + QStringLiteral(": valor de entrada (")
                                    + FormatFloat(QStringLiteral("#0.00"), QueryNFI[u"nfivl"].AsFloat())
                                    + QStringLiteral(") difere do valor pedido (")
                                    + FormatFloat(QStringLiteral("#0.00"), linhas[u"pcivl"].AsFloat()) + QStringLiteral(")"));
            ++pendencias;
        }
    }
    // The loops leave the items past the last row; this puts the list back on its first.
    QueryNFI.First();
    TQuery parcelas(QStringLiteral("select\npccod,pcpgcod,round(pcpgvl,2) as pcpgvl,pcpgtccod,pcpgdtvenc\nfrom pc\n"
                                   "join pcpg on pcempparcod=pcpgpcempparcod and pccod=pcpgpccod\nwhere pccod=:0\n"
                                   "order by pcpgcod"));
    parcelas.Open(pedido);
    // Installments are compared only when their query is open; otherwise the result rests on the
    // items alone.
    if (QueryCPRPg.Active())
        for (QueryCPRPg.First(); !QueryCPRPg.Eof(); QueryCPRPg.Next()) {
            const QString numero = QueryCPRPg[u"cprpgcod"].AsString();
            // Installments are paired by number, so the entry's second is held against the order's
            // second even when the dates differ.
            if (!parcelas.Locate(QStringLiteral("pcpgcod"), QueryCPRPg[u"cprpgcod"].AsInteger())) {
                AdicionarLinhaRelatorio(QStringLiteral("Parcela ") + numero
                                        + QStringLiteral(" lançado na NF mas não existente no Pedido."));
                ++pendencias;
                continue;
            }
            if (QueryCPRPg[u"cprpgv"].AsFloat() != parcelas[u"pcpgvl"].AsFloat()) {
                AdicionarLinhaRelatorio(QStringLiteral("* Parcela ") + numero + QStringLiteral(": valor de entrada (")
                                        + FormatFloat(QStringLiteral("#0.00"), QueryCPRPg[u"cprpgv"].AsFloat())
                                        + QStringLiteral(") difere do valor pedido (")
                                        + FormatFloat(QStringLiteral("#0.00"), parcelas[u"pcpgvl"].AsFloat())
                                        + QStringLiteral(")"));
                ++pendencias;
            }
            // Only the day counts; a time of day stored with either date makes no difference.
            const QDate entrada = QueryCPRPg[u"cprpgdvenc"].AsDateTime().date();
            const QDate pedida = parcelas[u"pcpgdtvenc"].AsDateTime().date();
            if (entrada != pedida) {
                AdicionarLinhaRelatorio(QStringLiteral("* Parcela ") + numero + QStringLiteral(": dt venc de entrada (")
                                        + entrada.toString(QStringLiteral("dd/MM/yyyy"))
                                        + QStringLiteral(") difere da dt venc pedido (")
                                        + pedida.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(")"));
                ++pendencias;
            }
        }
    AdicionarLinhaRelatorio(QString());
    if (pendencias > 0) {
        AdicionarLinhaRelatorio(QStringLiteral("ENTRADA PENDENTE! (%1 pendência(s))").arg(pendencias));
        MostrarRelatorio();
        return false;
    }
    // The closing line is added to the report, but here, unlike in the pending case, the report is
    // not opened.
    AdicionarLinhaRelatorio(QStringLiteral("ENTRADA CONFERE COM PEDIDO DE COMPRA!"));
    return true;
}

} // namespace tavoren
