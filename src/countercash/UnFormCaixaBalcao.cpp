/*
 * Runs the cash desk screen: a grid of orders with their items, corrections typed into the grid,
 * invoicing, and a second page filled by the settlement panel. QPvi holds the items of all waiting
 * orders and is filtered as the grid scrolls. Changes stay in the two cached datasets until
 * faturar hands the differences to the database layer, checks for overdue titles, invoices and
 * moves on to the settlement page. Screen and panel are tied by m_contexto, whose callbacks the
 * constructor sets and whose clock and split flag FormShow renews.
 */
#include "UnFormCaixaBalcao.h"

#include "UnCaixaBalcao.h"
#include "countercash/settlement/UnPainelDesdobramento.h"
#include "framework/crud/UnModeloPrivAcaoUsuario.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/Sessao.h"
#include "framework/dispatch/UnDespacho.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosFormulario.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "invoicing/billing/UnFaturamentoBanco.h"
#include "sales/rules/UnAuxiliaresPedido.h"

#include <QApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolButton>

#include <stdexcept>

namespace tavoren {

namespace {

// The issuers' keys, and their executables unless programas.ini of the program's folder names others.
const char* const ExecutavelNFe = "NFe.exe";
const char* const ExecutavelNFCe = "NFCe.exe";

// The correction columns of the orders grid by their index: client, collection type, plan, operation.
enum : int { ColCliente = 1, ColCobranca = 9, ColPlano = 12, ColOperacao = 16 };

} // namespace

TFormCaixaBalcao::TFormCaixaBalcao(QWidget* parent)
    : TFormBase(parent),
      DsPV(&QueryPV, true),
      DsPvi(&QPvi, false)
{
    DefinirAjudaF1(this, 61);
    QueryPV.Name = QStringLiteral("QueryPV");
    QPvi.Name = QStringLiteral("QPvi");
    // With cached updates a Post stays in memory and OldValue keeps what the server delivered;
    // GravarCorrecoesPedido finds the cashier's changes by that difference.
    QueryPV.SetCachedUpdates(true);
    QPvi.SetCachedUpdates(true);
    // EAbort ends the action without a message, so a stray key in the grid can neither add an
    // order to the list nor remove one.
    QueryPV.BeforeInsert = [](TDataSet&) { throw EAbort(); };
    QueryPV.BeforeDelete = [](TDataSet&) { throw EAbort(); };
    QPvi.BeforeInsert = [](TDataSet&) { throw EAbort(); };
    QueryPV.AfterOpen = [](TDataSet& d) {
        for (const char16_t* c : {u"subtotal", u"pvvlfrete", u"pvvltotal", u"pvvltotalate"})
            d[c].SetDisplayFormat(QStringLiteral("#,##0.00"));
        d[u"pvcadhorario"].SetDisplayFormat(QStringLiteral("dd/mm/yyyy hh:nn"));
        // Only the correction columns are typed into.
        for (int i = 0; i < d.FieldCount(); ++i)
            d.Fields(i).SetReadOnly(true);
        // Most of these are filled by code and not typed: the lookups set the descriptions, the
        // operation sets opnfesp and opnfsta, and re-pricing sets the discount and the totals. A
        // field written that way has to be listed here as well.
        for (const char16_t* c : {u"pvcliparcod", u"tccod", u"plpgcod", u"opnfcod", u"cliente", u"cob", u"tcdes",
                                  u"plpg", u"opnfdes", u"opnfesp", u"opnfsta", u"pvvldesc", u"pvvltotal",
                                  u"pvvltotalate", u"pvvltotalatecar"})
            d[c].SetReadOnly(false);
    };
    QPvi.AfterOpen = [](TDataSet& d) {
        for (const char16_t* c : {u"pvivltab", u"pvivlven", u"pvivltotal", u"pvivlfrete"})
            d[c].SetDisplayFormat(QStringLiteral("#,##0.00"));
    };
    QueryPV.AfterScroll = [this](TDataSet&) { QueryPVAfterScroll(); };

    // The grids and buttons used below come from this call, so their settings and handlers have to
    // follow it.
    Componentes.Construir(AreaCliente(), DeclaracaoFormCaixaBalcao(), {{"pv", &DsPV}, {"pvi", &DsPvi}});
    setWindowTitle(QStringLiteral("Caixa Balcão"));
    DBGrid3->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGridB->verticalHeader()->hide();
    DBGridB->OnDblClick = [this](TDBGrid&) { DBGridBDblClick(); };
    DBGridB->OnColEnter = [this](TDBGrid&) { DBGridBColEnter(); };
    DBGridB->OnColExit = [this](TDBGrid&) { DBGridBColExit(); };
    TEventosControle::De(DBGridB)->OnKeyPress = [this](QWidget*, QChar& k) { DBGridBKeyPress(k); };
    // Blocked orders red, promotions purple, NF-e green, NFC-e blue.
    DBGridB->OnDrawColumnCell = [this](TDBGrid& grade, QPainter& canvas, const QRect& rect, int linha, int,
                                       TColumn& coluna, bool selecionada) {
        // Reads the row being painted by its index and leaves the current record where it is;
        // moving the cursor from a paint event would run AfterScroll and filter the items again
        // for each cell.
        const auto valor = [&](const char16_t* campo) {
            return QueryPV.RecordValue(linha, QueryPV[campo].Index()).toString().trimmed();
        };
        QColor cor(Qt::black);
        // The order of the tests is the precedence: a blocked order with a promotion is red, and a
        // promotion whose operation is NF is purple.
        if (valor(u"pvbloq") == QLatin1String("S"))
            cor = QColor(Qt::red);
        else if (valor(u"tempromocao") == QLatin1String("S"))
            cor = QColor(0x80, 0x00, 0x80);
        else if (valor(u"opnfesp") == QLatin1String("NF"))
            cor = QColor(0x00, 0x80, 0x00);
        else if (valor(u"opnfesp") == QLatin1String("CF"))
            cor = QColor(Qt::blue);
        grade.DefaultDrawColumnCell(canvas, rect, linha, coluna, selecionada, cor);
    };
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int i) { PageControl1Change(i); });

    // The state of the screen: company settings and the user's rights.
    const int empresa = Sessao().Empresa;
    m_contexto.UsaDesdobramento = ConfSim(QStringLiteral("confusadesdobramentocxbalcao"));
    m_alterarPromocao = ConfSim(QStringLiteral("confalterarcobplpgpedidopromocaocxbalcao"));
    m_perguntarRecalculo = ModeloPrivAcaoUsuario::NaoRecalcularPrecoTrocaPlano();
    m_verOutrasEmpresas = ModeloPrivAcaoUsuario::VisualizarVendaOutrasEmpresasCaixa();
    m_contexto.AbrirEmissor = [this](const QString& especie, int nfcod) { AbrirEmissor(especie, nfcod); };
    m_contexto.HabilitarGravar = [this](bool b) { tbGravar->setEnabled(b); };
    // Saving belongs to the settlement panel, which switches the button through HabilitarGravar.
    tbGravar->setEnabled(false);

    // Only the correction columns are typed into, each under its right: white when it may, the hint colour when not.
    const QColor informacao = QApplication::palette().color(QPalette::ToolTipBase);
    // All columns are locked first, then the four correction columns are opened by right.
    // DBGridBColExit and DBGridBKeyPress test this same flag, so a right denied here also stops
    // the lookup and the validation.
    for (int i = 0; i < DBGridB->ColumnCount(); ++i)
        DBGridB->Columns(i)->SetReadOnly(true);
    for (const auto& [indice, direito] :
         {std::pair{int(ColCliente), ModeloPrivAcaoUsuario::AlterarClienteCaixaBalcao()},
          {int(ColCobranca), ModeloPrivAcaoUsuario::AlterarCobrancaCaixaBalcao()},
          {int(ColPlano), ModeloPrivAcaoUsuario::AlterarPlpgCaixaBalcao()},
          {int(ColOperacao), ModeloPrivAcaoUsuario::AlterarOpnfCaixaBalcao()}}) {
        // The index has to match the position of the column in DeclaracaoFormCaixaBalcao; a column
        // inserted before it there shifts the right onto another column.
        DBGridB->Columns(indice)->SetReadOnly(!direito);
        DBGridB->Columns(indice)->SetColor(direito ? QColor(Qt::white) : informacao);
    }

    DtEfet->setDate(QDate::currentDate()); // a date-only edit would turn the local evening into tomorrow (UTC)
    EditEmp->setText(QString::number(empresa));
    if (auto* nome = Componentes.Controle<QLineEdit>(QStringLiteral("EditEmpDes")))
        nome->setText(Lookups::Empresa.Descricao(empresa));
    montarPagina1();
}

