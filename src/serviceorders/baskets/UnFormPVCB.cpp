/*
 * Runs the sales order screen for baskets, from a blank order or a stored one through editing to
 * saving, excluding or leaving it. The header edits choose representative, client, plan,
 * collection type and operation, and these feed the lookups and the prices. The line being typed
 * travels as text from the edits to the rule functions and back, and enters Pedido only when
 * accepted. Pedido is the source of the grid and totals, so a change there is followed by
 * mostrarTotais, and a change of mode by atualizarEstado. Editando gates the editing handlers, and
 * a saved order is read again from the database.
 */
#include "UnFormPVCB.h"
#include "UnInformacoesPedidoCesta.h"

#include "UnFormPVCBBusca.h"
#include "UnFormPVCBBuscaPro.h"
#include "UnGravacaoPedidoCesta.h"

#include "framework/crud/EventosDocumento.h"
#include "framework/crud/EventosPermissao.h"
#include "framework/data/TextoDocumento.h"
#include "framework/data/UnControleTransacao.h"
#include "sales/admin/UnFormExc.h"
#include "sales/rules/UnAddCesta.h"
#include "sales/rules/UnGravacaoPedido.h"
#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/dispatch/UnTelas.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EnterNaEdicao.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosFormulario.h"
#include "framework/widgets/EventosTeclado.h"
#include "framework/data/DadosTela.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "sales/rules/UnAuxiliaresPedido.h"
#include "sales/rules/UnRegrasCredito.h"
#include "sales/rules/UnRegrasItemPedido.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QGroupBox>
#include <QRadioButton>
#include <tuple>
#include <QTabWidget>
#include <QRegularExpression>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <memory>

