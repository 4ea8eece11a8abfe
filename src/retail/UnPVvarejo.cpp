/*
 * Runs the retail order screen around its header query: the constructor builds the controls and
 * hooks the query's events, and new, alter, give up, delete and search then work by changing that
 * query's state or its row. A state change of the header decides which controls are open, and a
 * scroll reads the lines, the observation and the client's document again. The lines are cached
 * updates, so giving an order up has to drop them as well as the header. New and alter both reset
 * the same remembered values (status, attended value, captured reservation and availability,
 * loaded client) before the seller can type. Alter also takes the edit mark first and gives it
 * back when a later step fails.
 */
#include "UnPVvarejo.h"

#include "framework/crud/EventosDocumento.h"
#include "framework/data/CaminhoMenu.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/data/TextoDocumento.h"
#include "framework/routines/EventosImpressoraFiscal.h"
#include "framework/search/ConsultaBusca.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/widgets/MotivoSemDigitacao.h"
#include "framework/widgets/ControlesDados.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosDataSet.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosSistema.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/VerificacoesDataSet.h"
#include "sales/consultation/UnPVBuscaBase.h"
#include "UnGravacaoPVvarejo.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/widgets/EventosControle.h"
#include "sales/orders/UnDMPVBuscaPro.h"
#include "sales/orders/UnPVBuscaPro.h"
#include "sales/rules/UnRegrasCredito.h"
#include "sales/rules/UnRegrasPreco.h"
#include "sales/rules/UnRegrasPrecoControles.h"
#include "finance/services/UnServicoEfetivacaoComContas.h"

#include <QAbstractButton>
#include <QRadioButton>