TFormCaixaBalcao::~TFormCaixaBalcao() = default;

void TFormCaixaBalcao::montarPagina1()
{
    // The panel gets the address of m_contexto, whose fields FormShow changes later, so the form
    // has to keep the object in place as long as the panel lives.
    m_painel = new TPainelDesdobramento(TabDesdobramento, &m_contexto);
    if (!m_painel)
        return;
    auto* grade = qobject_cast<QGridLayout*>(TabDesdobramento->layout());
    if (grade)
        grade->addWidget(m_painel->Widget(), 0, 0);
    else if (TabDesdobramento->layout())
        TabDesdobramento->layout()->addWidget(m_painel->Widget());
}

void TFormCaixaBalcao::FormShow()
{
    TFormBase::FormShow();
    // Read before AoMostrar, which sets the panel's period from the server's date and not from the
    // workstation's.
    m_contexto.Servidor = ObterDataHoraServidor();
    PrepararTela(this, nullptr);
    if (m_painel)
        m_painel->AoMostrar(m_contexto.Servidor);
    // Reset before the page is changed: if the screen was left on page 1, setCurrentIndex runs
    // PageControl1Change at once, and a previous page of 1 with installments still listed would
    // send the user back there.
    paginaAnterior = 0;
    PageControl1->setCurrentIndex(0);
    SelecionarPedidos();
    // faturar and PageControl1Change both branch on this flag. It is read again here, so a changed
    // setting takes effect the next time the screen is shown.
    m_contexto.UsaDesdobramento =
        ExisteRegistro(QStringLiteral("select confusadesdobramentocxbalcao from conf where "
                                      "confusadesdobramentocxbalcao = 'S' and confempparcod = :0"),
                       Sessao().Empresa);
}

