/*
 * Edits a purchase order held by DM in three datasets: the header QueryPC, the items QueryPCI and
 * the installments QueryPCPg. The user fills the header, lists the supplier's products in QProd
 * and opens one in a dialog that adds or changes an item; the payment tab then derives
 * installments from the plan and the total. Saving checks the header, the installments and the
 * supplier's minimum before DM writes. Tab changes made by the code raise m_trocandoAba so that
 * PageControl1Change ignores them, and m_listaItens has to be refreshed whenever items change,
 * since the product search reads it.
 */
#include "UnFormPedCompra.h"

#include "UnFormConsultaPC.h"
#include "UnFormPedCompraIncluiPCI.h"
#include "UnDevFornCar.h"
#include "UnFormPropImportacao.h"
#include "UnListaProdutosCompra.h"
#include "finance/services/UnParcelamentoPlano.h"
#include "framework/data/AvisosSaida.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/data/UnExcecaoDataSet.h"
#include "framework/dispatch/UnDespacho.h"
#include "framework/dispatch/UnTelas.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/search/UnCriadorLookup.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosDataSet.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/FrameValorMinMax.h"
#include "framework/widgets/UnGridCustomizado.h"
#include "framework/widgets/UnValidacoesUtil.h"
#include "framework/widgets/VerificacoesDataSet.h"
#include "framework/search/UnCriadorLookUpDepartamentalizacao.h"
#include "stock/services/UnMovimentoEstoque.h"
#include "framework/search/FormL.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolButton>

#include <cmath>