namespace tavoren {

namespace {

// The callers use the result without testing it, so a name passed here must exist in the
// declaration of the screen being shown.
QLineEdit* edit(const TConstrutorTela& c, const char* nome)
{
    return c.Controle<QLineEdit>(QString::fromLatin1(nome));
}

} // namespace

TFormPVvarejo::TFormPVvarejo(QWidget* parent)
    : TFormPVvarejo(DeclaracaoFormPVvarejo(), QStringLiteral("Manutenção de Pedidos de Venda - Dirudaro"),
                    QStringLiteral("TFormPVvarejo"), parent)
{
}

// Shared by the retail screens, whose declarations differ, so controls that a declaration may
// leave out are tested before use here and in the methods below. Each query is declared before its
// data source in the class, which matters because the source takes the query's address while the
// members are being built.
TFormPVvarejo::TFormPVvarejo(const TDeclaracaoTela& Declaracao, const QString& Titulo, const QString& Classe,
                             QWidget* parent)
    : TFormPedidoBase(Declaracao, SQLItensPedido(QStringLiteral("pvivv")),
                      // Of the two statuses the radio offers, item 0 approves.
                      {.UltimaEscolhivel = 1, .Aprovado = 0, .SemLembrado = QStringLiteral("AA"),
                       .TitulosComAvalista = false},
                      parent),
      QueryCPRPG(SQLParcelasVarejo()), DsCPRPG(&QueryCPRPG, true), QueryDoc(SQLDocumentosEfetivacao()),
      DsDoc(&QueryDoc, true)
{
    DefinirAjuda(this, 52);
    // The lines stay in the screen until "&Gravar" writes them with the header in one transaction.
    QueryPVI.SetCachedUpdates(true);
    // Runs at every opening, not once: MostrarPedido closes and reopens the lines for each order
    // shown.
    QueryPVI.AfterOpen = [](TDataSet& d) {
        FormatarLinhasPedido(d, {"pvivvate", "pvivt", "pvivunit"});
        FormatarColunasQuantidade(d);
    };
    // Builds the controls bound to the four data sources. What follows in this constructor touches
    // pages, grids and entries, so it has to stay below this call.
    Componentes.Construir(AreaCliente(), Declaracao,
                          {{"pv", &DsPV}, {"pvi", &DsPVI}, {"cprpg", &DsCPRPG}, {"doc", &DsDoc}});
    setWindowTitle(Titulo);

    QueryPV.OnNewRecord = [this](TDataSet& d) { QueryPVNewRecord(d); };
    QueryPV.BeforePost = [this](TDataSet& d) { QueryPVBeforePost(d); };
    QueryPV.AfterScroll = [this](TDataSet& d) { QueryPVAfterScroll(d); };
    QueryPV.AfterCancel = [this](TDataSet& d) { QueryPVAfterCancel(d); };
    // Ties the controls to the header's state, so putting the header into insert, edit or browse
    // is enough to open or close them.
    DsPV.OnStateChange = [this](TDataSource&) { AtualizarEstadoControles(); };

    // Has to come before the first confSim below, which decides about the cash desk, the payment
    // page and the basket controls.
    lerConfiguracao();
    m_limiteDescontoUsuario =
        AbrirConsultaValor(QStringLiteral("select crdesc from cr join rca on crcod=rcacrcod where rcaparcod=:0"),
                           Sessao().Usuario)
            .toDouble();
    // A user with a desk of his own, say funcxcod 3, is held to it unless the company's setting
    // frees him; a code of 0 or none leaves the choice open.
    m_alterarCaixa =
        AbrirConsultaValor(QStringLiteral("select funcxcod from fun where funparcod =:0 "), Sessao().Usuario).toInt() <= 0
        || confSim("conf_pv_permite_alterar_caixa");
    // The payment page's controls wait for an invoiced order.
    if (DBGridCPRPG) {
        // Prepared even when the setting then hides the page, so the page's controls are set up
        // either way.
        prepararEfetivacao();
        PageControl1->setTabVisible(2, confSim("conf_efetiva_pvvarejo"));
    }
    PageControl1->setCurrentIndex(0);
    if (GrupoSituacao)
        GrupoSituacao->setEnabled(false);
    MemoCortes->hide();
    StatusBar1->DefinirLarguraPainel(2, 250);
    // The basket controls only where the company sells baskets.
    for (const char* nome : {"LabelCesta", "EditCesta"})
        if (QWidget* w = Componentes.Controle<QWidget>(QString::fromLatin1(nome)))
            w->setVisible(confSim("conf_cestabasica"));
    // Enter in the quantity adds the item.
    if (QLineEdit* qtde = editItem("EditQtde"))
        TEventosControle::De(qtde)->OnKeyDown = [this](QWidget*, int& Key, Qt::KeyboardModifiers) {
            // The key arrives by reference and is zeroed before the insertion, so Enter counts as
            // used up here.
            if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
                Key = 0;
                InserirItem();
            }
        };
    // A line picked in the grid comes back to the entry, which offers to alter or remove it.
    DBGridItens->OnDblClick = [this](TDBGrid&) {
        if (!QueryPV.IsEditing() || QueryPVI.IsEmpty())
            return;
        // The entry is filled from the grid's current line first, because the check for an
        // existing item looks at what the entry holds.
        preencherProdutoDaLinha();
        VerificarItemExistente();
    };
    MostrarModoBusca();
    RegistrarTelaGlobal(Classe, this);
}

TFormPVvarejo::~TFormPVvarejo() = default;

// Each setting this unit tests by confSim or m_conf.Valor is named in this list; a new test needs
// its name added here.
void TFormPVvarejo::lerConfiguracao()
{
    lerConfiguracaoEmpresa({"conf_ecf_usa_gaveta", "conftravaprodutosemestoque", "conf_cestabasica", "conf_sug_desc_pvi",
                            "conf_lay_col_disp_pvi", "conf_pv_altera_rca", "conf_pvvarejo_tc_disp", "conf_usa_qtde_frac",
                            "conf_pv_permite_alterar_caixa", "confsubpvap", "conf_efetiva_pvvarejo", "confmappv",
                            "confvenvispedoutven", "conf_cli_pvvarejo", "conf_rca_pvvarejo", "conf_opnf_pvvarejo",
                            "conf_tc_pvvarejo", "conf_pp_pvvarejo", "conf_cx_pvvarejo", "conf_apel_obrig_pvvarejo",
                            "conf_critica_deb_cred"});
}