void TFormCaixaBalcao::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    TratarTeclasFormulario(m_painel ? m_painel->DadosDocumentos() : nullptr, Key, Shift, this, PageControl1);
}

void TFormCaixaBalcao::FormClose(TCloseAction& Action)
{
    // The question comes first, and the panel's datasets are closed just when it is answered in
    // favour. If either call refuses, the form stays and both order lists are still open, because
    // they are closed after this test.
    if (m_painel && (!m_painel->PodeFechar() || !m_painel->FecharDados())) {
        Action = TCloseAction::caNone;
        return;
    }
    QueryPV.Close();
    QPvi.Close();
    TFormBase::FormClose(Action);
}

void TFormCaixaBalcao::tbSairClick()
{
    close();
}

void TFormCaixaBalcao::tbSelecionarClick()
{
    switch (PageControl1->currentIndex()) {
    case 0:
        SelecionarPedidos();
        break;
    case 1:
        if (m_painel)
            m_painel->Selecionar();
        break;
    default:
        break;
    }
}

void TFormCaixaBalcao::tbGravarClick()
{
    if (m_painel)
        m_painel->Gravar();
}

// ---- the list --------------------------------------------------------------------------------------------------

void TFormCaixaBalcao::SelecionarPedidos()
{
    const bool fv = UsaFVNoCaixaBalcao(Sessao().Empresa);
    const int empresa = Sessao().Empresa;
    // The items are closed first: QueryPVAfterScroll stops when QPvi is inactive, so it does
    // nothing while the orders are being exchanged.
    QPvi.Close();
    QueryPV.Close();
    QPvi.SetSQL(SQLItensCaixaBalcao(fv, m_verOutrasEmpresas));
    QueryPV.SetSQL(SQLPedidosCaixaBalcao(fv, m_verOutrasEmpresas));
    // The company bound once per SELECT of the list.
    QPvi.SetParams(m_verOutrasEmpresas ? QVariantList{} : QVariantList{empresa});
    QueryPV.SetParams(m_verOutrasEmpresas ? QVariantList{} : QVariantList{empresa, empresa});
    // The items open before the orders, so that a scroll caused by opening QueryPV already finds
    // them active and can filter them.
    AbrirDataSet(QPvi);
    AbrirDataSet(QueryPV);
    // The direct call also covers an empty list: order 0 leaves no item in the filter, and the
    // note is cleared.
    QueryPVAfterScroll();
    if (PageControl1->currentIndex() == 0 && isVisible())
        DBGridB->setFocus();
}

