// The entry note's values from its purchase order, the tax box, the apportionment, the installments and the checks
// of the save in their order (TFormNFPedCompra). Comparisons of money round both sides to the cent, an exact half
// to the even cent.

#include "UnNFPedCompra.h"

#include "goods/services/UnConferenciaNotaEntrada.h"

#include "framework/data/Arredondamento.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosFiscais.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/widgets/EventosDataSet.h"
#include "framework/widgets/EventosEdicao.h"
#include "framework/widgets/EventosFormulario.h"
#include "framework/widgets/EventosMensagem.h"
#include "stock/services/UnMovimentoEstoque.h"

#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

#include <cmath>

namespace tavoren {

namespace {

// Sums of doubles carry binary noise, so 0.1 + 0.2 is not equal to 0.3 until both sides pass
// through here and become 0.30. An exact half such as 10.125 becomes 10.12.
double Round2(double v) { return ArredondarValor(v, 2); }

// Rounds the same way as the comparisons do before formatting, so two amounts that were found
// different are also printed as different in the message.
QString Dinheiro(double v) { return FormatFloat(QStringLiteral("#,##0.00"), Round2(v)); }

// The plain decimal form of a value (no thousands separator, no trailing zeros), as the tax box's message writes it.
QString Simples(double v) { return FormatFloat(QStringLiteral("0.##"), Round2(v)); }

// A value of an order item's proportional column for the share received (entry over ordered), to four places.
double Parte(double valor, double entrada, double pedida)
{
    // The whole line's value is scaled by what arrived: 100.00 with 3 received of 8 ordered gives
    // 37.5, and 12 received of 10 gives 120, as nothing caps the share at the ordered quantity. An
    // ordered quantity of zero yields 0 instead of a division by zero.
    return pedida == 0 ? 0 : ArredondarValor(valor * entrada / pedida, 4);
}

// Shows the message and returns false, so that a check can refuse in one statement with return
// Recusar(...). The type only changes how the message is shown, not the result.
bool Recusar(const QString& mensagem, int tipo = tmAdvertencia)
{
    MostrarMensagem(mensagem, tipo);
    return false;
}

// The items' sums the tax box is made of and the header is checked against.
struct TSomasItens {
    // Total is accumulated on its own and is not the sum of the other members: Base, ICMS, BaseST,
    // Outros and Isento stay out of it. Outros feeds nfvoutros, while the other expenses that do
    // count in the total are in Despesas.
    double Base = 0, ICMS = 0, BaseST = 0, ST = 0, Produtos = 0, Frete = 0, Seguro = 0, IPI = 0, Desconto = 0,
           Outros = 0, Isento = 0, Despesas = 0, Total = 0;
};

// The sums are returned unrounded, so each caller rounds as it needs: four places for the header,
// two for a comparison. A set without items gives zeros throughout.
TSomasItens SomarItens(TDataSet& itens)
{
    TSomasItens s;
    itens.VisitarRegistros([&](bool) {
        const TDataSet& i = itens;
        s.Base += i[u"nfivbcicms"].AsFloat();
        // An entry saved before its lines kept their own ICMS has it from the rate and base.
        s.ICMS += i[u"nfivlicms"].IsNull() ? Round2(i[u"nfialiqicms"].AsFloat() / 100 * i[u"nfivbcicms"].AsFloat())
                                           : i[u"nfivlicms"].AsFloat();
        s.BaseST += i[u"nfivbcicmsret"].AsFloat();
        s.ST += i[u"nfivret"].AsFloat();
        s.Produtos += i[u"nfivt"].AsFloat();
        s.Frete += i[u"nfi_frete"].AsFloat();
        s.Seguro += i[u"nfi_seguro"].AsFloat();
        s.IPI += i[u"nfivipi"].AsFloat();
        s.Desconto += i[u"nfivdesc"].AsFloat();
        s.Outros += i[u"nfivoutros"].AsFloat();
        s.Isento += i[u"nfivisento"].AsFloat();
        s.Despesas += i[u"nfivodesp"].AsFloat();
        // The item's part of the note total: products 100, freight 10, insurance 1, substitution
        // tax 5, IPI 8 and other expenses 2, less a discount of 6, make 120. ConferirQuadroImposto
        // adds up the header with the same terms, so a change here has to be made there too.
        s.Total += i[u"nfivt"].AsFloat() + i[u"nfi_frete"].AsFloat() + i[u"nfi_seguro"].AsFloat()
                   + i[u"nfivret"].AsFloat() + i[u"nfivipi"].AsFloat() + i[u"nfivodesp"].AsFloat()
                   - i[u"nfivdesc"].AsFloat();
    });
    return s;
}

} // namespace

// ---- values from the order ------------------------------------------------------------------------------------------

void TFormNFPedCompra::GerarItensPedido()
{
    // Unsaved items are dropped: the note's items are the order's received ones.
    for (TQuery* q : {&QueryNFI, &QNfiLote, &QLote}) {
        // The lots are reset together with the items, since a lot left behind would belong to an
        // item that is gone. Reopening leaves the three sets active, which the appends below need.
        q->Close();
        q->Open(QVariantList{0, QString(), 0, 0});
    }
    // Both guards last until the method returns, so they also cover the final move to the first
    // item and SeguirItemLotes.
    TControlesDesligados pausa(QueryPCI), pausaItens(QueryNFI);
    // The loop walks the order's own data set, so the user's place in the order grid is kept here
    // and given back after it.
    const TBookmark onde = QueryPCI.GetBookmark();
    for (QueryPCI.First(); !QueryPCI.Eof(); QueryPCI.Next()) {
        const TDataSet& p = QueryPCI;
        const double entrada = p[u"pciqtdeent"].AsFloat();
        // An order line of which nothing arrived makes no item, so a partial delivery gives a note
        // with fewer lines than the order.
        if (entrada <= 0)
            continue;
        const double pedida = p[u"pciqtde"].AsFloat();
        // Values that depend on the quantity go through this lambda. With 10 ordered, 4 received
        // and pciprcompra 250.00, nfivt becomes 100.00: the column is shared out by quantity and
        // not multiplied by it, so it is taken as the value of the whole order line.
        const auto parte = [&](const char* c) { return Parte(p[c].AsFloat(), entrada, pedida); };
        TDataSet& i = QueryNFI;
        i.Append();
        i[u"nfipprocod"].SetValue(p[u"pciprocod"].Value());
        i[u"nfipuvessegcod"].SetValue(p[u"pciuvessegcod"].Value());
        i[u"nfippcod"].SetValue(p[u"pcipccod"].Value());
        i[u"nfiqtde"].SetAsFloat(entrada);
        i[u"nfipuveun"].SetValue(p[u"pciuveun"].Value());
        i[u"nfipuvemult"].SetValue(p[u"pciuvemult"].Value());
        // The packaging as the release and the other readers of the line know it.
        i[u"nfiuvecod"].SetValue(p[u"pciuvecod"].Value());
        i[u"nfiuvemult"].SetValue(p[u"pciuvemult"].Value());
        i[u"nfivt"].SetAsFloat(parte("pciprcompra"));
        i[u"nfi_frete"].SetAsFloat(parte("pci_custo_frete"));
        i[u"nfi_seguro"].SetAsFloat(parte("pci_valor_seguro"));
        // The rate is copied whole, because it is the same however much arrived; its base on the
        // next line is what gets scaled.
        i[u"nfialiqicms"].SetValue(p[u"pcialiqicms"].Value());
        i[u"nfivbcicms"].SetAsFloat(parte("pci_valor_vbcicms"));
        i[u"nfivisento"].SetAsFloat(parte("pci_valor_visento"));
        i[u"nfivoutros"].SetAsFloat(parte("pci_valor_voutros"));
        i[u"nfivbcicmsret"].SetAsFloat(parte("pci_valor_vbcicmsret"));
        i[u"nfivret"].SetAsFloat(parte("pci_subtrib_subtrib"));
        i[u"nfivdesc"].SetAsFloat(parte("pci_valor_vdesc"));
        i[u"nfivodesp"].SetAsFloat(parte("pci_custo_outras_desp"));
        i[u"nfivipi"].SetAsFloat(parte("pci_custo_vipi"));
        i[u"nfigtcst"].SetValue(p[u"pcigtcst"].Value());
        i[u"nfigtcfopcod"].SetValue(p[u"pcigtcfopcod"].Value());
        i[u"nfivdespnrat"].SetAsFloat(parte("pci_custoadic_desp_fin"));
        i[u"nfipercbonpr"].SetAsFloat(parte("pci_custoadic_bon_prod"));
        i[u"nfipercbonfi"].SetAsFloat(parte("pci_custoadic_bon_valor"));
        i[u"nfivendor"].SetValue(p[u"pcivendor"].Value());
        i[u"nfigtpauta"].SetValue(p[u"pcigtpauta"].Value());
        i[u"nfigtpautaret"].SetValue(p[u"pcigtpautaret"].Value());
        i[u"nfigtpercrbcicms"].SetAsFloat(parte("pci_valor_gtpercrbcicms"));
        i[u"nfigtpercrbcicmsret"].SetAsFloat(parte("pci_valor_gtpercrbcicmsret"));
        i[u"nfigtaliqiva"].SetValue(p[u"pci_subtrib_perc_iva"].Value());
        i[u"nfigtaliqicmsret"].SetValue(p[u"pci_subtrib_perc_subtrib"].Value());
        const QString csosn = p[u"pcigtcsosncod"].AsString().trimmed();
        // A blank code leaves the field as the append made it, where converting the blank would
        // have stored 0.
        if (!csosn.isEmpty())
            i[u"nfigtcsosncod"].SetAsInteger(csosn.toInt());
        i[u"nfipcredsn"].SetValue(p[u"pci_credicms_perc"].Value());
        i[u"nfivcredicmssn"].SetAsFloat(parte("pci_credicms"));
        // The column names are put together from the tax and a suffix, so nfipis_cst is filled
        // from pcipis_cst and nficofins_percred from pcicofins_percred. A search for a full column
        // name will not find this place, and a suffix added to the list has to exist for both
        // taxes in both tables.
        for (const char* c : {"pis", "cofins"}) {
            const QString n = QString::fromLatin1(c);
            i[QStringLiteral("nfi") + n].SetValue(p[QStringLiteral("pci") + n].Value());
            for (const char* s : {"_cst", "_aliqvalor", "_percred"})
                i[QStringLiteral("nfi") + n + QLatin1String(s)].SetValue(p[QStringLiteral("pci") + n + QLatin1String(s)].Value());
        }
        i.Post();
    }
    // The bookmark is tested first because a position that no longer exists cannot be returned to;
    // the cursor then stays at the end of the walk.
    if (QueryPCI.BookmarkValid(onde))
        QueryPCI.GotoBookmark(onde);
    // The lot panel follows the first item.
    QueryNFI.First();
    // Has to come after the move to the first item, as the lots shown are those of the current
    // one.
    SeguirItemLotes();
}

// Overwrites the tax box with the items' sums, including amounts typed by hand. It does not put
// the header into edit mode itself, so the caller must have done so. GerarParcelasPedido reads
// nfvc and therefore needs this done before it.
void TFormNFPedCompra::TotalizarNotaItens()
{
    // Without items the header keeps what it has; going on would replace typed values with zeros.
    if (QueryNFI.IsEmpty())
        return;
    TDataSet& nf = QueryNF;
    const TSomasItens t = SomarItens(QueryNFI);
    const auto quatro = [](double v) { return ArredondarValor(v, 4); };
    nf[u"nfbcicms"].SetAsFloat(quatro(t.Base));
    nf[u"nfvicms"].SetAsFloat(quatro(t.ICMS));
    nf[u"nfbcicmssub"].SetAsFloat(quatro(t.BaseST));
    nf[u"nfvicmssub"].SetAsFloat(quatro(t.ST));
    nf[u"nfvp"].SetAsFloat(quatro(t.Produtos));
    nf[u"nfvf"].SetAsFloat(quatro(t.Frete));
    nf[u"nfvs"].SetAsFloat(quatro(t.Seguro));
    nf[u"nfvipi"].SetAsFloat(quatro(t.IPI));
    nf[u"nfvodesc"].SetAsFloat(quatro(t.Desconto));
    nf[u"nfvoutros"].SetAsFloat(quatro(t.Outros));
    nf[u"nfvisento"].SetAsFloat(quatro(t.Isento));
    nf[u"nfvodesp"].SetAsFloat(quatro(t.Despesas));
    nf[u"nfvc"].SetAsFloat(quatro(t.Total));
}

// Builds the note's installments from the order's, scaled from the order's accounting total to the
// note's total. The due dates and billing types are copied from the order as they stand; the issue
// date plays no part here.
void TFormNFPedCompra::GerarParcelasPedido()
{
    // The old installments go before the early returns below, so an order without installments or
    // without an accounting total leaves the note with none.
    ExcluirTodosRegistros(&DsNFPg);
    const int pedido = QueryPC[u"pccod"].AsInteger();
    TQuery pcpg(QStringLiteral("select * from pcpg where pcpgpccod =:0 and pcpgpcempparcod =:1 order by pcpgcod"));
    pcpg.Open(QVariantList{pedido, Sessao().Empresa});
    if (pcpg.IsEmpty())
        return;
    const double contabil = QueryPC[u"pcvt_prcontabil"].AsFloat();
    if (contabil == 0) {
        // The share of each installment is its value over the order's accounting total: without one there is none.
        MostrarMensagem(QStringLiteral("O pedido de compra não possui valor contábil: as parcelas não podem ser "
                                       "calculadas. Informe-as na aba \"Pagamento\"."),
                        tmAdvertencia);
        return;
    }
    const double total = QueryNF[u"nfvc"].AsFloat();
    for (pcpg.First(); !pcpg.Eof(); pcpg.Next()) {
        QueryNFPg.Append();
        QueryNFPg[u"nfpgcod"].SetValue(pcpg[u"pcpgcod"].Value());
        // With an order total of 1000 split into 600 and 400, a note of 500 gets installments of
        // 300.00 and 200.00.
        QueryNFPg[u"nfpgv"].SetAsFloat(Round2(pcpg[u"pcpgvalor"].AsFloat() * total / contabil));
        QueryNFPg[u"nfpgdvenc"].SetValue(pcpg[u"pcpgdvenc"].Value());
        QueryNFPg[u"nfpgtccod"].SetValue(pcpg[u"pcpgtccod"].Value());
        QueryNFPg.Post();
    }
}

// ---- payment tab ----------------------------------------------------------------------------------------------------

void TFormNFPedCompra::EditParcelaExit()
{
    // Blank or non-numeric text converts to 0 and is let go without a question. So is a number
    // that the note does not have yet, since that is simply a new installment. Locate also moves
    // the cursor to the installment found, and both the change and the deletion below work on that
    // current record.
    const int n = EditParcela->text().trimmed().toInt();
    if (n <= 0 || !QueryNFPg.Active() || !QueryNFPg.Locate(QStringLiteral("nfpgcod"), n))
        return;
    const QString r = PerguntarRegistroExistente();
    if (r == QLatin1String("mrAlterar")) {
        DBGridNFPgDblClick();
    } else if (r == QLatin1String("mrExcluir")) {
        QueryNFPg.Delete();
        // The deletion can leave a gap in the numbers, so they are redone at once; the next number
        // typed is looked up by nfpgcod again.
        RenumerarItensDataSet(&DsNFPg, QStringLiteral("nfpgcod"), QStringLiteral("nfpgdvenc"));
        EditParcela->clear();
    } else {
        // Any other answer gives up the entry, and the four fields are emptied together so that no
        // half of it is saved later.
        for (QLineEdit* e : {EditParcela, EditTipoCobranca, EditValorParcela, EditVencimento})
            e->clear();
    }
}

// Copies the current installment into the four fields and changes nothing in the data set; the
// change is stored when EditVencimentoEnter passes the fields to GravarParcelaNota.
// EditParcelaExit calls it too, after placing the cursor.
void TFormNFPedCompra::DBGridNFPgDblClick()
{
    if (!QueryNFPg.Active() || QueryNFPg.IsEmpty())
        return;
    EditParcela->setText(QueryNFPg[u"nfpgcod"].AsString());
    EditTipoCobranca->setText(QueryNFPg[u"nfpgtccod"].AsString());
    // Written without a thousands separator, since this text is edited and then converted back
    // into a number.
    EditValorParcela->setText(FormatFloat(QStringLiteral("#0.00"), QueryNFPg[u"nfpgv"].AsFloat()));
    EditVencimento->setText(QueryNFPg[u"nfpgdvenc"].AsDate().toString(QStringLiteral("dd/MM/yyyy")));
}

// Checks and stores the installment typed in the four fields. Nothing happens unless the header is
// being edited. The issue date is demanded first because ValidarParcelaNota adds the order's term
// to it to find the expected due date.
void TFormNFPedCompra::EditVencimentoEnter()
{
    if (!QueryNF.IsEditing())
        return;
    if (QueryNF[u"nfdemi"].IsNull()) {
        MostrarMensagem(QStringLiteral("Informe a data de emissão da nota."), tmAdvertencia);
        return;
    }
    if (ValidarParcelaNota())
        GravarParcelaNota();
}

// Checks the fields in the order they are typed, puts the focus on the one at fault and returns
// false. It also rewrites two of them, the blank value and the completed date, and
// GravarParcelaNota afterwards reads those texts again.
bool TFormNFPedCompra::ValidarParcelaNota()
{
    if (EditParcela->text().trimmed().isEmpty()) {
        EditParcela->setFocus();
        return false;
    }
    if (EditTipoCobranca->text().trimmed().isEmpty()) {
        EditTipoCobranca->setFocus();
        return Recusar(QStringLiteral("Informe o Tipo de Cobrança."));
    }
    // A blank value becomes 0 and is then refused below with the same message as a typed zero.
    if (EditValorParcela->text().trimmed().isEmpty())
        EditValorParcela->setText(QStringLiteral("0"));
    // The date is completed before it is validated, and the conversion further down relies on the
    // completed dd/MM/yyyy text.
    EditVencimento->setText(CompletarData(EditVencimento->text()));
    if (!ValidarData(EditVencimento->text())) {
        EditVencimento->setFocus();
        return false;
    }
    const QDate vencimento = QDate::fromString(EditVencimento->text(), QStringLiteral("dd/MM/yyyy"));
    // A due date in the past only needs a confirmation; one that falls today raises no question.
    if (vencimento < Agora().date()
        && MostrarMensagem(QStringLiteral("A data de vencimento é anterior à data atual.\r\nDeseja lançar mesmo "
                                          "assim?"),
                           tmConfirmacao)
               != mrYes) {
        EditVencimento->setFocus();
        return false;
    }
    if (ConverterTextoNumero(EditValorParcela->text()) <= 0) {
        EditValorParcela->setFocus();
        return Recusar(QStringLiteral("O valor deve ser maior que zero."));
    }
    const QString sta = m_operacao.Status;
    // The comparison with the order is made only when the operation requires an order and its
    // status passes MovimentaEstoqueVenda; other notes are finished here.
    if (MovimentaEstoqueVenda(sta) && m_operacao.CPed) {
        if (!QueryPC.Active() || QueryPC[u"pccod"].AsInteger() <= 0)
            return Recusar(QStringLiteral("Informe o pedido da nota."));
        int n = EditParcela->text().trimmed().toInt();
        // A number beyond the next free one is looked up as the next one: with 2 installments on
        // the note, typing 9 asks the order for installment 3. The field itself keeps the 9.
        if (n > QueryNFPg.RecordCount() + 1)
            n = QueryNFPg.RecordCount() + 1;
        const QVariant prazo = AbrirConsultaValor(QStringLiteral("Select pcpgpz from pcpg where pcpgpccod = :0 and "
                                                                 "pcpgcod = :1 and pcpgpcempparcod = :2"),
                                                  QVariantList{QueryPC[u"pccod"].AsInteger(), n, Sessao().Empresa});
        // Existence is asked separately so that an installment with an empty or zero term is not
        // mistaken for one the order lacks.
        const bool existe = ExisteRegistro(QStringLiteral("select 1 from pcpg where pcpgpccod = :0 and pcpgcod = :1 "
                                                          "and pcpgpcempparcod = :2"),
                                           QVariantList{QueryPC[u"pccod"].AsInteger(), n, Sessao().Empresa});
        // An installment the order lacks has no term: the question names the zero date and says so.
        const int dias = existe ? prazo.toInt() : 0;
        // A note issued on 10/03 with a term of 30 days is expected to fall due on 09/04.
        const QDate previsto = existe ? QueryNF[u"nfdemi"].AsDate().addDays(dias) : QDate(1899, 12, 30);
        // A missing installment asks even if the dates happened to agree. The answer yes lets the
        // entry through, so an agreed deviation from the order can still be recorded.
        if (!existe || previsto != vencimento) {
            const QString texto =
                (existe ? QString() : QStringLiteral("O pedido não possui a parcela %1.\r\n").arg(n))
                + QStringLiteral("Prazo informado no pedido: ") + QString::number(dias) + QStringLiteral(" dia(s).")
                + QStringLiteral("\r\n") + QStringLiteral("Vencimento previsto de acordo com a data de emissão da NF: ")
                + previsto.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("\r\n")
                + QStringLiteral("Vencimento informado nas condições de pagamento da NF: ") + EditVencimento->text()
                + QStringLiteral("\r\n") + QStringLiteral("Data de vencimento não confere com a negociação do pedido.")
                + QStringLiteral("\r\n") + QStringLiteral("Deseja continuar com a entrada mesmo assim?");
            if (MostrarMensagem(texto, tmConfirmacao) != mrYes) {
                EditVencimento->setFocus();
                return false;
            }
        }
    }
    return true;
}

// Converts the texts without checking them, so it has to follow a successful ValidarParcelaNota.
// The fields are read before they are cleared, and the focus goes back to the number for the next
// installment.
void TFormNFPedCompra::GravarParcelaNota()
{
    GravarParcelaNotaEntrada(QueryNFPg, EditParcela->text().trimmed().toInt(),
                             EditTipoCobranca->text().trimmed().toInt(), ConverterTextoNumero(EditValorParcela->text()),
                             QDate::fromString(EditVencimento->text(), QStringLiteral("dd/MM/yyyy")));
    for (QLineEdit* e : {EditParcela, EditTipoCobranca, EditValorParcela, EditVencimento})
        e->clear();
    RenumerarItensDataSet(&DsNFPg, QStringLiteral("nfpgcod"), QStringLiteral("nfpgdvenc"));
    EditParcela->setFocus();
}

// ---- the save's checks ----------------------------------------------------------------------------------------------

QHash<int, QPair<QString, QString>> TFormNFPedCompra::OperacoesDocumentos()
{
    // The result maps an operation code to its pair of opnftopnfcod and opnftrat, both trimmed so
    // that they can be compared with plain literals. It is empty when the documents are not open
    // or there are none.
    QHash<int, QPair<QString, QString>> operacoes;
    if (!QueryNFOD.Active())
        return operacoes;
    QList<int> codigos;
    QueryNFOD.VisitarRegistros([&](bool) {
        // Several documents may share an operation, so each code is collected once and one query
        // serves them all.
        const int c = QueryNFOD[u"nfodopnfcod"].AsInteger();
        if (!codigos.contains(c))
            codigos.append(c);
    });
    if (codigos.isEmpty())
        return operacoes;
    // The codes travel as a single array parameter, which keeps the statement the same however
    // many there are.
    TQuery q(QStringLiteral("select opnfcod, trim(opnftopnfcod), trim(opnftrat) from opnf where opnfcod = "
                            "any(cast(:0 as integer[]))"));
    q.Open(ListaInteiros(codigos));
    // A code absent from opnf gets no entry. Callers read with value(), which then gives a pair of
    // empty strings, and that matches none of the treatments or types they look for.
    for (q.First(); !q.Eof(); q.Next())
        operacoes.insert(q.Fields(0).AsInteger(), {q.Fields(1).AsString(), q.Fields(2).AsString()});
    return operacoes;
}

// Adds nfodvc of the documents whose operation has the given treatment. Two G documents of 30 and
// 20 beside a P document of 15 give 50 for "G" and 15 for "P".
double TFormNFPedCompra::SomaDespesas(const QString& Tratamento)
{
    double soma = 0;
    const QHash<int, QPair<QString, QString>> operacoes = OperacoesDocumentos();
    if (operacoes.isEmpty())
        return 0;
    QueryNFOD.VisitarRegistros([&](bool) {
        if (operacoes.value(QueryNFOD[u"nfodopnfcod"].AsInteger()).second == Tratamento)
            soma += QueryNFOD[u"nfodvc"].AsFloat();
    });
    return soma;
}

// Spreads the header's freight, insurance and other expenses over the items by their share of the
// product value, replacing the freight and insurance that GerarItensPedido took from the order. An
// item of 250 in a note with products of 1000 stands for a quarter of each amount.
void TFormNFPedCompra::RatearDespesasItens()
{
    const double g = SomaDespesas(QStringLiteral("G"));
    TDataSet& nf = QueryNF;
    const double vp = nf[u"nfvp"].AsFloat();
    TControlesDesligados pausa(QueryNFI);
    for (QueryNFI.First(); !QueryNFI.Eof(); QueryNFI.Next()) {
        const double vt = QueryNFI[u"nfivt"].AsFloat();
        QueryNFI.Edit();
        QueryNFI[u"nfi_frete"].SetAsFloat(CalcularProporcional(vp, vt, nf[u"nfvf"].AsFloat()));
        QueryNFI[u"nfi_seguro"].SetAsFloat(CalcularProporcional(vp, vt, nf[u"nfvs"].AsFloat()));
        // Expense documents treated as G are spread together with the header's other expenses.
        // Those treated as P are left out; ConferirDespesasNaoRateadas compares them with what the
        // items already carry.
        QueryNFI[u"nfivdesprat"].SetAsFloat(CalcularProporcional(vp, vt, nf[u"nfvodesp"].AsFloat() + g));
        QueryNFI.Post();
    }
    // The checks that follow read nfippcod from the current item, so the cursor must not be left
    // past the last one.
    QueryNFI.First();
}

bool TFormNFPedCompra::ConferirValor(double Cabecalho, double Itens, const QString& Recusa, const QString& Pergunta)
{
    if (Round2(Cabecalho) == Round2(Itens))
        return true;
    if (!m_permiteValor)
        return Recusar(Recusa);
    return MostrarMensagem(Pergunta, tmConfirmacao) == mrYes;
}

// The product total has no override: a difference is refused whatever m_permiteValor says, unlike
// the amounts compared in ConferirTotaisCabecalho.
bool TFormNFPedCompra::SomarItensEntrada()
{
    const double produtos = SomarItens(QueryNFI).Produtos;
    const double cabecalho = QueryNF[u"nfvp"].AsFloat();
    if (Round2(cabecalho) == Round2(produtos))
        return true;
    return Recusar(QStringLiteral("O Valor Total do produto não confere.\r\n- Valor lançado no cabeçalho : ")
                   + Dinheiro(cabecalho) + QStringLiteral("\r\n") + QStringLiteral("- Total lançado nos itens    : ")
                   + Dinheiro(produtos));
}

// Compares six header amounts with the items, in a fixed order, and stops at the first one that is
// refused or answered with no. With the override on, each differing amount brings its own
// question. The freight and insurance are not compared one by one here but do enter through the
// total, which uses the values RatearDespesasItens has just written.
bool TFormNFPedCompra::ConferirTotaisCabecalho()
{
    const TSomasItens somas = SomarItens(QueryNFI);
    const double bc = somas.Base, icms = somas.ICMS, bcst = somas.BaseST, st = somas.ST, ipi = somas.IPI,
                 total = somas.Total;
    const TDataSet& nf = QueryNF;
    const QString cab = QStringLiteral("\r\n- Valor lançado no cabeçalho : ");
    const QString itens = QStringLiteral("\r\n- Total lançado nos itens    : ");
    const auto valores = [&](double h, double i) { return cab + Dinheiro(h) + itens + Dinheiro(i); };
    const QString aspas = QStringLiteral("\"");
    {
        const double h = nf[u"nfbcicms"].AsFloat();
        const QString fim = QStringLiteral("Verifique se existem outros valores incorporados à Base de Cálculo do "
                                           "ICMS, como\r\npor exemplo: valor de frete e outros, caso exista confira a "
                                           "validade desse\r\nlançamento.");
        const QString base = QStringLiteral("Os Valores da Base de Cálculo do ICMS não conferem.") + valores(h, bc)
                             + QStringLiteral("\r\n");
        // The same lead text serves the refusal and the question; only the question adds the line
        // asking whether to go on.
        if (!ConferirValor(h, bc, base + fim, base + QStringLiteral("Deseja lançar mesmo assim?\r\n") + fim))
            return false;
    }
    {
        const double h = nf[u"nfvicms"].AsFloat();
        const QString fim = QStringLiteral("1 - Confira se a Nota Fiscal possui base de cálculo reduzida.\r\n2 - "
                                           "Confira o valor informado no campo Valor do ICMS.\r\n3 - Confira os "
                                           "valores informados no lançamento dos itens.\r\n4 - Confira o lançamento "
                                           "das despesas acessórias.");
        const QString base = QStringLiteral("Os Valores do ICMS não conferem.") + valores(h, icms) + QStringLiteral("\r\n");
        if (!ConferirValor(h, icms, base + fim, base + QStringLiteral("Deseja lançar assim mesmo?\r\n") + fim))
            return false;
    }
    {
        const double h = nf[u"nfbcicmssub"].AsFloat();
        const QString t = QStringLiteral("Os Valores da ") + aspas
                          + QStringLiteral("Base de Cálculo do ICMS de Substituição Tributária") + aspas
                          + QStringLiteral(" não conferem.");
        if (!ConferirValor(h, bcst, t + valores(h, bcst), t + QStringLiteral(" Deseja lançar mesmo assim?") + valores(h, bcst)))
            return false;
    }
    {
        const double h = nf[u"nfvicmssub"].AsFloat();
        const QString t = QStringLiteral("Os Valores do ICMS de Substituição Tributária") + aspas
                          + QStringLiteral(" não coincidem com os valores lançados nos itens.");
        if (!ConferirValor(h, st, t + valores(h, st), t + QStringLiteral(" Deseja lançar mesmo assim?") + valores(h, st)))
            return false;
    }
    {
        const double h = nf[u"nfvipi"].AsFloat();
        const QString t = QStringLiteral("Os Valores do IPI não conferem.");
        if (!ConferirValor(h, ipi, t + valores(h, ipi), t + QStringLiteral(" Deseja lançar mesmo assim?") + valores(h, ipi)))
            return false;
    }
    {
        const double h = nf[u"nfvc"].AsFloat();
        const QString v = QStringLiteral("- Valor lançado no cabeçalho : ") + Dinheiro(h) + QStringLiteral("\r\n")
                          + QStringLiteral("- Valor Total lançado nos itens    : ") + Dinheiro(total);
        if (!ConferirValor(h, total, QStringLiteral("Os Valores total da nota não conferem.") + v,
                           QStringLiteral("Os Valores total da nota não conferem. Deseja lançar mesmo assim?") + v))
            return false;
    }
    return true;
}

// Checks the header against itself, without the items: products 1000, freight 50 and IPI 30 less a
// discount of 80 have to give a total of 1000. ICMS and the tax bases are left out because they
// are not added to the note's total.
bool TFormNFPedCompra::ConferirQuadroImposto()
{
    const TDataSet& nf = QueryNF;
    const double m = nf[u"nfvicmssub"].AsFloat() + nf[u"nfvp"].AsFloat() + nf[u"nfvf"].AsFloat() + nf[u"nfvs"].AsFloat()
                     + nf[u"nfvodesp"].AsFloat() + nf[u"nfvipi"].AsFloat() - nf[u"nfvodesc"].AsFloat();
    const double vc = nf[u"nfvc"].AsFloat();
    if (Round2(m) == Round2(vc))
        return true;
    const QString texto = QStringLiteral("O quadro:\"Cálculo do Imposto\" não está totalizado corretamente.\r\nValor "
                                         "calculado no quadro : ")
                          + Simples(m) + QStringLiteral("?") + QStringLiteral("Valor contábil lançado : ") + Simples(vc);
    if (!m_permiteValor)
        return Recusar(texto);
    return MostrarMensagem(texto + QStringLiteral("\r\n") + QStringLiteral("Tem certeza que deseja lançar assim mesmo."),
                           tmConfirmacao)
           == mrYes;
}

// The items' nfivdespnrat must add up to the P documents to the cent, with no override. G
// documents need no such match, since the save spreads them itself; they only need items to be
// spread over.
bool TFormNFPedCompra::ConferirDespesasNaoRateadas()
{
    const double p = SomaDespesas(QStringLiteral("P"));
    const double g = SomaDespesas(QStringLiteral("G"));
    double distribuidas = 0;
    QueryNFI.VisitarRegistros([&](bool) { distribuidas += QueryNFI[u"nfivdespnrat"].AsFloat(); });
    if (Round2(distribuidas) != Round2(p))
        return Recusar(QStringLiteral("Erro no lançamento das despesas não rateadas."));
    if (g > 0 && QueryNFI.IsEmpty())
        return Recusar(QStringLiteral("É necessário itens para se lançar despesas rateadas!"), tmInformacao);
    return true;
}

// Compares number and due dates of the installments with the order. Fewer than the order has is
// refused; more is a question, and its answer ends the check without looking at the dates.
bool TFormNFPedCompra::ConferirParcelasPedido()
{
    // The order is taken from the current item, so one order is assumed to stand for the whole
    // note here.
    const int pedido = QueryNFI.IsEmpty() ? 0 : QueryNFI[u"nfippcod"].AsInteger();
    TQuery pcpg(QStringLiteral("select * from pcpg where pcpgpccod = :0 and pcpgpcempparcod = :1 order by pcpgpz"));
    pcpg.Open(QVariantList{pedido, QueryNF[u"nfempparcod"].AsInteger()});
    const int n = pcpg.RecordCount();
    const int m = QueryNFPg.RecordCount();
    if (m < n)
        return Recusar(QStringLiteral("As condições de pagamento estão incompletas."));
    if (m > n)
        return MostrarMensagem(QStringLiteral("As condições de pagamento não estão de acordo com o que foi negociado no "
                                              "pedido.\r\nNo pedido têm-se: ")
                                   + QString::number(n) + QStringLiteral(" parcela(s) Na nota :") + QString::number(m)
                                   + QStringLiteral(" parcela(s)") + QStringLiteral("\r\n")
                                   + QStringLiteral(" Deseja continuar mesmo assim?"),
                               tmConfirmacao)
               == mrYes;
    const QDate emissao = QueryNF[u"nfdemi"].AsDate();
    pcpg.First();
    // Both sets advance together and are paired by position, not by number. The counts are equal
    // at this point, so pcpg does not run out first; the order's side is sorted by term, so the
    // note's installments have to come in due date order for the pairs to match.
    for (QueryNFPg.First(); !QueryNFPg.Eof(); QueryNFPg.Next(), pcpg.Next()) {
        const QDate vencimento = QueryNFPg[u"nfpgdvenc"].AsDate();
        // Issued on 01/06 with a term of 30 days, the installment should fall due on 01/07. Each
        // one that differs asks again, and a single no stops the save.
        if (vencimento != emissao.addDays(pcpg[u"pcpgpz"].AsInteger())
            && MostrarMensagem(QStringLiteral("Esta data de vencimento: ") + vencimento.toString(QStringLiteral("dd/MM/yyyy"))
                                   + QStringLiteral(" não confere com a negociação do pedido. Deseja continuar mesmo "
                                                    "assim?"),
                               tmConfirmacao)
                   != mrYes)
            return false;
    }
    return true;
}

// Checks each installment's amount against the order's percentage of the note total, within a
// tolerance. Unlike the dates in ConferirParcelasPedido, the installments are matched by their
// number.
bool TFormNFPedCompra::ConferirValorParcelasPedido()
{
    const int pedido = QueryNFI.IsEmpty() ? 0 : QueryNFI[u"nfippcod"].AsInteger();
    const int empresa = QueryNF[u"nfempparcod"].AsInteger();
    // The tolerance is itself a percentage of the expected amount; a setting that does not convert
    // to a number counts as 0.
    const double tolerancia =
        ValorConf(QStringLiteral("confmfparcnf"), empresa).toDouble();
    const double total = QueryNF[u"nfvc"].AsFloat();
    // The order's share of each installment, by its number (none: 0).
    QHash<int, double> percentuais;
    TQuery pcpg(QStringLiteral("select pcpgcod, pcpgperc from pcpg where pcpgpcempparcod = :0 and pcpgpccod = :1"));
    pcpg.Open(QVariantList{empresa, pedido});
    for (pcpg.First(); !pcpg.Eof(); pcpg.Next())
        percentuais.insert(pcpg[u"pcpgcod"].AsInteger(), pcpg[u"pcpgperc"].AsFloat());
    for (QueryNFPg.First(); !QueryNFPg.Eof(); QueryNFPg.Next()) {
        // A number the order does not have gives 0 percent and so an expected amount of 0, which
        // refuses any positive value.
        const double perc = percentuais.value(QueryNFPg[u"nfpgcod"].AsInteger());
        const double esperado = ArredondarDuasCasas(total * perc / 100);
        // With a total of 1000, a share of 40 percent and a tolerance of 1, the expected amount is
        // 400.00 and differences up to 4.00 pass. The tiny constant keeps binary noise from
        // refusing equal amounts when the tolerance is 0.
        if (std::abs(QueryNFPg[u"nfpgv"].AsFloat() - esperado) > esperado * tolerancia / 100 + 1e-9)
            return Recusar(QStringLiteral("Valor da parcela não confere com o valor estabelecido no pedido."));
    }
    return true;
}

// Used when the order does not govern the installments: their sum has to equal the note total to
// the cent. The sum is rounded once at the end, not for each installment.
bool TFormNFPedCompra::ConferirParcelasValorNota()
{
    double soma = 0;
    QueryNFPg.VisitarRegistros([&](bool) { soma += QueryNFPg[u"nfpgv"].AsFloat(); });
    if (Round2(soma) == Round2(QueryNF[u"nfvc"].AsFloat()))
        return true;
    return Recusar(QStringLiteral("O valor total das parcelas não confere com o valor total da nota fiscal."));
}

// Runs the checks of the save in order and returns false at the first that fails or is answered
// with no. It also writes: the apportionment, the model, the cleaned key, the status and the
// fields of a return are set along the way, so a refused save still leaves those changes in the
// open records. The order matters, as later steps rely on earlier ones having passed or set their
// values.
bool TFormNFPedCompra::ConferirNota()
{
    TDataSet& nf = QueryNF;
    const auto conf = [](const char* coluna) { return ConfSim(QLatin1String(coluna)); };
    // 1. The override flag of this save; the apportionment.
    m_permiteValor = conf("conf_nf_permite_lancar_valor_in");
    // Has to precede the total checks, because the freight and insurance it writes to the items
    // are part of the sum compared with nfvc.
    RatearDespesasItens();
    // 2. The operation.
    if (nf[u"nfopnfcod"].AsInteger() <= 0 || m_operacao.Codigo <= 0) {
        nf[u"nfopnfcod"].FocusControl();
        return Recusar(QStringLiteral("Informe a operação da nota fiscal."));
    }
    const QString sta = m_operacao.Status, tipo = m_operacao.Tipo;
    const bool gerencial = MovimentaEstoqueVenda(sta);
    // 3. The model.
    nf[u"nfmodelo"].SetAsString(cbModelo->currentText().left(2));
    // 4. The access key of an accounting note of model 55.
    if (sta != QLatin1String("G") && nf[u"nfmodelo"].AsString() == QLatin1String("55")) {
        QString chave = nf[u"nfnfechave"].AsString();
        if (chave.trimmed().isEmpty()) {
            nf[u"nfnfechave"].FocusControl();
            return Recusar(QStringLiteral("Informe a chave da nota fiscal."));
        }
        QString digitos;
        for (QChar c : chave)
            if (c.isDigit())
                digitos += c;
        // The key is stored back with its digits only, before the check digit is tested, so "3519
        // 0512" becomes "35190512" and spaces or dots from a pasted key do no harm.
        nf[u"nfnfechave"].SetAsString(digitos);
        if (!ConferirDigitoChaveAcesso(digitos)) {
            nf[u"nfnfechave"].FocusControl();
            return Recusar(QStringLiteral("Chave Inválida."));
        }
    }
    // 5. Status: accounting-only, adjustments and "PA" are saved released (nothing blocked).
    nf[u"nfsta"].SetAsString(sta == QLatin1String("C") || tipo == QLatin1String("AJ") || tipo == QLatin1String("PA")
                                 ? QStringLiteral("SA")
                                 : QStringLiteral("NA"));
    // 6. The duplicate.
    if (ConferirNotaExistente())
        return false;
    // 7. FOB freight needs its freight bill.
    if (gerencial && nf[u"nftf"].AsString() == QLatin1String("F")) {
        // One document whose operation has "CF" as the first of its pair is enough. Without one,
        // conf_critica_tfrete decides: when it is off the note goes on with no message.
        bool frete = false;
        const QHash<int, QPair<QString, QString>> operacoes = OperacoesDocumentos();
        QueryNFOD.VisitarRegistros([&](bool) {
            frete = frete || operacoes.value(QueryNFOD[u"nfodopnfcod"].AsInteger()).first == QLatin1String("CF");
        });
        if (!frete && conf("conf_critica_tfrete"))
            return Recusar(QStringLiteral("Lance a despesa com o frete!"), tmInformacao);
    }
    // 8. Items.
    if (QueryNFI.IsEmpty()) {
        // Shows the first page, the order's items, where the received quantities that make up the
        // note's items are.
        PageControl1->setCurrentIndex(0);
        return Recusar(QStringLiteral("Informe os itens da nota fiscal."));
    }
    // 9. Lots (under lot control).
    if (m_controleLote && !ConferirLotesItens())
        return false;
    // 10. Early delivery.
    const QDateTime agora = Agora();
    if (gerencial && m_operacao.CPed) {
        // Step 8 has made sure there is an item to read the order from.
        const int pedido = QueryNFI[u"nfippcod"].AsInteger();
        const QVariantList p = AbrirConsultaValor(QStringLiteral("select pcea, pcdpe from pc where pcempparcod = :0 and "
                                                                 "pccod = :1"),
                                                  QVariantList{nf[u"nfempparcod"].AsInteger(), pedido})
                                   .toList();
        const QDate entrega = p.value(1).toDate();
        // The delivery date counts from midnight, so a note entered during the agreed day passes
        // and one entered the day before is refused. A pcea of "S" lifts the rule, and an order
        // without a valid delivery date is not held back.
        if (p.value(0).toString().trimmed() != QLatin1String("S") && entrega.isValid() && entrega.year() > 1500
            && QDateTime(entrega, QTime(0, 0)) >= agora)
            return Recusar(QStringLiteral("Esta nota não pode ser entregue antecipadamente."));
    }
    // 11. Installments of a note that generates a payable.
    if (m_operacao.GeraCPR && QueryNFPg.IsEmpty())
        return Recusar(QStringLiteral("Informe as condições de pagamento."));
    // 12. Dates.
    const QDate emissao = nf[u"nfdemi"].AsDate(), saida = nf[u"nfdsai"].AsDate();
    // Each comparison runs only when the dates it needs are filled in; an absent date is not
    // refused here.
    if (!nf[u"nfdemi"].IsNull()) {
        if (!nf[u"nfdsai"].IsNull() && emissao > saida)
            return Recusar(QStringLiteral("Data de emissão não pode ser posterior à data de saída."));
        if (emissao > agora.date())
            return Recusar(QStringLiteral("Data de emissão não pode ser posterior à data atual."));
    }
    if (!nf[u"nfdsai"].IsNull() && saida > agora.date())
        return Recusar(QStringLiteral("A data de saída não pode ser posterior à data atual."));
    if (!nf[u"nfdemi"].IsNull() && !nf[u"nfdsai"].IsNull()) {
        const qint64 dias = emissao.daysTo(saida);
        // Only one of the two questions can appear: 0 to 3 days pass in silence, 4 to 10 bring the
        // milder one and 11 or more the stronger one. The larger limit has to be tested first, or
        // the milder question would catch every case.
        if (dias >= 11) {
            if (MostrarMensagem(QStringLiteral("A data de saída não pode exceder em mais de dez dias a data de emissão! "
                                               "Deseja lançar mesmo assim?"),
                                tmConfirmacao)
                != mrYes)
                return false;
        } else if (dias > 3) {
            if (MostrarMensagem(QStringLiteral("A data de saída pode estar errada. Ela supera em três dias a data de "
                                               "emissão. Deseja continuar?"),
                                tmConfirmacao)
                != mrYes)
                return false;
        }
    }
    // 13. The tax box.
    if (tipo != QLatin1String("AJ") && !ConferirQuadroImposto())
        return false;
    // 14. Installments.
    if (m_operacao.GeraCPR) {
        // Without a required order, or with status C, the installments only have to add up to the
        // note; otherwise they are held against the order in number, dates and amounts.
        if (!m_operacao.CPed || sta == QLatin1String("C")) {
            if (!ConferirParcelasValorNota())
                return false;
        } else if (!ConferirParcelasPedido() || !ConferirValorParcelasPedido())
            return false;
    }
    // 15.-16. Items against the header.
    if (!SomarItensEntrada() || !ConferirTotaisCabecalho() || !ConferirDespesasNaoRateadas())
        return false;
    // 17. Late days.
    CalcularDiasAtraso();
    // 18. A client's return.
    if (tipo == QLatin1String("DC")) {
        // The returning client is the note's own party, copied so that the return's fields are
        // filled without asking the user.
        nf[u"nfdevpar"].SetValue(nf[u"nfparcod"].Value());
        nf[u"nfsupparcod"].SetValue(SupervisorRepresentante(nf[u"nfrcaparcod"].AsInteger()));
        const QVariantList c = AreaGrupoCliente(nf[u"nfparcod"].AsInteger());
        // value() gives an empty variant when the list is shorter than expected, so a client
        // without area or group clears the fields instead of reading past the end.
        nf[u"nf_av_codigo"].SetValue(c.value(0));
        nf[u"nf_cg_codigo"].SetValue(c.value(1));
    }
    // 20. Required fields (an adjustment's number and series come at the save, from its numbering).
    if (tipo != QLatin1String("AJ")) {
        if (nf[u"nfnum"].AsInteger() <= 0) {
            // The focus moves before the message, so the cursor is already in the field to be
            // filled when the message closes.
            nf[u"nfnum"].FocusControl();
            return Recusar(QStringLiteral("É obrigatório o preenchimento do campo \"Número\""));
        }
        if (nf[u"nfserie"].AsString().trimmed().isEmpty()) {
            nf[u"nfserie"].FocusControl();
            return Recusar(QStringLiteral("É obrigatório o preenchimento do campo \"Série\""));
        }
    }
    // True only allows the save; nothing has been written to the database by the checks above in
    // this method's own code.
    return true;
}

} // namespace tavoren