namespace tavoren {

namespace {

// Rounds a suggested quantity to whole packages. Halves go to the even neighbour, so 2.5 gives 2
// and 3.5 gives 4, where std::round would give 3 and 4.
double RedondoPar(double v)
{
    // nearbyint follows the rounding mode of the floating point environment, so the result changes
    // if a caller changes that mode.
    return std::nearbyint(v); // the default rounding mode: halves to even
}

} // namespace

// The order of the steps matters: Construir creates the controls, and the lines after it look them
// up by name or use the pointers it fills. The callbacks are set before Inicializar, so the
// changes of record or state it causes already reach this screen.
TFormPedCompra::TFormPedCompra(QWidget* parent) : TFormCRUD(parent), DM(new TDMPC(this))
{
    QProd.Name = QStringLiteral("QProd");
    QProd.SetCachedUpdates(true); // the marks of products in the order live in memory only
    QPedidosAChegar.Name = QStringLiteral("QPedidosAChegar");
    QPedidosAChegar.SetSQL(SQLPedidosAChegar());
    Componentes.Construir(AreaCliente(), DeclaracaoFormPedCompra(),
                          {{"pc", &DM->DsPC},
                           {"pci", &DM->DsPCI},
                           {"pcpg", &DM->DsPCPg},
                           {"prod", &DsProd},
                           {"chegar", &DsPedidosAChegar}});
    MemoObsPC = Componentes.Controle<QPlainTextEdit>(QStringLiteral("MemoObsPC"));
    DBGridPCPG = Componentes.Controle<TDBGrid>(QStringLiteral("DBGridPCPG"));
    for (QToolButton* b : {tbListagem, tbCopiar})
        b->hide();
    // This tab appears when bbJustificarClick asks for it, and bbOkClick hides it again.
    PageControl1->setTabVisible(AbaPedidosAChegar, false);
    cbTipoFornecedor->setCurrentIndex(TFiltroProdutosCompra::PrincipalAlternativo);
    cbOrdem->setCurrentIndex(TFiltroProdutosCompra::OrdemGiro);
    cbDesc->setChecked(true);

    connect(tbNovo, &QToolButton::clicked, this, &TFormPedCompra::tbNovoClick);
    connect(tbAlterar, &QToolButton::clicked, this, &TFormPedCompra::tbAlterarClick);
    connect(tbGravar, &QToolButton::clicked, this, &TFormPedCompra::tbGravarClick);
    connect(tbExcluir, &QToolButton::clicked, this, &TFormPedCompra::tbExcluirClick);
    connect(tbBuscar, &QToolButton::clicked, this, &TFormPedCompra::tbBuscarClick);
    connect(tbImprimir, &QToolButton::clicked, this, &TFormPedCompra::tbImprimirClick);
    connect(PageControl1, &QTabWidget::currentChanged, this, &TFormPedCompra::PageControl1Change);

    // A supplier typed or chosen brings its defaults; a representative accepted moves on to the product list.
    DM->DsPC.OnDataChange = [this](TDataSource&, TField* campo) {
        // A change that concerns no single field arrives with a null campo.
        // PreencherDadosFornecedor writes to the same dataset and so may come back here, but the
        // fields it sets are neither of the two tested below, so there is no endless loop.
        if (!campo || !Editando())
            return;
        if (campo->FieldName() == QLatin1String("pcforparcod"))
            PreencherDadosFornecedor();
        else if (campo->FieldName() == QLatin1String("pcrepparcod") && campo->AsInteger() > 0)
            DBEditRepAceito();
    };

    // The product list: a double click or Enter opens the item; products in the order in green.
    DBGrid_ListaProdutos->OnDblClick = [this](TDBGrid&) { DBGrid_ListaProdutosDblClick(); };
    // A click on a column's title asks the start of a value and moves to the first product with it.
    auto* busca = new TGridCustomizado(DBGrid_ListaProdutos);
    busca->TituloBusca = QStringLiteral("Busca de Produto");
    busca->MensagemNaoEncontrado = QStringLiteral("Produto não encontrado.");
    DBGrid_ListaProdutos->OnDrawColumnCell = [this](TDBGrid& grade, QPainter& canvas, const QRect& rect, int linha,
                                                    int, TColumn& coluna, bool selecionada) {
        // The row being painted is usually not the current record, so the value is read by row
        // number; moving the cursor during painting would disturb the selection. An invalid QColor
        // stands for no special colour.
        const bool presente =
            QProd.RecordValue(linha, QProd[u"presente"].Index()).toString() == QLatin1String("S");
        grade.DefaultDrawColumnCell(canvas, rect, linha, coluna, selecionada,
                                    presente ? QColor(0x00, 0x80, 0x00) : QColor());
    };
    QProd.DeclararDinheiro({"for_est_vlultentr", "for_est_custocompra"});
    // bbSelProClick reopens QProd with newly built SQL at each search, so the formats are set
    // again after each opening instead of once here.
    QProd.AfterOpen = [](TDataSet& d) {
        for (const char16_t* c : {u"for_qtsug", u"for_est_qtultentr"})
            d[c].SetDisplayFormat(QStringLiteral("#,##0"));
        d[u"est_dtultentr"].SetDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    };
    DBGridPCI->OnDblClick = [this](TDBGrid&) { TratarItemPedido(); };
    DBGridPCPG->OnDblClick = [this](TDBGrid&) { DBGridPCPGDblClick(); };

    // The product filter: products of the order's supplier in the company; without a supplier, a word and nothing.
    auto* bbPro = Componentes.Controle<QToolButton>(QStringLiteral("bbPro"));
    connect(bbPro, &QToolButton::clicked, this, [this] { EditProValidar(true); });
    m_produto = new TCriadorLookup(EditPro, {EditProDes}, bbPro, Lookups::ProdutoCompraFornecedor);
    m_produto->ValoresTela = [this] {
        // The values go to the lookup's parameters by position: company, company, supplier,
        // company, supplier. A change to the parameters of ProdutoCompraFornecedor has to be
        // matched here in the same order. The lambda reads them when called, so a supplier changed
        // later is taken into account.
        const int empresa = Sessao().Empresa, fornecedor = Fornecedor();
        return QVariantList{empresa, empresa, fornecedor, empresa, fornecedor};
    };
    TEventosControle::De(EditPro)->OnExit = [this](QWidget*) { EditProValidar(false); };
    const auto nivel = [this](const char* codigo, const char* descricao, const char* botao) {
        return TCriadorLookUpDepartamentalizacao::TNivel{
            Componentes.Controle<QLineEdit>(QLatin1String(codigo)),
            Componentes.Controle<QLineEdit>(QLatin1String(descricao)),
            Componentes.Controle<QToolButton>(QLatin1String(botao))};
    };
    m_hierarquia = new TCriadorLookUpDepartamentalizacao(nivel("EditDeppCod", "EditDeppDes", "bbDepp"),
                                                         nivel("EditSecpCod", "EditSecpDes", "bbSecp"),
                                                         nivel("EditCatCod", "EditCatDes", "bbCat"),
                                                         nivel("EditSCatCod", "EditSCatDes", "bbSCat"));
    // Leaving the search text empties it (Enter selects first).
    TEventosControle::De(EditBusca)->OnExit = [this](QWidget*) { EditBusca->clear(); };

    // The installment panel.
    Lookups::TipoCobrancaCompra.Ligar(Edit_pcpg_tccod, {Edit_pcpg_tcdes},
                                      Componentes.Controle<QToolButton>(QStringLiteral("bb_pcpg_tc")));
    // Keeps the code as it was on entry, so that Edit_pcpg_codExit can tell a real change from
    // merely passing through the field.
    TEventosControle::De(Edit_pcpg_cod)->OnEnter = [this](QWidget*) { m_codigoParcela = Edit_pcpg_cod->text(); };
    TEventosControle::De(Edit_pcpg_cod)->OnExit = [this](QWidget*) { Edit_pcpg_codExit(); };

    EstadoCRUD1->aoMudarDeRegistro = [this](TDataSet& d) { AoMudarDeRegistro(d); };
    EstadoCRUD1->aoMudarDeEstado = [this](TEstadoTela e) { AoMudarDeEstado(e); };
    Inicializar();
    // Called once by hand so that the enabled controls agree with the starting state even if
    // Inicializar reports no change of state.
    AoMudarDeEstado(estadoAtual());
}

int TFormPedCompra::Fornecedor() const
{
    // Zero stands for a closed or empty header as well as for a supplier not filled in; the
    // callers treat values up to zero as no supplier.
    return DM->QueryPC.Active() && !DM->QueryPC.IsEmpty() ? DM->QueryPC[u"pcforparcod"].AsInteger() : 0;
}

void TFormPedCompra::TratarEstoqueCompra()
{
    RecalcularEstoqueCompra(dbkuo(), Sessao().Empresa);
}

// ---- toolbar ------------------------------------------------------------------------------------------------------

void TFormPedCompra::tbNovoClick()
{
    TratarEstoqueCompra();
    PageControl1->setCurrentIndex(AbaCabecalho);
    DM->Abrir(0); // items and installments of no order
    Controle()->Novo();
    // The list starts with "0" even without items, as AtualizarListaItens also builds it;
    // bbSelProClick drops the zero when it reads the codes back.
    m_listaItens = QStringLiteral("0");
    // The insertion put every plain combo box on its first item: the list's defaults again.
    cbTipoFornecedor->setCurrentIndex(TFiltroProdutosCompra::PrincipalAlternativo);
    cbOrdem->setCurrentIndex(TFiltroProdutosCompra::OrdemGiro);
    cbCondicao->setCurrentIndex(TFiltroProdutosCompra::Todos);
    HabilitarFornecedorOperacao();
}

void TFormPedCompra::tbAlterarClick()
{
    // Besides an empty dataset, a record without a positive code is refused, as it is no stored
    // order to change.
    if (DM->QueryPC.IsEmpty() || DM->QueryPC[u"pccod"].AsInteger() <= 0)
        return;
    TratarEstoqueCompra();
    Controle()->Alterar();
    HabilitarFornecedorOperacao();
}

void TFormPedCompra::tbGravarClick()
{
    TQuery& pc = DM->QueryPC;
    if (!Editando())
        return;
    // The representative is optional: the question is asked when it is missing, yes takes the user
    // back to the field, and any other answer goes on with the saving.
    if (pc[u"pcrepparcod"].AsInteger() <= 0
        && MostrarMensagem(QStringLiteral("O campo \"Representante\" não foi preenchido.\r\nDeseja informar?"),
                           tmConfirmacao)
               == mrYes) {
        PageControl1->setCurrentIndex(AbaCabecalho);
        Componentes.Controle<QWidget>(QStringLiteral("DBEditRep"))->setFocus();
        return;
    }
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja gravar esse Pedido de Compra?"), tmConfirmacao) != mrYes)
        return;
    try {
        // By default a click on a QToolButton does not take the focus, so the field typed last may
        // not have been left yet. Its code is checked here before the header is validated.
        Componentes.ValidarCodigoExistente(focusWidget());
        Validar::NaoNuloMaiorQueZero(pc[u"pctccod"], QStringLiteral("Selecione o Tipo de Cobrança do pedido."));
        Validar::NaoNuloMaiorQueZero(pc[u"pcforparcod"], QStringLiteral("Selecione o Fornecedor do pedido."));
        Validar::NaoNuloMaiorQueZero(pc[u"pcopnfcod"], QStringLiteral("Selecione a Operação do pedido."));
        Validar::NaoNuloMaiorQueZero(pc[u"pcplpgcod"], QStringLiteral("Selecione o Plano de Pagamento do pedido."));
        // ConferirParcelas runs first because it may rebuild the installments. A refusal in either
        // check returns before anything is written, and the order stays in editing with what was
        // typed.
        if (!ConferirParcelas() || !ConferirValorMinimo())
            return;
        // The observation goes as a callback because GravarObservacao finds its row by the pccod
        // and pcempparcod in QueryPC, which a new order need not have before Gravar has run its
        // part.
        DM->Gravar([this] { GravarObservacao(); });
        AvisarGravacao(this, QStringLiteral("Pedido de compra %1 gravado.").arg(pc[u"pccod"].AsInteger()));
    } catch (const TExcecaoDataSet& e) {
        PageControl1->setCurrentIndex(AbaCabecalho);
        MostrarExcecaoDataSet(e, PageControl1);
        // If the failure came after the header had left editing but with changes still pending,
        // editing is resumed, so the user can correct the order and save again without retyping
        // it.
        if (!pc.IsEditing() && pc.UpdatesPending())
            pc.RetomarEdicao();
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        if (!pc.IsEditing() && pc.UpdatesPending())
            pc.RetomarEdicao();
        // An exception with an empty text ends quietly, and so does EAbort above, which carries no
        // message for the user.
        if (const QString texto = QString::fromUtf8(e.what()); !texto.isEmpty())
            MostrarMensagem(texto, tmAdvertencia);
    }
}

void TFormPedCompra::tbExcluirClick()
{
    TQuery& pc = DM->QueryPC;
    if (Editando() || pc.IsEmpty() || pc[u"pccod"].AsInteger() <= 0)
        return;
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja excluir esse pedido de compra?"), tmConfirmaExclusao)
        != mrYes)
        return;
    // A false result means the order could not be deleted. The screen then keeps it open and gives
    // the warning; after a success Abrir(0) leaves the screen with no order.
    if (!DM->Excluir(pc[u"pccod"].AsInteger(), pc[u"pcempparcod"].AsInteger())) {
        MostrarMensagem(QStringLiteral("Exclusão Cancelada! Este pedido não mais está disponível para exclusão."),
                        tmAdvertencia);
        return;
    }
    DM->Abrir(0);
}