namespace tavoren {

namespace {

// Empty or non-numeric text gives 0, because toInt fails to 0. Callers therefore test "<= 0" for
// "nothing chosen" and need no separate check of the text.
int codigo(const QLineEdit* e) { return e->text().trimmed().toInt(); }

// Takes whole cents, unlike the order's own amounts, which are in kUnidadeValor: 123456 is divided
// to 1234.56 and then formatted with two decimals. EditClienteExit uses it for the credit limits.
QString dinheiro(qint64 centavos) { return FormatFloat(QStringLiteral("#,##0.00"), double(centavos) / 100.0); }

// The rep's flexible balance in millionths.
qint64 saldoFlexivel(int Representante)
{
    // Without a representative the balance is 0 and is not asked for. Rounding instead of
    // truncating keeps a double just under its decimal value from losing a unit: 12.34 becomes
    // 12340000.
    return Representante > 0 ? qRound64(SaldoFlexivelRepresentante(Sessao().Empresa, Representante) * kUnidadeValor) : 0;
}

} // namespace

TFormPVCB::~TFormPVCB() = default;

// Sets up the screen in dependency order: data sets and their SQL, then the components bound to
// them, then the handlers, and last the first display. QueryPVICB is defined by its fields instead
// of a statement, since mostrarLinhas fills it from Pedido.Linhas.
TFormPVCB::TFormPVCB(QWidget* parent)
    : TFormBase(parent),
      QueryPVICB({TFieldDef("pviprocod").DataType(TFieldType::ftInteger),
                  TFieldDef("pviuvecod").DataType(TFieldType::ftInteger),
                  TFieldDef("prodes").DataType(TFieldType::ftString),
                  TFieldDef("pviuvedes").DataType(TFieldType::ftString),
                  TFieldDef("pviuveun").DataType(TFieldType::ftString),
                  TFieldDef("pviqtde").DataType(TFieldType::ftFloat).DisplayFormat(QStringLiteral("#,##0.####")),
                  TFieldDef("pviqtdeate").DataType(TFieldType::ftFloat).DisplayFormat(QStringLiteral("#,##0.####")),
                  TFieldDef("pvivltab").DataType(TFieldType::ftFloat).Money(),
                  TFieldDef("percdesc").DataType(TFieldType::ftFloat).DisplayFormat(QStringLiteral("#0.00")),
                  TFieldDef("vldesc").DataType(TFieldType::ftFloat).Money(),
                  TFieldDef("vlunit").DataType(TFieldType::ftFloat).Money(),
                  TFieldDef("pvivlven").DataType(TFieldType::ftFloat).Money(),
                  TFieldDef("pvivltotal").DataType(TFieldType::ftFloat).Money()}),
      DsPVICB(&QueryPVICB, false), DsCBI(&QueryCBI, false), DsOpiMP(&QueryOpiMP, false)
{
    DefinirAjuda(this, 52);
    setObjectName(QStringLiteral("FormPVCB"));
    QueryPVICB.Name = QStringLiteral("QueryPVICB");
    QueryCBI.Name = QStringLiteral("QueryCBI");
    QueryOpiMP.Name = QStringLiteral("QueryOpiMP");
    // A component without a price row keeps its price columns empty (the left join).
    QueryCBI.SetSQL(QStringLiteral(
        "select cbiitemprocod, prodes, uvedes, uveun, cbiqtde, fprpercdesc, fprvlven from cbi join pro on "
        "procod=cbiitemprocod join est on estprocod=cbiitemprocod join uve on uveprocod=cbiitemprocod and uvetipo='P' "
        "left join f_preco(:0,:1,:2,:3,:4) on fprprocod=cbiitemprocod and fprembcod=uvecod where estempparcod=:5 "
        "and cbicbprocod=:6 order by prodes"));
    // The components as fixed by a production order, with the prices recorded there instead of
    // current ones. The markers are basket, company and production order, in that order; joining
    // opempparcod to estempparcod keeps the stock row in the order's own company.
    QueryOpiMP.SetSQL(QStringLiteral(
        "select procod, prodes, uvecod, uvedes, uveun, uvemult, opimpqtde, opimpvl, opimpvlven, estcustocompra, "
        "estcustoreal, opimppercdesc from op join opi on opiopcod = opcod join opimp on opimpopiopcod = opcod and "
        "opiprocod = opimpopiprocod join pro on opimpprocod = procod join est on opimpprocod = estprocod and "
        "opempparcod = estempparcod join uve on opimpprocod = uveprocod and uvetipo = 'P' where opimpopiprocod = :0 "
        "and estempparcod = :1 and opcod = :2 order by prodes"));
    // Both detail queries mark their price columns as money before the grids are built on them.
    QueryCBI.DeclararDinheiro({QStringLiteral("fprvlven")});
    QueryOpiMP.DeclararDinheiro({QStringLiteral("opimpvl"), QStringLiteral("opimpvlven")});
    // The names pair each grid of the declaration with its data source. The member pointers to
    // grids and edits are used from the next statement on, so nothing that touches a control can
    // move above this call.
    Componentes.Construir(AreaCliente(), DeclaracaoFormPVCB(),
                          {{"pvicb", &DsPVICB}, {"cbi", &DsCBI}, {"opimp", &DsOpiMP}});
    for (TDBGrid* g : {DBGridPVICB, DBGridCBI, DBGridOpiMP})
        g->SetReadOnly(true);
    QueryPVICB.Open();
    // Attached after Open, so opening the empty set does not run the detail queries while the
    // constructor is still at work; the first run is the explicit call near the end.
    QueryPVICB.AfterScroll = [this](TDataSet&) { QueryPVICBAfterScroll(); };
    connect(DBGridPVICB, &QAbstractItemView::doubleClicked, this, [this] { DBGridPVICBDblClick(); });
    Permissoes = ObterPermissoesTela();
    Informacoes = MontarInformacoesPedidoCesta(*this);
    setWindowTitle(QStringLiteral("Pedido de Venda Cesta Básica"));
    connect(tbSair, &QAbstractButton::clicked, this, [this] { close(); });
    // While editing, Enter leaves these amounts only with a valid header; otherwise
    // ValidarCabecalhoPedido has already put the focus on the field to correct. Outside editing
    // Enter just moves on.
    for (QLineEdit* e : {EditDesc, EditFrete, EditSeguro, EditFlexPedido})
        LigarEnterDecimal(e, [this] {
            if (!Editando || ValidarCabecalhoPedido())
                focusNextChild();
        });
    // Enter in the quantity closes the typing of a line: it validates the line and adds it to the
    // order.
    LigarEnterDecimal(EditQuantidade, [this] { IncluirItemCesta(); });
    // The header's code edits: a space opens the list, only digits, ',' and Backspace pass.
    const std::pair<QLineEdit*, const char*> codigos[] = {{EditRCA, "bbRCA"}, {EditCliente, "bbCli"},
                                                          {EditPlano, "bbPlpg"}, {EditCobranca, "bbTC"}};
    // The button is found once per edit and captured by value, because the loop variables are gone
    // when a key is pressed. A key used up by the search comes back null and must not reach the
    // digit filter.
    for (const auto& [edit, botao] : codigos) {
        QAbstractButton* b = Componentes.Controle<QAbstractButton>(QLatin1String(botao));
        TEventosControle::De(edit)->OnKeyPress = [b](QWidget* w, QChar& Key) {
            AcionarPesquisaEspaco(w, Key, nullptr, b);
            if (!Key.isNull())
                FiltrarTeclaNumerica(Key);
        };
    }
    // Leaving the item group for another control of this screen empties the line being typed.
    AoSairDoGrupo(Componentes.Controle<QWidget>(QStringLiteral("GroupItens")), [this] {
        if (!Editando)
            return;
        // What was typed but not included is dropped here; the lines already in Pedido are not
        // touched.
        limparLinha();
        atualizarEstado();
    });
    // The product key: a space opens the search, in "Pro." only digits pass.
    TEventosControle::De(EditProduto)->OnKeyPress = [this](QWidget* w, QChar& Key) {
        AcionarPesquisaEspaco(w, Key, nullptr, bbBuscaPro);
        if (!Key.isNull())
            ModoProduto.FiltrarTecla(Key);
    };
    // The sale price takes no sign; the applied discount may be negative (an increase).
    TEventosControle::De(EditVlVenda)->OnKeyPress = [this](QWidget*, QChar& Key) {
        FiltrarTeclaDecimal(Key, EditVlVenda->text());
    };
    TEventosControle::De(EditDescAplicado)->OnKeyPress = [this](QWidget*, QChar& Key) {
        FiltrarTeclaDecimal(Key, EditDescAplicado->text(), true);
    };
    // The operation's Enter checks the code and moves on when it is valid or empty.
    LigarEnter(
        EditOperacao,
        [this] {
            // Same check as on leaving the edit, so an unknown code is already blanked when the
            // focus moves.
            EditOperacaoExit();
            focusNextChild();
        },
        [this](QChar& Key) {
            AcionarPesquisaEspaco(EditOperacao, Key, nullptr, Componentes.Controle<QAbstractButton>(QStringLiteral("bbOPNF")));
            if (!Key.isNull())
                FiltrarTeclaNumerica(Key);
        });
    ModoProduto.Ligar(bbBuscaPro);
    // A new key blanks what the last one identified.
    connect(EditProduto, &QLineEdit::textEdited, this, [this] {
        // textEdited fires for the user's typing and not for setText. That lets the search and the
        // double click fill the product edit without losing the packaging they have just set.
        for (QLineEdit* e : {EditProdutoDes, EditEmbalagemDes, EditUn, EditMaster})
            e->clear();
        // With the packaging empty, EditProdutoExit identifies the new key by the current mode
        // instead of by the previous product's packaging.
        EmbalagemLinha.clear();
    });
    // Read once: the entry's stock checks and the quantity format follow them while the screen is open.
    const auto conf = [](const char* coluna) {
        // The column name is pasted into the statement, so it must remain a literal of this
        // constructor; the company is bound. A value other than "S", null included, reads as off.
        return AbrirConsultaValor(QStringLiteral("select %1 from conf where confempparcod=:0").arg(QLatin1String(coluna)),
                                  Sessao().Empresa)
                   .toString()
                   .trimmed()
               == QLatin1String("S");
    };
    m_usaCortes = conf("conf_usa_cortes");
    m_qtdeFrac = conf("conf_usa_qtde_frac");
    m_alteraPP = conf("conf_altera_pp");
    // The first display of the detail area: with no order row it closes both queries and shows
    // zero items, after which the buttons take their initial state.
    QueryPVICBAfterScroll();
    atualizarEstado();
}

// Collects what the lookups depend on from the screen at the moment of the call. The result
// carries the list for the dialogs and the keyed statement used by descricaoCodigo, so it has to
// be asked for again after the representative, client or operation changes.
TSQLPesquisaCesta TFormPVCB::SQLPesquisa(TCampoPesquisaCesta Campo) const
{
    TContextoPesquisaCesta c;
    c.Empresa = Sessao().Empresa;
    c.Representante = codigo(EditRCA);
    c.Cliente = codigo(EditCliente);
    c.FiltroOperacao = FiltroOperacao;
    c.StatusOperacao = m_statusOperacao;
    // Whether the order already has a line is passed on as well, since the lookup can depend on
    // it.
    c.TemLinha = !Pedido.Linhas.isEmpty();
    return MontarSQLPesquisa(Campo, c);
}

// Keeps a piece of SQL for the product query of EditProdutoExit. It goes stale when the
// representative changes, so aceitarRepresentante, tbNovoClick and CarregarPedido call this once
// EditRCA holds the new code.
void TFormPVCB::AtualizarFiltroProdutosRCA()
{
    // The marker is named :rca here because EditProdutoExit appends the representative's code as
    // the last bound value whenever this text is not empty.
    RestricaoProdutosRCA = FiltroProdutosRCA(dbkuo(), codigo(EditRCA), QStringLiteral(":rca"));
}

// Accepts a new representative: the client and what came with it belong to the former one and are
// cleared, then the product restriction and the flexible balance are taken for the new code.
// EditRCA must already hold that code.
void TFormPVCB::aceitarRepresentante()
{
    LimparClientePedido();
    AtualizarFiltroProdutosRCA();
    Pedido.SaldoFlexivel = saldoFlexivel(codigo(EditRCA));
    mostrarTotais();
}

// Open only for a new order without lines, because the lines are priced for the representative and
// client in the header.
void TFormPVCB::bbRCAClick()
{
    if (!Editando || NumeroPedido > 0 || !Pedido.Linhas.isEmpty())
        return;
    if (MostrarPesquisaControles({EditRCA}, {EditRCADes}, SQLPesquisa(TCampoPesquisaCesta::Representante).Lista, true,
                                 true, false))
        aceitarRepresentante();
}

// Same conditions as the representative's list, plus a representative already chosen, since the
// client list depends on him. A choice goes through EditClienteExit, so it meets the same checks
// as a typed code.
void TFormPVCB::bbCliClick()
{
    if (!Editando || NumeroPedido > 0 || !Pedido.Linhas.isEmpty())
        return;
    if (codigo(EditRCA) <= 0) {
        MostrarMensagem(QStringLiteral("Informe o R.C.A.."), tmAdvertencia);
        EditRCA->setFocus();
        return;
    }
    // Blocked clients are drawn in red.
    if (MostrarPesquisaFiltro(nullptr, {EditCliente}, {EditClienteDes},
                              SQLPesquisa(TCampoPesquisaCesta::Cliente).Lista, true, true, QStringLiteral("clibloq"),
                              QStringLiteral("S"), QColor(Qt::red), false))
        EditClienteExit();
}

// Works only where the company lets the plan be changed (m_alteraPP). The client comes first
// because the plans listed are the ones allowed to him.
void TFormPVCB::bbPlpgClick()
{
    if (!Editando || !m_alteraPP)
        return;
    if (codigo(EditCliente) <= 0) {
        MostrarMensagem(QStringLiteral("Informe o cliente."), tmAdvertencia);
        EditPlano->clear();
        EditPlanoDes->clear();
        EditCliente->setFocus();
        return;
    }
    // Kept before the dialog opens, since the dialog writes the new description into the same
    // edit; trocarPlano compares the two to know whether the plan changed.
    const QString antes = EditPlanoDes->text();
    if (MostrarPesquisaControles({EditPlano}, {EditPlanoDes}, SQLPesquisa(TCampoPesquisaCesta::Plano).Lista, true,
                                 true, false))
        trocarPlano(antes);
}

// The client is needed before the list can be built. A type chosen from it must still pass
// verificarComissaoCobranca, which empties the edit when the representative has no commission set
// for it.
void TFormPVCB::bbTCClick()
{
    if (!Editando)
        return;
    if (codigo(EditCliente) <= 0) {
        MostrarMensagem(QStringLiteral("Informe o cliente"), tmAdvertencia);
        EditCobranca->clear();
        EditCobrancaDes->clear();
        EditCliente->setFocus();
        return;
    }
    if (MostrarPesquisaControles({EditCobranca}, {EditCobrancaDes}, SQLPesquisa(TCampoPesquisaCesta::Cobranca).Lista,
                                 true, true, false))
        verificarComissaoCobranca();
}

// A chosen operation has its status read at once, because SQLPesquisa passes that status to the
// later lookups.
void TFormPVCB::bbOPNFClick()
{
    if (!Editando)
        return;
    if (MostrarPesquisaControles({EditOperacao}, {EditOperacaoDes}, SQLPesquisa(TCampoPesquisaCesta::Operacao).Lista,
                                 true, true, false))
        carregarOperacao();
}

// Returns the production order picked from the list, or 0 when the dialog is cancelled or the code
// is not a number.
int TFormPVCB::EscolherOrdemProducaoImportacao()
{
    // The list's first two columns are the proposal and the order.
    QLineEdit proposta, ordem;
    // The two local edits only receive the chosen columns and are never shown. The proposal is
    // taken as well so that the order lands in the second edit.
    if (!MostrarPesquisaControles({&proposta, &ordem}, {}, SQLPesquisa(TCampoPesquisaCesta::OrdemProducao).Lista, false,
                                  true, false))
        return 0;
    return ordem.text().trimmed().toInt();
}

// Brings an open client register to the front, or opens it when that screen has been built, so a
// second copy is not started.
void TFormPVCB::sbCliClick()
{
    if (!Editando)
        return;
    if (QWidget* aberta = TelaAberta(QStringLiteral("TFormCli")))
        TrazerTelaFrente(aberta);
    else if (TelaConstruida(QStringLiteral("TFormCli"))) {
        // The register's rights are those of the order screen's client entry.
        DefinirMenuAtual(QStringLiteral("venpvpvoa"));
        AbrirTela(QStringLiteral("TFormCli"));
    }
    // On a new order the client has to be entered again, which sends it through EditClienteExit
    // and reads the register's current data. A stored order keeps its client.
    if (NumeroPedido <= 0) {
        EditCliente->clear();
        EditClienteDes->clear();
        LabelClienteTopo->clear();
    }
}

// Shows the text that came with the line's last loaded price. That text only makes sense once
// representative, client, plan, product and packaging are known, so each is demanded first.
void TFormPVCB::bbOrigemPrecoClick()
{
    if (!Editando)
        return;
    const std::pair<QLineEdit*, const char*> exigidos[] = {
        {EditRCA, "Selecione o RCA."}, {EditCliente, "Selecione o Cliente."},
        {EditPlano, "Selecione o plano de pagamento."}, {EditProduto, "Selecione o Produto."}};
    // Stops at the first missing code, so one message appears at a time, in the order in which the
    // fields are filled.
    for (const auto& [edit, mensagem] : exigidos)
        if (codigo(edit) <= 0) {
            MostrarMensagem(QString::fromUtf8(mensagem), tmAdvertencia);
            return;
        }
    if (EmbalagemLinha.toInt() <= 0) {
        MostrarMensagem(QStringLiteral("Selecione a Embalagem."), tmAdvertencia);
        return;
    }
    MostrarMensagem(PrecoLinha.Mensagem, tmInformacao);
}

namespace {

// An option group shows the choice of a code, none for another code.
void mostrarOpcao(QGroupBox* Grupo, const QStringList& Codigos, const QString& Codigo)
{
    // A code outside the list gives -1, and with buttons named group_0, group_1 and so on none
    // matches. For the order status "MP" the index is 2 and the button rgTipoPedido_2 is checked.
    const int i = Codigos.indexOf(Codigo.trimmed());
    for (QRadioButton* b : Grupo->findChildren<QRadioButton*>()) {
        // Qt does not let the checked button of an auto-exclusive group be unchecked, so the group
        // could not be shown without a choice. Exclusivity is lifted for the change and restored
        // right after.
        b->setAutoExclusive(false);
        b->setChecked(b->objectName() == Grupo->objectName() + QStringLiteral("_%1").arg(i));
        b->setAutoExclusive(true);
    }
    // The index is kept on the group itself, where tipoPedido and tbGravarClick read the choice
    // back.
    Grupo->setProperty("ItemIndex", i);
}

// The position in the list is the button's index: code "9" is index 3. Display and saving share
// this list so that they cannot disagree; a new code needs its button at the same position.
const QStringList& codigosFrete()
{
    static const QStringList c{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("9")};
    return c;
}

} // namespace

void TFormPVCB::mostrarTipoPedido()
{
    // Another status (FT, EX ...) shows no choice.
    mostrarOpcao(rgTipoPedido, {QStringLiteral("AP"), QStringLiteral("AA"), QStringLiteral("MP"), QStringLiteral("MT")},
                 StatusPedido);
    // A new order's "C" is not in the list, so the freight group starts without a choice.
    mostrarOpcao(rgTipoFrete, codigosFrete(), TipoFrete);
}

// Reads back the index stored by mostrarOpcao; -1 falls outside the list and gives an empty text,
// which tbGravarClick takes as "keep the status". The codes must stay in the same order as in
// mostrarTipoPedido.
QString TFormPVCB::tipoPedido() const
{
    static const QStringList codigos{QStringLiteral("AP"), QStringLiteral("AA"), QStringLiteral("MP"),
                                     QStringLiteral("MT")};
    return codigos.value(rgTipoPedido->property("ItemIndex").toInt(), QString());
}

// Rebuilds the whole grid buffer from Pedido.Linhas instead of patching rows. Pedido stays the
// source, and nothing written into QueryPVICB by other means survives the next call.
void TFormPVCB::mostrarLinhas()
{
    // The scroll handler is detached during the refill. Otherwise each appended row could close
    // and reopen the detail queries, which go to the database.
    QueryPVICB.AfterScroll = nullptr;
    QueryPVICB.Close();
    QueryPVICB.Open();
    // The order keeps amounts as scaled integers and the grid fields are floats, so the value is
    // divided back for display only: 12500000 becomes 12.5. This local name hides the file's cents
    // formatter of the same name.
    const auto dinheiro = [](qint64 v) { return double(v) / double(kUnidadeValor); };
    for (const TLinhaCesta& l : Pedido.Linhas) {
        QueryPVICB.Append();
        QueryPVICB[u"pviprocod"].SetAsInteger(l.Produto);
        QueryPVICB[u"pviuvecod"].SetAsInteger(l.Embalagem);
        // The order line holds no product name here, so it is read for each row; a long order
        // means as many small queries.
        QueryPVICB[u"prodes"].SetAsString(
            AbrirConsultaValor(QStringLiteral("select prodes from pro where procod=:0 "), l.Produto).toString().trimmed());
        QueryPVICB[u"pviuvedes"].SetAsString(l.DescricaoEmbalagem);
        QueryPVICB[u"pviuveun"].SetAsString(l.Unidade);
        QueryPVICB[u"pviqtde"].SetAsFloat(double(l.Quantidade) / double(kUnidadeQuantidade));
        QueryPVICB[u"pviqtdeate"].SetAsFloat(double(l.QuantidadeAtendida) / double(kUnidadeQuantidade));
        QueryPVICB[u"pvivltab"].SetAsFloat(dinheiro(l.ValorTabela));
        // The percentage is optional. Without one the field stays null and the cell is blank,
        // which differs from a discount of 0.
        if (const auto p = PercentualDescontoLinhaCesta(l))
            QueryPVICB[u"percdesc"].SetAsFloat(double(*p) / double(kUnidadePercentual));
        QueryPVICB[u"vldesc"].SetAsFloat(dinheiro(ValorDescontoLinhaCesta(l)));
        QueryPVICB[u"vlunit"].SetAsFloat(dinheiro(ValorUnitarioLinhaCesta(l)));
        QueryPVICB[u"pvivlven"].SetAsFloat(dinheiro(l.ValorVenda));
        QueryPVICB[u"pvivltotal"].SetAsFloat(dinheiro(l.ValorTotal));
        QueryPVICB.Post();
    }
    // Goes back to the first row before the handler returns, so that the detail area is filled
    // once, for the row on display, by the explicit call below.
    QueryPVICB.First();
    QueryPVICB.AfterScroll = [this](TDataSet&) { QueryPVICBAfterScroll(); };
    QueryPVICBAfterScroll();
}

// Shows the composition of the basket in the current row with its item count and total. It also
// has to run when there is no row, so that the former basket's components disappear.
void TFormPVCB::QueryPVICBAfterScroll()
{
    // Both are closed first, whatever the origin of the order. Leaving early or switching between
    // a normal and an imported order then cannot leave old components in a grid.
    QueryCBI.Close();
    QueryOpiMP.Close();
    // An order tied to a production order takes its components from that order; the others take
    // the basket's registered composition at current prices.
    const bool importado = OrdemProducao > 0;
    // Only the grid in use is shown.
    DBGridCBI->setVisible(!importado);
    DBGridOpiMP->setVisible(importado);
    qint64 total = 0;
    int itens = 0;
    if (QueryPVICB.Active() && !QueryPVICB.IsEmpty()) {
        const int cesta = QueryPVICB[u"pviprocod"].AsInteger();
        // Walks the open query once, counting the rows and adding price times quantity in scaled
        // integers, so the sum gathers no floating-point drift.
        const auto somar = [&](TQuery& q, const char16_t* qtde, const char16_t* preco) {
            for (q.First(); !q.Eof(); q.Next()) {
                ++itens;
                // Field text has a decimal point and LerNumeroCesta is given a comma, so "12.5" is
                // passed as "12,5". A price or quantity that cannot be read counts as 0, but its
                // row is still counted as an item.
                total += ValorQuantidadeCesta(
                    LerNumeroCesta(q[preco].AsVariant().toString().replace(QLatin1Char('.'), QLatin1Char(',')), kUnidadeValor)
                        .value_or(0),
                    LerNumeroCesta(q[qtde].AsVariant().toString().replace(QLatin1Char('.'), QLatin1Char(',')), kUnidadeQuantidade)
                        .value_or(0));
            }
            // Leaves the cursor on the first component; without it the grid would be left at the
            // end of the set.
            q.First();
        };
        if (importado) {
            // The values follow the markers: basket, company, production order.
            QueryOpiMP.Open(QVariantList{cesta, Sessao().Empresa, OrdemProducao});
            somar(QueryOpiMP, u"opimpqtde", u"opimpvlven");
        } else {
            // The first five values are the arguments of f_preco: book, representative, client,
            // plan and collection type. Then come the company of the stock row and the basket. The
            // components are therefore priced for the header as it stands now, and a change there
            // shows at the next scroll or refill.
            QueryCBI.Open(QVariantList{LivroClienteCesta(dbkuo(), codigo(EditCliente), Sessao().Empresa),
                                       codigo(EditRCA), codigo(EditCliente), codigo(EditPlano), codigo(EditCobranca),
                                       Sessao().Empresa, cesta});
            somar(QueryCBI, u"cbiqtde", u"fprvlven");
        }
    }
    EditNumItens->setText(QString::number(itens));
    EditTotalCesta->setText(TextoValorCesta(total, true));
}

// Brings a grid row back into the edits as if its product had just been identified. The row is in
// the order, so localizarCestaExistente then asks what to do with it, and the price is loaded only
// when the line goes on.
void TFormPVCB::DBGridPVICBDblClick()
{
    if (!Editando || !QueryPVICB.Active() || QueryPVICB.IsEmpty())
        return;
    EditProduto->setText(QueryPVICB[u"pviprocod"].AsString());
    // The packaging must be set before the search for the existing line, which compares product
    // and packaging together.
    EmbalagemLinha = QueryPVICB[u"pviuvecod"].AsString();
    EditProdutoDes->setText(QueryPVICB[u"prodes"].AsString());
    EditEmbalagemDes->setText(QueryPVICB[u"pviuvedes"].AsString());
    EditUn->setText(QueryPVICB[u"pviuveun"].AsString());
    if (localizarCestaExistente())
        carregarPrecoLinha();
}

// Derives the enabled state of the controls from Editando, NumeroPedido, StatusPedido, the
// permissions, the settings and whether there are lines. It changes none of these, so it can be
// called freely and must be called after one of them changes.
void TFormPVCB::atualizarEstado()
{
    tbNovo->setEnabled(!Editando && Permissoes.Inserir);
    tbGravar->setEnabled(Editando);
    tbAlterar->setEnabled(!Editando && NumeroPedido > 0 && Permissoes.Alterar);
    // An order already in status "EX" cannot be excluded again, so the button goes off as soon as
    // tbExcluirClick has read the new status.
    tbExcluir->setEnabled(!Editando && NumeroPedido > 0 && StatusPedido != QLatin1String("EX") && Permissoes.Excluir);
    tbBuscar->setEnabled(!Editando);
    for (QLineEdit* e : {EditProduto, EditVlVenda, EditDescAplicado, EditQuantidade, EditPercDesc})
        e->setEnabled(Editando);
    LabelNumero->setText(NumeroPedido > 0 ? QStringLiteral("Pedido: %1 - %2").arg(NumeroPedido).arg(StatusPedido)
                                          : QString());
    LabelCestas->setText(Pedido.Linhas.isEmpty()
                             ? QString()
                             : QStringLiteral("Cesta: %1 - %2 x %3 = %4")
                                   .arg(Pedido.Linhas[0].Produto)
                                   .arg(TextoValorCesta(Pedido.Linhas[0].Quantidade * (kUnidadeValor / kUnidadeQuantidade)))
                                   .arg(TextoValorCesta(Pedido.Linhas[0].ValorVenda, true))
                                   .arg(TextoValorCesta(Pedido.Linhas[0].ValorTotal, true)));
    // Rep and client are chosen only on a new order, and are fixed once the order has its line.
    const bool repCliente = Editando && NumeroPedido <= 0 && Pedido.Linhas.isEmpty();
    // The search buttons follow their edits, so the list cannot be used to get round a locked
    // field.
    for (QWidget* w : {static_cast<QWidget*>(EditRCA), static_cast<QWidget*>(EditCliente),
                       Componentes.Controle<QWidget>(QStringLiteral("bbRCA")),
                       Componentes.Controle<QWidget>(QStringLiteral("bbCli"))})
        w->setEnabled(repCliente);
    for (QWidget* w : {static_cast<QWidget*>(EditCobranca), static_cast<QWidget*>(EditOperacao),
                       static_cast<QWidget*>(EditDtProg), static_cast<QWidget*>(EditPedCli),
                       static_cast<QWidget*>(EditDesc), static_cast<QWidget*>(EditFrete),
                       static_cast<QWidget*>(EditSeguro), static_cast<QWidget*>(bbOrigemPreco),
                       static_cast<QWidget*>(rgTipoPedido), static_cast<QWidget*>(rgTipoFrete),
                       static_cast<QWidget*>(EditIndice), Componentes.Controle<QWidget>(QStringLiteral("sbCli")),
                       Componentes.Controle<QWidget>(QStringLiteral("bbTC")),
                       Componentes.Controle<QWidget>(QStringLiteral("bbOPNF"))})
        w->setEnabled(Editando);
    // The plan is the client's unless the company lets the operator change it.
    EditPlano->setEnabled(Editando);
    // Read-only instead of disabled: a plan that cannot be changed still takes the focus and can
    // be read and copied.
    EditPlano->setReadOnly(Editando && !m_alteraPP);
    Componentes.Controle<QWidget>(QStringLiteral("bbPlpg"))->setEnabled(Editando && m_alteraPP);
    for (QPlainTextEdit* m : {MemoObsPed, MemoObsMapa, MemoObsNF})
        m->setReadOnly(!Editando);
}

// Writes Pedido to the screen and computes no total of the order itself except the attended value.
// After a change to the lines, RecalcularTotaisPedido must run first or the old totals are shown.
void TFormPVCB::mostrarTotais()
{
    // The grid is rebuilt with the totals, which also reloads the components of the basket for the
    // present header.
    mostrarLinhas();
    EditSubTotal->setText(TextoValorCesta(Pedido.SubTotal, true));
    EditTotal->setText(TextoValorCesta(Pedido.ValorTotal, true));
    // What the rows attend at their prices, the order discount included.
    qint64 atendido = 0;
    for (const TLinhaCesta& l : Pedido.Linhas)
        atendido += ValorQuantidadeCesta(l.ValorVenda, l.QuantidadeAtendida);
    EditTotalAtendido->setText(TextoValorCesta(atendido, true));
    // A zero discount is shown as an empty edit; EditDescExit reads empty text as 0, so leaving
    // the blank edit changes nothing.
    EditDesc->setText(Pedido.ValorDesconto != 0 ? TextoValorCesta(Pedido.ValorDesconto, true) : QString());
    // The flexible edit is a second view of the same discount and copies the text just written.
    EditFlexPedido->setText(EditDesc->text());
    EditSaldo->setText(TextoValorCesta(Pedido.SaldoFlexivel, true));
    EditDisponivel->setText(TextoValorCesta(Pedido.Disponivel(), true));
}

// Starts an order: first the state is reset, then the edits are emptied, and only then are the
// defaults written. Moving a default above the clearing loop would lose it.
void TFormPVCB::tbNovoClick()
{
    if (Editando || !Permissoes.Inserir)
        return;
    // A fresh object drops lines, totals and discount of the order shown before.
    Pedido = TPedidoCesta();
    Editando = true;
    NumeroPedido = 0;
    OrdemProducao = 0;
    StatusPedido = QStringLiteral("AA");
    // This value matches none of the freight buttons; it is what gets saved when no button is
    // chosen.
    TipoFrete = QStringLiteral("C");
    mostrarTipoPedido();
    Observacoes = TObservacoesPedidoCesta();
    Informacoes->MostrarMensagemGravacao(0);
    limparLinha();
    // Reaches each line edit in the form, including those that LimparClientePedido does not list,
    // such as order date, freight and index.
    for (QLineEdit* e : findChildren<QLineEdit*>())
        e->clear();
    LimparClientePedido();
    if (Sessao().Usuario > 0) {
        EditRCA->setText(QString::number(Sessao().Usuario));
        // The user is proposed as representative only if he is an active person with a row in rca.
        // Otherwise the description comes back empty and the code is removed below, leaving the
        // field to be filled.
        EditRCADes->setText(AbrirConsultaValor(QStringLiteral("select pardes from par join rca on parcod=:0 and "
                                                              "parsit='A' and rcaparcod=parcod"),
                                               QVariantList{Sessao().Usuario})
                                .toString()
                                .trimmed());
        if (EditRCADes->text().isEmpty())
            EditRCA->clear();
    }
    // From here on EditRCA has its final value, whether a code or nothing, so the restriction and
    // the balance can be taken from it.
    AtualizarFiltroProdutosRCA();
    Pedido.SaldoFlexivel = saldoFlexivel(codigo(EditRCA));
    // With no client yet, the operations are limited to those that sell to a CPF. It is set before
    // the default operation is checked, because SQLPesquisa passes this filter on.
    FiltroOperacao = QStringLiteral(" and eol_vende_cpf = 'S' ");
    EditOperacao->setText(QStringLiteral("213"));
    // The default goes through the normal check: if the lookup does not find it for this company
    // and filter, the edit is left empty.
    EditOperacaoExit();
    EditDtProg->setText(ObterDataHoraServidor().date().toString(QStringLiteral("dd/MM/yyyy")));
    EditFrete->setText(QStringLiteral("0,00"));
    EditSeguro->setText(QStringLiteral("0,00"));
    mostrarTotais();
    atualizarEstado();
    // The rep is the user when he is one: the client comes next.
    if (EditRCA->text().isEmpty())
        EditRCA->setFocus();
    else
        EditCliente->setFocus();
}

// Clears what EditClienteExit filled in, the plan, collection type and price book included, since
// these come from the client. The representative is kept.
void TFormPVCB::LimparClientePedido()
{
    for (QLineEdit* e : {EditCliente, EditClienteDes, EditCNPJ, EditLimite, EditLimiteDisp, EditFantasia, EditCobranca,
                         EditCobrancaDes, EditPlano, EditPlanoDes, EditLivro, EditLivroDes})
        e->clear();
    LabelClienteTopo->clear();
    // The book is also held outside the edits; left behind, it would still name the former
    // client's book.
    m_livro = 0;
}

namespace {

// The keyed statement of an edit: the description of the typed code, '' when the code is unknown.
QString descricaoCodigo(const TSQLPesquisaCesta& Sql, int Codigo)
{
    // The typed code is bound first and the lookup's own values after it, so the keyed statement
    // must have the code as its first marker.
    QVariantList valores{Codigo};
    valores << Sql.Valores;
    return AbrirConsultaValorPorNumero(dbkuo(), Sql.Chave, valores).toString().trimmed();
}

} // namespace

// A known code gets its name; an unknown one opens the list, and cancelling the list empties the
// field. An empty field simply loses its description.
void TFormPVCB::EditRCAExit()
{
    if (!Editando)
        return;
    const int rca = codigo(EditRCA);
    // The name before the check is the reference for the end of the method.
    const QString antes = EditRCADes->text();
    if (rca > 0) {
        // With a client, only its main or alternative reps; an unknown code opens the list.
        const TSQLPesquisaCesta sql = SQLPesquisa(TCampoPesquisaCesta::Representante);
        const QString nome = descricaoCodigo(sql, rca);
        if (!nome.isEmpty())
            EditRCADes->setText(nome);
        else if (!MostrarPesquisaControles({EditRCA}, {EditRCADes}, sql.Lista, true, true, false)) {
            EditRCA->clear();
            EditRCADes->clear();
        }
    } else {
        EditRCADes->clear();
    }
    // Only a changed name resets the client. Tabbing through an unchanged representative therefore
    // keeps the client already chosen.
    if (EditRCADes->text() != antes)
        aceitarRepresentante();
}

// Turns a client code into a filled header: the code is checked against the representative's
// clients, then against the selling rules, and only an accepted client fills the edits. On refusal
// the fields are emptied, so a half-loaded client does not remain.
void TFormPVCB::EditClienteExit()
{
    if (!Editando)
        return;
    // The clients allowed depend on the representative, so without one the code is dropped and the
    // focus goes to him.
    if (codigo(EditRCA) <= 0) {
        EditCliente->clear();
        MostrarMensagem(QStringLiteral("Informe o R.C.A.."), tmAdvertencia);
        EditRCA->setFocus();
        return;
    }
    int cliente = codigo(EditCliente);
    if (cliente <= 0) {
        // No client: the former client's data goes, and the operations return to those open to a
        // CPF.
        LimparClientePedido();
        FiltroOperacao = QStringLiteral(" and eol_vende_cpf = 'S' ");
        return;
    }
    // The rep's clients only: its own portfolio and those that have it as an alternative; another code opens the
    // list, blocked clients in red.
    const TSQLPesquisaCesta sql = SQLPesquisa(TCampoPesquisaCesta::Cliente);
    QString nome = descricaoCodigo(sql, cliente);
    if (nome.isEmpty()) {
        if (!MostrarPesquisaFiltro(nullptr, {EditCliente}, {EditClienteDes}, sql.Lista, false, true,
                                   QStringLiteral("clibloq"), QStringLiteral("S"), QColor(Qt::red), false)
            || codigo(EditCliente) <= 0) {
            LimparClientePedido();
            FiltroOperacao = QStringLiteral(" and eol_vende_cpf = 'S' ");
            EditCliente->setFocus();
            return;
        }
        // The user may have picked another client in the list, so code and name are taken again
        // before the rules are applied.
        cliente = codigo(EditCliente);
        nome = descricaoCodigo(sql, cliente);
    }
    // The rule function asks its questions through the callback, which keeps the dialogs in the
    // screen; an answer other than yes counts as no.
    const TClientePedidoCesta c =
        ValidarClientePedidoCesta(dbkuo(), cliente, Sessao().Empresa,
                                  [](const QString& pergunta) { return MostrarMensagem(pergunta, tmConfirmacao) == mrYes; });
    // Taken before the refusal is tested, so the operation filter is the one returned for this
    // client in both cases.
    FiltroOperacao = c.FiltroOperacao;
    if (!c.Recusa.isEmpty()) {
        MostrarMensagem(c.Recusa, c.AbrirAnalise ? tmAdvertencia : tmInformacao);
        if (c.AbrirAnalise && TelaConstruida(QStringLiteral("TFormExt"))) {
            // Owned by the smart pointer, so the analysis screen is destroyed when this block
            // ends, after the modal run is over. It needs the client's code before it is shown.
            std::unique_ptr<QWidget> analise(CriarTelaClasse(QStringLiteral("TFormExt")));
            analise->setProperty("Cliente", cliente);
            if (auto* t = qobject_cast<TFormBase*>(analise.get()))
                t->ShowModal();
        }
        // Clearing sets m_livro to 0, so the book returned by the validation is stored after it
        // and not before.
        LimparClientePedido();
        m_livro = c.Livro;
        return;
    }
    EditClienteDes->setText(nome);
    if (c.Plano > 0) {
        EditPlano->setText(QString::number(c.Plano));
        EditPlanoDes->setText(c.DescricaoPlano);
    } else {
        EditPlanoDes->clear();
    }
    // From here the client is accepted. Both limits come in cents, hence the cents formatter
    // instead of TextoValorCesta.
    EditCNPJ->setText(TextoDocumento(c.Documento));
    EditLimite->setText(dinheiro(c.Limite));
    EditLimiteDisp->setText(dinheiro(c.LimiteDisponivel));
    EditFantasia->setText(c.Fantasia);
    EditCobranca->setText(c.Cobranca > 0 ? QString::number(c.Cobranca) : QString());
    EditCobrancaDes->setText(c.DescricaoCobranca);
    // Kept as a number for the query below and shown as text; 0 means no book and leaves the edit
    // empty.
    m_livro = c.Livro;
    EditLivro->setText(m_livro > 0 ? QString::number(m_livro) : QString());
    EditLivroDes->setText(
        AbrirConsultaValor(QStringLiteral("select lpdes from lp where lpcod =:0"), m_livro).toString().trimmed());
    LabelClienteTopo->setText(nome);
}

// Needs a client, because the plans on offer depend on him. An empty plan only loses its
// description, without touching the prices of the lines.
void TFormPVCB::EditPlanoExit()
{
    if (!Editando)
        return;
    const int cliente = codigo(EditCliente);
    if (cliente <= 0) {
        EditPlano->clear();
        EditPlanoDes->clear();
        MostrarMensagem(QStringLiteral("Informe o cliente."), tmAdvertencia);
        EditCliente->setFocus();
        return;
    }
    const int plano = codigo(EditPlano);
    if (plano <= 0) {
        EditPlanoDes->clear();
        return;
    }
    // Only the plans the client's term allows; another code opens their list.
    const QString antes = EditPlanoDes->text();
    const TSQLPesquisaCesta sql = SQLPesquisa(TCampoPesquisaCesta::Plano);
    const QString des = descricaoCodigo(sql, plano);
    if (!des.isEmpty())
        EditPlanoDes->setText(des);
    else if (!MostrarPesquisaControles({EditPlano}, {EditPlanoDes}, sql.Lista, false, true, false)
             || codigo(EditPlano) <= 0) {
        EditPlano->clear();
        EditPlanoDes->clear();
        EditPlano->setFocus();
        return;
    }
    // Reached with a valid plan, typed or picked; whether the lines have to be repriced is decided
    // there.
    trocarPlano(antes);
}

// Offers to reprice the lines when the plan's description changed and there are lines. Answering
// no keeps the new plan together with the prices already in the order.
void TFormPVCB::trocarPlano(const QString& DescricaoAntes)
{
    if (EditPlanoDes->text() == DescricaoAntes || Pedido.Linhas.isEmpty())
        return;
    if (MostrarMensagem(QStringLiteral("Deseja recalcular os preços dos itens de acordo com o plano de pagamento "
                                       "selecionado?"),
                        tmConfirmacao)
        != mrYes)
        return;
    // The plan edit already holds the new code, so these values describe the header after the
    // change.
    const int cliente = codigo(EditCliente), plano = codigo(EditPlano);
    const int livro = LivroClienteCesta(dbkuo(), cliente, Sessao().Empresa);
    const int rca = codigo(EditRCA), cobranca = codigo(EditCobranca);
    // The recalculation walks the lines and asks this callback for each price. The values captured
    // by reference are locals, which is sound because the callback is used only during the call.
    RecalcularPrecosPlanoCesta(Pedido, [&](const TLinhaCesta& l) {
        return PrecoPlanoLinhaCesta(dbkuo(), l, livro, rca, cliente, plano, cobranca);
    });
    // The typed percentage belonged to the prices before the recalculation.
    EditPercDesc->clear();
    mostrarTotais();
}

// Checks that the representative has a commission for the collection type. On failure it explains,
// empties the field and takes the focus back, and returns false so that a caller can stop.
bool TFormPVCB::verificarComissaoCobranca()
{
    if (ValidarComissaoTipoCobranca(codigo(EditRCA), codigo(EditCobranca)))
        return true;
    MostrarMensagem(QStringLiteral("Este tipo de cobrança não pode ser vendido enquanto não se configurar a comissão "
                                   "para a categoria deste R.C.A. e deste tipo de cobrança!"),
                    tmInformacao);
    EditCobranca->clear();
    EditCobrancaDes->clear();
    EditCobranca->setFocus();
    return false;
}

// Requires a client, resolves the code by the client's own list, and for a type with document "BO"
// goes on to the minimum value and the commission.
void TFormPVCB::EditCobrancaExit()
{
    if (!Editando)
        return;
    const int cliente = codigo(EditCliente);
    if (cliente <= 0) {
        EditCobranca->clear();
        EditCobrancaDes->clear();
        MostrarMensagem(QStringLiteral("Informe o cliente."), tmAdvertencia);
        EditCliente->setFocus();
        return;
    }
    int tipo = codigo(EditCobranca);
    if (tipo <= 0) {
        EditCobrancaDes->clear();
        return;
    }
    // The client's types with commission (a bank slip only where the company has its layout); another code opens
    // their list.
    const TSQLPesquisaCesta sql = SQLPesquisa(TCampoPesquisaCesta::Cobranca);
    const QString des = descricaoCodigo(sql, tipo);
    if (!des.isEmpty())
        EditCobrancaDes->setText(des);
    else if (!MostrarPesquisaControles({EditCobranca}, {EditCobrancaDes}, sql.Lista, false, true, false)
             || codigo(EditCobranca) <= 0) {
        EditCobranca->clear();
        EditCobrancaDes->clear();
        EditCobranca->setFocus();
        return;
    }
    // Read again, since the list may have replaced the code that was typed.
    tipo = codigo(EditCobranca);
    // For another kind of document the handler ends here, with the description already filled in.
    if (AbrirConsultaValor(QStringLiteral("select tctdoc from tc where tccod=:0"), tipo).toString().trimmed()
        != QLatin1String("BO"))
        return;
    const double despesa =
        AbrirConsultaValor(QStringLiteral("select clidespbol from cli where cliparcod=:0"), cliente).toDouble();
    // The client's charge per slip times the number of instalments of the plan: 3.50 with 4
    // instalments gives 14.00. If either is 0 there is no minimum and no message.
    const double minimo = despesa * ObterNumeroParcelasPlpg(codigo(EditPlano));
    if (minimo > 0)
        MostrarMensagem(QStringLiteral("Valor mínimo para boleto: ") + FormatFloat(QStringLiteral("#,#00.00"), minimo),
                        tmInformacao);
    verificarComissaoCobranca();
}

// Has no test of Editando, and tbNovoClick calls it directly to check the default. An unknown code
// is blanked without opening a list, unlike the other header fields.
void TFormPVCB::EditOperacaoExit()
{
    // The active outgoing operations of the company in the status list of the order's operation, allowed by the
    // client's document.
    const int operacao = codigo(EditOperacao);
    EditOperacaoDes->setText(operacao > 0 ? descricaoCodigo(SQLPesquisa(TCampoPesquisaCesta::Operacao), operacao)
                                          : QString());
    if (operacao > 0 && EditOperacaoDes->text().isEmpty())
        EditOperacao->clear();
    // Runs after the code may have been blanked, so the remembered status belongs to the code that
    // stays in the edit.
    carregarOperacao();
}

// Keeps the operation's status for SQLPesquisa, which passes it to the lookups. Code that fills
// EditOperacao must call this afterwards, as CarregarPedido does.
void TFormPVCB::carregarOperacao()
{
    m_statusOperacao = AbrirConsultaValor(QStringLiteral("select opnfsta from opnf where opnfcod = :0"),
                                          codigo(EditOperacao))
                           .toString()
                           .trimmed();
}

// Gathers the header for the rule function and reports its first objection, with the focus on the
// field concerned. Both Enter in the amounts and saving depend on the result.
bool TFormPVCB::ValidarCabecalhoPedido()
{
    TCabecalhoPedidoCesta c;
    c.Representante = codigo(EditRCA);
    c.Cliente = codigo(EditCliente);
    c.Plano = codigo(EditPlano);
    c.Operacao = codigo(EditOperacao);
    // Only the validity of the date is passed on: text that is no calendar day in day/month/year
    // form, such as the 31st of February, counts the same as an empty field.
    c.DataProgramada = QDate::fromString(EditDtProg->text().trimmed(), QStringLiteral("dd/MM/yyyy")).isValid();
    // The check of the plan against the client's term is handed in as a callback, so the header
    // rules can run without reaching for the database themselves.
    const TFalhaCabecalhoCesta f =
        ValidarCabecalhoPedidoCesta(c, [](int plano, int cliente) { return ValidarPrazoCliente(plano, cliente); });
    if (f.Mensagem.isEmpty())
        return true;
    MostrarMensagem(f.Mensagem, tmAdvertencia);
    // The rule names the component, which may not be a control of this screen, hence the test
    // before moving the focus.
    if (auto* w = Componentes.Controle<QWidget>(f.Campo))
        w->setFocus();
    return false;
}


// ---- the line --------------------------------------------------------------------------------------------------

TItemLinhaCesta TFormPVCB::linhaDigitada() const
{
    // The line is copied as text, unparsed, so the rule functions see what the user typed. The
    // packaging code has no edit of its own and comes from EmbalagemLinha.
    TItemLinhaCesta l;
    l.Produto = EditProduto->text().trimmed();
    l.Embalagem = EmbalagemLinha;
    l.DescricaoEmbalagem = EditEmbalagemDes->text();
    l.Unidade = EditUn->text();
    l.Sigla = EditSigla->text();
    l.ValorProduto = EditVlProduto->text();
    l.ValorVenda = EditVlVenda->text();
    l.DescontoAplicado = EditDescAplicado->text();
    l.ValorUnitario = EditVlUnit->text();
    l.Quantidade = EditQuantidade->text();
    l.Estoque = EditEstoque->text();
    l.PercentualDesconto = EditPercDescTab->text();
    l.PercentualAumento = EditPercAum->text();
    return l;
}

// The way back from linhaDigitada after a rule has worked on the line. Product, packaging and unit
// are left out, since they are set where the product is identified.
void TFormPVCB::mostrarLinha(const TItemLinhaCesta& l)
{
    EditSigla->setText(l.Sigla);
    EditVlProduto->setText(l.ValorProduto);
    EditVlVenda->setText(l.ValorVenda);
    EditDescAplicado->setText(l.DescontoAplicado);
    EditVlUnit->setText(l.ValorUnitario);
    EditQuantidade->setText(l.Quantidade);
    EditEstoque->setText(l.Estoque);
    EditPercDescTab->setText(l.PercentualDesconto);
    EditPercAum->setText(l.PercentualAumento);
}

// Returns the line to "nothing identified". It is used on leaving the group, after including a row
// and when a search is cancelled.
void TFormPVCB::limparLinha()
{
    for (QLineEdit* e : {EditProduto, EditProdutoDes, EditEmbalagemDes, EditUn, EditMaster, EditSigla, EditVlProduto,
                         EditPercDescTab, EditPercAum, EditVlVenda, EditDescAplicado, EditVlUnit, EditEstoque,
                         EditQuantidade})
        e->clear();
    // These two have no edit, so clearing the edits would miss them: an old packaging would steer
    // the next product lookup, and an old price would still be explained by bbOrigemPrecoClick.
    EmbalagemLinha.clear();
    PrecoLinha = TPrecoProdutoCesta();
}

// The rules name the field by object name; a name that is not found leaves the focus where it is.
void TFormPVCB::focar(const QString& Campo)
{
    if (QWidget* w = findChild<QWidget*>(Campo))
        w->setFocus();
}

// Identifies the typed key and ends in one of three ways: the line is emptied, the search window
// decides, or exactly one product and packaging is loaded and priced.
void TFormPVCB::EditProdutoExit()
{
    // The focus moved by this very handler (a message, Vl.Venda) leaves the edit again: not identified twice.
    if (!Editando || m_saindoProduto)
        return;
    m_saindoProduto = true;
    // The destructor lowers the flag on each way out, so the early returns below need no reset of
    // their own and an exception cannot leave the handler blocked.
    struct Fim {
        bool& b;
        ~Fim() { b = false; }
    } fim{m_saindoProduto};
    // Without representative and client no price can be found, so the key is dropped before a
    // query is made.
    if (const TFalhaItemCesta f = ValidarRepresentanteClienteCesta(codigo(EditRCA), codigo(EditCliente))) {
        MostrarMensagem(f.Mensagem, tmAdvertencia);
        EditProduto->clear();
        focar(f.Campo);
        return;
    }
    const QString chave = EditProduto->text().trimmed();
    if (chave.isEmpty()) {
        limparLinha();
        return;
    }
    // Text that does not fit the current mode would fail in the cast or match nothing; the search
    // window takes over.
    if (!ModoProduto.TextoValido(chave)) {
        AbrirBuscaProduto();
        return;
    }
    // The product by the key of the mode in its sale packagings available in the company's stock (in the bar-code
    // mode the packagings of that code); the key bound, never pasted. A packaging already known (after the search,
    // a row brought back) is kept.
    const bool codigoBarras = ModoProduto.Modo() == TModoBuscaProduto::CodigoBarras;
    // With a known packaging the key is already a product code, whatever the mode, so both are
    // compared as integers. Otherwise the mode supplies the condition.
    const QString condicao = !EmbalagemLinha.isEmpty()
                                 ? QStringLiteral("pro.procod = cast(:chave as integer) and uve.uvecod = cast(:emb as "
                                                  "integer)")
                                 : ModoProduto.Condicao(QStringLiteral(":chave"), QStringLiteral("pro."),
                                                        QStringLiteral("uve."));
    // One row comes back as a list: 0 product name, 1 packaging, 2 its description, 3 unit, 4
    // number of packagings for sale, 5 product code, 6 master. The limit hides further packagings,
    // so the count in position 4 is what tells whether the key was ambiguous.
    const QVariantList r =
        AbrirConsultaValor(
            QStringLiteral("select prodes, uve.uvecod, uve.uvedes, uve.uveun, (select count(*) from uve u where "
                           "u.uveprocod = pro.procod and u.uvedispven = 'S'%1), pro.procod, proembmaster from pro join uve on "
                           "uve.uveprocod = pro.procod and uve.uvedispven = 'S' join est on estprocod = pro.procod and "
                           "coalesce(estdispven,'S') = 'S' where %2 and estempparcod = :emp%3 order by uve.uvecod limit "
                           "1;")
                .arg(codigoBarras && EmbalagemLinha.isEmpty() ? QStringLiteral(" and u.uvecodbar = uve.uvecodbar")
                                                               : QString(),
                     condicao, RestricaoProdutosRCA),
            // Named markers take their values in the order they first appear; the rep's restriction binds :rca last.
            [&] {
                // The list must match the markers really present: :chave, then :emb if the
                // packaging is known, then :emp. An extra or missing value would shift the ones
                // after it.
                QVariantList v = EmbalagemLinha.isEmpty() ? QVariantList{chave, Sessao().Empresa}
                                                          : QVariantList{chave, EmbalagemLinha, Sessao().Empresa};
                if (!RestricaoProdutosRCA.isEmpty())
                    v << codigo(EditRCA);
                return v;
            }())
            .toList();
    // No row makes position 5 read as 0. A product with two packagings gives 2 in position 4 and
    // also goes to the search, unless the packaging was already known.
    if (r.value(5).toInt() <= 0 || (EmbalagemLinha.isEmpty() && r.value(4).toInt() != 1)) {
        // Not found, or several packagings: the search decides.
        AbrirBuscaProduto();
        return;
    }
    // A reference or a bar code becomes the product's code.
    EditProduto->setText(r.value(5).toString());
    EditProdutoDes->setText(r.value(0).toString().trimmed());
    EmbalagemLinha = r.value(1).toString();
    EditEmbalagemDes->setText(r.value(2).toString().trimmed());
    EditUn->setText(r.value(3).toString().trimmed());
    EditMaster->setText(r.value(6).toString().trimmed());
    // A product already in the order is settled with the user first; false means the line was
    // emptied and there is nothing to price.
    if (localizarCestaExistente())
        carregarPrecoLinha();
}

// Prices the identified line for the current header and fills the line's fields from the result.
// It needs EditProduto to hold the product's code and EmbalagemLinha to be set.
void TFormPVCB::carregarPrecoLinha()
{
    const QString chave = EditProduto->text().trimmed();
    TConsultaPrecoCesta c{.Empresa = Sessao().Empresa, .Representante = codigo(EditRCA), .Cliente = codigo(EditCliente),
                          .Plano = codigo(EditPlano), .Cobranca = codigo(EditCobranca), .Produto = chave,
                          .Embalagem = EmbalagemLinha};
    // Kept beyond this call, because the exits of price and discount, the inclusion and the price
    // origin message work from the same result.
    PrecoLinha = CarregarPrecoProduto(dbkuo(), c);
    // The edits are read first so that what the price does not change, such as a quantity brought
    // back from a row, survives the rewrite.
    TItemLinhaCesta l = linhaDigitada();
    PreencherLinhaPrecoCesta(l, PrecoLinha);
    mostrarLinha(l);
}

// Looks for a line with the same product and packaging. True means "go on and price the line",
// either because there is none or because the user wants to alter it; false means the typed line
// was emptied.
bool TFormPVCB::localizarCestaExistente()
{
    const QString chave = EditProduto->text().trimmed();
    int indice = -1;
    for (int i = 0; i < Pedido.Linhas.size(); ++i)
        if (QString::number(Pedido.Linhas[i].Produto) == chave
            && QString::number(Pedido.Linhas[i].Embalagem) == EmbalagemLinha)
            indice = i;
    // An index still at -1 means no match, and there is nothing to ask.
    if (chave.isEmpty() || indice < 0)
        return true;
    const QString resposta = PerguntarRegistroExistente();
    if (resposta == QLatin1String("mrAlterar")) {
        // The row comes back into the line; the price load that follows prices it anew and keeps the quantity.
        const TLinhaCesta& row = Pedido.Linhas[indice];
        const qint64 q = row.Quantidade;
        // A whole quantity is written without decimals. Otherwise four decimals are written, the
        // trailing zeros removed and the point replaced by a comma: 2.5 goes from "2.5000" to
        // "2.5" to "2,5".
        EditQuantidade->setText(q % kUnidadeQuantidade == 0
                                    ? QString::number(q / kUnidadeQuantidade)
                                    : QString::number(double(q) / kUnidadeQuantidade, 'f', 4)
                                          .remove(QRegularExpression(QStringLiteral("0+$")))
                                          .replace(QLatin1Char('.'), QLatin1Char(',')));
        // Moves the focus on purpose; when called from EditProdutoExit, m_saindoProduto keeps this
        // from identifying the product again. The row itself stays in Pedido meanwhile.
        EditVlVenda->setFocus();
        return true;
    }
    if (resposta == QLatin1String("mrExcluir")) {
        // Totals are recomputed before they are shown, and the percentage is cleared because it
        // was typed for the order with this line.
        Pedido.Linhas.removeAt(indice);
        RecalcularTotaisPedido(Pedido);
        EditPercDesc->clear();
        mostrarTotais();
        atualizarEstado();
    }
    // Reached after removing the row and also for other answers, which leave the order as it was.
    limparLinha();
    EditProduto->setFocus();
    return false;
}

// A changed sale price affects the other figures of the line, so the whole line is read,
// recalculated against the loaded price and written back.
void TFormPVCB::EditVlVendaExit()
{
    if (!Editando)
        return;
    TItemLinhaCesta l = linhaDigitada();
    SairValorVendaCesta(l, PrecoLinha);
    mostrarLinha(l);
}

// The counterpart for a typed discount: the line's other figures follow from it and from the same
// PrecoLinha.
void TFormPVCB::EditDescAplicadoExit()
{
    if (!Editando)
        return;
    TItemLinhaCesta l = linhaDigitada();
    SairDescontoAplicadoCesta(l, PrecoLinha);
    mostrarLinha(l);
}

// Takes the typed line into the order. The checks come first, Pedido is changed next, and the
// edits are emptied only after that succeeded, so a refusal costs the user no typing.
void TFormPVCB::IncluirItemCesta()
{
    if (!Editando)
        return;
    TItemLinhaCesta l = linhaDigitada();
    TContextoItemCesta c;
    // The operation's status and the stock lock are read at each inclusion, while the cuts and
    // fraction settings are the values read when the screen opened.
    c.StatusOperacao = AbrirConsultaValor(QStringLiteral("select opnfsta from opnf where opnfcod = :0"), codigo(EditOperacao))
                           .toString();
    c.TravaEstoque = AbrirConsultaValor(QStringLiteral("select conftravaprodutosemestoque from conf where "
                                                       "confempparcod = :0"),
                                        Sessao().Empresa)
                         .toString()
                         .trimmed()
                     == QLatin1String("S");
    c.QuantidadeFracionada = m_qtdeFrac;
    c.UsaCortes = m_usaCortes;
    const TFalhaItemCesta f = ValidarItemCesta(l, Pedido, c);
    // Shown before the result is examined, so the line on screen is the one the validation worked
    // on, even when it is refused.
    mostrarLinha(l);
    if (f) {
        MostrarMensagem(f.Mensagem, tmAdvertencia);
        focar(f.Campo);
        return;
    }
    // An exception from the recording or the totals becomes a message, and the line stays in the
    // edits because the clearing comes later.
    try {
        GravarItemCesta(Pedido, l, PrecoLinha, Sessao().Empresa);
        RecalcularTotaisPedido(Pedido);
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    // The percentage was applied to the order without this line, so it no longer describes it.
    EditPercDesc->clear();
    limparLinha();
    mostrarTotais();
    atualizarEstado();
    EditProduto->setFocus();
}

// Applies a percentage to the whole order. A refused one is emptied and keeps the focus; an
// accepted one is followed by new totals.
void TFormPVCB::EditPercDescExit()
{
    if (!Editando)
        return;
    const TResultadoDescontoCesta r = DescontoPercentualPedidoCesta(Pedido, EditPercDesc->text());
    if (!r.Aceito) {
        MostrarMensagem(r.Mensagem, tmInformacao);
        EditPercDesc->clear();
        EditPercDesc->setFocus();
        return;
    }
    // With no line there is nothing to discount, so the text is not left standing as if it
    // applied.
    if (Pedido.Linhas.isEmpty())
        EditPercDesc->clear();
    mostrarTotais();
}

// Handles the second discount edit by copying its text and running the handler of the first, so
// the rule exists in one place.
void TFormPVCB::EditFlexPedidoExit()
{
    if (!Editando)
        return;
    EditDesc->setText(EditFlexPedido->text());
    EditDescExit();
    // EditDescExit puts the focus on EditDesc when it refuses; this sends it back to the edit the
    // user was really in.
    if (EditDesc->hasFocus())
        EditFlexPedido->setFocus();
}

// Applies a discount given as an amount. It compares with the order's present discount first, so
// passing through the edit does not distribute the same discount again.
void TFormPVCB::EditDescExit()
{
    if (!Editando)
        return;
    const qint64 antes = Pedido.ValorDesconto;
    // Unreadable or empty text counts as 0, so emptying the edit asks for the discount to be
    // removed. "10,50" becomes 10500000.
    const qint64 digitado = LerNumeroCesta(EditDesc->text(), kUnidadeValor).value_or(0);
    if (digitado == antes)
        return;
    QString percentual;
    const TResultadoDescontoCesta r = DescontoValorPedidoCesta(Pedido, EditDesc->text(), &percentual);
    if (!r.Aceito) {
        MostrarMensagem(r.Mensagem, tmInformacao);
        if (Pedido.Linhas.isEmpty())
            EditPercDesc->clear();
        // Writes the discount still held by the order back into both edits, replacing the refused
        // text.
        mostrarTotais();
        EditDesc->setFocus();
        return;
    }
    // The rule returns the equivalent percentage, so both ways of giving the discount agree on
    // screen.
    EditPercDesc->setText(percentual);
    mostrarTotais();
}

// ---- the order's life ------------------------------------------------------------------------------------------

void TFormPVCB::tbGravarClick()
{
    // Saving collects the header, checks it, writes the order in one call and reloads it.
    // NumeroPedido and StatusPedido change only after that call has returned, so a failed save
    // leaves the screen in editing as it was.
    if (!Editando)
        return;
    TCabecalhoGravacaoCesta c;
    c.Empresa = Sessao().Empresa;
    c.Pedido = NumeroPedido;
    c.Usuario = Sessao().Usuario;
    // The status chosen in "Tipo Pedido"; an order whose status is none of its four keeps its own.
    const QString escolhido = tipoPedido();
    // Three steps: the chosen option, else the order's own status, else "AA". An order in "FT" has
    // no option checked and therefore stays "FT".
    c.Status = !escolhido.isEmpty() ? escolhido : StatusPedido.isEmpty() ? QStringLiteral("AA") : StatusPedido;
    // The status known to the screen goes along with the new one, so that the writing code can
    // tell them apart.
    c.StatusLembrado = StatusPedido;
    c.OrdemProducao = OrdemProducao;
    c.Representante = codigo(EditRCA);
    c.Cliente = codigo(EditCliente);
    c.Plano = codigo(EditPlano);
    c.Cobranca = codigo(EditCobranca);
    c.Operacao = codigo(EditOperacao);
    // May be an invalid date at this point; ValidarCabecalhoPedido below stops the save before it
    // is used.
    c.DataProgramada = QDate::fromString(EditDtProg->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
    c.PedidoCliente = EditPedCli->text().trimmed();
    // An empty or unreadable amount is saved as 0.
    c.Frete = LerNumeroCesta(EditFrete->text(), kUnidadeValor).value_or(0);
    c.Seguro = LerNumeroCesta(EditSeguro->text(), kUnidadeValor).value_or(0);
    c.PercentualDesconto = EditPercDesc->text();
    c.Indice = EditIndice->text();
    // The freight mode chosen, or the one the order had (a new order's "C" is none of the four).
    c.TipoFrete = codigosFrete().value(rgTipoFrete->property("ItemIndex").toInt(), TipoFrete);
    // The memos are read only now; until then Observacoes holds what was loaded.
    Observacoes.Pedido = MemoObsPed->toPlainText();
    Observacoes.Mapeamento = MemoObsMapa->toPlainText();
    Observacoes.NotaFiscal = MemoObsNF->toPlainText();
    if (!ValidarCabecalhoPedido())
        return;
    // The code typed in the focused edit must exist, as its edit accepts it.
    const std::tuple<QLineEdit*, TCampoPesquisaCesta, const char*> codigos[] = {
        {EditRCA, TCampoPesquisaCesta::Representante, "R.C.A."},
        {EditCliente, TCampoPesquisaCesta::Cliente, "Cliente"},
        {EditPlano, TCampoPesquisaCesta::Plano, "Plano de Pagamento"},
        {EditCobranca, TCampoPesquisaCesta::Cobranca, "Tipo de Cobrança"},
        {EditOperacao, TCampoPesquisaCesta::Operacao, "Operação da Nota Fiscal"}};
    // Only the focused edit is tested. The others were checked by their exit handlers when they
    // lost the focus, but a save started without moving the focus skips that of the current one.
    for (const auto& [edit, campo, rotulo] : codigos)
        if (edit->hasFocus() && !edit->text().trimmed().isEmpty()
            && descricaoCodigo(SQLPesquisa(campo), codigo(edit)).isEmpty()) {
            MostrarMensagem(QStringLiteral("Código \"%1\" inexistente!").arg(QString::fromUtf8(rotulo)), tmAdvertencia);
            return;
        }
    try {
        // The number is assigned only if the call returns. A new order passes 0 in c.Pedido and
        // gets its number here.
        NumeroPedido = GravarPedidoCesta(dbkuo(), c, Pedido, &Observacoes, this);
    } catch (const ERecusaPedidoCesta& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        // This refusal names its field, so the focus can go there; the general handler has no such
        // information and therefore comes second.
        focar(e.Campo());
        return;
    } catch (const std::exception& e) {
        // The transaction was rolled back: the order stays on screen as typed.
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    StatusPedido = c.Status;
    Editando = false;
    // Reading the order back replaces the typed values by the stored ones and leaves the screen
    // out of editing.
    CarregarPedido(NumeroPedido);
}

// Opens a stored order for editing after two checks against the database, its status and its lock,
// because the screen may be showing an older state.
void TFormPVCB::tbAlterarClick()
{
    if (Editando || NumeroPedido <= 0 || !Permissoes.Alterar)
        return;
    const QString sta = AbrirConsultaValor(QStringLiteral("select pvsta from pv where pvcod=:0 and pvempparcod=:1"),
                                           QVariantList{NumeroPedido, Sessao().Empresa})
                            .toString()
                            .trimmed();
    // Only "AP" and "AA" can be altered. A row that is no longer there gives an empty status and
    // is refused the same way.
    if (sta != QLatin1String("AP") && sta != QLatin1String("AA")) {
        MostrarMensagem(QStringLiteral("Pedido não pode ser alterado!"), tmInformacao);
        return;
    }
    // Test and mark in one statement: two stations asking at once, one is refused.
    const int dono = MarcarRegistroSeLivre(QStringLiteral("pedido"), NumeroPedido, Sessao().Usuario);
    // A positive result is the user who holds the order, and editing is refused with his name.
    // Otherwise the mark is now this user's and must be released by CancelarEdicao or on closing.
    if (dono > 0) {
        MostrarMensagem(QStringLiteral("Este pedido não pode ser alterado pois já está sendo pelo usuário :")
                            + AbrirConsultaValor(QStringLiteral("select pardes from par where parcod = :0"), dono)
                                  .toString()
                                  .trimmed()
                            + QStringLiteral("!"),
                        tmInformacao);
        return;
    }
    // The freshly read status replaces the one from loading, and the option group is redrawn from
    // it.
    StatusPedido = sta;
    Editando = true;
    mostrarTipoPedido();
    atualizarEstado();
}

// The rules are asked before the user is, so he is not made to confirm something that will be
// refused. The exclusion itself is done by the dialog.
void TFormPVCB::tbExcluirClick()
{
    if (Editando || NumeroPedido <= 0 || !Permissoes.Excluir)
        return;
    const QString recusa = RecusaExclusaoPedidoCesta(dbkuo(), NumeroPedido, Sessao().Empresa);
    if (!recusa.isEmpty()) {
        MostrarMensagem(recusa, tmAdvertencia);
        return;
    }
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja excluir esse pedido?"), tmConfirmacao) != mrYes)
        return;
    // The order's deletion dialog: reason, remark, and the order excluded like any other.
    TQuery pedido;
    // The dialog works on a data set, so the order's key is fetched into a query of one row.
    pedido.SetSQL(QStringLiteral("select pvcod, pvempparcod from pv where pvcod = :0 and pvempparcod = :1"));
    pedido.Open(QVariantList{NumeroPedido, Sessao().Empresa});
    // Query, source and dialog are locals declared in this order, so the dialog is destroyed
    // before the data it points to.
    TDataSource fonte(&pedido, false);
    TFormExc exclusao;
    exclusao.Origem = QStringLiteral("formpv");
    exclusao.DsOrigem = &fonte;
    exclusao.ShowModal();
    // The dialog may have been cancelled, so the status is read again instead of being assumed;
    // the buttons then follow it.
    StatusPedido = AbrirConsultaValor(QStringLiteral("select pvsta from pv where pvcod=:0 and pvempparcod=:1"),
                                      QVariantList{NumeroPedido, Sessao().Empresa})
                       .toString()
                       .trimmed();
    atualizarEstado();
}

// The base class decides first whether the window closes. A refused close must keep the mark,
// since editing goes on.
void TFormPVCB::closeEvent(QCloseEvent* event)
{
    TFormBase::closeEvent(event);
    // Only this user's own mark, and only once the screen does close: one another workstation holds is not ours.
    if (event->isAccepted() && NumeroPedido > 0) {
        // An exception must not leave a Qt event handler, so a failure to release is swallowed
        // here.
        try {
            LiberarRegistroMarcado(QStringLiteral("pedido"), NumeroPedido, Sessao().Usuario);
        } catch (...) {
            // A connection lost on closing leaves the mark to die with its session.
        }
    }
}


// Lets the user pick the product in the search window, which receives the header so that it can
// price what it lists. Returns true only when a product was loaded into the line and priced.
bool TFormPVCB::AbrirBuscaProduto()
{
    TFormPVCBBuscaPro busca;
    busca.Empresa = Sessao().Empresa;
    busca.Representante = codigo(EditRCA);
    busca.Cliente = codigo(EditCliente);
    busca.Plano = codigo(EditPlano);
    busca.Cobranca = codigo(EditCobranca);
    busca.ShowModal();
    const TProdutoEscolhidoCesta& e = busca.Escolhido();
    // Closing the window without a choice gives no product; the key that led here is removed, so
    // leaving the edit does not open the search again.
    if (e.Produto <= 0) {
        limparLinha();
        EditProduto->setFocus();
        return false;
    }
    EditProduto->setText(QString::number(e.Produto));
    EditProdutoDes->setText(e.Descricao);
    EmbalagemLinha = QString::number(e.Embalagem);
    EditEmbalagemDes->setText(e.DescricaoEmbalagem);
    EditUn->setText(e.Unidade);
    EditMaster->setText(e.Master);
    // False here means that the chosen product was in the order and the user removed it or gave
    // up; the line has been emptied.
    if (!localizarCestaExistente())
        return false;
    carregarPrecoLinha();
    return true;
}

// Makes the same demand for representative and client as the typed key, but leaves the product
// edit as it is when one is missing.
void TFormPVCB::bbBuscaProClick()
{
    if (!Editando)
        return;
    if (const TFalhaItemCesta f = ValidarRepresentanteClienteCesta(codigo(EditRCA), codigo(EditCliente))) {
        MostrarMensagem(f.Mensagem, tmAdvertencia);
        focar(f.Campo);
        return;
    }
    AbrirBuscaProduto();
}

// Changes the product search mode, as the down arrow does in FormKeyDown.
void TFormPVCB::bbsetaClick() { ModoProduto.Avancar(); }

// Takes two keys for the whole screen and hands the rest to the base class. Setting Key to 0 marks
// a key as used.
void TFormPVCB::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    if (Key == Qt::Key_Down) {
        // Even from a grid: the arrow is the mode's here.
        ModoProduto.Avancar();
        Key = 0;
        return;
    }
    // While editing, Escape offers to abandon the order and is used up even when the user answers
    // no, so it cannot go on to close the window. Outside editing the base class handles it.
    if (Key == Qt::Key_Escape && Editando) {
        Key = 0;
        if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == mrYes)
            CancelarEdicao();
        return;
    }
    TFormBase::FormKeyDown(Key, Shift);
}

// Leaves editing without saving. A stored order is released and read again from the database,
// which discards the changes; a new one is emptied.
void TFormPVCB::CancelarEdicao()
{
    if (!Editando)
        return;
    Editando = false;
    if (NumeroPedido > 0) {
        try {
            LiberarRegistroMarcado(QStringLiteral("pedido"), NumeroPedido, Sessao().Usuario);
        } catch (...) {
            // A connection lost here leaves the mark to die with its session.
        }
        CarregarPedido(NumeroPedido);
        return;
    }
    // A new order has no number and so no mark to release. State and edits are reset by hand,
    // because there is nothing stored to load.
    Pedido = TPedidoCesta();
    OrdemProducao = 0;
    StatusPedido.clear();
    TipoFrete = QStringLiteral("C");
    limparLinha();
    for (QLineEdit* e : findChildren<QLineEdit*>())
        e->clear();
    for (QPlainTextEdit* m : {MemoObsPed, MemoObsMapa, MemoObsNF})
        m->clear();
    mostrarTipoPedido();
    // Drawn from the empty Pedido, which also clears the grid and the components; the balance
    // shows 0 until a representative is known.
    mostrarTotais();
    atualizarEstado();
}

// Tells the common closing routine how to see whether editing is pending, whether it is a new
// order and how to cancel it.
void TFormPVCB::FormClose(TCloseAction& Action)
{
    TDadosTelaFuncoes dados;
    dados.edicaoPendente = [this] { return Editando; };
    dados.emInclusao = [this] { return Editando && NumeroPedido <= 0; };
    dados.cancelarEdicao = [this] { CancelarEdicao(); };
    // The callbacks capture this and are used only during this call. When the routine refuses,
    // caNone keeps the window open and the base class is not reached.
    if (!FecharTela(this, &dados)) {
        Action = TCloseAction::caNone;
        return;
    }
    TFormBase::FormClose(Action);
}

// Browsing is closed while editing, as loading another order would replace the typed one.
// Cancelling the search leaves the present order on screen.
void TFormPVCB::tbBuscarClick()
{
    if (Editando)
        return;
    TFormPVCBBusca busca;
    busca.ShowModal();
    if (busca.PedidoEscolhido() > 0)
        CarregarPedido(busca.PedidoEscolhido());
}

// Fills the screen from the database and leaves it out of editing. It serves opening, saving and
// cancelling, so it must overwrite each field and not rely on what was there.
void TFormPVCB::CarregarPedido(int Numero)
{
    const int empresa = Sessao().Empresa;
    // The columns are read by position below, so one added in the middle shifts the rest. Freight,
    // insurance and discount come as text, which lets them be parsed to scaled integers without
    // passing through a double.
    const QVariantList r =
        AbrirConsultaValor(QStringLiteral("select pvrcaparcod, pvcliparcod, pvplpgcod, pvtccod, pvopnfcod, trim(pvsta), "
                                          "to_char(pvdtprog, 'DD/MM/YYYY'), pvpedcli, coalesce(pvvlfrete,0)::text, "
                                          "coalesce(pvvlseguro,0)::text, coalesce(pvvldesc,0)::text, "
                                          "(select pardes from par where parcod=pvrcaparcod), (select pardes from par "
                                          "where parcod=pvcliparcod), (select tcdes from tc where tccod=pvtccod), "
                                          "(select plpgdes from plpg where plpgcod=pvplpgcod), (select Cast(opnfdes||' '||'-'||' '||"
                                          "Cast(opnfsta as varchar(2)) as varchar(254)) from opnf where opnfcod=pvopnfcod), "
                                          "coalesce(pvcbopcod, 0), (select parcnpjcpf from par where parcod=pvcliparcod), "
                                          "(select clilim from cli where cliparcod=pvcliparcod), (select parfan from par "
                                          "where parcod=pvcliparcod), trim(pvtipofrete), pvindice from pv where pvcod = :0 and pvempparcod = :1"),
                           QVariantList{Numero, empresa})
            .toList();
    // An order unknown in this company changes nothing on screen.
    if (r.isEmpty())
        return;
    // A code of 0 or null becomes an empty edit, the form in which the rest of the screen
    // expresses "none".
    const auto num = [](const QVariant& v) { return v.toInt() > 0 ? v.toString() : QString(); };
    // The database writes a decimal point and LerNumeroCesta is given a comma: "15.90" is passed
    // as "15,90" and then formatted for display.
    const auto dinheiroTexto = [](const QVariant& v) {
        return TextoValorCesta(LerNumeroCesta(v.toString().replace(QLatin1Char('.'), QLatin1Char(',')), kUnidadeValor)
                                   .value_or(0),
                               true);
    };
    Editando = false;
    limparLinha();
    NumeroPedido = Numero;
    StatusPedido = r.value(5).toString();
    OrdemProducao = r.value(16).toInt();
    TipoFrete = r.value(20).toString();
    // Null and 0 are told apart: no index leaves the edit empty, while 0 is shown.
    EditIndice->setText(r.value(21).isNull() ? QString()
                                             : QString::number(r.value(21).toDouble()).replace(QLatin1Char('.'),
                                                                                                QLatin1Char(',')));
    mostrarTipoPedido();
    EditRCA->setText(num(r.value(0)));
    EditCliente->setText(num(r.value(1)));
    EditPlano->setText(num(r.value(2)));
    EditCobranca->setText(num(r.value(3)));
    EditOperacao->setText(num(r.value(4)));
    EditDtProg->setText(r.value(6).toString());
    EditPedCli->setText(r.value(7).toString().trimmed());
    EditFrete->setText(dinheiroTexto(r.value(8)));
    EditSeguro->setText(dinheiroTexto(r.value(9)));
    EditRCADes->setText(r.value(11).toString().trimmed());
    EditClienteDes->setText(r.value(12).toString().trimmed());
    EditCobrancaDes->setText(r.value(13).toString().trimmed());
    EditPlanoDes->setText(r.value(14).toString().trimmed());
    EditOperacaoDes->setText(r.value(15).toString().trimmed());
    LabelClienteTopo->setText(EditClienteDes->text());
    EditCNPJ->setText(TextoDocumento(r.value(17).toString().trimmed()));
    EditLimite->setText(FormatFloat(QStringLiteral("#,##0.00"), r.value(18).toDouble()));
    EditFantasia->setText(r.value(19).toString().trimmed());
    // The available limit is worked out by the client validation, which is not run on loading, so
    // a figure from an earlier client is removed.
    EditLimiteDisp->clear();
    m_livro = LivroClienteCesta(dbkuo(), codigo(EditCliente), empresa);
    EditLivro->setText(m_livro > 0 ? QString::number(m_livro) : QString());
    EditLivroDes->setText(
        AbrirConsultaValor(QStringLiteral("select lpdes from lp where lpcod =:0"), m_livro).toString().trimmed());
    // Only a company may buy under an operation that does not sell to a CPF.
    QString digitos = r.value(17).toString();
    // Punctuation is dropped before counting, so a formatted document is measured by its digits.
    digitos.remove(QRegularExpression(QStringLiteral("\\D")));
    // A CPF has 11 digits and a CNPJ 14, so more than 11 lifts the restriction. An empty document
    // keeps it.
    FiltroOperacao = digitos.size() > 11 ? QString() : QStringLiteral(" and eol_vende_cpf = 'S' ");
    // This call and the next read the edits, so they come after the operation and the
    // representative have been filled in.
    carregarOperacao();
    AtualizarFiltroProdutosRCA();
    Pedido = TPedidoCesta();
    Pedido.SaldoFlexivel = saldoFlexivel(codigo(EditRCA));
    Pedido.Linhas = LerLinhasCesta(dbkuo(), Numero, empresa);
    // Comes before the next assignments on purpose: the discount stored with the order and the
    // subtotal summed below are to replace what this computes.
    RecalcularTotaisPedido(Pedido);
    Pedido.ValorDesconto = LerNumeroCesta(r.value(10).toString().replace(QLatin1Char('.'), QLatin1Char(',')),
                                          kUnidadeValor)
                               .value_or(0);
    // "Sub.Total" is the line as entered; the rows carry the prices after the order discount.
    Pedido.SubTotal = 0;
    // The sum of the line totals as read from the database: lines of 100 and 50 give 150.
    for (const TLinhaCesta& l : Pedido.Linhas)
        Pedido.SubTotal += l.ValorTotal;
    CarregarObservacoes(dbkuo(), Numero, empresa, Observacoes);
    MemoObsPed->setPlainText(Observacoes.Pedido);
    MemoObsMapa->setPlainText(Observacoes.Mapeamento);
    MemoObsNF->setPlainText(Observacoes.NotaFiscal);
    Informacoes->MostrarMensagemGravacao(Numero);
    // A tab whose text is there says so.
    if (auto* abas = findChild<QTabWidget*>(QStringLiteral("PageControlObs"))) {
        const std::pair<QPlainTextEdit*, const char*> obs[] = {{MemoObsPed, "Observação do Pedido"},
                                                               {MemoObsMapa, "Observação do Mapeamento"},
                                                               {MemoObsNF, "Observação da Nota Fiscal"}};
        // The texts are in the order of the tabs. Each caption is rebuilt from its base text, so
        // the suffix does not pile up over several loads and goes away when a note is empty.
        for (int i = 0; i < 3; ++i)
            abas->setTabText(i, QString::fromUtf8(obs[i].second)
                                    + (obs[i].first->toPlainText().isEmpty() ? QString()
                                                                             : QStringLiteral(" - NOVA OBSERVAÇÃO")));
    }
    EditPercDesc->clear();
    mostrarTotais();
    atualizarEstado();
}


namespace {

// The dialog's view of an order: an order row and its items, buffers that are never applied.
class TBufferCesta : public IPedidoCesta {
public:
    // Prepares a header row and an empty item set in memory, so the dialog finds a current record
    // to work on.
    TBufferCesta()
    {
        // Must precede Open and Insert: with cached updates the posted row stays in the buffer
        // instead of going to the database.
        Cab.SetCachedUpdates(true);
        Itens.SetCachedUpdates(true);
        // Opening with key 0 is meant to bring the table's columns without an order's data.
        Cab.Open(0);
        Cab.Insert();
        // Count and total start at 0 instead of null, so that sums made on them have a number to
        // start from.
        Cab[u"pvqtdetitens"].SetAsInteger(0);
        Cab[u"pvvt"].SetAsFloat(0);
        Cab.Post();
        Itens.Open(0);
    }
    TDataSet& CabecalhoCesta() override { return Cab; }
    TDataSet& ItensCesta() override { return Itens; }
    double PesoTotalCesta() const override { return Peso; }
    void DefinirPesoTotalCesta(double p) override { Peso = p; }
    int CestaPedido() const override { return Cesta; }
    void DefinirCestaPedido(int c) override { Cesta = c; }
    TQuery Cab{"select * from pv where pvcod = :0"};
    TQuery Itens{"select * from pvi where pvipvcod = :0"};
    double Peso = 0;
    int Cesta = 0;
};

} // namespace

// Runs the basket dialog on a private buffer. The buffer is declared first and therefore outlives
// the dialog built on it; what it holds is dropped when the method ends, and Pedido is not changed
// here.
void TFormPVCB::sbCestaClick()
{
    TBufferCesta buffer;
    TFrmAddCesta dialogo(buffer);
    dialogo.ShowModal();
}

} // namespace tavoren