QString TFormPVvarejo::Canal() const
{
    // The same value is written to pvca on a new order and bound in the search, so orders keyed in
    // one mode are listed only in that mode. Without a mode the channel is "BL".
    const QString modo = property("Tipo").toString().trimmed();
    return modo.isEmpty() ? QStringLiteral("BL") : modo;
}

int TFormPVvarejo::Situacao() const
{
    // Without the radio an order is always approved.
    return GrupoSituacao ? GrupoSituacao->property("ItemIndex").toInt() : 0;
}

void TFormPVvarejo::DefinirSituacao(int Item)
{
    if (!GrupoSituacao)
        return;
    // The buttons are found by object name, "RGSituacao_0" or "RGSituacao_1"; an item without a
    // button changes nothing.
    if (auto* b = GrupoSituacao->findChild<QRadioButton*>(QStringLiteral("RGSituacao_%1").arg(Item)))
        b->setChecked(true);
}

// Tells the statuses that hold stock from those that do not, such as "AP" and "EP". Three things
// hang on the answer: whether the sub-total counts attended or ordered quantities, which radio
// item is shown, and whether the radio opens in an edit. The status is trimmed first, so padding
// from the database does not matter.
bool TFormPVvarejo::StatusReservaEstoque(const QString& Status)
{
    static const QStringList reservam{QStringLiteral("AA"), QStringLiteral("AB"), QStringLiteral("MP"),
                                      QStringLiteral("MT"), QStringLiteral("FN")};
    return reservam.contains(Status.trimmed());
}

void TFormPVvarejo::FormShow()
{
    TFormBase::FormShow();
    PrepararTela(this, &QueryPV);
    edit(Componentes, "Edit10")->setText(QStringLiteral("0"));
    edit(Componentes, "Edit11")->setText(QStringLiteral("0"));
    // Called directly because showing the screen does not itself change the header's state.
    AtualizarEstadoControles();
}

// ---- new, alter, delete ---------------------------------------------------------------------------------------------

void TFormPVvarejo::tbNovoClick()
{
    if (!m_permissoes.Inserir || QueryPV.IsEditing())
        return;
    if (confSim("conf_ecf_usa_gaveta") && VerificarGavetaAberta()) {
        MostrarMensagem(QStringLiteral("A gaveta está aberta, feche a gaveta e tenta novamente."), tmAdvertencia);
        return;
    }
    // An EAbort ends the action without a message; other errors are told to the user.
    try {
        PageControl1->setCurrentIndex(0);
        edit(Componentes, "Edit10")->setText(QStringLiteral("0"));
        edit(Componentes, "Edit11")->setText(QStringLiteral("0"));
        // Opened for order 0 of company 0 just to have an active query to insert into.
        if (!QueryPV.Active())
            QueryPV.Open(QVariantList{0, 0});
        QueryPV.Insert();
        m_pedidoNovo = true;
        // Reads back the "AA" that QueryPVNewRecord has just set. That status holds stock, which
        // is why AtualizarEstadoControles opens the radio for an insertion without asking about
        // the remembered status.
        m_statusLembrado = QueryPV[u"pvsta"].AsString().trimmed();
        m_atendidoAntesEdicao = 0;
        // No client has the code -1, so even client 0 differs from it.
        m_clienteCarregado = -1;
        m_livro = 0;
        // What was captured from an order edited earlier must not be taken for this one's.
        LiberarListaReserva(m_reservaCapturada);
        LiberarListaDisponibilidade(m_disponibilidade);
        LiberarListaItensPedido(m_itensCapturados);
        MostrarPedido();
        // Between the two calls around it for a reason: MostrarPedido has emptied the screen of
        // the previous order, and the choice of focus below depends on which codes these defaults
        // filled in.
        AplicarPadroesVarejo();
        // The first code missing takes the focus, else the nickname.
        QWidget* foco = DBEdit3;
        // With rep 12 filled by the defaults and client 0, the focus goes to the client. A control
        // the declaration leaves out fails the cast and is passed over; the nickname may be
        // missing too, hence the test before setFocus.
        for (QWidget* w : std::initializer_list<QWidget*>{DBEditRcaCod, DBEditCliCod, DBEdit6, DBEdit7, DBEdit8})
            if (auto* e = qobject_cast<TDBEdit*>(w); e && e->Field() && e->Field()->AsInteger() <= 0) {
                foco = w;
                break;
            }
        if (foco)
            foco->setFocus();
        MemoCortes->hide();
        MemoCortes->clear();
    } catch (const TExcecaoDataSet& e) {
        MostrarExcecaoDataSet(e, PageControl1);
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        TratarExcecaoAplicacao(this, e);
    }
}