void TFormPedCompra::tbBuscarClick()
{
    if (Editando())
        return;
    // The order code is cast to text because like compares text, so a typed pattern can match part
    // of a number. The search is limited to the session's company and to orders in status AA,
    // newest code first. The company is an integer turned into digits, so joining it to the SQL
    // adds no typed text.
    MostrarListagem(QStringLiteral("select pccod, pccadhorario, pcvltotal, f.pardes as Fornecedor, r.pardes as "
                                   "Representante from pc left join par f on f.parcod = pcforparcod left join par r on "
                                   "r.parcod = pcrepparcod where pcempparcod = ")
                        + QString::number(Sessao().Empresa)
                        + QStringLiteral(" and pcsta = 'AA' and cast(pccod as text) like :0 order by pccod desc"),
                    DM->DsPC, nullptr, true);
}

void TFormPedCompra::tbImprimirClick()
{
    if (Editando() || DM->QueryPC.IsEmpty() || DM->QueryPC[u"pccod"].AsInteger() <= 0) {
        // The two refusals have different texts because an order being edited may differ from the
        // stored one, and the report gets nothing but the code P_PCCOD.
        AvisarSaida(Editando() ? QStringLiteral("Nada foi impresso: grave o pedido de compra antes de imprimi-lo.")
                               : QStringLiteral("Nada foi impresso: nenhum pedido de compra aberto."));
        return;
    }
    MostrarGerenciadorImpressao(QStringLiteral("PEDIDO_COMPRA"),
                                QStringLiteral("P_PCCOD=") + DM->QueryPC[u"pccod"].AsString());
}

// ---- header -------------------------------------------------------------------------------------------------------

void TFormPedCompra::PreencherDadosFornecedor()
{
    TQuery& pc = DM->QueryPC;
    const int fornecedor = pc[u"pcforparcod"].AsInteger();
    if (fornecedor <= 0)
        return;
    // The row is read by position below: f[1] freight type, f[2] days, f[3] kind of collection,
    // f[4] payment condition. A column added or moved in the select shifts these indexes. A
    // supplier not found gives fewer than five values and leaves the header as it was.
    const QVariantList f = AbrirConsultaValor(QStringLiteral("select forparcod,fortf,forpze,       fortccod,forcpg from "
                                                             "forn where forparcod =:0"),
                                              fornecedor)
                               .toList();
    if (f.size() < 5)
        return;
    if (!pc.IsEditing())
        pc.Edit();
    const QString frete = f[1].toString().trimmed();
    // An empty freight type is cleared to null, so the previous supplier's choice does not remain
    // after a change of supplier.
    if (frete.isEmpty())
        pc[u"pctipofrete"].Clear();
    else
        pc[u"pctipofrete"].SetAsString(frete);
    // The days count from the date the order was entered, not from today: entered on the 10th with
    // 5 days, it is scheduled for the 15th. With zero days the date already in the header stays.
    if (f[2].toInt() > 0)
        pc[u"pcdtprog"].SetAsDate(pc[u"pccadhorario"].AsDateTime().date().addDays(f[2].toInt()));
    if (f[3].toInt() > 0)
        pc[u"pctccod"].SetAsInteger(f[3].toInt());
    if (const QString condicao = f[4].toString(); !condicao.trimmed().isEmpty()) {
        // The supplier keeps the condition as text while the order needs a plan code, so the plan
        // is searched by its condition. If none matches, toInt gives 0 and the plan is cleared,
        // which makes the user choose one before saving.
        const int plano =
            AbrirConsultaValor(QStringLiteral("select plpgcod from plpg where plpgcondicao = :0"), condicao).toInt();
        if (plano > 0)
            pc[u"pcplpgcod"].SetAsInteger(plano);
        else
            pc[u"pcplpgcod"].Clear();
    }
    Componentes.PreencherDescricoes(&DM->DsPC);
    if (QWidget* w = Componentes.Controle<QWidget>(QStringLiteral("DBRGTF")); w && w->isVisible())
        w->setFocus();
}