void TFormCaixaBalcao::QueryPVAfterScroll()
{
    if (!QPvi.Active())
        return;
    const int pedido = QueryPV.Active() && !QueryPV.IsEmpty() ? QueryPV[u"pvcod"].AsInteger() : 0;
    const int empresa = pedido > 0 ? QueryPV[u"pvempparcod"].AsInteger() : 0;
    // The items are already loaded, so changing the order changes just a local filter. The company
    // is part of it because the list may span companies and an order is identified by both
    // numbers.
    QPvi.SetFilter(QStringLiteral("pvipvcod = %1 and pvipvempparcod = %2").arg(pedido).arg(empresa));
    QPvi.SetFiltered(true);
    if (pedido > 0) {
        const QVariantList obs =
            AbrirConsultaValor(QStringLiteral("select pvobsped,pvobsmapa,pvobsNF, pvobscx from pv where pvcod = :0 "
                                              "and pvempparcod = :1"),
                               QVariantList{pedido, empresa})
                .toList();
        // Index 3 is pvobscx, so that column has to stay fourth in the select.
        MemoObsCX->setPlainText(RemoverAcentos(obs.value(3).toString()));
    } else {
        MemoObsCX->clear();
    }
}

// ---- handing back, pages, printing -----------------------------------------------------------------------------

void TFormCaixaBalcao::ToolButton4Click()
{
    if (!QueryPV.Active() || QueryPV.IsEmpty()) {
        MostrarMensagem(QStringLiteral("Selecione o pedido!"), tmInformacao);
        return;
    }
    // An early answer from the listed row, which may be out of date. DevolverPedidoVendedor reads
    // the status again under the lock, and its result decides the message below.
    if (QueryPV[u"pvsta"].AsString().trimmed() == QLatin1String("FT")) {
        MostrarMensagem(QStringLiteral("Não é possível devolver pedido já faturado!"), tmInformacao);
        return;
    }
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja devolver o pedido do cliente \"")
                            + QueryPV[u"cliente"].AsString() + QStringLiteral("\" para o vendedor?"),
                        tmConfirmacao)
        != mrYes)
        return;
    const TDevolucao r = DevolverPedidoVendedor(dbkuo(), QueryPV[u"pvempparcod"].AsInteger(),
                                                QueryPV[u"pvcod"].AsInteger(), Sessao().Usuario);
    if (r == TDevolucao::Devolvida)
        MostrarMensagem(QStringLiteral("Pedido devolvido com sucesso."), tmInformacao);
    else if (r == TDevolucao::Faturado)
        MostrarMensagem(QStringLiteral("Não é possível devolver pedido já faturado!"), tmInformacao);
    else
        MostrarMensagem(QStringLiteral("O pedido não está mais aguardando no caixa."), tmInformacao);
    // Read again after a refusal too, since a refusal means that the listed row no longer matches
    // the database.
    SelecionarPedidos();
}

void TFormCaixaBalcao::PageControl1Change(int Pagina)
{
    // Installments listed on page 1 hold the user there while the split is in use; leaving counts
    // as a move from page 1 to page 0 or 2.
    if ((Pagina == 0 || Pagina == 2) && paginaAnterior == 1 && m_painel && m_painel->HaParcelasListadas()
        && m_contexto.UsaDesdobramento) {
        MostrarMensagem(QStringLiteral("Realize o desdobramento atual."), tmAdvertencia);
        // Without the blocker, going back to page 1 would emit currentChanged and enter this
        // handler again.
        const QSignalBlocker bloqueio(PageControl1);
        PageControl1->setCurrentIndex(1);
        // Leaves paginaAnterior at 1, so the next attempt to leave the page is tested as well.
        return;
    }
    paginaAnterior = Pagina;
}

void TFormCaixaBalcao::bbImprimirClick()
{
    MostrarGerenciadorImpressao(QStringLiteral("CAIXA_BALCAO"),
                                QStringLiteral("P_DT=") + DtEfet->date().toString(QStringLiteral("dd/MM/yyyy"))
                                    + QStringLiteral("&P_EMP=") + EditEmp->text());
}

// ---- issuers ---------------------------------------------------------------------------------------------------

void TFormCaixaBalcao::AbrirEmissor(const QString& Especie, int NfCod)
{
    // A species other than these three opens nothing and raises no error.
    if (Especie == QLatin1String("NF"))
        abrirNFE();
    else if (Especie == QLatin1String("CF"))
        abrirECF();
    else if (Especie == QLatin1String("G"))
        MostrarGerenciadorImpressao(QStringLiteral("RASCUNHO_NF"), QStringLiteral("P_NFCOD=") + QString::number(NfCod)
                                                                       + QStringLiteral("&P_CARCOD=0&P_PVCOD=0&P_STA=0"));
}

