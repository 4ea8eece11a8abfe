// The retail order's header, items and save (TFormPVvarejo): the company's retail defaults, the client and its price
// book, the header's checks, the item entry with its price, stock and checks, the totals and the order discount in
// exact decimals, and "&Gravar" through TGravacaoPVvarejo. The screen as a whole is in UnPVvarejo.cpp.

#include "UnGravacaoPVvarejo.h"
#include "UnPVvarejo.h"

#include "framework/crud/EventosDocumento.h"
#include "framework/data/ComandoSQL.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosFiscais.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/data/TextoDocumento.h"
#include "framework/routines/EventosImpressoraFiscal.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/widgets/ControlesDados.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosSistema.h"
#include "framework/widgets/EventosTela.h"
#include "sales/rules/UnGravacaoPedido.h"
#include "sales/rules/UnItemPedido.h"
#include "sales/rules/UnListagemProdutosPedido.h"
#include "sales/rules/UnRegrasCredito.h"
#include "sales/rules/UnRegrasItemPedido.h"
#include "sales/rules/UnRegrasPreco.h"
#include "sales/rules/UnRegrasPrecoControles.h"
#include "sales/rules/UnReservaEstoque.h"

#include <QRegularExpression>

#include <cmath>

namespace tavoren {

namespace {

// TDecimal values are handled as whole ten-thousandths, so 1.5 is 15000. A percentage is applied
// by dividing by 100 * kUm: 10% of 50.0000 is 500000 * 100000 / 1000000 = 50000, that is 5.0000.
constexpr qint64 kUm = 10000; // one, in ten-thousandths

// Goes through text at four places so that binary noise is dropped before it enters the exact
// arithmetic: 0.30000000000000004 becomes "0.3000". Text that does not parse gives zero.
TDecimal decimal(double v)
{
    return TDecimal::DeTexto(QString::number(v, 'f', 4)).value_or(TDecimal());
}
// For the rules and masks that take a double, such as discount limits and FormatFloat. Sums and
// prices stay in TDecimal, where they add up exactly.
double real(TDecimal d)
{
    return double(d.Decimilesimos()) / kUm;
}
// Text that is empty or does not parse counts as zero, so a caller that must tell a blank field
// from a typed 0 tests the text itself, as ValidarItem does.
TDecimal decimalTexto(const QString& t)
{
    return TDecimal::DeTextoDigitado(t.trimmed()).value_or(TDecimal());
}
// To the cent, halves away from zero.
TDecimal centavos(TDecimal d)
{
    // Dividing by 100 rounds away the last two places and the multiplication puts the scale back:
    // 12.3450 is 123450, which gives 1235 and then 123500, or 12.35.
    return TDecimal::DeDecimilesimos(MultiplicarDividir(d.Decimilesimos(), 1, 100) * 100);
}
// a / b to four places (b not 0).
TDecimal dividir(TDecimal a, TDecimal b)
{
    // The dividend is scaled up by kUm first because both operands carry the same scale, which a
    // plain division would cancel: 10 / 4 is 100000 * 10000 / 40000 = 25000, or 2.5.
    return TDecimal::DeDecimilesimos(MultiplicarDividir(a.Decimilesimos(), kUm, b.Decimilesimos()));
}
// The rate (percent) one value is of another, to two places.
TDecimal percentual(TDecimal parte, TDecimal todo)
{
    // A zero whole gives a rate of zero instead of a division by zero, so an order or a line
    // without value can be passed in.
    if (todo.Decimilesimos() == 0)
        return {};
    // Computes the rate in hundredths, then scales it to ten-thousandths: 1 of 3 is 10000 * 10000
    // / 30000 = 3333, then 333300, or 33.33. The sign carries through, so a sale above the table
    // price gives a negative discount.
    return TDecimal::DeDecimilesimos(MultiplicarDividir(parte.Decimilesimos(), 100 * 100, todo.Decimilesimos()) * 100);
}
// A line's sale value changed: its unit value (the sale value over the packaging's divisor) follows in proportion.
void definirVenda(TDataSet& Linha, TDecimal Venda)
{
    // The old sale value must be read before the loop below overwrites it. With 12.00 a packaging
    // and 1.00 a unit, a new sale of 9.00 makes the unit 10000 * 90000 / 120000 = 7500, or 0.75.
    // From an old value of zero there is no proportion to follow and the unit value stays. The
    // dataset must already be in edit.
    const TDecimal antes = Linha[u"pvivvate"].AsDecimal();
    if (antes.Decimilesimos() != 0)
        Linha[u"pvivunit"].SetAsDecimal(TDecimal::DeDecimilesimos(MultiplicarDividir(
            Linha[u"pvivunit"].AsDecimal().Decimilesimos(), Venda.Decimilesimos(), antes.Decimilesimos())));
    // These three fields carry one and the same sale value and are written together here, in
    // InserirItem and in the repricing of CarregarCliente.
    for (const char16_t* c : {u"pvivv", u"pvivvate", u"pvi_val_vendido"})
        Linha[c].SetAsDecimal(Venda);
}
QString formatar(TDecimal d, const char* formato)
{
    return FormatFloat(QString::fromLatin1(formato), real(d));
}
// Sale value and discount of a promoted product are the promotion's: shown, not typed.
void bloquearPreco(QLineEdit* Edit, bool Bloquear)
{
    // Read-only stops typing but not setText, so the code can still fill a locked field.
    Edit->setReadOnly(Bloquear);
    Edit->setStyleSheet(Bloquear ? QStringLiteral("QLineEdit { background: #FFFFE1; }") : QString());
}

bool soDigitos(const QString& t)
{
    // One digit anywhere is enough for true: "12a" passes, while an empty text or a mask holding
    // just its punctuation does not.
    static const QRegularExpression digito(QStringLiteral("\\d"));
    return t.contains(digito);
}

} // namespace

// ---- the header -----------------------------------------------------------------------------------------------------

void TFormPVvarejo::AplicarPadroesVarejo()
{
    // The steps depend on each other. Loading the client sets the price book in which the plan is
    // searched, and with no client it clears the charge type and the plan, so those two are filled
    // after it. Configured codes are used once their row is found, so a deleted one falls through
    // to the next choice.
    TDataSet& d = QueryPV;
    const auto existe = [](const char* sql, const QVariant& codigo) {
        return codigo.toInt() > 0 && ExisteRegistro(QString::fromLatin1(sql), codigo);
    };
    const int cliente = m_conf.Inteiro("conf_cli_pvvarejo");
    if (existe("select parcod from par where parcod =:0", cliente))
        d[u"pvcliparcod"].SetAsInteger(cliente);
    // A user who is a rep sells for himself when the company names none.
    int rep = m_conf.Inteiro("conf_rca_pvvarejo");
    if (!existe("select parcod from par where parcod =:0", rep))
        rep = AbrirConsultaValor(QStringLiteral("select parcod from par join rca on rcaparcod = parcod where parcod =:0"),
                                 Sessao().Usuario)
                  .toInt();
    if (rep > 0)
        d[u"pvparcod"].SetAsInteger(rep);
    int operacao = m_conf.Inteiro("conf_opnf_pvvarejo");
    // Without a usable configured operation, 211 is taken if it exists; otherwise the field is
    // left for the user to fill.
    if (!existe("select opnfcod from opnf where opnfcod =:0", operacao))
        operacao = existe("select opnfcod from opnf where opnfcod =:0", 211) ? 211 : 0;
    if (operacao > 0) {
        d[u"pvopnfcod"].SetAsInteger(operacao);
        // Setting the field from code does not leave the edit, so its exit handler is called by
        // hand to load what the form keeps about the operation.
        DBEditOpnfCodExit();
    }
    // Stays at -1 while the client loads, so that if loading throws, the next exit of the client
    // field loads it again instead of taking it as done.
    m_clienteCarregado = -1;
    CarregarCliente(d[u"pvcliparcod"].AsInteger());
    m_clienteCarregado = d[u"pvcliparcod"].AsInteger();
    int tc = m_conf.Inteiro("conf_tc_pvvarejo");
    if (!existe("select tccod from tc where tccod =:0", tc))
        tc = AbrirConsultaValor(QStringLiteral("select tccod from tc where tctdoc = 'DH' and tccom = 'S' order by tccod "
                                               "limit 1"))
                 .toInt();
    if (tc > 0)
        d[u"pvtccod"].SetAsInteger(tc);
    // The plan of fewest days; of two alike, the lower code, so the default is the same at every new order.
    int plano = m_conf.Inteiro("conf_pp_pvvarejo");
    // The second choice looks for a plan inside the client's price book and so needs one. The
    // third, below, takes a plan whatever the book.
    if (!existe("select ppcod from pp where ppcod =:0", plano) && m_livro > 0)
        plano = AbrirConsultaValor(QStringLiteral("select ppcod from pp join clp on clpcod = ppclpcod and ppcom ='S' join "
                                                  "lpclp on clpcod = lpclpclpcod and lpclplpcod =:0 order by clpqtdedias, "
                                                  "ppcod limit 1"),
                                   m_livro)
                    .toInt();
    if (plano <= 0 || !ExisteRegistro(QStringLiteral("select ppcod from pp where ppcod =:0"), plano))
        plano = AbrirConsultaValor(QStringLiteral("select ppcod from pp join clp on clpcod = ppclpcod and ppcom ='S' "
                                                  "order by clpqtdedias, ppcod limit 1"))
                    .toInt();
    if (plano > 0)
        d[u"pvppcod"].SetAsInteger(plano);
    // The cash desk of the payment page: the user's own, else the company's.
    int caixa = AbrirConsultaValor(QStringLiteral("select funcxcod from fun where funparcod =:0"), Sessao().Usuario).toInt();
    if (!existe("select cxcod from cx where cxcod =:0", caixa))
        caixa = m_conf.Inteiro("conf_cx_pvvarejo");
    // The row comes back as a list of its columns. On an empty list value(0) and value(1) give
    // empty variants, so both edits end up blank.
    const QVariantList cx = AbrirConsultaValor(QStringLiteral("select cxcod, cxdes from cx where cxcod =:0"), caixa).toList();
    if (QLineEdit* e = editItem("EditCxCod"))
        e->setText(cx.value(0).toInt() > 0 ? cx.value(0).toString() : QString());
    if (QLineEdit* e = editItem("EditCxDes"))
        e->setText(cx.value(1).toString());
    Componentes.PreencherDescricoes(&DsPV);
}

void TFormPVvarejo::CarregarCliente(int Cliente)
{
    // Serves an order being edited and one just shown. The record and its lines are touched in
    // edit mode only, while the book, flags and discount held by the form are refreshed either
    // way.
    TDataSet& d = QueryPV;
    const bool edicao = QueryPV.IsEditing();
    // The charge type and the plan were checked against the client, so they go with it. The book
    // and the client's discount are zeroed so that nothing of the former client is used in a price
    // or a limit.
    if (Cliente <= 0) {
        if (edicao)
            for (const char16_t* c : {u"pvtccod", u"pvppcod"})
                d[c].Clear();
        m_somenteCPF = true;
        m_livro = 0;
        m_usaJurosDesc = false;
        m_descontoCliente = 0;
        editItem("EditCNPJCPFDes")->clear();
        return;
    }
    // The digits of this document decide m_somenteCPF further down: up to 11 count as a CPF, the
    // 14 of a CNPJ do not, and a client without a document falls on the CPF side.
    const QString documento =
        AbrirConsultaValor(QStringLiteral("select parcnpjcpf from par join cli on cliparcod = parcod and parcod =:0"), Cliente)
            .toString()
            .trimmed();
    editItem("EditCNPJCPFDes")->setText(TextoDocumento(documento));
    // Kept before the query overwrites it, since the question below turns on whether the book has
    // changed.
    const int anterior = m_livro;
    m_livro = AbrirConsultaValor(QStringLiteral("select f_retorna_livro(:0, :1, :2)"),
                                 QVariantList{Representante(), Cliente, Empresa()})
                  .toInt();
    // Asked when the order has lines and a different, known book was in use before. A first load
    // has no former book and so reprices nothing. An answer other than Yes keeps the prices as
    // they are.
    if (edicao && anterior > 0 && anterior != m_livro && QueryPVI.RecordCount() > 0
        && MostrarMensagem(QStringLiteral("Esse cliente utiliza um outro livro de preço, os preços podem ser "
                                          "diferenciados.\r\nDeseja recalcular os preços dos itens?"),
                           tmConfirmacao)
               == mrYes) {
        // Each line at its price in the new book, its discount given up (the seller gives it again).
        const int coluna = ObterColunaPrecoPlano(Cliente, d[u"pvppcod"].AsInteger());
        TControlesDesligados controles(QueryPVI);
        for (QueryPVI.First(); !QueryPVI.Eof(); QueryPVI.Next()) {
            // The same price function as in CarregarPrecoProduto, fed from the line's own
            // sub-segment, packaging and product instead of the entry fields.
            const TDecimal preco = decimal(CalcularPrecoVendaEmbalagem(
                Canal(), Cliente, m_livro, true, Representante(), d[u"pvppcod"].AsInteger(), TipoCobranca(),
                QueryPVI[u"pviuvessegcod"].AsInteger(), QueryPVI[u"pviuvecod"].AsInteger(),
                QueryPVI[u"pviprocod"].AsInteger(), coluna));
            QueryPVI.Edit();
            // Table and sale value become equal, which is why the line's discount value and rate
            // are set to zero right after.
            for (const char16_t* c : {u"pvivltab", u"pvivv", u"pvivvate", u"pvi_val_vendido"})
                QueryPVI[c].SetAsDecimal(preco);
            QueryPVI[u"pvivdesc"].SetAsDecimal({});
            QueryPVI[u"pvipercdesc"].SetAsDecimal({});
            QueryPVI.Post();
        }
        CalcularTotais();
    }
    // A client with a CPF is offered the operations sold to individuals only.
    m_somenteCPF = QString(documento).remove(QRegularExpression(QStringLiteral("[^0-9]"))).size() <= 11;
    m_usaJurosDesc = AbrirConsultaValor(QStringLiteral("select cli_usa_juros_desc from cli where cliparcod=:0 "), Cliente)
                         .toString()
                         .trimmed()
                     == QLatin1String("S");
    // Without the flag the discount is held as 0, so CarregarPrecoProduto suggests none even when
    // the client's record has a rate.
    m_descontoCliente =
        m_usaJurosDesc
            ? AbrirConsultaValor(QStringLiteral("select cli_pv_desc from cli where cliparcod=:0 "), Cliente).toDouble()
            : 0;
}

void TFormPVvarejo::DBEditCliCodExit()
{
    // Passing through the field with the same client does nothing, which spares repeating the
    // client's queries at each exit.
    if (!QueryPV.IsEditing() || Cliente() == m_clienteCarregado)
        return;
    CarregarCliente(Cliente());
    m_clienteCarregado = Cliente();
    Componentes.PreencherDescricoes(&DsPV);
}

void TFormPVvarejo::DBEditPlpgCodExit()
{
    const int plano = QueryPV.IsEditing() ? QueryPV[u"pvppcod"].AsInteger() : 0;
    if (plano <= 0)
        return;
    // The refused plan is cleared so that it cannot reach the save, and the focus goes back to its
    // edit. Returning nothing lets a check end the handler with return recusar(...).
    const auto recusar = [&](const char* mensagem) {
        MostrarMensagem(QString::fromUtf8(mensagem), tmAdvertencia);
        QueryPV[u"pvppcod"].Clear();
        Componentes.PreencherDescricoes(&DsPV);
        DBEdit7->setFocus();
    };
    // Comes first because the term and credit checks below are made for this client.
    if (Cliente() <= 0)
        return recusar("Informe o cliente.");
    if (!ValidarPrazoCredito(plano, Cliente()))
        return recusar("Prazo maior que o permitido.");
    if (!ValidarLimiteCreditoDisponivel(plano, Cliente()))
        return recusar("Sem crédito disponível para compra.");
    // Two discount limits are held on the form for ValidarItem: the price book's for the plan's
    // column, and the one set for this client with this plan. Reading them here saves a query at
    // each item. A null reads as 0.
    const int coluna = AbrirConsultaValor(QStringLiteral("select ppclpcod from pp where ppcod=:0"), plano).toInt();
    m_limiteColuna = AbrirConsultaValor(QStringLiteral("select lpclpdesc from lpclp where lpclplpcod=:0 and "
                                                       "lpclpclpcod=:1"),
                                        QVariantList{m_livro, coluna})
                         .toDouble();
    m_limitePlanoEspecial = AbrirConsultaValor(QStringLiteral("select clippdesc from clipp where clippcliparcod=:0 and "
                                                              "clippppcod=:1"),
                                               QVariantList{Cliente(), plano})
                                .toDouble();
}

void TFormPVvarejo::DBEditTcCodExit()
{
    const int tc = QueryPV.IsEditing() ? QueryPV[u"pvtccod"].AsInteger() : 0;
    if (tc <= 0)
        return;
    if (Cliente() <= 0) {
        MostrarMensagem(QStringLiteral("Informe o cliente."), tmAdvertencia);
        QueryPV[u"pvtccod"].Clear();
        DBEditCliCod->setFocus();
        return;
    }
    if (AbrirConsultaValor(QStringLiteral("select tctdoc from tc where tccod=:0"), tc).toString().trimmed()
        != QLatin1String("BO"))
        return;
    // The client's amount per instalment times the plan's number of instalments: 50.00 with three
    // instalments tells the user 150.00. This informs and refuses nothing.
    const double minimo =
        AbrirConsultaValor(QStringLiteral("select clidespbol from cli where cliparcod=:0"), Cliente()).toDouble()
        * ContarParcelasPlanoPagamento(QueryPV[u"pvppcod"].AsInteger(), TTabelaPlano::Preco);
    if (minimo > 0)
        MostrarMensagem(QStringLiteral("Valor mínimo para boleto: ") + FormatFloat(QStringLiteral("#,#00.00"), minimo),
                        tmInformacao);
    // Unlike the minimum above, a missing commission refuses the charge type and empties the
    // field.
    if (!ValidarComissaoTipoCobranca(Representante(), tc)) {
        MostrarMensagem(QStringLiteral("Este tipo de cobrança não pode ser vendido enquanto não se configurar a comissão "
                                       "para a categoria deste R.C.A. e deste tipo de cobrança!"),
                        tmInformacao);
        QueryPV[u"pvtccod"].Clear();
        Componentes.PreencherDescricoes(&DsPV);
        DBEdit6->setFocus();
    }
}

void TFormPVvarejo::DBEditOpnfCodExit()
{
    // Also called by AplicarPadroesVarejo and verificarGravacao, so it has to work without a
    // record, when the operation counts as 0.
    const int operacao = QueryPV.Active() && !QueryPV.IsEmpty() ? QueryPV[u"pvopnfcod"].AsInteger() : 0;
    m_tipoOperacao = lerOperacaoPedido(operacao).trimmed();
    m_especieOperacao = AbrirConsultaValor(QStringLiteral("select opnfesp from opnf where opnfcod=:0"), operacao)
                            .toString()
                            .trimmed();
    // A manifest sale needs the state it is sold to.
    m_vendaManifesto = m_tipoOperacao == QLatin1String("MF");
    // A state left from a former manifest operation is emptied, or it would be saved with an
    // ordinary sale.
    if (!m_vendaManifesto && QueryPV.IsEditing() && !QueryPV[u"pvufmf"].AsString().isEmpty())
        QueryPV[u"pvufmf"].SetAsString(QString());
}

bool TFormPVvarejo::ValidarCabecalho()
{
    // Returns false so that a check can show its message, move the focus and end in one statement.
    // The first failing check stops the rest, so the user gets one message at a time. A null focus
    // leaves the cursor where it is.
    const auto recusar = [](const QString& mensagem, QWidget* foco) {
        MostrarMensagem(mensagem, tmAdvertencia);
        if (foco)
            foco->setFocus();
        return false;
    };
    TDataSet& d = QueryPV;
    if (Representante() <= 0 && d[u"pvparcod"].AsInteger() <= 0)
        return recusar(QStringLiteral("Informe o R.C.A.."), DBEditRcaCod);
    if (Cliente() <= 0)
        return recusar(QStringLiteral("Informe o Cliente."), DBEditCliCod);
    if (d[u"pvtccod"].AsInteger() <= 0)
        return recusar(QStringLiteral("Informe o Tipo de Cobrança."), DBEdit6);
    if (d[u"pvdprog"].IsNull())
        return recusar(QStringLiteral("Informe a Data de Programação."), nullptr);
    if (d[u"pvppcod"].AsInteger() <= 0)
        return recusar(QStringLiteral("Informe o Plano de Pagamento."), DBEdit7);
    // Needs the client and the plan tested above. It is repeated here because a plan accepted on
    // entry may no longer suit a client chosen afterwards.
    if (!ValidarPrazoCliente(d[u"pvppcod"].AsInteger(), Cliente()))
        return recusar(QStringLiteral("Prazo maior que o permitido."), DBEdit7);
    if (d[u"pvopnfcod"].AsInteger() <= 0)
        return recusar(QStringLiteral("Informe a Operação da Nota Fiscal."), DBEdit8);
    // Relies on the flag set by DBEditOpnfCodExit, which verificarGravacao runs again just before
    // this.
    if (m_vendaManifesto && d[u"pvufmf"].AsString().trimmed().isEmpty())
        return recusar(QStringLiteral("Informe a UF."), nullptr);
    return true;
}

// ---- the items ------------------------------------------------------------------------------------------------------

void TFormPVvarejo::limparEntrada()
{
    for (const char* nome : {"EditProCod", "EditProDes", "EditEmbDes", "EditUn", "EditMaster", "EditUVECod",
                             "EditPromocao", "EditCesta", "EditValor", "EditDesconto", "EditVunvend", "EditVUn",
                             "Edit_Vl_Unidade_div", "EditEstoque", "EditQtde", "EditDesc", "Editaum"})
        if (QLineEdit* e = editItem(nome))
            e->clear();
    // Removes the lock that a promoted product may have left on the two price fields.
    for (const char* nome : {"EditVunvend", "EditDesconto"})
        bloquearPreco(editItem(nome), false);
    // Has the next product load its own price. Opening an existing line for change turns this off
    // for one load.
    m_carregarPreco = true;
}

TDecimal TFormPVvarejo::decimalEdit(const char* Nome) const
{
    return decimalTexto(editItem(Nome)->text());
}

void TFormPVvarejo::definirDinheiro(QLineEdit* Edit, TDecimal Valor, const char* Formato)
{
    Edit->setText(formatar(Valor, Formato));
}

bool TFormPVvarejo::exigirRepresentanteECliente()
{
    // On a refusal the entry is emptied too, so the product is typed again once seller and client
    // are known and gets the price for them.
    if (Representante() <= 0 && QueryPV[u"pvparcod"].AsInteger() <= 0) {
        MostrarMensagem(QStringLiteral("Informe o R.C.A. deste pedido"), tmAdvertencia);
        limparEntrada();
        DBEditRcaCod->setFocus();
        return false;
    }
    if (Cliente() <= 0) {
        MostrarMensagem(QStringLiteral("Informe o cliente deste pedido"), tmAdvertencia);
        limparEntrada();
        DBEditCliCod->setFocus();
        return false;
    }
    return true;
}

void TFormPVvarejo::EditProCodExit()
{
    if (!QueryPV.IsEditing())
        return;
    const QString texto = editItem("EditProCod")->text().trimmed();
    // A blank code empties the whole entry, so no price or packaging of the former product stays
    // behind.
    if (texto.isEmpty()) {
        limparEntrada();
        return;
    }
    if (!exigirRepresentanteECliente())
        return;
    const TProdutoItem p = LocalizarProdutoItem(ModoBuscaProduto(), texto, Empresa(), QueryPV[u"pvparcod"].AsInteger());
    if (p.Produto <= 0 || p.Embalagens != 1) {
        // No product: the product listing; several packagings: the product's packagings.
        listarProdutos(p.Produto);
        return;
    }
    // The typed text is replaced by the product's code, since the later steps read the code back
    // from this edit as a number.
    editItem("EditProCod")->setText(QString::number(p.Produto));
    editItem("EditProDes")->setText(p.Descricao + QLatin1Char(' ') + p.EmbalagemDes);
    editItem("EditUVECod")->setText(QString::number(p.Embalagem));
    editItem("EditEmbDes")->setText(p.EmbalagemDes);
    editItem("EditUn")->setText(p.Unidade);
    editItem("EditMaster")->setText(QString::number(p.Master));
    // The code and packaging edits must be filled before this call, which reads them to look for a
    // line already in the order and then to load the price.
    VerificarItemExistente();
}

void TFormPVvarejo::bbProClick()
{
    if (!QueryPV.IsEditing() || !exigirRepresentanteECliente())
        return;
    listarProdutos(0);
}

TConsultaBusca TFormPVvarejo::ListagemProdutos(int Produto) const
{
    // The price and promotion context comes from the order as it stands at the call, so a change
    // of client or plan shows in the next listing. Produto narrows the listing to one product, and
    // 0 leaves it open.
    TContextoListagemProdutos c;
    c.Empresa = Empresa();
    c.Livro = m_livro;
    c.Representante = QueryPV[u"pvparcod"].AsInteger();
    c.Cliente = Cliente();
    c.Plano = QueryPV[u"pvppcod"].AsInteger();
    c.Canal = Canal();
    c.Layout = m_conf.Inteiro("conf_lay_col_disp_pvi");
    c.Produto = Produto;
    return ListagemProdutosPedido(c);
}

void TFormPVvarejo::listarProdutos(int Produto)
{
    QLineEdit* codigo = editItem("EditProCod");
    QLineEdit* embalagem = editItem("EditUVECod");
    // Cleared before the search, so that a packaging above zero afterwards means the user picked a
    // row. A cancelled search leaves it blank and the entry is emptied.
    embalagem->clear();
    MostrarPesquisaFiltro(nullptr, {codigo, embalagem}, {editItem("EditProDes")}, ListagemProdutos(Produto), false, true,
                          QStringLiteral("Tem_Promocao"), QStringLiteral("S"), QColor(Qt::red), true);
    if (embalagem->text().toInt() <= 0) {
        limparEntrada();
        codigo->setFocus();
        return;
    }
    // The search fills the code, packaging and description edits. The other fields are read here
    // from the packaging picked.
    const QVariantList u = AbrirConsultaValor(QStringLiteral("select uvedes, uveun, coalesce(proembmaster, 0) from uve "
                                                             "join pro on procod = uveprocod where uvecod = :0"),
                                              embalagem->text().toInt())
                               .toList();
    editItem("EditEmbDes")->setText(u.value(0).toString());
    editItem("EditUn")->setText(u.value(1).toString());
    editItem("EditMaster")->setText(u.value(2).toString());
    VerificarItemExistente();
}

void TFormPVvarejo::VerificarItemExistente()
{
    const int produto = editItem("EditProCod")->text().toInt();
    const int embalagem = editItem("EditUVECod")->text().toInt();
    if (produto <= 0 || embalagem <= 0)
        return;
    bool achou = false;
    // The loop stops with the dataset on the matching line, and the change and delete branches
    // below work on that current record. Moving the dataset in between would change or delete
    // another line.
    for (QueryPVI.First(); !QueryPVI.Eof(); QueryPVI.Next())
        if (QueryPVI[u"pviprocod"].AsInteger() == produto && QueryPVI[u"pviuvecod"].AsInteger() == embalagem) {
            achou = true;
            break;
        }
    if (!achou) {
        CarregarPrecoProduto();
        editItem("EditQtde")->setFocus();
        return;
    }
    const QString escolha = PerguntarRegistroExistente();
    if (escolha == QLatin1String("mrAlterar")) {
        // Loaded first for the packaging's divisor, weight and stock. The prices it fills in are
        // then replaced by the line's own, so the agreed value is kept: a table price of 10.00
        // sold at 9.00 shows a discount of 10.00.
        CarregarPrecoProduto();
        const TDecimal tabela = QueryPVI[u"pvivltab"].AsDecimal(), venda = QueryPVI[u"pvivvate"].AsDecimal();
        definirDinheiro(editItem("EditValor"), tabela, "#0.0000");
        definirDinheiro(editItem("EditVunvend"), venda, "#,##0.0000");
        definirDinheiro(editItem("EditDesconto"), percentual(tabela - venda, tabela), "#0.00");
        FormatarQuantidade(editItem("EditQtde"), QueryPVI[u"pviqtde"].AsFloat());
        const int promocao = QueryPVI[u"pvipopcod"].AsInteger();
        editItem("EditPromocao")->setText(promocao > 0 ? QString::number(promocao) : QString());
        // The lock follows the promotion stored with the line, which may differ from the one found
        // for the product now.
        for (const char* nome : {"EditVunvend", "EditDesconto"})
            bloquearPreco(editItem(nome), promocao > 0);
        if (m_uvediv > 0)
            definirDinheiro(editItem("Edit_Vl_Unidade_div"), dividir(venda, decimal(m_uvediv)), "#,##0.0000");
        // Makes the next price load keep the line's values. It has to come after the load above,
        // which ends by setting the flag back to true.
        m_carregarPreco = false;
        editItem("EditVunvend")->setFocus();
        return;
    }
    if (escolha == QLatin1String("mrExcluir")) {
        // Weight and packaging key are taken while the line is still current, because after Delete
        // the dataset no longer stands on it. The count and the totals come after the deletion, so
        // that they leave the line out.
        const TDecimal peso = QueryPV[u"pvpesobruto"].AsDecimal() - QueryPVI[u"pvipesob"].AsDecimal();
        QueryPV[u"pvpesobruto"].SetAsDecimal(peso);
        StatusBar1->DefinirTextoPainel(2, QStringLiteral("PESO TOTAL: ") + formatar(peso, "#,##0.000"));
        ZerarDisponibilidade(m_disponibilidade, ChaveEmbalagemItem(QueryPVI));
        QueryPVI.Delete();
        QueryPV[u"pvqtdetitens"].SetAsInteger(QueryPVI.RecordCount());
        CalcularTotais();
        StatusBar1->DefinirTextoPainel(3, QStringLiteral("Qtde de Ítens: ") + QString::number(QueryPVI.RecordCount()));
    }
    // Reached after a deletion and also when the answer was neither change nor delete, so the
    // repeated product does not stay in the entry.
    limparEntrada();
    editItem("EditProCod")->setFocus();
}

void TFormPVvarejo::CarregarPrecoProduto()
{
    const int produto = editItem("EditProCod")->text().toInt();
    const int embalagem = editItem("EditUVECod")->text().toInt();
    if (produto <= 0 || embalagem <= 0)
        return;
    const QVariantList u = AbrirConsultaValor(QStringLiteral("select uvemult, uveun, coalesce(uvediv,0), "
                                                             "coalesce(uvepesob,0), coalesce(uvessegcod,0) from uve "
                                                             "where uvecod = :0"),
                                              embalagem)
                               .toList();
    // A multiplier of zero or less becomes 1, which keeps the stock figures usable. A divisor of
    // zero is kept, and means that the unit value equals the packaging's value.
    m_uvemult = u.value(0).toDouble() > 0 ? u.value(0).toDouble() : 1;
    m_uvediv = u.value(2).toDouble();
    m_uvepesob = u.value(3).toDouble();
    m_subSegmento = u.value(4).toInt();
    const TChaveEmbalagem chave(produto, m_subSegmento, embalagem);
    // The free quantity by itself. The next figure also takes in the captured reservation and what
    // this order has used so far. Negative results count as none.
    const double livre = qMax(0.0, ObterQuantidadeDisponivelEmbalagem(m_opnfsta, m_tipoOperacao, embalagem));
    const double estoque = qMax(0.0, CalcularDisponivelItem(m_opnfsta, m_statusLembrado, m_reservaCapturada,
                                                            m_disponibilidade, chave, m_uvemult, livre));
    // Whole packagings (hundredths with fractions): a packaging not all in stock is not shown as there, and the
    // stock lock holds the quantity to what is shown.
    const double passo = confSim("conf_usa_qtde_frac") ? 100 : 1;
    // The small allowance keeps 2.9999999 from being cut to 2. A stock of 2.75 shows as 2, or as
    // floor(275.000001) / 100 = 2.75 when fractions are allowed.
    const double mostrado = std::floor(estoque * passo + 1e-6) / passo;
    FormatarQuantidade(editItem("EditEstoque"), mostrado);
    if (m_opnfsta != QLatin1String("C") && Situacao() == 0 && mostrado <= 0) {
        // Less than one packaging: the units there are are told.
        const double unidades = livre * m_uvemult;
        // Half a packaging of 12 is told as 0.5 * 12 = 6 units and the entry goes on. With no
        // units at all the entry is dropped if the stock lock is on, and otherwise the user is
        // warned and may continue.
        if (unidades > 0) {
            MostrarMensagem(QStringLiteral("Existe no estoque! ") + FormatFloat(QStringLiteral("#,##0"), unidades)
                                + QStringLiteral(" unidades deste produto."),
                            tmInformacao);
        } else {
            MostrarMensagem(QStringLiteral("Não existe estoque deste produto."), tmAdvertencia);
            if (confSim("conftravaprodutosemestoque")) {
                limparEntrada();
                editItem("EditProCod")->setFocus();
                return;
            }
        }
    }
    // Skipped for one load after an existing line was opened for change, so that its agreed price
    // is not replaced by the table's.
    if (m_carregarPreco) {
        const int plano = QueryPV[u"pvppcod"].AsInteger();
        const TDecimal preco = decimal(CalcularPrecoVendaEmbalagem(
            Canal(), Cliente(), m_livro, true, QueryPV[u"pvparcod"].AsInteger(), plano, QueryPV[u"pvtccod"].AsInteger(),
            m_subSegmento, embalagem, produto, ObterColunaPrecoPlano(Cliente(), plano)));
        definirDinheiro(editItem("EditValor"), preco, "#0.0000");
        TDecimal venda = preco;
        // Needs both the setting and a client discount. For 80.00 and a rate of 5 it takes off
        // 800000 * 50000 / 1000000 = 40000, or 4.00, and suggests 76.00. The user may still change
        // it.
        if (confSim("conf_sug_desc_pvi") && m_descontoCliente > 0)
            venda = preco - TDecimal::DeDecimilesimos(
                                MultiplicarDividir(preco.Decimilesimos(), decimal(m_descontoCliente).Decimilesimos(),
                                                   100 * kUm));
        definirDinheiro(editItem("EditVunvend"), venda, "#,##0.0000");
        definirDinheiro(editItem("EditDesconto"), percentual(preco - venda, preco), "#0.00");
        if (editItem("EditQtde")->text().trimmed().isEmpty())
            editItem("EditQtde")->setText(QStringLiteral("0"));
        // The book's product discount and increase, and the product's promotion for this sale.
        const TTrechoSQL sql = TTrechoSQL(QStringLiteral("select coalesce(tp_desconto_produto, 0), "
                                                         "coalesce(tp_acrescimo_produto, 0), coalesce(popcod, 0) from "
                                                         "pro left join tabelas_preco on tp_lp_codigo = :0 and "
                                                         "tp_pro_codigo = procod"),
                                          {m_livro})
            + MontarJoinPromocao(Canal(), plano, Cliente(), QueryPV[u"pvparcod"].AsInteger())
            + TTrechoSQL(QStringLiteral(" where procod = :0"), {produto});
        // The fragments number their own parameters from :0, so they are joined as TTrechoSQL and
        // not as plain strings. The left join keeps the product's row when the book has no entry
        // for it, and coalesce turns the missing values into 0.
        const QVariantList livro = AbrirConsultaValor(sql.Texto, sql.Parametros()).toList();
        definirDinheiro(editItem("EditDesc"), decimal(livro.value(0).toDouble()), "#0.0000");
        definirDinheiro(editItem("Editaum"), decimal(livro.value(1).toDouble()), "#0.0000");
        const int promocao = livro.value(2).toInt();
        editItem("EditPromocao")->setText(promocao > 0 ? QString::number(promocao) : QString());
        // Set both ways, so a product without a promotion also unlocks the fields.
        for (const char* nome : {"EditVunvend", "EditDesconto"})
            bloquearPreco(editItem(nome), promocao > 0);
    }
    // Back on for the next product, whether or not the price was loaded this time.
    m_carregarPreco = true;
    // Called by hand so that the per-unit fields are filled even when the text of the sale value
    // did not change.
    EditVunvendChange();
}

void TFormPVvarejo::EditDescontoChange()
{
    QLineEdit* venda = editItem("EditVunvend");
    // The sale value follows the discount while the user is typing the discount. Without the focus
    // test, a rate written by the code, already rounded, would recompute the price. A price of
    // 20.00 at 15% loses 200000 * 150000 / 1000000 = 30000, or 3.00, and becomes 17.00.
    if (!venda->hasFocus() && editItem("EditDesconto")->hasFocus()) {
        const TDecimal valor = decimalEdit("EditValor");
        const TDecimal desconto = decimalEdit("EditDesconto");
        // Keeps the sale field from signalling this change, so the two fields do not answer each
        // other in turn. The unit values are therefore refreshed below.
        const QSignalBlocker b(venda);
        definirDinheiro(venda, valor - TDecimal::DeDecimilesimos(MultiplicarDividir(valor.Decimilesimos(),
                                                                                     desconto.Decimilesimos(), 100 * kUm)),
                        "#,##0.0000");
    }
    // With a divisor of 12, a sale of 24.00 shows 2.0000 in both unit fields. Without a divisor
    // they repeat the sale value.
    const TDecimal v = decimalEdit("EditVunvend");
    for (const char* nome : {"EditVUn", "Edit_Vl_Unidade_div"})
        definirDinheiro(editItem(nome), m_uvediv > 0 ? dividir(v, decimal(m_uvediv)) : v, "#0.0000");
}

void TFormPVvarejo::EditVunvendChange()
{
    const TDecimal valor = decimalEdit("EditValor"), venda = decimalEdit("EditVunvend");
    // The mirror of EditDescontoChange: the rate follows the sale value while that one is being
    // typed. The blocker again stops the answer from coming back.
    if (editItem("EditVunvend")->hasFocus() && valor.Decimilesimos() > 0) {
        const QSignalBlocker b(editItem("EditDesconto"));
        definirDinheiro(editItem("EditDesconto"), percentual(valor - venda, valor), "#,##0.0000");
    }
    for (const char* nome : {"EditVUn", "Edit_Vl_Unidade_div"})
        definirDinheiro(editItem(nome), m_uvediv > 0 ? dividir(venda, decimal(m_uvediv)) : venda, "#0.0000");
}

void TFormPVvarejo::EditVlVendaExit()
{
    // Without a product or a table price there is no rate to work out.
    if (editItem("EditProCod")->text().toInt() <= 0 || decimalEdit("EditValor").Decimilesimos() <= 0)
        return;
    // A blank sale value is taken as 0 on leaving the field, which makes the discount below 100%.
    if (editItem("EditVunvend")->text().trimmed().isEmpty())
        editItem("EditVunvend")->setText(QStringLiteral("0"));
    const TDecimal valor = decimalEdit("EditValor"), venda = decimalEdit("EditVunvend");
    definirDinheiro(editItem("EditDesconto"), percentual(valor - venda, valor), "#0.0000");
}

bool TFormPVvarejo::ValidarItem()
{
    // Shows the message, puts the cursor on the field to correct and returns false, so that the
    // checks run from the basic data to the database rules and stop at the first failure.
    const auto recusar = [this](const QString& mensagem, const char* foco, quint8 tipo = tmAdvertencia) {
        MostrarMensagem(mensagem, tipo);
        if (QLineEdit* e = editItem(foco))
            e->setFocus();
        return false;
    };
    const int produto = editItem("EditProCod")->text().toInt();
    if (produto <= 0)
        return recusar(QStringLiteral("Informe o produto."), "EditProCod");
    if (editItem("EditUVECod")->text().toInt() <= 0)
        return recusar(QStringLiteral("Informe a embalagem de venda."), "EditProCod");
    const TDecimal valor = decimalEdit("EditValor");
    // Besides being unsellable, a zero table price would make the rate below come out as zero, and
    // the discount limits would be skipped.
    if (valor.Decimilesimos() <= 0)
        return recusar(QStringLiteral("Este produto está sem valor para venda. Escolha outro produto."), "EditProCod");
    if (editItem("EditVunvend")->text().trimmed().isEmpty() && editItem("EditDesconto")->text().trimmed().isEmpty())
        return recusar(QStringLiteral("Informe o valor ou o desconto do produto."), "EditVunvend");
    if (editItem("EditDesconto")->text().trimmed().isEmpty())
        editItem("EditDesconto")->setText(QStringLiteral("0"));
    // Worked out again from the two prices instead of read from the discount field, so the limit
    // is held against the price that will be stored. A table price of 10.00 sold at 9.50 gives
    // 5.00.
    const double desconto = real(percentual(valor - decimalEdit("EditVunvend"), valor));
    // A sale at or above the table price gives zero or less and needs no permission.
    if (desconto > 0) {
        const double limiteRep =
            AbrirConsultaValor(QStringLiteral("select crdesc from cr join rca on crcod=rcacrcod where rcaparcod=:0"),
                               QueryPV[u"pvparcod"].AsInteger())
                .toDouble();
        // Of the limits of the seller's category and of the price book's column, the larger one is
        // passed on. The user's limit and the client's special plan limit go in separately.
        if (!DescontoItemPermitido(Cliente(), QueryPV[u"pvppcod"].AsInteger(), m_livro, m_usaJurosDesc,
                                   m_descontoCliente, qMax(limiteRep, m_limiteColuna), m_limiteDescontoUsuario,
                                   m_limitePlanoEspecial, desconto, produto))
            return recusar(QStringLiteral("Desconto não permitido."), "EditDesconto");
    }
    QString quantidade = editItem("EditQtde")->text().trimmed();
    if (quantidade.isEmpty())
        editItem("EditQtde")->setText(quantidade = QStringLiteral("0"));
    // A blank quantity was turned into 0 just above, so it is refused here together with a typed
    // zero and negative values.
    if (decimalTexto(quantidade).Decimilesimos() <= 0)
        return recusar(QStringLiteral("Informe a quantidade deve ser maior que zero!"), "EditQtde", tmInformacao);
    // Looks at the text and not at the value, so "2,0" is refused as well as "2,5" while fractions
    // are off.
    if (!confSim("conf_usa_qtde_frac") && quantidade.contains(QLatin1Char(',')))
        return recusar(QStringLiteral("O sistema está configurado para utilizar somente quantidades inteiras.\r\nNão é "
                                      "permitido inserir valores fracionados!\r\nSe você deseja trabalhar com "
                                      "quantidades fracionadas vá em: \r\nParâmetros -> Parâmetros, na aba Pedidos de "
                                      "venda e marque a opção \"usar quantidade fracionada.\" "),
                       "EditQtde");
    // Compares with the stock as shown, already cut to whole packagings: with 2.75 in stock the
    // field shows 2 and a quantity of 3 is refused. With the lock off there is no stock test here.
    if (confSim("conftravaprodutosemestoque") && decimalTexto(quantidade) > decimalEdit("EditEstoque"))
        return recusar(QStringLiteral("Estoque insuficiente!"), "EditQtde", tmInformacao);
    // Looks for the commission row that joins the seller's category to the product's category in
    // this company.
    if (!ExisteRegistro(QStringLiteral("Select crceperccom from rca join crce on rcaparcod=:0 and crcecrcod=rcacrcod join "
                                       "est on estprocod=:1 and crcececod=estcecod and crceempparcod=:2"),
                        QVariantList{QueryPV[u"pvparcod"].AsInteger(), produto, Empresa()}))
        return recusar(QStringLiteral("Este produto não pode ser vendido enquanto não se configurar a comissão para a "
                                      "categoria deste R.C.A. e deste produto!"),
                       "EditProCod", tmInformacao);
    // Both tax groups must be filled in, and a missing stock row reads as zero and is refused too.
    const QVariantList gt = AbrirConsultaValor(QStringLiteral("select coalesce(estgtcode,0), coalesce(estgtcodi,0) from "
                                                              "est where estprocod=:0 and estempparcod=:1"),
                                               QVariantList{produto, Empresa()})
                                .toList();
    if (gt.value(0).toInt() == 0 || gt.value(1).toInt() == 0)
        return recusar(QStringLiteral("Este produto não pode ser vendido enquanto não se configurar sua TRIBUTAÇÃO!"),
                       "EditProCod", tmInformacao);
    if (editItem("EditCesta")->text().toInt() >= 1)
        return recusar(QStringLiteral("Esta cesta não está lançada!"), "EditCesta", tmInformacao);
    return true;
}

void TFormPVvarejo::InserirItem()
{
    if (!QueryPV.IsEditing() || !ValidarItem())
        return;
    const int produto = editItem("EditProCod")->text().toInt();
    const int embalagem = editItem("EditUVECod")->text().toInt();
    const TDecimal tabela = decimalEdit("EditValor"), venda = decimalEdit("EditVunvend"),
                   quantidade = decimalEdit("EditQtde");
    bool achou = false;
    // An order keeps one line per product and packaging: a match is rewritten instead of repeated.
    // The loop leaves the dataset on that line for the Edit below.
    for (QueryPVI.First(); !QueryPVI.Eof(); QueryPVI.Next())
        if (QueryPVI[u"pviprocod"].AsInteger() == produto && QueryPVI[u"pviuvecod"].AsInteger() == embalagem) {
            achou = true;
            break;
        }
    TDecimal peso = QueryPV[u"pvpesobruto"].AsDecimal();
    if (achou) {
        // The line's old weight leaves the total here and the new one is added after the Post.
        // With 30 in the order and a line going from 10 to 15, the total passes through 20 and
        // ends at 35.
        peso = peso - QueryPVI[u"pvipesob"].AsDecimal();
        QueryPVI.Edit();
    } else {
        QueryPVI.Append();
        QueryPVI[u"pvipvempparcod"].SetAsInteger(Empresa());
        QueryPVI[u"pvipvcod"].SetAsInteger(CodigoPedido());
        QueryPVI[u"pviseq"].SetAsInteger(QueryPVI.RecordCount() + 1);
        QueryPVI[u"pviqtdeatecar"].SetAsDecimal({});
        QueryPVI[u"pvi_cesta_id"].SetAsInteger(0);
    }
    // The values are read by position further down, so a column added in the middle shifts them.
    // The product is bound twice because two subqueries use it.
    const QVariantList u = AbrirConsultaValor(QStringLiteral("select uvessegcod, uvedes, uveun, uvemult, "
                                                             "(select proref from pro where procod = :0), "
                                                             "(select prodes from pro where procod = :1) from uve where "
                                                             "uvecod = :2"),
                                              QVariantList{produto, produto, embalagem})
                               .toList();
    const QVariantList custos = AbrirConsultaValor(QStringLiteral("select round(estcre,2), round(estcfi,2), "
                                                                  "round(estcme,2), round(estcmf,2), round(estccb,2) from "
                                                                  "est where estprocod=:0 and estempparcod=:1"),
                                                   QVariantList{produto, Empresa()})
                                    .toList();
    TDataSet& i = QueryPVI;
    i[u"pviprocod"].SetAsInteger(produto);
    i[u"pviuvecod"].SetAsInteger(embalagem);
    // A packaging without a sub-segment is stored as null and not as a code 0.
    i[u"pviuvessegcod"].SetValue(u.value(0).toInt() > 0 ? u.value(0) : QVariant());
    i[u"pviuvedes"].SetAsString(u.value(1).toString());
    i[u"pviuveun"].SetAsString(u.value(2).toString());
    // The multiplier, and the weight used further down, come from the last CarregarPrecoProduto,
    // which must have run for this same packaging.
    i[u"pviuvemult"].SetAsDecimal(decimal(m_uvemult));
    i[u"pviproref"].SetAsString(u.value(4).toString());
    i[u"pviprodes"].SetAsString(editItem("EditProDes")->text());
    // This field is optional in the query, so it is filled when present.
    if (TField* f = i.FindField(QStringLiteral("prodes")))
        f->SetAsString(u.value(5).toString());
    // The ordered and the attended quantity start out equal. After the save,
    // mostrarResultadoGravacao lists as cuts the lines where they differ.
    i[u"pviqtde"].SetAsDecimal(quantidade);
    i[u"pviqtdeate"].SetAsDecimal(quantidade);
    i[u"pvivltab"].SetAsDecimal(tabela);
    for (const char16_t* c : {u"pvivv", u"pvivvate", u"pvi_val_vendido"})
        i[c].SetAsDecimal(venda);
    // pvivt is at the table price and the next two at the sale price: 3 at 10.00 sold for 9.00
    // gives 30.00 and 27.00. The discount value stored below is per packaging, here 1.00.
    i[u"pvivt"].SetAsDecimal(tabela * quantidade);
    i[u"pvivtate"].SetAsDecimal(venda * quantidade);
    i[u"pvivltotal"].SetAsDecimal(venda * quantidade);
    i[u"pvivdesc"].SetAsDecimal(tabela - venda);
    i[u"pvipercdesc"].SetAsDecimal(tabela.Decimilesimos() > 0 ? percentual(tabela - venda, tabela) : TDecimal());
    i[u"pvivunit"].SetAsDecimal(decimalEdit("Edit_Vl_Unidade_div"));
    i[u"pvipopcod"].SetAsInteger(editItem("EditPromocao")->text().toInt());
    i[u"pvipesob"].SetAsDecimal(decimal(m_uvepesob) * quantidade);
    i[u"pvifunparcod"].SetAsInteger(Sessao().Usuario);
    i[u"pvi_ca"].SetAsString(Canal());
    // The costs are matched by position, so this array and the columns of the query above must
    // keep the same order.
    for (int c = 0; c < 5; ++c)
        i[std::array{u"pvivcre", u"pvivcfi", u"pvivcme", u"pvivcmf", u"pvivccb"}[c]].SetAsDecimal(
            decimal(custos.value(c).toDouble()));
    i.Post();
    // Read back from the posted line, so the order's weight is built from the value the line
    // holds, the same one a later change or deletion will subtract.
    peso = peso + QueryPVI[u"pvipesob"].AsDecimal();
    QueryPV[u"pvpesobruto"].SetAsDecimal(peso);
    QueryPV[u"pvqtdetitens"].SetAsInteger(QueryPVI.RecordCount());
    // Notes what this line takes from the stock, so that a later look at the packaging can count
    // it. It reads the stock edit and the current line, and so must come before limparEntrada.
    AcumularDisponibilidade(m_disponibilidade, ChaveEmbalagemItem(QueryPVI), decimalEdit("EditEstoque").Decimilesimos()
                                                                                 / double(kUm),
                            real(quantidade), m_uvemult);
    StatusBar1->DefinirTextoPainel(3, QStringLiteral("Qtde de Ítens: ") + QString::number(QueryPVI.RecordCount()));
    StatusBar1->DefinirTextoPainel(2, QStringLiteral("PESO TOTAL: ") + formatar(peso, "#,##0.000"));
    CalcularTotais();
    // Last, because the steps above still read the entry fields.
    limparEntrada();
    editItem("EditProCod")->setFocus();
}

TDecimal TFormPVvarejo::subTotal() const
{
    TDecimal s;
    // Sums table price times quantity, the value before discounts on which the order discount is
    // measured. The visitor is not const, hence the cast; the rows are only read.
    const_cast<TQuery&>(QueryPVI).VisitarRegistros([&](bool) {
        s = s + QueryPVI[u"pvivltab"].AsDecimal() * QueryPVI[u"pviqtde"].AsDecimal();
    });
    return s;
}

void TFormPVvarejo::CalcularTotais()
{
    // Two units at 10.00 sold for 9.00 give a subtotal of 20.00, a total of 18.00, a discount of
    // 2.00 and a rate of 10.00.
    TDecimal sub, total;
    QueryPVI.VisitarRegistros([&](bool) {
        sub = sub + QueryPVI[u"pvivltab"].AsDecimal() * QueryPVI[u"pviqtde"].AsDecimal();
        total = total + QueryPVI[u"pvivvate"].AsDecimal() * QueryPVI[u"pviqtde"].AsDecimal();
    });
    definirDinheiro(editItem("Edit11"), sub, "#,#0.00");
    QueryPV[u"pvvt"].SetAsDecimal(total);
    // With no lines, or lines sold for nothing, the discount is set to zero and the rate is left
    // blank.
    if (total.Decimilesimos() != 0) {
        QueryPV[u"pvdesc"].SetAsDecimal(sub - total);
        definirDinheiro(editItem("Edit10"), percentual(sub - total, sub), "#,##0.00");
    } else {
        QueryPV[u"pvdesc"].SetAsDecimal({});
        editItem("Edit10")->clear();
    }
}

void TFormPVvarejo::DistribuirDescontoItens(TDecimal Valor, TDecimal Percentual)
{
    // Spreads the order discount in three passes: the rate goes on the lines' table prices, the
    // rounding left over goes to the first line, and the values that depend on the sale price are
    // rebuilt. Valor fixes the total to reach, and Percentual should be the same discount as a
    // rate. The dataset needs at least one line.
    const TDecimal total = subTotal() - Valor;
    TDecimal soma;
    {
        TControlesDesligados controles(QueryPVI);
        for (QueryPVI.First(); !QueryPVI.Eof(); QueryPVI.Next()) {
            const TDecimal tabela = QueryPVI[u"pvivltab"].AsDecimal();
            // Starts from the table price and not from the current sale price, so a discount given
            // before on the line is replaced and does not add up with the new one.
            const TDecimal venda = tabela - TDecimal::DeDecimilesimos(MultiplicarDividir(
                                                tabela.Decimilesimos(), Percentual.Decimilesimos(), 100 * kUm));
            QueryPVI.Edit();
            definirVenda(QueryPVI, venda);
            QueryPVI.Post();
            soma = soma + venda * QueryPVI[u"pviqtde"].AsDecimal();
        }
        // What the rounded prices miss of the total goes to the first line.
        if (soma != total && QueryPVI.RecordCount() > 0) {
            QueryPVI.First();
            // The difference is in money while the price is per packaging, so it is divided by the
            // quantity: 0.03 missing on a line of 3 raises its price by 0.0100.
            const TDecimal quantidade = QueryPVI[u"pviqtde"].AsDecimal();
            const TDecimal venda = QueryPVI[u"pvivvate"].AsDecimal() + dividir(total - soma, quantidade);
            QueryPVI.Edit();
            definirVenda(QueryPVI, venda);
            QueryPVI.Post();
        }
    }
    // The lines' own values follow their new sale value.
    for (QueryPVI.First(); !QueryPVI.Eof(); QueryPVI.Next()) {
        // Done after the correction above, or the first line would keep a discount worked out from
        // its former price.
        const TDecimal tabela = QueryPVI[u"pvivltab"].AsDecimal(), venda = QueryPVI[u"pvivvate"].AsDecimal();
        QueryPVI.Edit();
        QueryPVI[u"pvivdesc"].SetAsDecimal(tabela - venda);
        QueryPVI[u"pvipercdesc"].SetAsDecimal(percentual(tabela - venda, tabela));
        QueryPVI[u"pvivtate"].SetAsDecimal(venda * QueryPVI[u"pviqtdeate"].AsDecimal());
        QueryPVI[u"pvivltotal"].SetAsDecimal(venda * QueryPVI[u"pviqtde"].AsDecimal());
        QueryPVI.Post();
    }
    // The header takes the total aimed at and not a new sum of the lines, whose price per
    // packaging may leave a few ten-thousandths after the division.
    QueryPV[u"pvvt"].SetAsDecimal(total);
    QueryPV[u"pvdesc"].SetAsDecimal(Valor);
}

void TFormPVvarejo::DBEditVlDescEnter()
{
    // Remembered as text so that the exit can tell a changed discount from a mere pass through the
    // field, and can put the old one back.
    m_descontoValorEntrada = QueryPV.Active() ? QueryPV[u"pvdesc"].AsDecimal().Texto() : QString();
}

void TFormPVvarejo::DBEditVlDescExit()
{
    if (!QueryPV.IsEditing())
        return;
    // Moves what was typed from the control into the record, which is read on the next line.
    QueryPV.UpdateRecord();
    const TDecimal valor = QueryPV[u"pvdesc"].AsDecimal();
    if (QueryPVI.RecordCount() == 0) {
        editItem("Edit10")->clear();
        return;
    }
    // An unchanged value must stop here, because spreading it again would level the discounts the
    // seller gave line by line.
    if (valor.Texto() == m_descontoValorEntrada)
        return;
    const auto voltar = [&] { QueryPV[u"pvdesc"].SetAsDecimal(decimalTexto(m_descontoValorEntrada)); };
    const TDecimal sub = subTotal();
    // A discount equal to the subtotal is refused too, since it would bring the order to zero.
    if (!(sub > valor)) {
        MostrarMensagem(QStringLiteral("Só é possível conceder um desconto menor que o valor do pedido"), tmAdvertencia);
        return voltar();
    }
    // This rate, at two places, is for the limit and the screen. For 10.00 on 300.00 it is 3.33,
    // which would give back 9.99, while the one passed to the spread is 100000 * 1000000 / 3000000
    // = 33333, or 3.3333.
    const TDecimal taxa = percentual(valor, sub);
    if (!DescontoDentroDoLimite(m_usaJurosDesc, real(taxa), m_descontoCliente)) {
        MostrarMensagem(QStringLiteral("Não é possível conceder esse desconto para esse cliente"), tmAdvertencia);
        return voltar();
    }
    definirDinheiro(editItem("Edit10"), taxa, "#,##0.00");
    // The rate at four places, so that the spread lines add up to the value typed.
    DistribuirDescontoItens(centavos(valor),
                            TDecimal::DeDecimilesimos(MultiplicarDividir(valor.Decimilesimos(), 100 * kUm,
                                                                         sub.Decimilesimos())));
    // The new value becomes the reference, so leaving the field again without a change does
    // nothing.
    m_descontoValorEntrada = valor.Texto();
}

void TFormPVvarejo::EditTotalPercDescEnter()
{
    // The counterpart of DBEditVlDescEnter for the rate, with the text of the field as the value
    // to compare and restore.
    m_descontoEntrada = editItem("Edit10")->text();
}

void TFormPVvarejo::EditTotalPercDescExit()
{
    if (!QueryPV.IsEditing())
        return;
    const QString texto = editItem("Edit10")->text();
    // Without lines there is nothing to spread the rate over, so the discount is set to zero.
    if (QueryPVI.RecordCount() == 0) {
        QueryPV[u"pvdesc"].SetAsDecimal({});
        return;
    }
    if (texto == m_descontoEntrada)
        return;
    const TDecimal taxa = decimalTexto(texto);
    const auto voltar = [&] { editItem("Edit10")->setText(m_descontoEntrada); };
    // At 100% the order would have no value, so the limit itself is refused as well.
    if (taxa >= TDecimal::DeDecimilesimos(100 * kUm)) {
        MostrarMensagem(QStringLiteral("Só é possível conceder um desconto menor que 100%"), tmAdvertencia);
        return voltar();
    }
    if (!DescontoDentroDoLimite(m_usaJurosDesc, real(taxa), m_descontoCliente)) {
        MostrarMensagem(QStringLiteral("Não é possível conceder esse desconto para esse cliente."), tmAdvertencia);
        return voltar();
    }
    // The discount in money is brought to the cent before the spread: 10% of 123.45 is 1234500 *
    // 100000 / 1000000 = 123450, or 12.345, which becomes 12.35. The first line then absorbs the
    // difference to the rounded rate.
    const TDecimal valor = centavos(TDecimal::DeDecimilesimos(
        MultiplicarDividir(subTotal().Decimilesimos(), taxa.Decimilesimos(), 100 * kUm)));
    DistribuirDescontoItens(valor, taxa);
    m_descontoEntrada = texto;
}

void TFormPVvarejo::bbOrigemPrecoClick()
{
    const auto exigir = [](bool ok, const char* mensagem) {
        if (!ok)
            MostrarMensagem(QString::fromUtf8(mensagem), tmAdvertencia);
        return ok;
    };
    // The chain stops at the first missing item, so the user is told of one at a time, in the
    // order the form is filled in.
    if (!exigir(QueryPV[u"pvparcod"].AsInteger() > 0, "Selecione o RCA.") || !exigir(Cliente() > 0, "Selecione o Cliente.")
        || !exigir(QueryPV[u"pvppcod"].AsInteger() > 0, "Selecione o plano de pagamento.")
        || !exigir(editItem("EditProCod")->text().toInt() > 0, "Selecione o Produto.")
        || !exigir(editItem("EditUVECod")->text().toInt() > 0, "Selecione a Embalagem."))
        return;
    JustificarPrecoItem(editItem("EditProCod")->text().toInt(), m_subSegmento, QueryPV[u"pvparcod"].AsInteger(),
                        QueryPV[u"pvparcod"].AsInteger(), Canal(), QueryPV[u"pvppcod"].AsInteger(), Cliente());
}

// ---- the save -------------------------------------------------------------------------------------------------------

QString TFormPVvarejo::statusEscolhido() const
{
    // A situation other than 1 gives AA. The result selects the checks in verificarGravacao and,
    // through the options, goes to the save.
    return Situacao() == 1 ? QStringLiteral("AP") : QStringLiteral("AA");
}

bool TFormPVvarejo::verificarGravacao()
{
    // Besides checking, this writes into the order: status, price columns, a zero for an empty
    // discount and the printer's serial number. The order must therefore be in edit, and a refusal
    // can leave some of these already set.
    TDataSet& d = QueryPV;
    const auto recusar = [](const QString& mensagem, QWidget* foco) {
        MostrarMensagem(mensagem, tmAdvertencia);
        if (foco)
            foco->setFocus();
        return false;
    };
    const QString status = statusEscolhido();
    d[u"pvsta"].SetAsString(status);
    // Run again so that the manifest flag and the operation's kind belong to the operation about
    // to be saved, since ValidarCabecalho and the coupon step depend on them.
    DBEditOpnfCodExit();
    // The test for a seller above zero keeps two empty fields from counting as equal.
    if (d[u"pvparcod"].AsInteger() > 0 && d[u"pvparcod"].AsInteger() == d[u"pvrcaaltparcod"].AsInteger())
        return recusar(QStringLiteral("O RCA Principal não pode ser igual ao RCA Alternativo ."), DBEditRcaCod);
    if (!ValidarCabecalho())
        return false;
    if (QueryPVI.RecordCount() == 0)
        return recusar(QStringLiteral("Um Pedido deve ter ao menos um Item lançado."), editItem("EditProCod"));
    // Outside the retail rules the minimum is 0, and the client's own minimum is not read.
    const double minimo = m_regrasVarejo ? AbrirConsultaValor(QStringLiteral("select cli_valorminped from cli where "
                                                                           "cliparcod =:0"),
                                                            Cliente())
                                               .toDouble()
                                         : 0;
    if (d[u"pvvt"].AsFloat() < minimo)
        return recusar(QStringLiteral("Esse pedido deve ter o valor total maior ou igual ao valor mínimo para pedido , "
                                      "definido nos Dados Gerenciais desse cliente .\r\nValor Mínimo para Pedido atual:")
                           + FormatFloat(QStringLiteral("#,##0.00"), minimo) + QLatin1Char('.'),
                       nullptr);
    // Compared by date alone, so an order scheduled for today passes at whatever hour. The current
    // date is asked of the server and not of the workstation.
    if (d[u"pvdprog"].AsDateTime().date() < ObterDataHoraServidor().date())
        return recusar(QStringLiteral("A data de programação de um pedido deve ser igual ou posterior à data de hoje."),
                       nullptr);
    if (m_vendaManifesto && d[u"pvufmf"].AsString().trimmed().isEmpty())
        return recusar(QStringLiteral("Na Venda Manifesto deve ser informado a UF."), nullptr);
    if (m_regrasVarejo && Cliente() == m_conf.Inteiro("conf_cli_pvvarejo") && confSim("conf_apel_obrig_pvvarejo")
        && d[u"pv_apelido"].AsString().trimmed().isEmpty()) {
        // The page is brought to the front first, because a field on a hidden page cannot take the
        // focus.
        PageControl1->setCurrentIndex(0);
        return recusar(QStringLiteral("É necessário informar o apelido do cliente."), DBEdit3);
    }
    const TCondicaoPrecoPlano condicao = ObterCondicaoPrecoPlano(Cliente(), d[u"pvppcod"].AsInteger(), m_livro);
    d[u"pvclpcod"].SetAsInteger(ColunaPrecoPlano(d[u"pvppcod"].AsInteger()));
    // A column from the client's price condition takes precedence, and without one both fields
    // hold the plan's own column.
    d[u"pvclpcodate"].SetAsInteger(condicao.Coluna != 0 ? condicao.Coluna : d[u"pvclpcod"].AsInteger());
    if (condicao.Coluna != 0)
        d[u"pvclippprorrog"].SetAsInteger(condicao.Prorrogacao);
    if (status == QLatin1String("AA")) {
        TDecimal diferenca;
        QueryPVI.VisitarRegistros([&](bool) {
            diferenca = diferenca + QueryPVI[u"pvivvate"].AsDecimal() - QueryPVI[u"pvivltab"].AsDecimal();
        });
        // A sale below the table price must fit in the seller's balance: a difference of -30 with
        // a balance of 20 leaves -10 and is refused, while a balance of 30 leaves 0 and passes.
        // The balance is read when the setting is on and the difference is negative.
        if (diferenca.Decimilesimos() < 0 && confSim("conf_critica_deb_cred")
            && real(diferenca) + SaldoFlexivelRepresentante(Empresa(), d[u"pvparcod"].AsInteger()) < 0)
            return recusar(QStringLiteral("Valor ultrapassa o limite de débito/crédito disponível do vendedor."), nullptr);
        // Outside the retail rules an AA order is accepted here. The checks on sales to
        // individuals and the fiscal coupon step below are passed over.
        if (!m_regrasVarejo) {
            if (d[u"pvdesc"].IsNull())
                d[u"pvdesc"].SetAsDecimal({});
            return true;
        }
        // The company's share of sales to individuals (it warns by itself).
        try {
            // An EAbort from this check counts as a refusal and goes no further, so the save stops
            // without a second message.
            if (!ValidarFaturamentoCPF(m_opnfsta, Cliente(), Empresa(), d[u"pvvt"].AsFloat()))
                return false;
        } catch (const EAbort&) {
            return false;
        }
        const QString documento =
            AbrirConsultaValor(QStringLiteral("select parcnpjcpf from par where parcod = :0"), Cliente()).toString();
        // The operation may exclude the client's kind of document, so it is tested against the
        // document as stored and not against the one shown on the screen.
        if (!OperacaoAceitaDocumentoCliente(documento, d[u"pvopnfcod"].AsInteger()))
            return recusar(QStringLiteral("Essa operação de nota fiscal não permite venda para cliente CPF.\r\nEsse pedido "
                                          "não pode ser gravado nessa situação.\r\nPara mais detalhes consulte a rotina "
                                          "de manutenção de operação de vendas de mercadoria."),
                           DBEdit8);
    }
    if (d[u"pvdesc"].IsNull())
        d[u"pvdesc"].SetAsDecimal({});
    // A fiscal coupon: the buyer's document asked once, the printer's serial number kept with the order.
    if (m_especieOperacao == QLatin1String("CF")) {
        // Asked when the field holds no digit. A Yes puts the cursor there and ends this save, so
        // the user saves again after typing; another answer goes on without the document.
        if (!soDigitos(d[u"pv_cnpjcpf_ecf"].AsString())
            && MostrarMensagem(QStringLiteral("Deseja informar o CNPJ/CPF do cliente."), tmConfirmacao) == mrYes) {
            if (QWidget* w = Componentes.Controle<QWidget>(QStringLiteral("DBEdit9")))
                w->setFocus();
            return false;
        }
        QString serie;
        // The printer has to answer, or the order is not saved. This comes last, so the device is
        // not called for an order that another check refuses.
        if (!MostrarRetornoImpressoraFiscal(BibliotecaImpressoraFiscal().NumeroSerie(serie)))
            return false;
        d[u"pv_numserieecf"].SetAsString(serie);
    }
    return true;
}

QList<QVariantMap> TFormPVvarejo::linhasGravacao() const
{
    QList<QVariantMap> linhas;
    const_cast<TQuery&>(QueryPVI).VisitarRegistros([&](bool) {
        QVariantMap l;
        // Each row gets an entry for each column of the list, null where the query lacks the field
        // or its value is null. Decimal values travel as text, which keeps them exact where a
        // double would not.
        for (const QString& c : ColunasItemVarejo()) {
            const TField* f = QueryPVI.FindField(c);
            if (!f || f->IsNull())
                l[c] = QVariant();
            else if (f->DataType() == TFieldType::ftFloat)
                l[c] = f->AsDecimal().Texto();
            else
                l[c] = f->Value();
        }
        linhas << l;
    });
    return linhas;
}

void TFormPVvarejo::tbGravarClick()
{
    if (!QueryPV.IsEditing())
        return;
    m_gravacaoFalhou = false;
    // Brings the value of a control still being edited into the record, so that the checks and the
    // Post see it.
    QueryPV.UpdateRecord();
    if (!verificarGravacao())
        return;
    // Must be read before the Post, after which the dataset is no longer in insert state.
    const bool novo = QueryPV.State() == TDataSetState::dsInsert || m_pedidoNovo;
    TOpcoesGravacaoVarejo opcoes;
    opcoes.StatusEscolhido = statusEscolhido();
    // A new order has no former status, so it goes as empty text and not as a status left on the
    // form.
    opcoes.StatusAntes = novo ? QString() : m_statusLembrado;
    opcoes.Novo = novo;
    opcoes.Operacao = QueryPV[u"pvopnfcod"].AsInteger();
    opcoes.ItensCapturados = m_itensCapturados;
    opcoes.AtenderDisponivel = m_atenderDisponivel;
    // The observation is passed on when it was edited; otherwise the option keeps its initial
    // state.
    if (MemoObs->toPlainText() != m_obsMostrada)
        opcoes.Observacao = MemoObs->toPlainText();
    TResultadoGravacaoVarejo r;
    try {
        QueryPV.Post();
        const int pedido = CodigoPedido();
        const int empresa = Empresa();
        // The header's ApplyUpdates goes in as a callback, so Gravar decides when it runs among
        // its own steps. The lines are copied before the call.
        r = TGravacaoPVvarejo(pedido, empresa, opcoes).Gravar([this] { QueryPV.ApplyUpdates(); }, linhasGravacao());
        // Reached when Gravar has not thrown. The edit mark and the captured lists are given up
        // after it, so that a failed save still has them for the next try.
        QueryPV.CommitUpdates();
        m_marca.Liberar();
        LiberarListaItensPedido(m_itensCapturados);
        LiberarListaReserva(m_reservaCapturada);
        LiberarListaDisponibilidade(m_disponibilidade);
        m_obsMostrada = MemoObs->toPlainText();
        m_pedidoNovo = false;
        // The status comes from the save and may differ from the one chosen, so the next save must
        // start from this one.
        m_statusLembrado = r.Status;
        // Opened again to show what was stored, such as the attended values that the result is
        // built from.
        QueryPV.Close();
        QueryPV.Open(QVariantList{pedido, empresa});
    } catch (const std::exception& e) {
        // Nothing of the save is left; the order stays in edit with what was typed.
        m_gravacaoFalhou = true;
        // The Post above may have already taken the record out of edit, so it is put back when
        // there is one to return to.
        if (!QueryPV.IsEditing() && QueryPV.Active() && !QueryPV.IsEmpty())
            QueryPV.RetomarEdicao();
        // A rule of the save is told as a plain warning, an EAbort is silent, and the rest goes to
        // the application's error handler.
        if (dynamic_cast<const EGravacaoPedido*>(&e))
            MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        else if (!dynamic_cast<const EAbort*>(&e))
            TratarExcecaoAplicacao(this, e);
        return;
    }
    // The status decides what follows: RE warns that no item was attended, and AA goes on to
    // FinalizarPedido after the result is shown.
    if (r.Status == QLatin1String("RE"))
        MostrarMensagem(QStringLiteral("Nenhum Item foi atendido. Pedido Recusado."), tmInformacao);
    mostrarResultadoGravacao(r.Status);
    mostrarSubTotal();
    tbGravar->setEnabled(false);
    if (!confSim("conf_efetiva_pvvarejo"))
        PageControl1->setCurrentIndex(0);
    if (r.Status == QLatin1String("AA"))
        FinalizarPedido();
}

void TFormPVvarejo::mostrarResultadoGravacao(const QString& Status)
{
    MemoCortes->clear();
    // This status shows no cuts, so the memo is hidden and the status bar is enough.
    if (Status == QLatin1String("AP")) {
        MemoCortes->hide();
        StatusBar1->DefinirTextoPainel(0, QStringLiteral("Pedido gravado com sucesso."));
        return;
    }
    QStringList linhas;
    // No attended value means the whole order was refused, which is told ahead of the list of
    // cuts.
    if (QueryPV[u"pvvtate"].AsFloat() <= 0)
        linhas << QString() << QStringLiteral("Pedido Recusado.") << QString();
    bool cabecalho = false;
    QueryPVI.VisitarRegistros([&](bool) {
        // Leaves the visitor for this line alone and the walk goes on. The quantities are compared
        // as decimals, so equal values cannot differ by binary noise.
        if (QueryPVI[u"pviqtdeate"].AsDecimal() == QueryPVI[u"pviqtde"].AsDecimal())
            return;
        // The heading is written at the first cut line, and the flag also tells below that there
        // were cuts.
        if (!cabecalho) {
            linhas << QString() << QStringLiteral("Este pedido apresentou o(s) seguinte(s) corte(s) :") << QString()
                   << QStringLiteral("Cod.").leftJustified(10) + QStringLiteral("Descrição").leftJustified(42)
                          + QStringLiteral("Qtde.Pedida").leftJustified(12) + QStringLiteral("Qtde.Atend.").leftJustified(12)
                   << QString();
            cabecalho = true;
        }
        // The widths 10, 42, 12 and 12 repeat those of the heading. Padding does not cut, so a
        // longer description pushes the quantities to the right.
        linhas << QueryPVI[u"pviprocod"].AsString().leftJustified(10)
                      + QueryPVI[u"pviprodes"].AsString().leftJustified(42)
                      + FormatFloat(QStringLiteral("#,##0.##"), QueryPVI[u"pviqtde"].AsFloat()).leftJustified(12)
                      + FormatFloat(QStringLiteral("#,##0.##"), QueryPVI[u"pviqtdeate"].AsFloat()).leftJustified(12);
    });
    if (QueryPV[u"pvvt"].AsDecimal() > QueryPV[u"pvvtate"].AsDecimal())
        linhas << QString()
               << QStringLiteral("Valor Atendido : ").leftJustified(30)
                      + FormatFloat(QStringLiteral("#,##0.00"), QueryPV[u"pvvtate"].AsFloat()).leftJustified(25);
    // The memo appears for a cut line or a refused order. A lower attended value alone adds its
    // text above but does not show the memo.
    if (cabecalho || QueryPV[u"pvvtate"].AsFloat() <= 0) {
        MemoCortes->setPlainText(linhas.join(QStringLiteral("\r\n")));
        MemoCortes->show();
    } else {
        MemoCortes->hide();
        StatusBar1->DefinirTextoPainel(0, QStringLiteral("Pedido gravado com sucesso."));
    }
}

} // namespace tavoren