void TFormPedCompra::HabilitarFornecedorOperacao()
{
    // Supplier and operation stay open for change just while the order has no items, since the
    // items were chosen and priced for them. Hence this is called again after each insertion or
    // deletion of an item.
    Componentes.Habilitar(QStringLiteral("fornecedor"), Editando() && DM->QueryPCI.IsEmpty());
}

void TFormPedCompra::DBEditRepAceito()
{
    // During a tab change made by the code this has to do nothing, otherwise accepting the
    // representative would pull the user away from the tab being shown.
    if (Fornecedor() <= 0 || m_trocandoAba)
        return;
    PageControl1->setCurrentIndex(AbaBusca);
    // Changing the tab runs PageControl1Change at once, and it may send the user back to the
    // header when the operation is missing. The search is made just if the product tab really
    // stayed in front.
    if (PageControl1->currentIndex() == AbaBusca)
        bbSelProClick();
}

void TFormPedCompra::CarregarObservacao()
{
    const TQuery& pc = DM->QueryPC;
    // A record being inserted has no positive code yet, so it gets an empty observation instead of
    // a query.
    const int pedido = pc.Active() && !pc.IsEmpty() ? pc[u"pccod"].AsInteger() : 0;
    m_obsCarregada = pedido > 0 ? AbrirConsultaValor(QStringLiteral("select pcobs from pc where pccod = :0 and "
                                                                    "pcempparcod = :1"),
                                                     QVariantList{pedido, pc[u"pcempparcod"].AsInteger()})
                                      .toString()
                                : QString();
    // The text loaded is kept beside the memo, because GravarObservacao compares the two to know
    // whether there is anything to write.
    MemoObsPC->setPlainText(m_obsCarregada);
}

void TFormPedCompra::GravarObservacao()
{
    const QString texto = MemoObsPC->toPlainText();
    // An untouched memo causes no update, so saving other fields does not write the observation
    // again.
    if (texto == m_obsCarregada)
        return;
    ExecutarComando(QStringLiteral("update pc set pcobs = :0 where pccod = :1 and pcempparcod = :2"),
                    QVariantList{texto, DM->QueryPC[u"pccod"].AsInteger(), DM->QueryPC[u"pcempparcod"].AsInteger()});
    m_obsCarregada = texto;
}

void TFormPedCompra::AoMudarDeRegistro(TDataSet&)
{
    AtualizarListaItens();
    CarregarObservacao();
    Componentes.PreencherDescricoes();
    // The product list was made for the previous record's supplier and items, so it is closed
    // rather than left open under another order; the user searches again.
    QProd.Close();
    HabilitarFornecedorOperacao();
}

void TFormPedCompra::AoMudarDeEstado(TEstadoTela Estado)
{
    // Any state other than consultation counts as editing, so insertion and alteration open the
    // same controls. Printing needs the opposite: no editing and a stored order with a positive
    // code.
    const bool editando = Estado != TEstadoTela::tetConsulta;
    Componentes.Habilitar(QStringLiteral("edicao"), editando);
    Componentes.Habilitar(QStringLiteral("parcela"), editando);
    MemoObsPC->setReadOnly(!editando);
    const bool pedido = DM->QueryPC.Active() && !DM->QueryPC.IsEmpty() && DM->QueryPC[u"pccod"].AsInteger() > 0;
    tbImprimir->setEnabled(!editando && pedido);
    HabilitarFornecedorOperacao();
}

bool TFormPedCompra::RecusarAba(const QString& Mensagem, const char* Campo)
{
    // The flag keeps the return to the header from being handled as a tab change by the user. It
    // is lowered before the focus and the message, so later changes are checked again.
    m_trocandoAba = true;
    PageControl1->setCurrentIndex(AbaCabecalho);
    m_trocandoAba = false;
    if (const auto* l = Componentes.LookupDoCampo(QLatin1String(Campo)); l && l->codigo)
        l->codigo->setFocus();
    MostrarMensagem(Mensagem, tmAdvertencia);
    // The result is constantly false, so a caller can refuse and return in one statement.
    return false;
}

void TFormPedCompra::PageControl1Change(int Aba)
{
    // In consultation the tabs can be browsed freely; the demands below apply while editing.
    if (m_trocandoAba || !Editando())
        return;
    const TQuery& pc = DM->QueryPC;
    if (Aba == AbaBusca) {
        if (pc[u"pcforparcod"].AsInteger() <= 0)
            RecusarAba(QStringLiteral("Selecione o Fornecedor."), "pcforparcod");
        else if (pc[u"pcopnfcod"].AsInteger() <= 0)
            RecusarAba(QStringLiteral("Selecione a operação."), "pcopnfcod");
        else
            DBGrid_ListaProdutos->setFocus();
    } else if (Aba == AbaPagamento) {
        // The installments carry the kind of collection, so it has to be chosen first. Once it is,
        // entering the tab while editing builds them again from the current plan and total.
        if (pc[u"pctccod"].AsInteger() <= 0)
            RecusarAba(QStringLiteral("Selecione o Tipo de Cobrança."), "pctccod");
        else
            GerarParcelasPlano();
    }
}

// ---- products -----------------------------------------------------------------------------------------------------

void TFormPedCompra::AtualizarListaItens()
{
    QStringList lista{QStringLiteral("0")};
    TQuery& itens = DM->QueryPCI;
    // VisitarRegistros runs the function once for each item, with itens standing on that record.
    // Items with codes 15 and 27 give "0, 15, 27".
    if (itens.Active())
        itens.VisitarRegistros([&](bool) { lista << itens[u"pciprocod"].AsString(); });
    m_listaItens = lista.join(QStringLiteral(", "));
}