void TFormCaixaBalcao::abrirNFE()
{
    // IniciarEmissor reports a failure as text. It becomes an exception here, so that faturar can
    // catch it apart from a failure of the invoicing itself.
    if (const QString erro = IniciarEmissor(ArquivoAplicativo(QString::fromLatin1(ExecutavelNFe))); !erro.isEmpty())
        throw std::runtime_error(erro.toStdString());
}

void TFormCaixaBalcao::abrirECF()
{
    if (const QString erro = IniciarEmissor(ArquivoAplicativo(QString::fromLatin1(ExecutavelNFCe))); !erro.isEmpty())
        throw std::runtime_error(erro.toStdString());
}

// ---- invoicing -------------------------------------------------------------------------------------------------

void TFormCaixaBalcao::DBGridBDblClick()
{
    // The errors of faturar become messages here. EPedidoForaDoCaixa derives from
    // std::runtime_error, so its handler has to come before the one for std::exception, or the
    // list would not be read again. EAbort ends without a message.
    try {
        faturar();
    } catch (const EAbort&) {
    } catch (const EPedidoForaDoCaixa& e) {
        // Invoiced or handed back by another cash desk meanwhile: said, and the list read again.
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        SelecionarPedidos();
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

void TFormCaixaBalcao::faturar()
{
    if (!QueryPV.Active())
        throw std::runtime_error("Selecione um pedido.");
    // Ends an edit still open in the grid, so that the fields read below hold what the cashier
    // sees.
    QueryPV.CheckBrowseMode();
    if (QueryPV[u"pvbloq"].AsString().trimmed() == QLatin1String("S"))
        throw std::runtime_error("Pedido pendente de autorização de desconto!");
    const int pedido = QueryPV.IsEmpty() ? 0 : QueryPV[u"pvcod"].AsInteger();
    if (pedido <= 0)
        throw std::runtime_error("Selecione um pedido.");
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja FATURAR pedido ") + QString::number(pedido)
                            + QStringLiteral(" do cliente ") + QueryPV[u"cliente"].AsString() + QStringLiteral("?"),
                        tmConfirmacao)
        != mrYes)
        return;
    // Copied now because SelecionarPedidos reloads the list further down; the current row may be
    // another order by the time the panel is given the client.
    const int empresa = QueryPV[u"pvempparcod"].AsInteger();
    const int cliente = QueryPV[u"pvcliparcod"].AsInteger();
    const int cobranca = QueryPV[u"tccod"].AsInteger();
    const QString nomeCliente = QueryPV[u"cliente"].AsString();
    const QString fantasia = QueryPV[u"fantasia"].AsString();

    // Written first and in a transaction of its own, because the invoicing works from the stored
    // order. If the overdue check or the authorisation number then stops the work, the corrections
    // stay stored.
    GravarCorrecoesPedido();
    if (ClienteComParcelaEmAtraso(empresa, cliente, cobranca))
        throw std::runtime_error("Faturamento do Pedido bloqueado automaticamente devido parcela em atraso. Verifique a "
                                 "movimentação do cliente.");
    QString autorizacao;
    // Asks for an authorisation number when the collection type is marked "S"; for other types the
    // text stays empty, and FaturarPedidoBalcao then leaves pvnumautorizacao alone.
    if (AbrirConsultaValor(QStringLiteral("select coalesce(tc_usa_cod_operacao,'N') from tc where tccod = :0"), cobranca)
            .toString()
            .trimmed()
        == QLatin1String("S")) {
        if (!SolicitarNumeroAutorizacao(autorizacao))
            return;
    }
    // The order's company and the session's company go in separately. Operacao keeps its default
    // of 0, because a changed operation has already been stored with the corrections.
    const TNotaBalcao nota =
        FaturarPedidoBalcao(dbkuo(), empresa, pedido, autorizacao, Sessao().Usuario, Sessao().Empresa);

    // Set before Selecionar below, so that the settlement page searches with this client's filter.
    if (m_painel)
        m_painel->FiltrarCliente(cliente, nomeCliente, fantasia);
    SelecionarPedidos();
    // With the split in use no issuer is started here; the panel does that through the context's
    // AbrirEmissor after the settlement.
    if (!m_contexto.UsaDesdobramento) {
        try {
            AbrirEmissor(nota.Especie, nota.NfCod);
        } catch (const std::exception& e) {
            // Invoiced all the same: the issuer can be started again; the cashier goes on to the settlement.
            MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        }
    }
    // The page change runs PageControl1Change, which notes page 1 as the previous page; from then
    // on the rule on listed installments applies.
    PageControl1->setCurrentIndex(1);
    if (m_painel)
        m_painel->Selecionar();
}