void TFormPVvarejo::QueryPVNewRecord(TDataSet& d)
{
    // The radio starts at the budget (1) or the approved order (0) by the company's setting, while
    // pvsta below starts as "AA" in both cases.
    DefinirSituacao(confSim("confsubpvap") ? 1 : 0);
    StatusBar1->DefinirTextoPainel(2, QString());
    // The server's clock is read once, so the programmed and the entry date of a new order are
    // equal.
    const QDateTime agora = ObterDataHoraServidor();
    d[u"pvca"].SetAsString(Canal());
    // Code 0 stands for an order not stored yet: the number is given at the post, and until then
    // the reads by order code are skipped or find no lines.
    d[u"pvcod"].SetAsInteger(0);
    d[u"pvempparcod"].SetAsInteger(Sessao().Empresa);
    d[u"pvparcod"].SetAsInteger(0);
    for (const char* c : {"pvvt", "pvqtdetitens", "pvqtdetitensate", "pvvtate", "pvfrete", "pv_seguro"})
        d[c].SetAsFloat(0);
    for (const char* c : {"pvclpcod", "pvclpcodate", "pvclippprorrog", "pv_qtde_cestas"})
        d[c].SetAsInteger(0);
    d[u"pvsta"].SetAsString(QStringLiteral("AA"));
    d[u"pvdprog"].SetAsDateTime(agora);
    d[u"pvdlanc"].SetAsDateTime(agora);
    d[u"pvacompanhamento"].SetAsString(QStringLiteral("N"));
}

void TFormPVvarejo::QueryPVBeforePost(TDataSet& d)
{
    numerarNovoPedido(d);
}

// Puts the order on screen into edit. False means the mark was not obtained, and the user has then
// been told; an error after that point reaches the caller as an exception, with the mark given
// back.
bool TFormPVvarejo::colocarEmAlteracao()
{
    const int pedido = CodigoPedido();
    // Taken in one statement: of two users altering one order, the second is told who holds it.
    if (!m_marca.MarcarOuAvisar(pedido, QStringLiteral("Este pedido não pode ser alterado pois já está sendo pelo "
                                                        "usuário :")))
        return false;
    try {
        // Remembered before Edit, since the change of state makes AtualizarEstadoControles look at
        // it: "AA" keeps the radio closed, "AP" opens it.
        m_statusLembrado = QueryPV[u"pvsta"].AsString().trimmed();
        m_atendidoAntesEdicao = QueryPV[u"pvvtate"].AsFloat();
        // What the order holds as it goes into edit: its lines (logged at the save when removed), its reservation
        // and each line's availability counting it back.
        capturarItensPedido();
        // The order of these steps counts: the availability is worked out from the reservation
        // just captured. Each list is emptied before it is filled, so nothing of another order
        // mixes in.
        LiberarListaReserva(m_reservaCapturada);
        CapturarReservaPedido(m_reservaCapturada, QueryPV, QueryPVI, m_opnfsta);
        LiberarListaDisponibilidade(m_disponibilidade);
        CalcularDisponibilidadeItens(m_reservaCapturada, m_disponibilidade, pedido, lerOperacaoPedido(
                                         QueryPV[u"pvopnfcod"].AsInteger()), m_opnfsta);
        // The header goes into edit only after the captures, which therefore describe the order
        // before anything is typed.
        QueryPV.Edit();
        // Reset before the load so that a code left by another order cannot match this client, and
        // set once the load has gone through.
        m_clienteCarregado = -1;
        CarregarCliente(Cliente());
        m_clienteCarregado = Cliente();
    } catch (...) {
        // Without this a failed start would leave the order marked as being altered, and other
        // users would be refused.
        m_marca.Liberar();
        throw;
    }
    return true;
}