void TFormPedCompra::bbSelProClick()
{
    const TQuery& pc = DM->QueryPC;
    // Without operation or supplier the search ends without a message; PageControl1Change gives
    // the warnings when the user comes to the tab.
    if (pc[u"pcopnfcod"].AsInteger() <= 0 || pc[u"pcforparcod"].AsInteger() <= 0)
        return;
    TFiltroProdutosCompra f;
    f.Empresa = Sessao().Empresa;
    f.Fornecedor = pc[u"pcforparcod"].AsInteger();
    // A combo box with nothing selected has index -1, which is no value of the enumeration, so
    // qMax turns it into the first option. The same is done for condition and order, and the items
    // of these boxes must keep the order of the enumerations.
    f.Tipo = TFiltroProdutosCompra::TTipoFornecedor(qMax(0, cbTipoFornecedor->currentIndex()));
    f.Busca = EditBusca->text();
    const auto codigo = [this](const char* nome) {
        // An empty or non-numeric code becomes 0, since toInt returns 0 when it fails.
        return Componentes.Controle<QLineEdit>(QLatin1String(nome))->text().trimmed().toInt();
    };
    f.Departamento = codigo("EditDeppCod");
    f.Secao = codigo("EditSecpCod");
    f.Categoria = codigo("EditCatCod");
    f.SubCategoria = codigo("EditSCatCod");
    f.Produto = EditPro->text().trimmed().toInt();
    f.Condicao = TFiltroProdutosCompra::TCondicao(qMax(0, cbCondicao->currentIndex()));
    f.FiltroMinimo = FrameEstMin->MontarFiltro(QStringLiteral("est_qtmin"), 0);
    f.Ordem = TFiltroProdutosCompra::TOrdem(qMax(0, cbOrdem->currentIndex()));
    f.Decrescente = cbDesc->isChecked();
    // The codes of items already in the order go with the filter, which lets the list know which
    // products are present. The "0" at the start of the list is left out.
    for (const QString& p : m_listaItens.split(QStringLiteral(", ")))
        if (p.toInt() > 0)
            f.Presentes << p.toInt();
    // SQL and parameters come from the same filter and belong together, so both are taken from c.
    const TConsultaProdutosCompra c = MontarListaProdutosCompra(f);
    QProd.Close();
    QProd.SetSQL(c.SQL);
    QProd.Open(c.Parametros);
    // With a search text the focus stays where it is: moving it to the grid would run the exit of
    // EditBusca, which empties the text.
    if (EditBusca->text().trimmed().isEmpty() && DBGrid_ListaProdutos->isVisible())
        DBGrid_ListaProdutos->setFocus();
}

void TFormPedCompra::MarcarProduto(int ProCod, bool Presente)
{
    if (!QProd.Active())
        return;
    // The loop visits and edits the whole list; the guard keeps the attached grid from following
    // each step and releases it at the end of the function.
    TControlesDesligados guarda(QProd);
    QProd.VisitarRegistros([&](bool) {
        if (QProd[u"est_pro_cod"].AsInteger() != ProCod)
            return;
        // The mark changes a row already loaded, so an item added or removed recolours the list
        // without a new search. Cached updates keep the Post from reaching the database.
        QProd.Edit();
        QProd[u"presente"].SetAsString(Presente ? QStringLiteral("S") : QStringLiteral(" "));
        QProd.Post();
    });
}

void TFormPedCompra::PrepararDialogo(TFormPedCompraIncluiPCI& d)
{
    // A saved item changes two things outside the dialog: the list of codes for the next search,
    // and whether supplier and operation may still be changed.
    d.AoGravarItem = [this] {
        AtualizarListaItens();
        HabilitarFornecedorOperacao();
    };
    d.AoIncluirProduto = [this](int p) { MarcarProduto(p, true); };
    // The fields are emptied before the callers fill them, so whatever a caller does not set
    // starts blank.
    d.LimparCamposItem();
}

void TFormPedCompra::DBGrid_ListaProdutosDblClick()
{
    if (!Editando() || !QProd.Active() || QProd.IsEmpty())
        return;
    const int procod = QProd[u"est_pro_cod"].AsInteger();
    // A product already in the order is not added a second time: the user is taken to its item,
    // which can be altered or deleted there. If Locate does not find it, the tab changes and
    // nothing else happens.
    if (QProd[u"presente"].AsString() == QLatin1String("S")) {
        PageControl1->setCurrentIndex(AbaInseridos);
        DBGridPCI->setFocus();
        if (DM->QueryPCI.Locate(QStringLiteral("pciprocod"), procod))
            TratarItemPedido();
        return;
    }
    TFormPedCompraIncluiPCI d(*DM, this);
    PrepararDialogo(d);
    const auto texto = [&](const char* nome, const QString& t) { d.E(nome)->setText(t); };
    const auto numero = [&](const char16_t* campo) { return QProd[campo].AsFloat(); };
    // A missing or zero multiple counts as 1, which also keeps the division by mult below from
    // dividing by zero.
    const double mult = numero(u"fpemult") > 0 ? numero(u"fpemult") : 1;
    texto("EditProcod", QString::number(procod));
    texto("EditEmb", QProd[u"est_uve_cod"].AsString());
    texto("EditProDes", QProd[u"est_pro_des"].AsString());
    texto("EditUveDes", QProd[u"est_uve_des"].AsString());
    texto("EditMult", FormatFloat(QStringLiteral("#,##0"), mult));
    texto("EditUN", QProd[u"est_uve_un"].AsString());
    texto("EditFPECodProForn", QProd[u"fpecodproforn"].AsString());
    const QDateTime ultima = QProd[u"est_dtultentr"].AsDateTime();
    // A product never received has a null date, shown as an empty field.
    texto("EditUEData", QProd[u"est_dtultentr"].IsNull() ? QString() : ultima.toString(QStringLiteral("dd/MM/yyyy")));
    texto("EditUEQtde", FormatFloat(QStringLiteral("#,##0"), numero(u"for_est_qtultentr")));
    texto("EditUEValor", FormatFloat(QStringLiteral("#,##0.00"), numero(u"for_est_vlultentr")));
    texto("EditUECusto", FormatFloat(QStringLiteral("#,##0.00"), numero(u"for_est_custocompra")));
    texto("EditcpCustoContabilAtual", FormatFloat(QStringLiteral("#,##0.0000"), numero(u"est_custoreal")));
    texto("EditcpCustoCompraAtual", FormatFloat(QStringLiteral("#,##0.0000"), numero(u"est_custocompra")));
    texto("EditEstFisico", FormatFloat(QStringLiteral("#,##0"), numero(u"est_qtdisp")));
    texto("EditEstIdeal", FormatFloat(QStringLiteral("#,##0"), numero(u"qtideal")));
    texto("EditEstSugestao", FormatFloat(QStringLiteral("#,##0"), numero(u"qtsug")));
    texto("EditEstDias", FormatFloat(QStringLiteral("#,##0.00"), numero(u"est_duracaodisp")));
    d.cbAproveitaCred->setChecked(QProd[u"est_aprovcredicms"].AsString() == QLatin1String("S"));
    d.CarregarDadosFiscaisPreco(procod);
    texto("EditQtdeUnit", FormatFloat(QStringLiteral("#,##0"), numero(u"qtsug")));
    // The suggestion is in units and the order in packages: 40 units in packages of 12 give 3.33,
    // shown as 3. The last entry's price is turned the other way, from unit to package: 1.50
    // becomes 18.00.
    texto("EditQtde", FormatFloat(QStringLiteral("#,##0"), RedondoPar(numero(u"qtsug") / mult)));
    texto("EditVlCompra", FormatFloat(QStringLiteral("#,##0.00"), numero(u"est_vlultentr") * mult));
    d.CarregarCreditoPisCofins(DM->QueryPC[u"pcopnfcod"].AsInteger());
    // Runs after quantity, price, fiscal data and credits have been put into the fields, as the
    // last step before the dialog is shown.
    d.AplicarValorCompra();
    d.ShowModal();
}

