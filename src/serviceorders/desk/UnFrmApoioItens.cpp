// The desk order's items (TFrmApoio): the entry row "Itens do Pedido" finds the product by code, reference or bar
// code, loads the packaging's stock and price on the desk's channel, takes a sale value or a discount within the
// limits and stores the item in the cached items; the totals, the header discount, a plan's re-pricing and the stock
// simulation follow. Money is exact: cents and hundredths of a percent (UnValoresItemApoio.h).

#include "UnFrmApoio.h"
#include "UnValoresItemApoio.h"

#include "framework/data/Decimal.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/search/ModoBuscaProduto.h"
#include "framework/search/UnCriadorLookup.h"
#include "framework/widgets/ControlesDados.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosMensagem.h"
#include "sales/rules/UnGravacaoPedido.h"
#include "sales/rules/UnItemPedido.h"
#include "sales/rules/UnRegrasCredito.h"
#include "sales/rules/UnRegrasPrecoControles.h"

#include <QLineEdit>
#include <QToolButton>

namespace tavoren {

namespace {

// Cents (or hundredths of a percent) of a typed or shown amount; empty or not a number as 0.
qint64 centesimos(const QLineEdit* Edit)
{
    const std::optional<TDecimal> d = TDecimal::DeTextoDigitado(Edit->text());
    if (!d)
        return 0;
    const qint64 v = d->Decimilesimos();
    // Rounds ten-thousandths half away from zero: 12.345 is 123450, plus 50 and divided by 100
    // gives 1235. The 50 takes the sign of the value because integer division truncates towards
    // zero; with +50, -123450 would end as -1234.
    return (v + (v >= 0 ? 50 : -50)) / 100;
}
// Thousandths of a typed quantity, by the same half-away-from-zero rounding: 1.2345 is 12345, plus
// 5 and divided by 10 gives 1235. Empty or unreadable text gives 0, which ValidarItemPedido
// refuses as a quantity.
qint64 milesimos(const QLineEdit* Edit)
{
    const std::optional<TDecimal> d = TDecimal::DeTextoDigitado(Edit->text());
    if (!d)
        return 0;
    const qint64 v = d->Decimilesimos();
    return (v + (v >= 0 ? 5 : -5)) / 10;
}
// Text for the row's edits from cents or hundredths of a percent, 1235 as 12.35. The double exists
// only for the formatting; sums stay in whole cents.
QString duasCasas(qint64 Centesimos)
{
    return FormatFloat(QStringLiteral("#0.00"), double(Centesimos) / 100);
}
// Cents to the decimal's ten-thousandths: 1235 becomes 123500, so nothing is rounded on the way to
// a field.
TDecimal decimalCentavos(qint64 Centavos)
{
    return TDecimal::DeDecimilesimos(Centavos * 100);
}
// Rounds a field exactly as centesimos rounds an edit, so a stored value and the same value typed
// give the same cents.
qint64 centavosCampo(TField& Campo)
{
    const qint64 v = Campo.AsDecimal().Decimilesimos();
    return (v + (v >= 0 ? 50 : -50)) / 100;
}
qint64 milesimosCampo(TField& Campo)
{
    const qint64 v = Campo.AsDecimal().Decimilesimos();
    return (v + (v >= 0 ? 5 : -5)) / 10;
}

} // namespace

// Gathers what the product search and the price lookups depend on. It is built anew at each call,
// so a seller, customer or plan changed in the header counts from the next lookup on; seller and
// plan are 0 while no order is loaded.
TContextoItemApoio TFrmApoio::ContextoItem() const
{
    // Field access needs a non-const query; the cast serves reading only.
    auto& pv = const_cast<TQuery&>(QueryPV);
    TContextoItemApoio c;
    c.Empresa = Sessao().Empresa;
    c.Cliente = CodigoCliente();
    c.Vendedor = pv.IsEmpty() ? 0 : pv[u"pvparcod"].AsInteger();
    c.Plano = pv.IsEmpty() ? 0 : pv[u"pvppcod"].AsInteger();
    c.Livro = LivroPrecoCliente;
    c.StatusOperacao = StatusOperacao;
    c.TipoOperacao = TipoOperacao;
    return c;
}

// Reopens the items for the order now in QueryPV and drops what was gathered for the previous one:
// both stock lists and the weight. Without this, quantities taken by another order would still
// count against the stock shown here.
void TFrmApoio::AbrirItensPedido()
{
    QueryPVI.Close();
    QueryPVI.Open(QVariantList{CodigoPedido(), QueryPV.IsEmpty() ? 0 : QueryPV[u"pvempparcod"].AsInteger()});
    FormatarColunasQuantidade(QueryPVI);
    LiberarListaDisponibilidade(Disponibilidade);
    LiberarListaReserva(Reserva);
    PesoTotal = 0;
    // The order's four texts as shown: the save writes only those changed since.
    const bool existe = CodigoPedido() > 0;
    for (const char16_t* c : {u"pvobs", u"pvdadoscob", u"pvobspv", u"pvobsmap"})
        m_textosCarregados[QString::fromUtf16(c)] = existe ? QueryPV[c].AsString() : QString();
}

// Besides the answer, this leaves QueryPVI standing on the item found, and the callers then edit,
// read or delete that row directly. On false the cursor is past the last row. Product and
// sub-segment together are the key, so one product may stand in several packagings.
bool TFrmApoio::LocalizarItem(int Produto, int SubSegmento)
{
    for (QueryPVI.First(); !QueryPVI.Eof(); QueryPVI.Next())
        if (QueryPVI[u"pviprocod"].AsInteger() == Produto && QueryPVI[u"pviuvessegcod"].AsInteger() == SubSegmento)
            return true;
    return false;
}

// ProdutoLinha and the remembered code go together with the texts, so neither weight nor stock of
// the last product can reach the next item.
void TFrmApoio::LimparLinhaItem()
{
    for (QLineEdit* e : {Editcodpro, EditProDes, EditEmb, EditEstoque, EditVUn, EditValor, EditPromocao, Editdesc,
                         Editaum, EditVunvend, EditDesconto, EditQtde, Edit11, Edit10})
        e->clear();
    ProdutoLinha = {};
    m_codigoEntrada.clear();
}

// The button's caption is itself the search mode: it is cycled here and read back by
// BuscarProdutoItem.
void TFrmApoio::bbsetaClick()
{
    MostrarModoBuscaProduto(bbPro, ProximoModoBuscaProduto(bbPro->text()));
}

// True means that both the product code and the packaging are in the row, which
// CarregarProdutoItem needs. The text is searched in the current mode, and only a product with a
// single packaging is taken without asking.
bool TFrmApoio::BuscarProdutoItem()
{
    const QString texto = Editcodpro->text().trimmed();
    if (texto.isEmpty()) {
        EditEmb->clear();
        EditProDes->clear();
        return false;
    }
    // With a packaging already chosen the text is a product code, so only the description is
    // fetched.
    if (EditEmb->text().toInt() > 0) {
        EditProDes->setText(DescricaoItemApoio(Editcodpro->text().toInt(), SubSegmentoEmbalagem(EditEmb->text().toInt())));
        return true;
    }
    const TContextoItemApoio c = ContextoItem();
    const TProdutoItem p = LocalizarProdutoItem(bbPro->text(), texto, c.Empresa, c.Vendedor);
    if (p.Produto > 0 && p.Embalagens == 1) {
        Editcodpro->setText(QString::number(p.Produto));
        EditEmb->setText(QString::number(p.Embalagem));
        EditProDes->setText((p.Descricao.trimmed() + QLatin1Char(' ') + p.EmbalagemDes.trimmed()).trimmed());
        return true;
    }
    // Several packagings: the product's list; none found: the whole listing.
    MostrarPesquisaFiltro(nullptr, {Editcodpro, EditEmb}, {EditProDes}, ListagemProdutosApoio(c, p.Produto), false, true,
                          QStringLiteral("Tem_Promocao"), QStringLiteral("S"), QColor(Qt::red), true);
    // The listing may be closed without a choice, so the two edits it fills decide the answer.
    return Editcodpro->text().toInt() > 0 && EditEmb->text().toInt() > 0;
}

// Turns a typed code into a loaded row: search, load, then the check for an item already in the
// order. It stops early if the code is unchanged or the order has no seller or customer.
void TFrmApoio::EditcodproExit()
{
    if (!PedidoEditando())
        return;
    QString codigo = Editcodpro->text().trimmed();
    // Leading zeros go for the comparison only, "007" matching "7", and a lone "0" is kept. The
    // search reads the edit itself, so a bar code that begins with zeros reaches it whole.
    while (codigo.size() > 1 && codigo.startsWith(u'0'))
        codigo.remove(0, 1);
    // Leaving the edit again with the same product must not reload it, or a sale value or discount
    // already typed would be replaced by the table's.
    if (!codigo.isEmpty() && codigo == m_codigoEntrada && !EditEmb->text().isEmpty())
        return;
    // The old packaging has to go before the search, which would otherwise take it as already
    // chosen for the new code.
    EditEmb->clear();
    if (codigo.isEmpty())
        return;
    // Seller and customer are part of the context used for search and price, so they must be known
    // before any product is loaded.
    if (QueryPV[u"pvparcod"].AsInteger() <= 0) {
        MostrarMensagem(QStringLiteral("Informe o R.C.A. deste pedido"), tmAdvertencia);
        Editcodpro->clear();
        DBEditVendedor->setFocus();
        return;
    }
    if (CodigoCliente() <= 0) {
        MostrarMensagem(QStringLiteral("Informe o cliente deste pedido"), tmAdvertencia);
        Editcodpro->clear();
        return;
    }
    if (!BuscarProdutoItem())
        return;
    // Taken after the search, since a reference or bar code may have been replaced by the product
    // code meanwhile.
    m_codigoEntrada = Editcodpro->text().trimmed();
    // The load comes first: TratarItemExistente writes the item's own values over the loaded price
    // and needs ProdutoLinha.PesoBruto for a deletion.
    CarregarProdutoItem();
    TratarItemExistente();
}

void TFrmApoio::bbProClick()
{
    if (!PedidoEditando())
        return;
    EditEmb->clear();
    Editcodpro->clear();
    EditcodproExit();
    if (Editcodpro->text().isEmpty() && QueryPV[u"pvparcod"].AsInteger() > 0 && CodigoCliente() > 0 && BuscarProdutoItem()) {
        m_codigoEntrada = Editcodpro->text().trimmed();
        CarregarProdutoItem();
        TratarItemExistente();
    }
}

// If the product and packaging are already in the order, the user chooses: altering keeps the row
// filled, while deleting or any other answer ends with an empty row. Confirming an altered row
// later finds the same item again and overwrites it.
void TFrmApoio::TratarItemExistente()
{
    const int produto = Editcodpro->text().toInt();
    const int subSegmento = SubSegmentoEmbalagem(EditEmb->text().toInt());
    if (!LocalizarItem(produto, subSegmento))
        return;
    const QString escolha = PerguntarRegistroExistente();
    if (escolha == QLatin1String("mrAlterar")) {
        // The item's own values come back to the row, over the price just loaded.
        EditVunvend->setText(duasCasas(centavosCampo(QueryPVI[u"pvi_val_vendido"])));
        EditQtde->setText(FormatFloat(QStringLiteral("0.###"), QueryPVI[u"pviqtde"].AsFloat()));
        Edit11->setText(FormatFloat(QStringLiteral("0.###"), QueryPVI[u"pvi_qtde_bon"].AsFloat()));
        EditPromocao->setText(QString::number(QueryPVI[u"pvipopcod"].AsInteger()));
        // Works out the discount again from the item's sale value against the table price just
        // loaded.
        EditVunvendExit();
        return;
    }
    if (escolha == QLatin1String("mrExcluir")) {
        // The weight is read from the item, so this must come before the Delete. Rounding to four
        // places keeps binary residue out of the status bar: 10.5 less 2 x 1.25 leaves 8.
        PesoTotal = qRound64((PesoTotal - QueryPVI[u"pviqtde"].AsFloat() * ProdutoLinha.PesoBruto) * 10000) / 10000.0;
        // Frees what the deleted item had taken, so that the next load of this packaging does not
        // count it.
        ZerarDisponibilidade(Disponibilidade, TChaveEmbalagem(produto, subSegmento));
        QueryPVI.Delete();
        TotalizarItensPedido();
    }
    LimparLinhaItem();
}

// Fills the row for the product and packaging in the edits: free stock after what this order
// already takes, table price, promotion and the table's limits. The sale value starts equal to the
// table price, with a discount of zero.
void TFrmApoio::CarregarProdutoItem()
{
    const int produto = Editcodpro->text().toInt();
    const int subSegmento = SubSegmentoEmbalagem(EditEmb->text().toInt());
    if (produto <= 0 || EditEmb->text().toInt() <= 0)
        return;
    ProdutoLinha = CarregarProdutoApoio(ContextoItem(), produto, subSegmento);
    double disponivel = ProdutoLinha.Livre;
    // With a multiplier of 0 the stock stays as it was loaded.
    if (ProdutoLinha.Multiplicador != 0)
        disponivel = CalcularDisponivelItem(StatusOperacao, QueryPV[u"pvsta"].AsString().trimmed(), Reserva,
                                            Disponibilidade, TChaveEmbalagem(produto, subSegmento),
                                            ProdutoLinha.Multiplicador, disponivel);
    // The value is kept in ProdutoLinha as well as shown, because GravarItemPedido hands it to the
    // availability list. A negative balance counts as 0.
    ProdutoLinha.Livre = qMax(0.0, disponivel);
    FormatarQuantidade(EditEstoque, ProdutoLinha.Livre);
    EditValor->setText(duasCasas(ProdutoLinha.Preco));
    EditVunvend->setText(duasCasas(ProdutoLinha.Preco));
    EditDesconto->setText(QStringLiteral("0,00"));
    // Only an empty quantity becomes 1; one typed before the product stays.
    if (EditQtde->text().trimmed().isEmpty())
        EditQtde->setText(QStringLiteral("1"));
    EditPromocao->setText(QString::number(ProdutoLinha.Promocao));
    Editdesc->setText(duasCasas(ProdutoLinha.DescontoTabela));
    Editaum->setText(duasCasas(ProdutoLinha.AcrescimoTabela));
    CalcularValorUnitario();
}

// Price of one unit of the packaging: a sale value of 24.00 with a Divisor of 12 shows 2.00. A
// Divisor of 0 leaves the edit as it is, avoiding the division.
void TFrmApoio::CalcularValorUnitario()
{
    if (ProdutoLinha.Divisor > 0)
        EditVUn->setText(FormatFloat(QStringLiteral("#0.00"), double(centesimos(EditVunvend)) / 100 / ProdutoLinha.Divisor));
}

// Sale value and discount describe the same thing, and whichever was edited last sets the other:
// this handler derives the discount, EditDescontoExit the value. Without a table price there is no
// base for a percentage and both stay as typed.
void TFrmApoio::EditVunvendExit()
{
    const qint64 tabela = centesimos(EditValor);
    if (Editcodpro->text().isEmpty() || tabela <= 0)
        return;
    EditDesconto->setText(duasCasas(DescontoValorVendaApoio(tabela, centesimos(EditVunvend))));
    CalcularValorUnitario();
}

void TFrmApoio::EditDescontoExit()
{
    const qint64 tabela = centesimos(EditValor);
    if (Editcodpro->text().isEmpty() || tabela <= 0)
        return;
    EditVunvend->setText(duasCasas(ValorVendaDescontoApoio(tabela, centesimos(EditDesconto))));
    CalcularValorUnitario();
}

// The checks run in order and stop at the first failure, with one message and, where one is given,
// the focus on the edit to correct. The cheap checks on the row come before those that look up
// limits and product rules.
bool TFrmApoio::ValidarItemPedido()
{
    const auto recusar = [](const QString& Mensagem, TTipoMensagem Tipo, QWidget* Foco) {
        MostrarMensagem(Mensagem, Tipo);
        if (Foco)
            Foco->setFocus();
        return false;
    };
    if (Editcodpro->text().trimmed().isEmpty())
        return recusar(QStringLiteral("Informe o produto."), tmAdvertencia, Editcodpro);
    if (EditEmb->text().trimmed().isEmpty())
        return recusar(QStringLiteral("Informe a embalagem de venda."), tmAdvertencia, nullptr);
    // Refused only when both values are missing: a product without a table price can still be sold
    // at a typed value.
    if (centesimos(EditVunvend) <= 0 && centesimos(EditValor) <= 0)
        return recusar(QStringLiteral("Este produto está sem valor para venda. Escolha outro produto."), tmAdvertencia,
                       Editcodpro);
    if (EditVunvend->text().trimmed().isEmpty() && EditDesconto->text().trimmed().isEmpty())
        return recusar(QStringLiteral("Informe o valor ou o desconto do produto."), tmAdvertencia, EditVunvend);
    // Tested after rounding to thousandths, as it will be stored: 0.0004 becomes 0 and is refused,
    // 0.0005 becomes 0.001 and passes.
    if (milesimos(EditQtde) <= 0)
        return recusar(QStringLiteral("A quantidade deve ser maior que zero!"), tmInformacao, EditQtde);
    // The arguments share one unit where converted here, hundredths of a percent. The two region
    // discounts are held in percent, so 7.5 becomes 750.
    if (DescontoAcimaPermitido(centesimos(EditDesconto), LimiteDescontoUsuario(Sessao().Usuario),
                               centesimos(Editdesc), qRound64(DescontoRegiaoVendedor * 100),
                               qRound64(DescontoRegiaoUsuario * 100)))
        return recusar(QStringLiteral("Desconto não permitido."), tmAdvertencia, EditDesconto);
    // An empty text means the product is accepted; otherwise it is the message to show.
    if (const QString r = RecusaProdutoApoio(Sessao().Empresa, QueryPV[u"pvparcod"].AsInteger(),
                                             Editcodpro->text().toInt());
        !r.isEmpty())
        return recusar(r, tmInformacao, Editcodpro);
    return true;
}

// After a stored item the focus returns to the code for the next one; after a refusal it stays
// where the check put it.
void TFrmApoio::ConfirmarItemTeclado()
{
    if (!PedidoEditando() || !ValidarItemPedido())
        return;
    GravarItemPedido();
    Editcodpro->setFocus();
}

// Stores the row as an item, replacing the one with the same product and sub-segment, so a
// packaging does not appear twice. It validates nothing itself and expects ValidarItemPedido to
// have passed, with ProdutoLinha still loaded for this product.
void TFrmApoio::GravarItemPedido()
{
    const int produto = Editcodpro->text().toInt();
    const int embalagem = EditEmb->text().toInt();
    const int subSegmento = SubSegmentoEmbalagem(embalagem);
    const qint64 quantidade = milesimos(EditQtde);
    if (LocalizarItem(produto, subSegmento)) {
        // The old quantity's weight leaves the total before it is overwritten, and the new one is
        // added after the Post. Going from 2 to 5 at 1.5 each takes off 3 and adds 7.5.
        PesoTotal -= QueryPVI[u"pviqtde"].AsFloat() * ProdutoLinha.PesoBruto;
        QueryPVI.Edit();
    } else {
        // Only a new item gets the order's keys and zeroed served quantities; an altered one keeps
        // its own.
        QueryPVI.Append();
        QueryPVI[u"pvipvempparcod"].SetAsInteger(QueryPV[u"pvempparcod"].AsInteger());
        QueryPVI[u"pvipvcod"].SetAsInteger(CodigoPedido());
        QueryPVI[u"pviqtdeate"].SetAsFloat(0);
        QueryPVI[u"pviqtdeatecar"].SetAsFloat(0);
    }
    const QVariantList u = AbrirConsultaValor(QStringLiteral("select uveun, uvemult from uve where uvecod = :0"), embalagem)
                               .toList();
    QueryPVI[u"pviprocod"].SetAsInteger(produto);
    QueryPVI[u"pviuvessegcod"].SetAsInteger(subSegmento);
    QueryPVI[u"pviuveun"].SetAsString(u.value(0).toString().trimmed());
    QueryPVI[u"pviuvemult"].SetAsFloat(u.value(1).toDouble());
    QueryPVI[u"pvivv"].SetAsDecimal(decimalCentavos(centesimos(EditValor)));
    // The sale value goes to two columns that must agree: the totals read pvivvate, and
    // TratarItemExistente brings back pvi_val_vendido.
    QueryPVI[u"pvivvate"].SetAsDecimal(decimalCentavos(centesimos(EditVunvend)));
    QueryPVI[u"pvi_val_vendido"].SetAsDecimal(decimalCentavos(centesimos(EditVunvend)));
    // Thousandths to ten-thousandths: 2.5 is 2500 here and 25000 in the decimal.
    QueryPVI[u"pviqtde"].SetAsDecimal(TDecimal::DeDecimilesimos(quantidade * 10));
    QueryPVI[u"pvi_qtde_bon"].SetAsDecimal(TDecimal::DeDecimilesimos(milesimos(Edit11) * 10));
    QueryPVI[u"pvipopcod"].SetAsInteger(EditPromocao->text().toInt());
    // Copies the product's costs at the session's company into the item. The select's order must
    // match that of colunas, since they are paired by position; a value not found is stored as 0.
    const QVariantList custos =
        AbrirConsultaValor(QStringLiteral("select estcre, estcfi, estcme, estcmf, estccb from est where estprocod = :0 "
                                          "and estempparcod = :1"),
                           QVariantList{produto, Sessao().Empresa})
            .toList();
    const char16_t* colunas[] = {u"pvivcre", u"pvivcfi", u"pvivcme", u"pvivcmf", u"pvivccb"};
    for (int i = 0; i < 5; ++i)
        QueryPVI[colunas[i]].SetAsFloat(custos.value(i).toDouble());
    QueryPVI.Post();
    PesoTotal += double(quantidade) / 1000 * ProdutoLinha.PesoBruto;
    // Records what this item takes, so the next load of the packaging shows less stock.
    AcumularDisponibilidade(Disponibilidade, TChaveEmbalagem(produto, subSegmento), ProdutoLinha.Livre,
                            double(quantidade) / 1000, u.value(1).toDouble());
    // Only now may the row be cleared, as the weight and the free stock above come from
    // ProdutoLinha. The totals come last because they also show PesoTotal.
    LimparLinhaItem();
    TotalizarItensPedido();
}

namespace {

// One entry per item, in cursor order, leaving the cursor at the end. The values carry no key, so
// gravarValoresItens matches them by position: no item may be added, removed or reordered between
// the two calls.
QList<TValorItemApoio> valoresItens(TQuery& Itens)
{
    QList<TValorItemApoio> r;
    for (Itens.First(); !Itens.Eof(); Itens.Next())
        r.append({milesimosCampo(Itens[u"pviqtde"]), centavosCampo(Itens[u"pvivv"]), centavosCampo(Itens[u"pvivvate"])});
    return r;
}

void gravarValoresItens(TQuery& Itens, const QList<TValorItemApoio>& Valores)
{
    int n = 0;
    for (Itens.First(); !Itens.Eof() && n < Valores.size(); Itens.Next(), ++n) {
        Itens.Edit();
        // The table value is written too, since a plan's re-pricing changes it as well as the sale
        // value.
        Itens[u"pvivv"].SetAsDecimal(decimalCentavos(Valores[n].ValorTabela));
        Itens[u"pvivvate"].SetAsDecimal(decimalCentavos(Valores[n].ValorVenda));
        Itens[u"pvi_val_vendido"].SetAsDecimal(decimalCentavos(Valores[n].ValorVenda));
        Itens.Post();
    }
}

} // namespace

// Sums the items again from scratch, so it must follow each change to them. Outside editing only
// the screen is refreshed and the order's record stays untouched.
void TFrmApoio::TotalizarItensPedido()
{
    qint64 tabela = 0, venda = 0;
    int itens = 0;
    for (const TValorItemApoio& i : valoresItens(QueryPVI)) {
        tabela += i.TotalTabela();
        venda += i.Total();
        ++itens;
    }
    EditValorTabela->setText(FormatFloat(QStringLiteral("#,##0.00"), double(tabela) / 100));
    if (PedidoEditando()) {
        QueryPV[u"pvvt"].SetAsDecimal(decimalCentavos(venda));
        // The header discount is the gap between table and sale totals, hence negative when the
        // items sell above the table.
        QueryPV[u"pvdesc"].SetAsDecimal(decimalCentavos(venda != 0 ? tabela - venda : 0));
        QueryPV[u"pvqtdetitens"].SetAsInteger(itens);
    }
    // In hundredths of a percent: a table of 200.00 sold at 180.00 gives 2000 x 10000 / 20000 =
    // 1000, shown as 10.00. The test for 0 avoids dividing by an empty table total.
    EditPercDesconto->setText(venda != 0 && tabela != 0 ? duasCasas(MultiplicarDividir(tabela - venda, 10000, tabela))
                                                        : QString());
    StatusBar1->DefinirTextoPainel(0, QStringLiteral("PESO TOTAL: ") + QString::number(PesoTotal) +
                                          QStringLiteral("   Qtde Itens: ") + QString::number(itens));
}

// Spreads a header discount, in hundredths of a percent (1000 is 10%), over the items. The header
// is then totalled from the rounded items, so it may differ by cents from what was typed.
void TFrmApoio::RatearDescontoItens(qint64 Percentual)
{
    QList<TValorItemApoio> valores = valoresItens(QueryPVI);
    RatearDescontoItensApoio(valores, Percentual);
    gravarValoresItens(QueryPVI, valores);
    TotalizarItensPedido();
}

// The text on entry lets the exit tell a real change from a mere pass through the edit, which
// would otherwise level the items' individual discounts.
void TFrmApoio::EditPercDescontoEnter()
{
    m_percEntrada = EditPercDesconto->text();
}

void TFrmApoio::EditPercDescontoExit()
{
    if (!PedidoEditando())
        return;
    if (QueryPVI.IsEmpty()) {
        EditPercDesconto->clear();
        QueryPV[u"pvdesc"].SetAsFloat(0);
        return;
    }
    if (EditPercDesconto->text() == m_percEntrada)
        return;
    const qint64 percentual = centesimos(EditPercDesconto);
    // 10000 is 100.00%, which would bring the sale values to nothing.
    if (percentual >= 10000) {
        MostrarMensagem(QStringLiteral("Só é possível conceder um desconto menor que 100%"), tmInformacao);
        EditPercDesconto->setText(m_percEntrada);
        EditPercDesconto->setFocus();
        return;
    }
    RatearDescontoItens(percentual);
    // Taken after the totals have rewritten the edit, so the next exit compares with what is shown
    // and not with what was typed.
    m_percEntrada = EditPercDesconto->text();
}

void TFrmApoio::DBEditDescontoEnter()
{
    m_descontoEntrada = QueryPV[u"pvdesc"].AsString();
}

// The header discount given as an amount: it is turned into a percentage of the table total and
// spread like a typed percentage.
void TFrmApoio::DBEditDescontoExit()
{
    if (!PedidoEditando())
        return;
    if (QueryPVI.IsEmpty()) {
        MostrarMensagem(QStringLiteral("Não há nenhum valor a ser descontado"), tmInformacao);
        EditPercDesconto->clear();
        return;
    }
    if (QueryPV[u"pvdesc"].AsString() == m_descontoEntrada)
        return;
    qint64 tabela = 0;
    for (const TValorItemApoio& i : valoresItens(QueryPVI))
        tabela += i.TotalTabela();
    const qint64 desconto = centavosCampo(QueryPV[u"pvdesc"]);
    if (tabela <= desconto) {
        MostrarMensagem(QStringLiteral("Só é possível conceder um desconto menor que o valor do pedido"), tmInformacao);
        QueryPV[u"pvdesc"].SetAsString(m_descontoEntrada);
        DBEditDesconto->setFocus();
        return;
    }
    // 15.00 on a table of 200.00 is 1500 x 10000 / 20000 = 750, that is 7.50%.
    RatearDescontoItens(MultiplicarDividir(desconto, 10000, tabela));
    m_descontoEntrada = QueryPV[u"pvdesc"].AsString();
}

void TFrmApoio::DBEditPlanoExit()
{
    if (!PedidoEditando())
        return;
    // The screen's exit handler takes the edit's place of the lookup's own, which runs first.
    if (auto* lookup = DBEditPlano->findChild<TCriadorLookup*>())
        lookup->SairCodigo();
    ValidarPlanoPagamento();
}

// Checks a newly chosen plan against the customer's term and credit, then offers to re-price the
// items. A plan equal to the last accepted one is skipped, so passing through the edit neither
// checks nor asks again.
void TFrmApoio::ValidarPlanoPagamento()
{
    if (!PedidoEditando())
        return;
    const int plano = QueryPV[u"pvppcod"].AsInteger();
    if (plano == m_planoEntrada || plano <= 0)
        return;
    const int cliente = CodigoCliente();
    const auto recusar = [&](const QString& Mensagem) {
        MostrarMensagem(Mensagem, tmAdvertencia);
        QueryPV[u"pvppcod"].Clear();
        // Forgetting the plan makes the next one typed go through the checks, even if it is the
        // same.
        m_planoEntrada = 0;
        DBEditPlano->setFocus();
    };
    if (!ValidarPrazoCredito(plano, cliente)) {
        recusar(QStringLiteral("Prazo maior que o permitido."));
        return;
    }
    if (!ValidarLimiteCreditoDisponivel(plano, cliente, 0)) {
        recusar(QStringLiteral("Sem crédito disponível para compra."));
        return;
    }
    // Remembered before the question, so answering no keeps the plan and is not asked again for
    // it.
    m_planoEntrada = plano;
    ColunaPrecoPlano = AbrirConsultaValor(QStringLiteral("select ppclpcod from pp where ppcod=:0"), plano).toInt();
    // An order without items has nothing to re-price, and the question is not shown.
    if (QueryPVI.IsEmpty()
        || MostrarMensagem(QStringLiteral("Deseja recalcular os preços dos itens de acordo com o plano de pagamento "
                                          "selecionado?"),
                           tmConfirmacao)
               != mrYes)
        return;
    const TContextoItemApoio c = ContextoItem();
    // Collected in the same cursor order as valoresItens, because the callback receives only an
    // index and must find the product of that very item.
    QList<QPair<int, int>> embalagens;
    for (QueryPVI.First(); !QueryPVI.Eof(); QueryPVI.Next())
        embalagens.append({QueryPVI[u"pviprocod"].AsInteger(), QueryPVI[u"pviuvessegcod"].AsInteger()});
    QList<TValorItemApoio> valores = valoresItens(QueryPVI);
    ReprecificarItensApoio(valores, [&](int n) { return PrecoItemApoio(c, embalagens[n].first, embalagens[n].second); });
    gravarValoresItens(QueryPVI, valores);
    TotalizarItensPedido();
}

void TFrmApoio::bbJustificarClick()
{
    const auto exigir = [](bool ok, const char* mensagem) {
        if (!ok)
            MostrarMensagem(QString::fromUtf8(mensagem), tmAdvertencia);
        return ok;
    };
    const TContextoItemApoio c = ContextoItem();
    // The chain stops at the first missing choice, so one message is shown at a time.
    if (!exigir(c.Vendedor > 0, "Selecione o RCA.") || !exigir(c.Cliente > 0, "Selecione o Cliente.")
        || !exigir(c.Plano > 0, "Selecione o plano de pagamento.")
        || !exigir(Editcodpro->text().toInt() > 0, "Selecione o Produto.")
        || !exigir(EditEmb->text().toInt() > 0, "Selecione a Embalagem."))
        return;
    JustificarPrecoItem(Editcodpro->text().toInt(), SubSegmentoEmbalagem(EditEmb->text().toInt()), c.Vendedor,
                        c.Vendedor, CanalPrecoApoio(), c.Plano, c.Cliente);
}

// The button's caption holds the state: "Desativar" means a simulation is on screen and this click
// undoes it. Otherwise each item's pviqtdeate is filled with what the stock could serve, in item
// order.
void TFrmApoio::bbSimularClick()
{
    if (bbSimular->text() == u"Desativar") {
        // Takes the simulated quantities back to 0 before the buttons return.
        for (QueryPVI.First(); !QueryPVI.Eof(); QueryPVI.Next()) {
            QueryPVI.Edit();
            QueryPVI[u"pviqtdeate"].SetAsFloat(0);
            QueryPVI.Post();
        }
        bbSimular->setText(QStringLiteral("Ativar"));
        for (QToolButton* b : {tbNovo, tbBuscar})
            b->setEnabled(true);
        DsCliStateChange();
        return;
    }
    if (PedidoEditando()) {
        MostrarMensagem(QStringLiteral("Não é possivel simular a movimentação de estoque para um pedido que está sendo "
                                       "inserido ou alterado!"),
                        tmAdvertencia);
        return;
    }
    if (QueryPV.IsEmpty() || PedidoReservaEstoque(StatusOperacao, QueryPV[u"pvsta"].AsString().trimmed())) {
        if (!QueryPV.IsEmpty())
            MostrarMensagem(QStringLiteral("Não é possível simular a movimentação de estoque para pedidos que já foram "
                                           "aprovados"),
                            tmAdvertencia);
        return;
    }
    // What the stock could serve now, shown only: the cached items are never applied.
    TListaDisponibilidade simulada;
    // The list is local to the run and leaves the order's own Disponibilidade alone. It grows with
    // each item, so a later one is worked out with what the earlier ones took.
    for (QueryPVI.First(); !QueryPVI.Eof(); QueryPVI.Next()) {
        const TChaveEmbalagem chave(QueryPVI[u"pviprocod"].AsInteger(), QueryPVI[u"pviuvessegcod"].AsInteger());
        const double mult = QueryPVI[u"pviuvemult"].AsFloat();
        // An order without operation status or type is simulated with the defaults "GC" and "VE".
        const double livre = qMax(0.0, ObterQuantidadeDisponivel(StatusOperacao.isEmpty() ? QStringLiteral("GC") : StatusOperacao,
                                                                 TipoOperacao.isEmpty() ? QStringLiteral("VE") : TipoOperacao,
                                                                 chave.Produto, chave.SubSegmento));
        const double disponivel = qMax(0.0, CalcularDisponivelItem(StatusOperacao, QueryPV[u"pvsta"].AsString().trimmed(),
                                                                   Reserva, simulada, chave, mult, livre));
        // The smaller of the two: 10 asked with 6 available serves 6, and 4 asked serves 4.
        const double atendida = qMin(QueryPVI[u"pviqtde"].AsFloat(), disponivel);
        AcumularDisponibilidade(simulada, chave, disponivel, atendida, mult);
        QueryPVI.Edit();
        QueryPVI[u"pviqtdeate"].SetAsFloat(atendida);
        QueryPVI.Post();
    }
    bbSimular->setText(QStringLiteral("Desativar"));
    // Saving, altering and the rest stay off while the simulated quantities are shown.
    for (QToolButton* b : {tbNovo, tbAlterar, tbGravar, tbExcluir, tbBuscar})
        b->setEnabled(false);
}

} // namespace tavoren