// Gives up an insertion or an edit. Cancelling the header does not touch the lines' cached
// updates, so they are dropped on their own.
void TFormPVvarejo::desistirPedido(int Pedido, int Empresa)
{
    QueryPVI.CancelUpdates();
    LiberarListaReserva(m_reservaCapturada);
    LiberarListaDisponibilidade(m_disponibilidade);
    QueryPV.Cancel();
    // A stored order, say 57 of company 2, is read again as 57 and 2; a new one has code 0 and
    // opens as 0 and 0, which empties the screen.
    QueryPV.Open(QVariantList{Pedido, Pedido > 0 ? Empresa : 0});
}

void TFormPVvarejo::tbExcluirClick()
{
    const int pedido = CodigoPedido();
    if (!m_permissoes.Excluir || pedido <= 0 || QueryPV.IsEditing())
        return;
    // The mark is only looked at here, not taken as in colocarEmAlteracao.
    if (m_marca.EmAlteracao(pedido, QStringLiteral("Exclusão Rejeitada. Pedido está sendo manipulado pelo usuário :")))
        return;
    try {
        MostrarExclusaoComMotivo(QStringLiteral("formpv"), &DsPV);
    } catch (const std::exception& e) {
        TratarExcecaoAplicacao(this, e);
    }
    // Done whatever came of the dialog, an error included: the screen does not ask whether the
    // order was deleted, it simply stops showing it.
    QueryPV.Close();
    QueryPV.Open(QVariantList{0, 0});
    tbExcluir->setEnabled(false);
}

// ---- search ---------------------------------------------------------------------------------------------------------

void TFormPVvarejo::tbBuscarClick()
{
    if (QueryPV.IsEditing())
        return;
    // The statuses are the screen's own constants.
    QString condicao = QStringLiteral("pvempparcod = :1 and pvsta in ('") + statusBusca().join(QStringLiteral("','"))
                       + QStringLiteral("') and pvca = :2");
    // The values follow the placeholders: :1 the company, :2 the channel, and :3 the user when the
    // condition below is added. Text and list must grow together.
    QVariantList valores{Sessao().Empresa, Canal()};
    // A rep who may not see the other reps' orders finds his own.
    if (m_conf.Valor("confvenvispedoutven").toString().trimmed() == QLatin1String("N")
        && AbrirConsultaValor(QStringLiteral("select rcaparcod from rca where rcaparcod=:0"), Sessao().Usuario).toInt() > 0) {
        // Needs both the setting at "N" and the user being found among the reps; a user who is not
        // a rep still sees the orders of all reps.
        condicao += QStringLiteral(" and pvparcod = :3");
        valores << Sessao().Usuario;
    }
    // The table par is joined twice, as par1 for the rep's name and par2 for the client's, so both
    // columns need their alias.
    const TConsultaBusca busca({{"pvcod", "pvcod"},
                                {"pvempparcod", "pvempparcod"},
                                {"par2.pardes", "Cliente"},
                                {"pv_apelido", "apelido"},
                                {"par1.pardes", "RCA"},
                                {"pvvt", "Valor"}},
                               QStringLiteral("pv join par as par1 on (pvparcod=par1.parcod) join par as par2 on "
                                              "(pvcliparcod=par2.parcod)"),
                               condicao, valores, 0);
    // After a choice the header stands on a stored order, so the values kept from the previous one
    // are renewed from it.
    if (MostrarPesquisaDataSource(busca, &DsPV, nullptr, true)) {
        m_statusLembrado = QueryPV[u"pvsta"].AsString().trimmed();
        m_pedidoNovo = false;
        mostrarSubTotal();
    }
    // Gives the focus back to the control that had it within this window.
    if (QWidget* w = focusWidget())
        w->setFocus();
}