bool TFormCaixaBalcao::SolicitarNumeroAutorizacao(QString& Numero)
{
    // Asked again while nothing is typed; cancelling gives the invoicing up (nothing more is written).
    Numero.clear();
    while (Numero.isEmpty()) {
        if (!PerguntarTexto(QStringLiteral("Aplicação"), QStringLiteral("Informe o número de autorização."), Numero))
            return false;
    }
    // The loop stops at any text, but this test trims it, so blanks alone count as giving up, just
    // like cancelling.
    return !Numero.trimmed().isEmpty();
}

void TFormCaixaBalcao::GravarCorrecoesPedido()
{
    TCorrecoesPedido c;
    c.Empresa = QueryPV[u"pvempparcod"].AsInteger();
    c.Pedido = QueryPV[u"pvcod"].AsInteger();
    // OldValue is what the list was loaded with, so a code that was changed and then set back
    // counts as unchanged and is not written.
    const auto mudou = [&](const char16_t* campo, std::optional<int>& destino) {
        const TField& f = QueryPV[campo];
        if (f.Value() != f.OldValue())
            destino = f.AsInteger();
    };
    // The grid edits tccod, plpgcod and opnfcod of the joined tables; they are stored in the
    // order's own pvtccod, pvplpgcod and pvopnfcod.
    mudou(u"pvcliparcod", c.Cliente);
    mudou(u"tccod", c.Cobranca);
    mudou(u"plpgcod", c.Plano);
    mudou(u"opnfcod", c.Operacao);
    QPvi.CheckBrowseMode();
    // The order and the company are tested row by row and not left to the grid's filter: another
    // order re-priced earlier in the same list also has items marked "S".
    QPvi.VisitarRegistros([&](bool) {
        if (QPvi[u"pvipvcod"].AsInteger() != c.Pedido || QPvi[u"pvipvempparcod"].AsInteger() != c.Empresa
            || QPvi[u"alterado"].AsString() != QLatin1String("S"))
            return;
        c.Itens << TItemCorrigido{QPvi[u"pviseq"].AsInteger(), QPvi[u"pvivltab"].AsDecimal(),
                                  QPvi[u"pvivlven"].AsDecimal(), QPvi[u"pvivltotal"].AsDecimal(),
                                  QPvi[u"pvivlst"].AsDecimal(), QPvi[u"pvivlipi"].AsDecimal()};
    });
    // The namespace is needed to reach the free function; the member of the same name hides it
    // here.
    tavoren::GravarCorrecoesPedido(dbkuo(), c);
}

// ---- corrections -----------------------------------------------------------------------------------------------

bool TFormCaixaBalcao::recusarPromocao()
{
    // tempromocao is "S" as soon as one item of the order has a pvipromcod above 0, so a single
    // promotional item is enough to lock plan and collection type, unless the company's setting
    // allows the change.
    return QueryPV[u"tempromocao"].AsString() == QLatin1String("S") && !m_alterarPromocao;
}

void TFormCaixaBalcao::DBGridBColEnter()
{
    const int coluna = DBGridB->SelectedIndex();
    // The text on entry has two uses in DBGridBColExit: telling whether the cell was changed, and
    // putting the old value back when a change is refused.
    if (coluna == ColCliente || coluna == ColCobranca || coluna == ColPlano || coluna == ColOperacao)
        if (TField* f = DBGridB->SelectedField())
            m_valorEntrada = f->AsString();
}