void TFormPedCompra::TratarItemPedido()
{
    TQuery& itens = DM->QueryPCI;
    if (!Editando() || !itens.Active() || itens.IsEmpty())
        return;
    const QString escolha = PerguntarRegistroExistente();
    const int procod = itens[u"pciprocod"].AsInteger();
    if (escolha == QLatin1String("mrExcluir")) {
        MarcarProduto(procod, false);
        // The item's values are taken off the order's totals while it is still the current record;
        // after the Delete the cursor would stand on another item and the amount would be wrong.
        // The product code was read earlier for the same reason.
        DM->AjustarTotaisItem(-1);
        itens.Delete();
        AtualizarListaItens();
        HabilitarFornecedorOperacao();
        return;
    }
    // Any answer other than alter or delete leaves the item untouched.
    if (escolha != QLatin1String("mrAlterar"))
        return;
    TFormPedCompraIncluiPCI d(*DM, this);
    PrepararDialogo(d);
    const auto texto = [&](const char* nome, const QString& t) { d.E(nome)->setText(t); };
    const auto numero = [&](const char16_t* campo) { return itens[campo].AsFloat(); };
    texto("EditProcod", QString::number(procod));
    texto("EditProDes", itens[u"prodes"].AsString());
    texto("EditEmb", itens[u"pciuvecod"].AsString());
    texto("EditUveDes", itens[u"pciuvedes"].AsString());
    texto("EditUN", itens[u"pciuveun"].AsString());
    texto("EditMult", FormatFloat(QStringLiteral("#,##0"), numero(u"pciuvemult")));
    d.CarregarDadosFiscaisPreco(procod);
    texto("EditVlUnCompra", FormatFloat(QStringLiteral("#,##0.0000"), numero(u"pcivlun")));
    // The stored quantity is in packages, so the units are worked out: 5 packages of 12 show 60.
    texto("EditQtdeUnit", FormatFloat(QStringLiteral("#,##0"), numero(u"pciqtde") * numero(u"pciuvemult")));
    texto("EditQtde", FormatFloat(QStringLiteral("#,##0"), numero(u"pciqtde")));
    texto("EditVlCompra", FormatFloat(QStringLiteral("#,##0.00"), numero(u"pcivl")));
    // One table ties the three fields of each cost component to its percentage, unit value and
    // total columns, so a component added to ComponentesPCI is loaded here without another line.
    for (const TComponentePCI& c : ComponentesPCI()) {
        texto(c.EditPerc, FormatFloat(QStringLiteral("#,##0.00"), numero(c.ColunaPerc)));
        texto(c.EditVlUn, FormatFloat(QStringLiteral("#,##0.0000"), numero(c.ColunaVlUn)));
        texto(c.EditVl, FormatFloat(QStringLiteral("#,##0.00"), numero(c.ColunaVl)));
    }
    texto("EditCustoCompra", FormatFloat(QStringLiteral("#,##0.0000"), numero(u"pcicustocompra")));
    texto("EditCustoContabil", FormatFloat(QStringLiteral("#,##0.0000"), numero(u"pcicustoreal")));
    // The costs are worked out after the stored components are in their fields; run earlier, the
    // calculation would start from incomplete values.
    d.RecalcularCustos();
    d.ShowModal();
}

void TFormPedCompra::EditProValidar(bool Pesquisar)
{
    if (Fornecedor() <= 0) {
        // Leaving an empty product field without a supplier gives no message, so passing through
        // it with Tab does not disturb the user; a press of the button does get one.
        if (Pesquisar || !EditPro->text().trimmed().isEmpty())
            MostrarMensagem(QStringLiteral("Selecione o fornecedor."), tmInformacao);
        EditProDes->clear();
        return;
    }
    if (Pesquisar)
        m_produto->Pesquisar(EditPro);
    else
        m_produto->SairCodigo();
}

void TFormPedCompra::bbJustificarClick()
{
    if (!QProd.Active() || QProd.IsEmpty())
        return;
    Componentes.Controle<QLineEdit>(QStringLiteral("EditChegarProduto"))
        ->setText(QProd[u"est_pro_cod"].AsString() + QStringLiteral(" - ") + QProd[u"est_pro_des"].AsString()
                  + QStringLiteral(" - ") + QProd[u"est_uve_des"].AsString());
    QPedidosAChegar.Open(QVariantList{Sessao().Empresa, QProd[u"est_pro_cod"].AsInteger()});
    // Hiding the current tab makes Qt choose another and signal the change. The flag keeps
    // PageControl1Change from taking these steps for the user's and refusing a tab or rebuilding
    // installments.
    m_trocandoAba = true;
    for (int i = 0; i < PageControl1->count(); ++i)
        PageControl1->setTabVisible(i, i == AbaPedidosAChegar);
    PageControl1->setCurrentIndex(AbaPedidosAChegar);
    m_trocandoAba = false;
}