QStringList TFormPVvarejo::statusBusca() const
{
    QStringList s{QStringLiteral("AP"), QStringLiteral("AA")};
    if (confSim("confmappv"))
        s << QStringLiteral("MP");
    s << QStringLiteral("EP");
    return s;
}

std::unique_ptr<TFormPVBuscaBase> TFormPVvarejo::criarBuscaPedido()
{
    return nullptr;
}

void TFormPVvarejo::mostrarSubTotal()
{
    const int pedido = CodigoPedido();
    // The lines are summed in the database, not from the grid. An order whose status holds stock
    // counts pviqtdeate, any other counts pviqtde: a line of 10 ordered and 6 attended at 5.00
    // gives 30.00 for "AA" and 50.00 for "AP".
    const double subtotal =
        pedido > 0 ? AbrirConsultaValor(StatusReservaEstoque(QueryPV[u"pvsta"].AsString())
                                            ? QStringLiteral("select sum(pvivv*pviqtdeate) as soma from pvi where "
                                                             "pvipvcod = :0 and pvipvempparcod = :1")
                                            : QStringLiteral("select sum(pvivv*pviqtde) as soma from pvi where pvipvcod "
                                                             "= :0 and pvipvempparcod = :1"),
                                        QVariantList{pedido, Empresa()})
                         .toDouble()
                   : 0;
    edit(Componentes, "Edit11")->setText(FormatFloat(QStringLiteral("#,##0.00"), subtotal));
    const double atendido = QueryPV.Active() && !QueryPV.IsEmpty() ? QueryPV[u"pvvtate"].AsFloat() : 0;
    // The discount is what the attended value lacks of the sub-total: 180 of 200 gives 100 - 90 =
    // 10. A sub-total of 0 shows 0 and avoids the division.
    edit(Componentes, "Edit10")
        ->setText(FormatFloat(QStringLiteral("#,##0"), subtotal > 0 ? 100 - atendido / subtotal * 100 : 0));
}

// ---- showing --------------------------------------------------------------------------------------------------------

void TFormPVvarejo::QueryPVAfterScroll(TDataSet&)
{
    MostrarPedido();
}

// Fills everything outside the bound header fields from the header's current row. It also serves
// the case of no order: with code 0 the observation, the document and the lines come out empty.
void TFormPVvarejo::MostrarPedido()
{
    const int pedido = CodigoPedido();
    const bool linha = QueryPV.Active() && !QueryPV.IsEmpty();
    lerOperacaoPedido(linha ? QueryPV[u"pvopnfcod"].AsInteger() : 0);
    MemoObs->setPlainText(pedido > 0 ? AbrirConsultaValor(QStringLiteral("select pvobs from pv where pvcod = :0 and "
                                                                        "pvempparcod = :1"),
                                                         QVariantList{pedido, Empresa()})
                                           .toString()
                                     : QString());
    // Kept as the control gives it back, not as the database had it, so a later comparison with
    // the control's text is not misled by line endings the control changed.
    m_obsMostrada = MemoObs->toPlainText();
    MostrarCodigoPedido();
    Componentes.PreencherDescricoes(&DsPV);
    const int cliente = Cliente();
    edit(Componentes, "EditCNPJCPFDes")
        ->setText(cliente > 0 ? TextoDocumento(AbrirConsultaValor(QStringLiteral("select parcnpjcpf from par where "
                                                                                 "parcod = :0"),
                                                                  cliente)
                                                    .toString())
                              : QString());
    QueryPVI.Close();
    QueryPVI.Open(QVariantList{pedido, Empresa()});
    StatusBar1->DefinirTextoPainel(3, QStringLiteral("Qtde de Ítens: ") + QString::number(QueryPVI.RecordCount()));
    // A new order stops here. Its radio was set by QueryPVNewRecord from the company's setting,
    // and going on would move it to approved because pvsta is already "AA".
    if (QueryPV.State() == TDataSetState::dsInsert)
        return;
    StatusBar1->DefinirTextoPainel(
        2, linha ? QStringLiteral("PESO TOTAL: ") + FormatFloat(QStringLiteral("#,##0.000"), QueryPV[u"pvpesobruto"].AsFloat())
                 : QString());
    // "AA", "AB", "MP", "MT" and "FN" show as approved (0); the others, such as "AP", "EP" or
    // "RE", show as a budget (1).
    if (linha)
        DefinirSituacao(StatusReservaEstoque(QueryPV[u"pvsta"].AsString()) ? 0 : 1);
}