void TFormCaixaBalcao::DBGridBColExit()
{
    const int coluna = DBGridB->SelectedIndex();
    TField* campo = DBGridB->SelectedField();
    // A cell whose text is still that of the entry is left alone, so walking along the row runs no
    // lookup and asks no question.
    if (!campo || coluna < 0 || DBGridB->Columns(coluna)->ReadOnly() || campo->AsString() == m_valorEntrada)
        return;
    if (coluna != ColCliente && coluna != ColCobranca && coluna != ColPlano && coluna != ColOperacao)
        return;
    try {
        if ((coluna == ColCobranca || coluna == ColPlano) && recusarPromocao()) {
            // The old text goes back before the throw, so the row does not keep a plan or
            // collection type that was refused.
            campo->SetAsString(m_valorEntrada);
            throw std::runtime_error("Você não tem permissão para alterar Plano/Cobrança para pedidos com promoção");
        }
        const TLookup* lookup = nullptr;
        QList<TField*> alvos;
        const QVariantList valores = valoresLookup(coluna, lookup, alvos);
        if (ValidarCodigoGrade(DBGridB, alvos, lookup->SQLCodigo(), lookup->Listagem(valores), true, valores))
            depoisDeEscolher(coluna);
        // The accepted text becomes the new reference; otherwise leaving the cell once more would
        // validate it again and could re-price the items a second time.
        m_valorEntrada = campo->AsString();
    } catch (const EAbort&) {
        throw; // nothing chosen in the list: the cell is kept
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

void TFormCaixaBalcao::DBGridBKeyPress(QChar& Key)
{
    // Called before the column index is read, because it can move the selection.
    AvancarColunaGrade(DBGridB, Key);
    const int coluna = DBGridB->SelectedIndex();
    if (Key != u' ' || coluna < 0 || DBGridB->Columns(coluna)->ReadOnly())
        return;
    if (coluna != ColCliente && coluna != ColCobranca && coluna != ColPlano && coluna != ColOperacao)
        return;
    // The space opens the search list and is consumed here, so that it is not typed into the cell
    // as well.
    Key = QChar();
    if (!QueryPV.Active() || QueryPV.IsEmpty())
        return;
    if ((coluna == ColCobranca || coluna == ColPlano) && recusarPromocao())
        throw std::runtime_error("Você não tem permissão para alterar Plano/Cobrança para pedidos com promoção");
    const TLookup* lookup = nullptr;
    QList<TField*> alvos;
    const QVariantList valores = valoresLookup(coluna, lookup, alvos);
    if (MostrarPesquisaGrade(DBGridB, alvos, lookup->Listagem(valores), false, true)) {
        depoisDeEscolher(coluna);
        // Renewed after the choice, so that leaving the cell does not validate the same value
        // again or repeat the question about re-pricing.
        if (TField* f = DBGridB->SelectedField())
            m_valorEntrada = f->AsString();
    }
}

// Gives the lookup, the description fields it fills beside the code, and the values bound to its
// statement, in that statement's order. Each branch sets lookup, the default included, so callers
// can use the pointer without testing it. The default stands for ColOperacao, as both callers let
// just the four correction columns through.
QVariantList TFormCaixaBalcao::valoresLookup(int coluna, const TLookup*& lookup, QList<TField*>& alvos)
{
    switch (coluna) {
    case ColCliente:
        lookup = &Lookups::Cliente;
        alvos = {&QueryPV[u"cliente"]};
        return {};
    case ColCobranca:
        lookup = &Lookups::TipoCobrancaDocumento;
        alvos = {&QueryPV[u"cob"], &QueryPV[u"tcdes"]};
        return {};
    case ColPlano:
        lookup = &Lookups::PlanoPagamentoPrazo;
        alvos = {&QueryPV[u"plpg"]};
        // The plans offered depend on the client's clipz, taken from the current row.
        return {QueryPV[u"clipz"].Value()};
    default: {
        lookup = &Lookups::OperacaoSaidaCliente;
        alvos = {&QueryPV[u"opnfdes"]};
        const bool temItens = QPvi.Active() && !QPvi.IsEmpty();
        return {Sessao().Empresa, QueryPV[u"pvcliparcod"].AsInteger(),
                ObterFiltroStatusOperacao(QueryPV[u"opnfsta"].AsString(), temItens), QStringLiteral("0")};
    }
    }
}

void TFormCaixaBalcao::depoisDeEscolher(int coluna)
{
    // A new client or collection type has no follow-up here; the new code simply stays in the row.
    // An order without loaded items has nothing to re-price, so a new plan raises no question.
    if (coluna == ColPlano && QPvi.Active() && !QPvi.IsEmpty()) {
        // Without m_perguntarRecalculo the items are re-priced unasked. With it the cashier may
        // decline, and the new plan is then kept with the old prices.
        if (!m_perguntarRecalculo
            || MostrarMensagem(QStringLiteral("Deseja recalcular os preços dos itens de acordo com o plano de pagamento "
                                              "selecionado?"),
                               tmConfirmacao)
                   == mrYes)
            RecalcularPrecosPedido();
    } else if (coluna == ColOperacao) {
        AtualizarOperacaoPedido();
    }
}

void TFormCaixaBalcao::AtualizarOperacaoPedido()
{
    AtualizarEspecieOperacao(QueryPV);
}

void TFormCaixaBalcao::RecalcularPrecosPedido()
{
    TItemPreco base;
    // Taken from the grid's row and not from the database, so the plan just chosen counts although
    // it has not been stored yet.
    base.Cliente = QueryPV[u"pvcliparcod"].AsInteger();
    base.Empresa = QueryPV[u"pvempparcod"].AsInteger();
    base.Vendedor = QueryPV[u"pvrcaparcod"].AsInteger();
    base.Plano = QueryPV[u"plpgcod"].AsInteger();
    base.Cobranca = QueryPV[u"tccod"].AsInteger();
    TDecimal tabela, vendido, atendido;
    QPvi.DisableControls();
    // The loop relies on the filter set by QueryPVAfterScroll; without it the totals would add up
    // the items of other orders too.
    QPvi.First();
    while (!QPvi.Eof()) {
        TItemPreco item = base;
        item.Produto = QPvi[u"pviprocod"].AsInteger();
        item.Embalagem = QPvi[u"pviuvecod"].AsInteger();
        item.Qtde = QPvi[u"pviqtde"].AsDecimal();
        item.QtdeAtendida = QPvi[u"pviqtdeate"].AsDecimal();
        // The ratio starts from the prices now in the row, so a second change of plan builds on
        // the first: 10.00 and 9.00 became 12.00 and 10.80, and a new table price of 11.00 gives
        // 11.00 x 10.80 / 12.00 = 9.90.
        item.VlTabAntigo = QPvi[u"pvivltab"].AsDecimal();
        item.VlVenAntigo = QPvi[u"pvivlven"].AsDecimal();
        if (const auto p = RecalcularPrecoItem(item)) {
            QPvi.Edit();
            QPvi[u"pvivltab"].SetAsDecimal(p->VlTab);
            QPvi[u"pvivlven"].SetAsDecimal(p->VlVen);
            QPvi[u"pvivltotal"].SetAsDecimal(p->VlTotal);
            QPvi[u"pvivlst"].SetAsDecimal(p->VlST);
            QPvi[u"pvivlipi"].SetAsDecimal(p->VlIPI);
            // Marks the line for GravarCorrecoesPedido, which passes over items without this "S".
            QPvi[u"alterado"].SetAsString(QStringLiteral("S"));
            QPvi.Post();
        }
        // An item the book has no price for keeps its prices and counts as it stands.
        tabela = tabela + MultiplicarDecimal(QPvi[u"pvivltab"].AsDecimal(), item.Qtde);
        vendido = vendido + QPvi[u"pvivltotal"].AsDecimal();
        atendido = atendido + MultiplicarDecimal(QPvi[u"pvivlven"].AsDecimal(), item.QtdeAtendida);
        QPvi.Next();
    }
    QPvi.First();
    QPvi.EnableControls();
    const TDecimal frete = QueryPV[u"pvvlfrete"].AsDecimal();
    // Ten units at a table price of 12.00 and a sale price of 10.80 give 120.00 and 108.00, so the
    // discount is 12.00; with freight of 5.00 the total is 120.00 - 12.00 + 5.00 = 113.00. A sale
    // price above the table price makes the discount negative, and the total still equals the sold
    // amount plus freight.
    const TDecimal desconto = tabela - vendido;
    if (!QueryPV.IsEditing())
        QueryPV.Edit();
    QueryPV[u"pvvldesc"].SetAsDecimal(desconto);
    QueryPV[u"pvvltotal"].SetAsDecimal(tabela - desconto + frete);
    // Counts the served quantity instead of the ordered one: with 8 of those 10 units served it is
    // 8 x 10.80 + 5.00 = 91.40. These totals stay in the grid's row, as TCorrecoesPedido carries
    // codes and item lines but no totals.
    QueryPV[u"pvvltotalate"].SetAsDecimal(frete + atendido);
    QueryPV[u"pvvltotalatecar"].SetAsDecimal(frete + atendido);
}

} // namespace tavoren