void TFormPedCompra::bbOkClick()
{
    // Restores what bbJustificarClick hid, with the same protection, and returns to the product
    // tab without running its checks.
    m_trocandoAba = true;
    for (int i = 0; i < PageControl1->count(); ++i)
        PageControl1->setTabVisible(i, i != AbaPedidosAChegar);
    PageControl1->setCurrentIndex(AbaBusca);
    m_trocandoAba = false;
}

// ---- installments -------------------------------------------------------------------------------------------------

void TFormPedCompra::GerarParcelasPlano()
{
    TQuery& pc = DM->QueryPC;
    const TDecimal total = pc[u"pcvltotal"].AsDecimal();
    // Without a positive total there is nothing to divide, and the installments stay as they are.
    if (total <= TDecimal())
        return;
    TQuery& parcelas = DM->QueryPCPg;
    // Pending changes are dropped and the stored installments read again, so the plan is applied
    // to known rows: GravarParcela updates the numbers it finds and appends the others, which
    // avoids duplicates.
    parcelas.CancelUpdates();
    parcelas.Close();
    parcelas.Open(pc[u"pccod"].AsInteger());
    const TParcelamentoPlano plano(pc[u"pcplpgcod"].AsInteger(), total);
    const QString descricao = Componentes.Controle<QLineEdit>(QStringLiteral("EditTCDes"))->text();
    for (const TParcela& p : plano.Parcelas)
        GravarParcela(p.Numero, pc[u"pctccod"].AsInteger(), descricao, p.Valor, p.Vencimento.date());
    // Stored installments beyond the plan's count would leave the installments summing to more than the order.
    TControlesDesligados guarda(parcelas);
    // The loop counts on Delete leaving the cursor on the following record, so Next is called just
    // when a row is kept. With a plan of 2 and stored installments 1, 2 and 3, the third is
    // deleted.
    for (parcelas.First(); !parcelas.Eof();)
        if (parcelas[u"pcpgcod"].AsInteger() > plano.Parcelas.size())
            parcelas.Delete();
        else
            parcelas.Next();
    LimparPainelParcela();
}

void TFormPedCompra::GravarParcela(int Numero, int Cobranca, const QString& Descricao, const TDecimal& Valor,
                                   const QDate& Vencimento)
{
    TQuery& parcelas = DM->QueryPCPg;
    // The installment number is the key. An existing number is changed in place, and a new one
    // also gets its number and the order's code before the shared fields are filled.
    if (parcelas.Locate(QStringLiteral("pcpgcod"), Numero)) {
        parcelas.Edit();
    } else {
        parcelas.Append();
        parcelas[u"pcpgcod"].SetAsInteger(Numero);
        parcelas[u"pcpgpccod"].SetAsInteger(DM->QueryPC[u"pccod"].AsInteger());
    }
    parcelas[u"pcpgtccod"].SetAsInteger(Cobranca);
    parcelas[u"tcdes"].SetAsString(Descricao);
    parcelas[u"pcpgvl"].SetAsDecimal(Valor);
    parcelas[u"pcpgdtvenc"].SetAsDate(Vencimento);
    parcelas.Post();
}

void TFormPedCompra::LimparPainelParcela()
{
    for (QLineEdit* e : {Edit_pcpg_cod, Edit_pcpg_tccod, Edit_pcpg_tcdes, Edit_pcpg_valor, Edit_pcpg_venc})
        e->clear();
}

bool TFormPedCompra::ConferirParcelas()
{
    TQuery& parcelas = DM->QueryPCPg;
    if (parcelas.IsEmpty()) {
        // An order saved without visiting the payment tab gets its installments here.
        GerarParcelasPlano();
        return true;
    }
    TDecimal soma;
    parcelas.VisitarRegistros([&](bool) { soma = soma + parcelas[u"pcpgvl"].AsDecimal(); });
    // Both sums are compared as texts with two decimals, so differences below a cent do not count.
    // Three installments of 33.33 give 99.99 against 100.00 and lead to the question.
    const QString total = FormatFloat(QStringLiteral("#,##0.00"), DM->QueryPC[u"pcvltotal"].AsFloat());
    const QString contas = FormatFloat(QStringLiteral("#,##0.00"), soma.Texto().toDouble());
    if (total == contas)
        return true;
    if (MostrarMensagem(QStringLiteral("Valor do pedido difere do valor das contas a pagar lançadas.\r\nValor do "
                                       "pedido:  ")
                            + total + QStringLiteral("\r\nValor das Contas: ") + contas
                            + QStringLiteral("\r\nDeseja que o sistema recalcule automaticamente?"),
                        tmConfirmacao)
        != mrYes)
        return false;
    GerarParcelasPlano();
    return true;
}

bool TFormPedCompra::ConferirValorMinimo()
{
    // A supplier without a minimum gives 0 and passes without a question. A total equal to the
    // minimum passes too, and below it the user may still confirm.
    const double minimo = AbrirConsultaValor(QStringLiteral("select fornvlminpedcompra from forn where forparcod =:0"),
                                             DM->QueryPC[u"pcforparcod"].AsInteger())
                              .toDouble();
    const double total = DM->QueryPC[u"pcvltotal"].AsFloat();
    if (minimo <= 0 || minimo <= total)
        return true;
    return MostrarMensagem(QStringLiteral("O valor do pedido é menor do que o valor mínimo para pedido para esse "
                                          "fornecedor.\r\nTem certeza que deseja continuar?\r\nValor Mínimo:")
                               + FormatFloat(QStringLiteral("#,##0.00"), minimo) + QStringLiteral("\r\nValor Pedido:")
                               + FormatFloat(QStringLiteral("#,##0.00"), total),
                           tmConfirmacao)
           == mrYes;
}