void TFormPVvarejo::AtualizarEstadoControles()
{
    const TDataSetState estado = QueryPV.State();
    const bool insercao = estado == TDataSetState::dsInsert;
    const bool alteracao = estado == TDataSetState::dsEdit;
    const bool edicao = insercao || alteracao;
    AtualizarBarraFerramentas(&DsPV, this, m_permissoes.Inserir, m_permissoes.Alterar, m_permissoes.Excluir);
    // Placed after the toolbar's general update because it adds a condition of its own: there must
    // be an order with a code to delete.
    tbExcluir->setEnabled(!edicao && CodigoPedido() > 0 && m_permissoes.Excluir);
    // In an edit the radio opens only if the order did not hold stock when the edit began: a
    // budget can be approved here, but an approved order cannot be turned back into a budget.
    if (GrupoSituacao)
        GrupoSituacao->setEnabled(insercao || (alteracao && !StatusReservaEstoque(m_statusLembrado)));
    Componentes.Habilitar(QStringLiteral("cabecalho"), edicao);
    Componentes.Habilitar(QStringLiteral("edicao"), edicao);
    Componentes.Habilitar(QStringLiteral("item"), edicao);
    const bool alteraRca = confSim("conf_pv_altera_rca");
    // Two different reasons close the rep's field and each has its own explanation; for a stored
    // order the first one wins, whatever the setting.
    DefinirSemDigitacao(DBEditRcaCod, alteracao || !alteraRca,
                        alteracao ? QStringLiteral("O representante de um pedido gravado não muda.")
                                  : QStringLiteral("O pedido é do representante do usuário: a configuração da empresa não "
                                                   "deixa trocá-lo (\"Permite alterar RCA\", %1).")
                                        .arg(OndeInformar(QStringLiteral("formconf"),
                                                          QStringLiteral("aba \"Pedido de Venda\""))));
    DefinirSemDigitacao(DBEditCliCod, alteracao, QStringLiteral("O cliente de um pedido gravado não muda."));
    // The lookup buttons follow their fields, open only on a new order and, for the rep, only when
    // the setting allows the change. A screen without one of them skips it.
    for (const auto& [botao, ativo] : {std::pair{"bbRCA", insercao && alteraRca}, std::pair{"bbCli", insercao}})
        if (auto* b = Componentes.Controle<QAbstractButton>(QString::fromLatin1(botao)))
            b->setEnabled(ativo);
    MemoObs->setReadOnly(!edicao);
    // Hidden at each change of state, so a message about cuts has to be shown after the header has
    // left its edit, or it disappears.
    MemoCortes->hide();
    if (edicao)
        StatusBar1->DefinirTextoPainel(0, QString());
}

// ---- keys -----------------------------------------------------------------------------------------------------------

void TFormPVvarejo::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    // Ctrl with Left or Right goes to the page control's key handling and ends here: the key is
    // zeroed and the base never receives it.
    if ((Key == Qt::Key_Left || Key == Qt::Key_Right) && (Shift & Qt::ControlModifier)) {
        TratarTeclasFormulario(nullptr, Key, Shift, this, PageControl1);
        Key = 0;
        return;
    }
    TFormPedidoBase::FormKeyDown(Key, Shift);
}

} // namespace tavoren