void TFormPedCompra::Edit_pcpg_codExit()
{
    const QString codigo = Edit_pcpg_cod->text().trimmed();
    // The codes are compared as numbers, so "01" typed over "1" is no change. An empty text counts
    // as 0.
    const auto semZeros = [](const QString& t) { return QString::number(t.trimmed().toInt()); };
    if (!Editando() || codigo.isEmpty() || semZeros(codigo) == semZeros(m_codigoParcela))
        return;
    TQuery& parcelas = DM->QueryPCPg;
    // A number not in the list is a new installment, so the panel is left for the user to fill in.
    if (!parcelas.Locate(QStringLiteral("pcpgcod"), codigo.toInt()))
        return;
    const QString escolha = PerguntarRegistroExistente();
    if (escolha == QLatin1String("mrAlterar")) {
        // Altering copies the installment to the panel and leaves the row alone; it changes when
        // ValidarParcela accepts the panel and GravarParcela finds the same number.
        Edit_pcpg_tccod->setText(parcelas[u"pcpgtccod"].AsString());
        Edit_pcpg_tcdes->setText(parcelas[u"tcdes"].AsString());
        Edit_pcpg_valor->setText(FormatFloat(QStringLiteral("#,##0.00"), parcelas[u"pcpgvl"].AsFloat()));
        Edit_pcpg_venc->setText(parcelas[u"pcpgdtvenc"].AsDate().toString(QStringLiteral("dd/MM/yyyy")));
        return;
    }
    if (escolha == QLatin1String("mrExcluir"))
        parcelas.Delete();
    RenumerarItensDataSet(&DM->DsPCPg, QStringLiteral("pcpgcod"), QStringLiteral("pcpgdtvenc"));
    LimparPainelParcela();
    Edit_pcpg_cod->setFocus();
}

void TFormPedCompra::DBGridPCPGDblClick()
{
    if (!Editando() || DM->QueryPCPg.IsEmpty())
        return;
    // With the remembered code empty, the number put in the field counts as changed, so the same
    // question appears as when it is typed. Without this, a second double click on the same row
    // could do nothing.
    m_codigoParcela.clear();
    Edit_pcpg_cod->setText(DM->QueryPCPg[u"pcpgcod"].AsString());
    Edit_pcpg_codExit();
}

bool TFormPedCompra::ValidarParcela()
{
    // Puts the focus on the wrong field before the message, so the user can correct it as soon as
    // the message closes, and returns false for the caller to pass on.
    const auto recusar = [](QLineEdit* e, const char* mensagem) {
        e->setFocus();
        MostrarMensagem(QString::fromUtf8(mensagem), tmAdvertencia);
        return false;
    };
    if (Edit_pcpg_cod->text().trimmed().toInt() <= 0)
        return recusar(Edit_pcpg_cod, "Informe o codigo da parcela.");
    if (Edit_pcpg_tccod->text().trimmed().toInt() <= 0)
        return recusar(Edit_pcpg_tccod, "Informe a cobrança da parcela.");
    // The optional is empty when the text is no valid number, so that case is tested before the
    // value is read; zero and negative values are refused too.
    const std::optional<TDecimal> valor = TDecimal::DeTextoDigitado(Edit_pcpg_valor->text());
    if (!valor || *valor <= TDecimal())
        return recusar(Edit_pcpg_valor, "Informe o valor da parcela.");
    const QDate vencimento = QDate::fromString(Edit_pcpg_venc->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!vencimento.isValid())
        return recusar(Edit_pcpg_venc, "Informe a data de vencimento da parcela.");
    // Today comes from the server, so a wrong clock on the workstation does not matter. Today
    // itself is refused; tomorrow is the first date accepted.
    if (vencimento <= ObterDataHoraServidor().date())
        return recusar(Edit_pcpg_venc, "A data de vencimento da parcela deve ser posterior à data de hoje.");
    GravarParcela(Edit_pcpg_cod->text().trimmed().toInt(), Edit_pcpg_tccod->text().trimmed().toInt(),
                  Edit_pcpg_tcdes->text(), *valor, vencimento);
    LimparPainelParcela();
    Edit_pcpg_cod->setFocus();
    return true;
}

// ---- keys ---------------------------------------------------------------------------------------------------------

void TFormPedCompra::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    if (Key == Qt::Key_F && (Shift & Qt::ControlModifier)) {
        auto* filtros = Componentes.Controle<QGroupBox>(QStringLiteral("GroupBoxFiltros"));
        // The group's maximum height itself tells whether it is collapsed, so no separate flag is
        // needed: at 12 or less the limit is lifted, otherwise it drops to 12.
        const bool recolhido = filtros->maximumHeight() <= 12;
        filtros->setMaximumHeight(recolhido ? QWIDGETSIZE_MAX : 12);
        Key = 0;
        return;
    }
    TFormCRUD::FormKeyDown(Key, Shift);
}

void TFormPedCompra::FormKeyPress(QChar& Key)
{
    // Key is a reference, so clearing it uses up the Enter. These cases come before the base
    // class, which gets the keys not handled here. In the due date the Enter is used up even
    // outside editing, but the installment is validated just while editing.
    if (Key == QChar(13) && focusWidget() == Edit_pcpg_venc) {
        Key = QChar();
        if (Editando())
            ValidarParcela();
        return;
    }
    if (Key == QChar(13) && focusWidget() == EditBusca) {
        Key = QChar();
        bbSelProClick();
        return;
    }
    if (Key == QChar(13) && focusWidget() == DBGrid_ListaProdutos) {
        Key = QChar();
        DBGrid_ListaProdutosDblClick();
        return;
    }
    TFormCRUD::FormKeyPress(Key);
}

void InstalarTelasCompras()
{
    // Screens are registered by class name with a function that creates them, so the name has to
    // match the one used to open the screen; a mistyped one still compiles. Nothing is created
    // until the function is called.
    RegistrarClasseTela(QStringLiteral("TFormPedCompra"), [] { return new TFormPedCompra; });
    RegistrarClasseTela(QStringLiteral("TFormConsultaPC"), [] { return new TFormConsultaPC; });
    RegistrarClasseTela(QStringLiteral("TFormPropImportacao"), [] { return new TFormPropImportacao; });
    RegistrarClasseTela(QStringLiteral("TFormDevFornCar"), [] { return new TFormDevFornCar; });
    // Captions of the columns the purchasing lists show without a field of their own.
    DefinirTitulosColunas({{"picod", "Código"}, {"picadhorario", "Dt. Cadastro"}, {"picadusuparcod", "Usuário"}});
}

} // namespace tavoren
