/*
 * Runs the screen where goods go back to a supplier: the user picks supplier, operation and entry
 * invoice, types the quantities to return, may lay down installments, and saves. Header, items,
 * batches and installments sit in cached datasets, which tbGravarClick gathers into one
 * TDevolucaoFornecedor for GravarDevolucaoFornecedor. A change of header reloads the dependent
 * sets through QueryNFAfterScroll, while DsNFStateChange sets the controls from the header's
 * state. EdicaoUsuario tells the user's typing from the form's own loads: it must be false while
 * code appends item or batch rows, and true again afterwards.
 */
#include "UnNFDev.h"

#include "UnDevolucaoFornecedor.h"
#include "UnGravacaoDevolucao.h"
#include "UnLNF.h"
#include "framework/crud/EventosPermissao.h"
#include "framework/data/Database.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosFiscais.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnExcecaoDataSet.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosDataSet.h"
#include "framework/widgets/EventosEdicao.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTeclado.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/TotalColuna.h"
#include "framework/widgets/VerificacoesDataSet.h"
#include "reports/UnRelatorioJasper.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabWidget>
#include <QToolButton>

namespace tavoren {

namespace {

// A saved return's items as the view reads them (the typed columns zero), and an empty set of the same columns for
// a return being entered.
const char* const kSqlItens =
    "select nfi.*, proref, fpecodproforn, prodes,\n"
    "       cast(0 as numeric) as qtde_disp_devol, cast(0 as numeric) as qtde_devol,\n"
    "       cast(0 as numeric) as qtdepend_disp_devol, cast(0 as numeric) as qtdepend_devol,\n"
    "       ((estqtde-estqtderes-estqtdebloq-estqtdepend-estqtdediverg)/coalesce(nullif(uvemult,0),1)) as estqtdedisp,\n"
    "       estqtdecont as estqtdecontdisp\n"
    "from nfi\n"
    "  join pro on nfiprocod = procod\n"
    "  join est on estprocod = procod and estempparcod = nfinfempparcod\n"
    "  left join marcas on promarcascod = marcascod\n"
    "  join uve on nfiuvecod = uvecod and uveprocod = procod\n"
    "  left join fpe on nfiprocod = fpeprocod and nfinfparcod = fpeforparcod and nfinfempparcod = fpeempparcod\n"
    "where nfinfcod = :0\n"
    "order by nfiseq";

// Copies into the current row the values whose key names one of its columns. Keys with no matching
// column are skipped silently, so the loader may hand over more than the dataset holds. The row
// must already be open for writing, as it is after the Append calls in CarregarItensDevolucao.
void preencher(TDataSet& d, const QVariantMap& valores)
{
    for (auto it = valores.cbegin(); it != valores.cend(); ++it)
        if (TField* f = d.FindField(it.key()))
            f->SetValue(it.value());
}

// Sets the background alone: white when typing is accepted, otherwise the widget's own button
// colour. Enabling the widget is a separate step, done beside this call in DsNFStateChange.
void corEdicao(QWidget* w, bool editavel)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, editavel ? QColor(Qt::white) : w->palette().color(QPalette::Button));
    w->setPalette(p);
}

} // namespace

// The order of the steps matters: the controls are built on top of the data sources, the Controle
// lookups need the built controls, and the key, enter and exit hooks come last because some of
// them wrap the handler already installed.
TFormNFDev::TFormNFDev(QWidget* parent)
    : TFormBase(parent), QueryNF("select *\nfrom nf\nwhere nfcod=:0"),
      QueryNFI(kSqlItens, {TFieldDef("preco_devol").Calculated(TFieldType::ftFloat).DisplayFormat("#,##0.00"),
                           TFieldDef("vltotalitem").Calculated(TFieldType::ftFloat).DisplayFormat("#,##0.00")}),
      QueryNFILote("select  nfilote.*,lotedes,\ncast(0 as numeric) as qtde_disp_devol,\ncast(0 as numeric) as "
                   "qtde_devol,\ncast(0 as numeric) as qtdepend_devol\nfrom nfilote\njoin lote on lotecod = "
                   "nfilotelotecod\nwhere nfilotenfcod = :0\nOrder by nfilotelotecod"),
      QueryCPR("select *\nfrom cpr\nwhere cprnfcod      = :0 and\n      cprempparcod  = :1 and\n      cprtipo       = "
               "'CRO'"),
      QueryCPRPg("select *\nfrom cprpg\nwhere cprpgcprcod =:0 and\n      cprpgcprempparcod =:1 and\n      cprpgsta not "
                 "in ('D','X')\norder by cprpgcod",
                 {TFieldDef("tcdes").Calculated(TFieldType::ftString, 254)}),
      DsNF(&QueryNF, false), DsNFI(&QueryNFI), DsNFILotes(&QueryNFILote), DsCPR(&QueryCPR, false),
      DsCPRPg(&QueryCPRPg, false)
{
    DefinirAjudaBotao(this, 53);
    for (auto [q, nome] : {std::pair{&QueryNF, "QueryNF"}, {&QueryNFI, "QueryNFI"}, {&QueryNFILote, "QueryNFILote"},
                           {&QueryCPR, "QueryCPR"}, {&QueryCPRPg, "QueryCPRPg"}})
        q->Name = QString::fromLatin1(nome);
    // Everything stays in memory until the save writes it (UnDevolucaoFornecedor.h).
    for (TQuery* q : {&QueryNF, &QueryNFI, &QueryNFILote, &QueryCPR, &QueryCPRPg})
        q->SetCachedUpdates(true);
    // Code 0 marks a return not yet saved, and QueryNFAfterScroll uses it to open the dependent
    // sets for a new entry. The server's time is read once, so entry, issue and exit times are
    // identical.
    QueryNF.OnNewRecord = [](TDataSet& d) {
        const QDateTime agora = ObterDataHoraServidor();
        d[u"nfcod"].SetAsInteger(0);
        d[u"nfsta"].SetAsString(QStringLiteral("FT"));
        d[u"nfempparcod"].SetAsInteger(Sessao().Empresa);
        d[u"nfcadusuparcod"].SetAsInteger(Sessao().Usuario);
        d[u"nfcadhorario"].SetAsDateTime(agora);
        d[u"nfdtemi"].SetAsDateTime(agora);
        d[u"nfdtsai"].SetAsDateTime(agora);
        d[u"nftipofrete"].SetAsString(QStringLiteral("C"));
        d[u"nfvldesc"].SetAsFloat(0);
        d[u"nfmodelo"].SetAsString(QStringLiteral("55"));
    };
    QueryNF.AfterScroll = [this](TDataSet&) { QueryNFAfterScroll(); };
    QueryNF.AfterOpen = [](TDataSet& d) {
        d[u"nfvl"].SetDisplayFormat(QStringLiteral("#,##0.00"));
        d[u"nfdtsai"].SetDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    };
    // Cancelling must also drop the items, batches and installments held in memory for the
    // abandoned header, so the dependent sets are reloaded and the controls set again.
    QueryNF.AfterCancel = [this](TDataSet&) {
        QueryNFAfterScroll();
        DsNFStateChange();
    };
    QueryNFI.AfterScroll = [this](TDataSet&) { QueryNFIAfterScroll(); };
    QueryNFI.OnCalcFields = [this](TDataSet& d) { QueryNFICalcFields(d); };
    QueryNFI.BeforePost = [this](TDataSet& d) { QueryNFIBeforePost(d); };
    // The items' total in the status bar follows their rows.
    new TTotalColuna(StatusBar1->Painel(2), QueryNFI, QStringLiteral("vltotalitem"), QStringLiteral("Total: "));
    QueryNFILote.BeforePost = [this](TDataSet& d) { QueryNFILoteBeforePost(d); };
    // Rows come from the entry invoice, so the user can neither add nor remove them; Abort stops
    // the operation. The form's own loads pass because they set EdicaoUsuario to false first.
    const auto recusarLinha = [this](TDataSet&) {
        if (EdicaoUsuario)
            Abort();
    };
    for (TQuery* q : {&QueryNFI, &QueryNFILote}) {
        q->BeforeInsert = recusarLinha;
        q->BeforeDelete = recusarLinha;
    }
    // The description is not a column of cprpg, so it is looked up with a query of its own
    // whenever a row is calculated.
    QueryCPRPg.OnCalcFields = [](TDataSet& d) {
        d[u"tcdes"].SetAsString(
            AbrirConsultaValor(QStringLiteral("select tcdes from tc where tccod=:0"), d[u"cprpgtccod"].AsInteger()).toString());
    };
    // Opening with code 0 gives the datasets their columns before any return is chosen, so rows
    // can be appended and fields addressed by name.
    QueryNF.Open(0);
    // In rows read by kSqlItens, estqtdedisp is the free stock counted in the item's packaging.
    // With 130 in stock, 10 reserved and uvemult 12, it is 120 / 12 = 10. A null or zero uvemult
    // divides by 1 instead of failing.
    QueryNFI.Open(0);
    QueryNFILote.Open(0);
    QueryCPR.Open(QVariantList{0, Sessao().Empresa});
    QueryCPRPg.Open(QVariantList{0, Sessao().Empresa});
    QueryNFI[u"nfivl"].SetDisplayFormat(QStringLiteral("#,##0.00"));
    QueryCPRPg[u"cprpgv"].SetDisplayFormat(QStringLiteral("#,##0.00"));

    Componentes.Construir(AreaCliente(), DeclaracaoFormNFDev(),
                          {{"nf", &DsNF}, {"nfi", &DsNFI}, {"lote", &DsNFILotes}, {"cprpg", &DsCPRPg}});
    setWindowTitle(QStringLiteral("Devolução de Notas Fiscais p/ Fornecedor"));
    StatusBar1->DefinirLarguraPainel(2, 220);
    const auto botao = [this](const char* nome) { return Componentes.Controle<QToolButton>(QString::fromLatin1(nome)); };
    bbForn = botao("bbForn");
    bbOpNF = botao("bbOpNF");
    bbLnf = botao("bbLnf");
    bbTDVNF = botao("bbTDVNF");
    bbTC = botao("bbTC");
    const auto edit = [this](const char* nome) { return Componentes.Controle<QLineEdit>(QString::fromLatin1(nome)); };
    EditFornDes = edit("EditFornDes");
    EditOpNFDes = edit("EditOpNFDes");
    EditTDVNFDes = edit("EditTDVNFDes");
    EditTDVNFPenalidade = edit("EditTDVNFPenalidade");
    EditTCDes = edit("EditTCDes");
    const auto grade = [this](const char* nome) { return Componentes.Controle<TDBGrid>(QString::fromLatin1(nome)); };
    DBGridNFEntr = grade("DBGridNFEntr");
    DBGridNFGerada = grade("DBGridNFGerada");
    DBGridNFILotesEntr = grade("DBGridNFILotesEntr");
    DBGridNFILotesGerado = grade("DBGridNFILotesGerado");
    DBGridCP = grade("DBGridCP");
    DBGridCP->SetReadOnly(true);
    DBGridNFGerada->SetReadOnly(true);
    DBGridNFILotesGerado->SetReadOnly(true);
    // Only the quantities to return and their pending part are typed.
    for (TDBGrid* g : {DBGridNFEntr, DBGridNFILotesEntr})
        for (int i = 0; i < g->ColumnCount(); ++i) {
            const QString f = g->Columns(i)->FieldName;
            g->Columns(i)->SetReadOnly(f != QLatin1String("qtde_devol") && f != QLatin1String("qtdepend_devol"));
        }
    // Enter on "Qt.Entr" posts the row.
    TEventosControle::De(DBGridNFEntr)->OnKeyPress = [this](QWidget*, QChar& Key) {
        // The column is recognised by its position, so a change to the grid's column order has to
        // be matched here.
        if (Key == QChar(13) && DBGridNFEntr->SelectedIndex() == 9 && QueryNFI.IsEditing())
            QueryNFI.Post();
    };

    // The supplier's and the operation's edits remember what they held, so a refused change puts it back.
    const auto lembrar = [](QLineEdit* e, QLineEdit* des, QString& codigo, QString& descricao) {
        auto* ev = TEventosControle::De(e);
        auto entrada = ev->OnEnter;
        // The reference captures bind to the form's own members, not to the helper's parameters,
        // so they stay valid after lembrar returns. The handler found earlier is kept and still
        // runs, after the old values have been noted.
        ev->OnEnter = [entrada, e, des, &codigo, &descricao](QWidget* w) {
            codigo = e->text();
            descricao = des->text();
            if (entrada)
                entrada(w);
        };
    };
    lembrar(DBEdit2, EditFornDes, m_fornecedor, m_fornecedorDes);
    lembrar(DBEdit1, EditOpNFDes, m_operacao, m_operacaoDes);
    const auto aoSair = [](QWidget* w, std::function<void()> depois) {
        auto* ev = TEventosControle::De(w);
        auto saida = ev->OnExit;
        // The earlier exit handler runs first because the form's check depends on its outcome:
        // DBEdit1Exit reads the description to learn whether the code was accepted.
        ev->OnExit = [saida, depois](QWidget* c) {
            if (saida)
                saida(c);
            depois();
        };
    };
    aoSair(DBEdit2, [this] { DBEdit2Exit(); });
    aoSair(DBEdit1, [this] { DBEdit1Exit(); });
    TEventosControle::De(DBEdit22)->OnKeyPress = [this](QWidget*, QChar& Key) { DBEdit22KeyPress(Key); };
    TEventosControle::De(Edit16)->OnKeyPress = [](QWidget*, QChar& Key) { FiltrarTeclaNumerica(Key); };
    TEventosControle::De(Edit17)->OnKeyPress = [this](QWidget*, QChar& Key) {
        FiltrarTeclaDecimal(Key, Edit17->text(), false, false);
    };
    TEventosControle::De(MkVenc)->OnKeyPress = [this](QWidget*, QChar& Key) { MkVencKeyPress(Key); };
    // Half-typed installment data is dropped when the focus leaves the panel. Moving between two
    // fields inside it clears nothing, because the new widget is still a descendant of PanelCPRPG.
    VigiarFoco(this, [this](QWidget* antes, QWidget* agora) {
        if (antes && PanelCPRPG->isAncestorOf(antes) && !(agora && PanelCPRPG->isAncestorOf(agora)))
            PanelCPRPGExit();
    });
    connect(&DsNF, &TDataSource::stateChanged, this, [this] { DsNFStateChange(); });

    // This is the company's setting, used by tbGravarClick when no installment was entered. It is
    // separate from OperacaoGeraContas, which comes from the chosen operation and unlocks the
    // installment fields.
    PermiteContaReceber = AbrirConsultaValor(QStringLiteral("select conf_perm_cpr_nfdev from conf where confempparcod =:0"),
                                             Sessao().Empresa)
                              .toString()
                              .trimmed()
                          == QLatin1String("S");
    DestacaIPIST = AbrirConsultaValor(QStringLiteral("select empdestacaripistdevolforn from emp where empparcod = :0"),
                                      Sessao().Empresa)
                       .toString()
                       .trimmed()
                   == QLatin1String("S");
    // The permission is read once, here, and DsNFStateChange combines it with the header's state
    // to enable tbNovo.
    m_inserir = ObterPermissoesTela().Inserir;
    PageControl1->setCurrentIndex(0);
    QueryNFAfterScroll();
    DsNFStateChange();
}

TFormNFDev::~TFormNFDev() = default;

// Gives the code of the return on screen, or 0 when the header is closed, empty or being edited.
// Printing relies on this, so a return still being entered cannot be printed.
int TFormNFDev::nota() const
{
    return QueryNF.Active() && !QueryNF.IsEmpty() && !QueryNF.IsEditing() ? QueryNF[u"nfcod"].AsInteger() : 0;
}

// Listed items depend on the supplier and operation they were loaded for, so both exit handlers
// use this to refuse a change.
bool TFormNFDev::itensListados() const
{
    return QueryNFI.Active() && !QueryNFI.IsEmpty();
}

void TFormNFDev::FormShow()
{
    TFormBase::FormShow();
    // Set before the screen is used, so that the row checks and the batch filter react to what the
    // user does.
    EdicaoUsuario = true;
    PrepararTela(this, &QueryNF);
    if (!QueryNF.Active())
        QueryNF.Open(0);
    DsNFStateChange();
}

void TFormNFDev::FormClose(TCloseAction& Action)
{
    // A refusal turns the close into caNone, so the window stays open with its data. The items are
    // closed only after the close has been accepted.
    if (!FecharTela(this, &QueryNF)) {
        Action = TCloseAction::caNone;
        return;
    }
    QueryNFI.Close();
    TFormBase::FormClose(Action);
}

void TFormNFDev::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    // The shared handler gets the key first and may set it to 0 to consume it; the base class sees
    // only what is left.
    TratarTeclasFormulario(&QueryNF, Key, Shift, this, PageControl1);
    if (Key != 0)
        TFormBase::FormKeyDown(Key, Shift);
}

void TFormNFDev::FormKeyPress(QChar& Key)
{
    // Enter in "Vencimento" lays the installment down instead of moving on.
    if (Key == QChar(13) && focusWidget() == MkVenc)
        return;
    TFormBase::FormKeyPress(Key);
}

// Derives the controls' state from the header's. Saving and typing need dsInsert, not just any
// editing state, so a saved return is shown read-only. While editing, new, search, exit and print
// are disabled.
void TFormNFDev::DsNFStateChange()
{
    const bool inserindo = QueryNF.State() == TDataSetState::dsInsert;
    const bool editando = QueryNF.IsEditing();
    tbNovo->setEnabled(!editando && m_inserir);
    tbGravar->setEnabled(inserindo);
    tbBuscar->setEnabled(!editando);
    tbSair->setEnabled(!editando);
    tbImprimir->setEnabled(!editando && nota() > 0);
    // Installments need both a return being entered and an operation that generates accounts.
    // AplicarOperacao therefore calls this method itself, since choosing an operation does not
    // change the dataset's state.
    const bool parcelas = inserindo && OperacaoGeraContas;
    for (QWidget* w : {static_cast<QWidget*>(Edit16), static_cast<QWidget*>(EditTCCod), static_cast<QWidget*>(Edit17),
                       static_cast<QWidget*>(MkVenc)}) {
        w->setEnabled(parcelas);
        corEdicao(w, parcelas);
    }
    bbTC->setEnabled(parcelas);
    Mnfobs->setReadOnly(!inserindo);
    for (QToolButton* b : {bbOpNF, bbForn, bbLnf, bbTDVNF})
        b->setEnabled(inserindo);
    for (QLineEdit* e : {DBEdit1, DBEdit2, DBEdit22, DBEdit24})
        e->setReadOnly(!inserindo);
    DBGridNFEntr->SetReadOnly(!inserindo);
    DBGridNFILotesEntr->SetReadOnly(!inserindo);
    MostrarEstadoStatus(*StatusBar1, QueryNF.State());
}

void TFormNFDev::tbNovoClick()
{
    QueryNF.Close();
    QueryNF.Open(0);
    // The previous operation's flags are reset before Append, because the change of state
    // refreshes the controls, and a leftover OperacaoGeraContas would unlock the installment
    // fields before an operation is chosen.
    StatusOperacao.clear();
    OperacaoGeraContas = false;
    QueryNF.Append();
    // With code 0 this empties the items, batches and installments of the return shown before and
    // brings up the entry grids.
    QueryNFAfterScroll();
    PageControl1->setCurrentIndex(0);
    DBEdit2->setFocus();
}

void TFormNFDev::tbSairClick()
{
    close();
}

// Accepts or reverts a supplier change when the field is left. With items listed for supplier 15,
// typing 22 shows the message and puts 15 back in the field, the edit and the description. An
// empty or unchanged code is ignored.
void TFormNFDev::DBEdit2Exit()
{
    if (QueryNF.State() != TDataSetState::dsInsert)
        return;
    const QString codigo = DBEdit2->text().trimmed();
    if (codigo.isEmpty() || codigo == m_fornecedor.trimmed())
        return;
    if (itensListados()) {
        MostrarMensagem(QStringLiteral("O fornecedor não pode ser alterado quando se tem item lançado!"), tmInformacao);
        QueryNF[u"nfparcod"].SetAsString(m_fornecedor);
        DBEdit2->setText(m_fornecedor);
        EditFornDes->setText(m_fornecedorDes);
        return;
    }
    m_fornecedor = codigo;
    m_fornecedorDes = EditFornDes->text();
}

// Accepts or reverts an operation change when the field is left. A supplier must come first, and
// listed items lock the operation; an accepted code goes on to AplicarOperacao.
void TFormNFDev::DBEdit1Exit()
{
    if (QueryNF.State() != TDataSetState::dsInsert)
        return;
    const QString codigo = DBEdit1->text().trimmed();
    if (codigo.isEmpty() || codigo == m_operacao.trimmed())
        return;
    // Both the field and the text are tested, as the supplier may have been typed without having
    // reached the record yet.
    if (QueryNF[u"nfparcod"].AsInteger() <= 0 && DBEdit2->text().trimmed().isEmpty()) {
        MostrarMensagem(QStringLiteral("Selecione o fornecedor da nota fiscal."), tmAdvertencia);
        DBEdit1->clear();
        QueryNF[u"nfopnfcod"].Clear();
        EditOpNFDes->clear();
        return;
    }
    if (itensListados()) {
        MostrarMensagem(QStringLiteral("A operação da nota não pode ser alterada quando se tem item lançado!"),
                        tmInformacao);
        // Field, edit and description are restored together; leaving one out would show one
        // operation and save another.
        QueryNF[u"nfopnfcod"].SetAsString(m_operacao);
        DBEdit1->setText(m_operacao);
        EditOpNFDes->setText(m_operacaoDes);
        return;
    }
    if (EditOpNFDes->text().trimmed().isEmpty())
        return; // the lookup refused the code
    m_operacao = codigo;
    m_operacaoDes = EditOpNFDes->text();
    AplicarOperacao();
}

// Loads what the chosen operation implies: StatusOperacao selects the stock checks in
// QueryNFIBeforePost, and OperacaoGeraContas unlocks the installments.
void TFormNFDev::AplicarOperacao()
{
    // Moves the typed text into the record first; otherwise nfopnfcod could still hold the earlier
    // operation.
    QueryNF.UpdateRecord();
    const int operacao = QueryNF[u"nfopnfcod"].AsInteger();
    CarregarOperacaoFiscalAtual(operacao);
    const QVariantList op = AbrirConsultaValor(QStringLiteral("select opnfsta, opnfcpr from opnf where opnfcod = :0"),
                                               operacao)
                                .toList();
    // QVariantList::value gives an empty variant beyond the end, so an operation that returns no
    // row ends with an empty status and no accounts.
    StatusOperacao = op.value(0).toString().trimmed();
    OperacaoGeraContas = op.value(1).toString().trimmed() == QLatin1String("S");
    // Installments typed under the earlier operation are discarded, since the new one may not
    // generate accounts.
    if (QueryNF.State() == TDataSetState::dsInsert)
        ExcluirTodosRegistros(&DsCPRPg);
    DsNFStateChange();
}

// Space opens the entry invoice choice while the header is being edited. The key is cleared so
// that no blank ends up in the field.
void TFormNFDev::DBEdit22KeyPress(QChar& Key)
{
    if (Key == u' ' && QueryNF.IsEditing()) {
        Key = QChar();
        bbLnfClick();
    }
}

void TFormNFDev::bbLnfClick()
{
    if (QueryNF.State() != TDataSetState::dsInsert)
        return;
    // The pending edits must reach the record before the operation is tested and before supplier
    // and operation are passed to the loader.
    QueryNF.UpdateRecord();
    if (QueryNF[u"nfopnfcod"].AsInteger() <= 0) {
        MostrarMensagem(QStringLiteral("Selecione a operação de nota fiscal."), tmAdvertencia);
        return;
    }
    if (!SelecionarNotaEntrada())
        return;
    CarregarItensDevolucao();
}

// Lets the user pick the supplier's entry invoice and copies its number, series and code into the
// header. Returns false, leaving the header as it was, when no supplier is set or the dialog ends
// without a chosen row.
bool TFormNFDev::SelecionarNotaEntrada()
{
    if (QueryNF[u"nfparcod"].AsInteger() <= 0) {
        MostrarMensagem(QStringLiteral("Selecione o Fornecedor da nota fiscal."), tmInformacao);
        DBEdit2->setFocus();
        return false;
    }
    // The QPointer becomes null if the dialog is destroyed while it is being closed. The result is
    // therefore checked together with the pointer, and the final delete of a null pointer does
    // nothing.
    QPointer<TFormLNF> l = new TFormLNF;
    l->Modo = u'F';
    l->Parceiro = QueryNF[u"nfparcod"].AsInteger();
    l->FiltroExtra = QStringLiteral(" and nfsta <> 'NA' ");
    const int resultado = l->ShowModal();
    bool escolhida = false;
    if (resultado == mrOk && l && l->QueryNF.Active() && !l->QueryNF.IsEmpty()) {
        TDataSet& e = l->QueryNF;
        QueryNF[u"nfdevolnum"].SetValue(e[u"nfnum"].Value());
        QueryNF[u"nfdevolserie"].SetValue(e[u"nfserie"].Value());
        QueryNF[u"nfdevolnfcod"].SetValue(e[u"nfcod"].Value());
        // Replaces whatever was in the observation with a reference to the chosen invoice; the
        // user can still edit it before saving.
        Mnfobs->setPlainText(QStringLiteral("Nota de Devolução referente à Nota: ") + e[u"nfnum"].AsString()
                             + QStringLiteral("  ") + QStringLiteral("Serie:") + e[u"nfserie"].AsString().trimmed()
                             + QStringLiteral("  ") + QStringLiteral("De: ")
                             + e[u"nfdtemi"].AsDate().toString(QStringLiteral("dd/MM/yyyy")));
        escolhida = true;
    }
    delete l.data();
    return escolhida;
}

// Replaces the items and batches with those the loader finds returnable for the chosen invoice.
// The loader returns plain maps, so the datasets are not touched until it has succeeded.
void TFormNFDev::CarregarItensDevolucao()
{
    if (QueryNF[u"nfdevolnum"].AsInteger() <= 0)
        return;
    TItensDevolucaoFornecedor carga;
    try {
        carga = CarregarItensDevolucaoFornecedor(QueryNF[u"nfdevolnfcod"].AsInteger(), Sessao().Empresa,
                                                 QueryNF[u"nfparcod"].AsInteger(), QueryNF[u"nfopnfcod"].AsInteger());
    } catch (const std::exception& e) {
        // The load abandoned: nothing listed and the entry invoice to be chosen again.
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        // Turned off so that emptying both sets is not taken for the user's scrolling. The three
        // reference columns are cleared too, so the header does not point to an invoice whose
        // items failed to load.
        EdicaoUsuario = false;
        QueryNFI.Close();
        QueryNFI.Open(0);
        QueryNFILote.Close();
        QueryNFILote.Open(0);
        EdicaoUsuario = true;
        for (const char* c : {"nfdevolnfcod", "nfdevolnum", "nfdevolserie"})
            QueryNF[QString::fromLatin1(c)].Clear();
            return;
    }
    if (carga.Itens.isEmpty()) {
        MostrarMensagem(QStringLiteral("Não há ítens disponíveis para devolução."), tmAdvertencia);
        return;
    }
    // Without this, the first Append would be aborted by the BeforeInsert guard, and each Post
    // would go through the checks meant for typed quantities.
    EdicaoUsuario = false;
    {
        TControlesDesligados guardaItens(QueryNFI);
        QueryNFI.Close();
        QueryNFI.Open(0);
        for (const QVariantMap& i : carga.Itens) {
            QueryNFI.Append();
            preencher(QueryNFI, i);
            QueryNFI.Post();
        }
        TControlesDesligados guardaLotes(QueryNFILote);
        // The filter left from the previously selected item is lifted before loading, because the
        // new batches belong to several items and not just to that one.
        QueryNFILote.SetFiltered(false);
        QueryNFILote.Close();
        QueryNFILote.Open(0);
        for (const QVariantMap& l : carga.Lotes) {
            QueryNFILote.Append();
            preencher(QueryNFILote, l);
            QueryNFILote.Post();
        }
    }
    EdicaoUsuario = true;
    QueryNFI.First();
    // Scrolling was ignored during the load, so the batches are matched to the first item
    // explicitly.
    FiltrarLotes();
}

// Shows only the batches of the current item, matched by product and packaging. Product 120 in
// packaging 3 gives the filter NFILOTEPROCOD =120 AND NFILOTEUVECOD =3. The filter hides rows
// without removing them, so code that needs the full set must lift it first.
void TFormNFDev::FiltrarLotes()
{
    const int produto = QueryNFI.Active() && !QueryNFI.IsEmpty() ? QueryNFI[u"nfiprocod"].AsInteger() : 0;
    const int embalagem = QueryNFI.Active() && !QueryNFI.IsEmpty() ? QueryNFI[u"nfiuvecod"].AsInteger() : 0;
    if (produto > 0 && embalagem > 0) {
        QueryNFILote.SetFilter(QStringLiteral("NFILOTEPROCOD =") + QString::number(produto)
                               + QStringLiteral(" AND NFILOTEUVECOD =") + QString::number(embalagem));
        QueryNFILote.SetFiltered(true);
    }
    // Tested after filtering, so the box disappears for an item without batches even when other
    // items have some.
    GroupBoxNFILotes->setVisible(QueryNFILote.Active() && !QueryNFILote.IsEmpty());
}

void TFormNFDev::QueryNFIAfterScroll()
{
    if (EdicaoUsuario)
        FiltrarLotes();
}

// Scales the line's values to the returned quantity. For 10 units entered at nfivl 200 with IPI 20
// and the other charges zero, returning 4 gives preco_devol 200 / 10 * 4 = 80 and vltotalitem 220
// / 10 * 4 = 88. On a saved return both quantities are equal, so the values stay whole. A zero
// quantity on either side gives zero and avoids the division.
void TFormNFDev::QueryNFICalcFields(TDataSet& d)
{
    // A saved return's items hold what was returned; a return being entered scales the entry's.
    const bool salva = QueryNF.Active() && !QueryNF.IsEmpty() && QueryNF[u"nfnum"].AsInteger() > 0;
    const double entrada = d[u"nfiqtde"].AsFloat();
    const double qtde = salva ? entrada : d[u"qtde_devol"].AsFloat();
    if (qtde > 0 && entrada > 0) {
        d[u"preco_devol"].SetAsFloat(d[u"nfivl"].AsFloat() / entrada * qtde);
        d[u"vltotalitem"].SetAsFloat((d[u"nfivl"].AsFloat() + d[u"nfivlfrete"].AsFloat() + d[u"nfivlipi"].AsFloat()
                                      + d[u"nfivlicmsst"].AsFloat() + d[u"nfifcpvlqicmsst"].AsFloat())
                                     / entrada * qtde);
    } else {
        d[u"preco_devol"].SetAsFloat(0);
        d[u"vltotalitem"].SetAsFloat(0);
    }
}

// Checks the typed quantities against their limits, the first failure deciding the message. G
// looks at physical stock, C at accounting stock and GC at both; the returnable quantity and the
// pending part are checked whatever the status. With status G and 10 in stock, typing 12 shows the
// message and posts the row with 0. The 1e-9 margin keeps floating-point noise from refusing an
// equal quantity.
void TFormNFDev::QueryNFIBeforePost(TDataSet& d)
{
    if (!EdicaoUsuario)
        return;
    const double qtde = d[u"qtde_devol"].AsFloat(), pend = d[u"qtdepend_devol"].AsFloat();
    const auto numero = [](double v) { return FormatFloat(QStringLiteral("#,##0.00"), v); };
    QString erro;
    if ((StatusOperacao == QLatin1String("G") || StatusOperacao == QLatin1String("GC"))
        && qtde > d[u"estqtdedisp"].AsFloat() + 1e-9)
        erro = QStringLiteral("A Quantidade a devolver deve ser menor ou igual à Quantidade disponível em "
                              "Estoque!\r\nQtde. Devol.:")
               + numero(qtde) + QStringLiteral("\r\n") + QStringLiteral("Qtde.       :") + numero(d[u"estqtdedisp"].AsFloat());
    else if ((StatusOperacao == QLatin1String("C") || StatusOperacao == QLatin1String("GC"))
             && qtde > d[u"estqtdecontdisp"].AsFloat() + 1e-9)
        erro = QStringLiteral("A Quantidade a devolver deve ser menor ou igual à Quantidade Contábil disponível.\r\nQtde. "
                              "Devol.:")
               + numero(qtde) + QStringLiteral("\r\n") + QStringLiteral("Qtde. Cont. :")
               + numero(d[u"estqtdecontdisp"].AsFloat());
    else if (qtde > d[u"qtde_disp_devol"].AsFloat() + 1e-9)
        erro = QStringLiteral("A Quantidade a devolver deve ser menor ou igual à Quantidade disponível para devolução!");
    else if (pend > d[u"qtdepend_disp_devol"].AsFloat() + 1e-9)
        erro = QStringLiteral("A Quantidade Pendente a devolver deve ser menor ou igual à Quantidade Pendente disponível "
                              "para devolução!");
    else if (pend > qtde + 1e-9)
        erro = QStringLiteral("A Quantidade Pendente a devolver deve ser menor ou igual à Quantidade a Devolver!");
    if (erro.isEmpty())
        return;
    // The row is kept, with nothing to return.
    d[u"qtde_devol"].SetAsFloat(0);
    MostrarMensagem(erro, tmAdvertencia);
}

// Unlike the items, a batch beyond its limit is not zeroed: Abort stops the post and leaves the
// typed row to be corrected. This looks at one batch at a time; the sums are compared with the
// items at save time by ConferirLotesDevolucaoFornecedor.
void TFormNFDev::QueryNFILoteBeforePost(TDataSet& d)
{
    if (!EdicaoUsuario)
        return;
    if (d[u"qtde_devol"].AsFloat() > d[u"qtde_disp_devol"].AsFloat() + 1e-9) {
        MostrarMensagem(QStringLiteral("A Quantidade a devolver deve ser menor ou igual à Quantidade disponível para "
                                       "devolução!"),
                        tmInformacao);
        Abort();
    }
    if (d[u"qtdepend_devol"].AsFloat() > d[u"qtde_devol"].AsFloat() + 1e-9) {
        MostrarMensagem(QStringLiteral("A Quantidade Pendente a devolver deve ser menor ou igual à Quantidade a "
                                       "devolver!"),
                        tmInformacao);
        Abort();
    }
}

// Checks the installment fields in order and stops at the first failure, in most cases placing the
// focus on the field to correct. An empty number returns false without a message.
bool TFormNFDev::ValidarParcela()
{
    if (Edit16->text().trimmed().isEmpty()) {
        Edit16->setFocus();
        return false;
    }
    if (EditTCCod->text().trimmed().isEmpty()) {
        MostrarMensagem(QStringLiteral("Informe o Tipo de Cobrança."), tmAdvertencia);
        EditTCCod->setFocus();
        return false;
    }
    // A blank amount becomes 0 and is then refused by the test for a value greater than zero, so
    // both cases give the same message.
    if (Edit17->text().trimmed().isEmpty())
        Edit17->setText(QStringLiteral("0"));
    // The date is completed before it is validated, and the completed text stays in the field,
    // where GravarParcela reads it again.
    MkVenc->setText(CompletarData(MkVenc->text()));
    if (!ValidarData(MkVenc->text())) {
        MkVenc->setFocus();
        return false;
    }
    const QDate vencimento = QDate::fromString(MkVenc->text(), QStringLiteral("dd/MM/yyyy"));
    // A past due date is allowed, but only after confirmation; today's date passes without a
    // question.
    if (vencimento < ObterDataHoraServidor().date()
        && MostrarMensagem(QStringLiteral("A data de vencimento é anterior à data atual.\r\nDeseja lançar mesmo assim?"),
                           tmConfirmacao)
               != mrYes) {
        MkVenc->setFocus();
        return false;
    }
    if (!(ConverterTextoNumero(Edit17->text()) > 0)) {
        MostrarMensagem(QStringLiteral("O valor deve ser maior que zero."), tmAdvertencia);
        return false;
    }
    return true;
}

// The number decides between change and addition: an installment already holding it is
// overwritten, any other number is appended. Expects fields that ValidarParcela has accepted, and
// clears them once the row is posted.
void TFormNFDev::GravarParcela()
{
    TDataSet& p = QueryCPRPg;
    const int numero = Edit16->text().trimmed().toInt();
    if (p.Locate(QStringLiteral("cprpgcod"), numero)) {
        p.Edit();
    } else {
        p.Append();
        p[u"cprpgcprempparcod"].SetAsInteger(QueryNF[u"nfempparcod"].AsInteger());
        p[u"cprpgcod"].SetAsInteger(numero);
    }
    p[u"cprpgtccod"].SetAsInteger(EditTCCod->text().trimmed().toInt());
    p[u"cprpgv"].SetAsFloat(ConverterTextoNumero(Edit17->text()));
    p[u"cprpgdvenc"].SetAsDate(QDate::fromString(MkVenc->text(), QStringLiteral("dd/MM/yyyy")));
    p.Post();
    PanelCPRPGExit();
}

// Rebuilds the list in due date order. If 1 falls due on the 20th and 2 on the 10th, they swap
// numbers, so typing 1 next time replaces the one due on the 10th.
void TFormNFDev::RenumerarParcelas()
{
    // Ordered by due date and numbered 1..n, in memory.
    struct TParcela {
        int Cobranca;
        double Valor;
        QDate Vencimento;
    };
    // The rows are copied out before the dataset is emptied. Only the three values held here
    // survive the rebuild; another column to be kept must be added to the struct and to the loop
    // below.
    QList<TParcela> parcelas;
    QueryCPRPg.VisitarRegistros([&](bool) {
        parcelas << TParcela{QueryCPRPg[u"cprpgtccod"].AsInteger(), QueryCPRPg[u"cprpgv"].AsFloat(),
                             QueryCPRPg[u"cprpgdvenc"].AsDate()};
    });
    // The stable sort keeps installments with the same due date in their existing order.
    std::stable_sort(parcelas.begin(), parcelas.end(),
                     [](const TParcela& a, const TParcela& b) { return a.Vencimento < b.Vencimento; });
    TControlesDesligados guarda(QueryCPRPg);
    ExcluirTodosRegistros(&DsCPRPg);
    int n = 0;
    for (const TParcela& p : parcelas) {
        QueryCPRPg.Append();
        QueryCPRPg[u"cprpgcprempparcod"].SetAsInteger(Sessao().Empresa);
        QueryCPRPg[u"cprpgcod"].SetAsInteger(++n);
        QueryCPRPg[u"cprpgtccod"].SetAsInteger(p.Cobranca);
        QueryCPRPg[u"cprpgv"].SetAsFloat(p.Valor);
        QueryCPRPg[u"cprpgdvenc"].SetAsDate(p.Vencimento);
        QueryCPRPg.Post();
    }
    QueryCPRPg.First();
}

// Takes one installment through validation, writing and renumbering, then returns the focus to the
// number, ready for the next. A failed validation leaves the list unchanged.
void TFormNFDev::LancarParcela()
{
    if (!ValidarParcela())
        return;
    if (QueryNF.State() == TDataSetState::dsInsert)
        GravarParcela();
    RenumerarParcelas();
    Edit16->setFocus();
}

void TFormNFDev::MkVencKeyPress(QChar& Key)
{
    if (Key == QChar(13)) {
        // Clearing the key marks Enter as handled, so it does not also act as ordinary input in
        // the field.
        Key = QChar();
        LancarParcela();
    }
}

// Empties the typed installment and its looked-up description. It runs both when the focus leaves
// the panel and after GravarParcela has stored the values.
void TFormNFDev::PanelCPRPGExit()
{
    for (QLineEdit* e : {Edit16, EditTCCod, EditTCDes, Edit17, MkVenc})
        e->clear();
}

// Keeps the stored text in m_observacao as well as on screen, so that tbGravarClick can tell
// whether it was changed. For a return without a number both start empty.
void TFormNFDev::CarregarObservacao()
{
    Mnfobs->clear();
    m_observacao.clear();
    if (QueryNF.Active() && !QueryNF.IsEmpty() && QueryNF[u"nfnum"].AsInteger() > 0) {
        m_observacao = AbrirConsultaValor(QStringLiteral("select nfobs from nf where nfcod = :0"),
                                          QueryNF[u"nfcod"].AsInteger())
                           .toString();
        Mnfobs->setPlainText(m_observacao);
    }
}

// Brings the whole screen in line with the current header: observation, descriptions, the pair of
// grids to show, and the dependent sets. It is also called directly after opening, searching and
// cancelling, so it must cope with an empty header, which it treats as code 0.
void TFormNFDev::QueryNFAfterScroll()
{
    CarregarObservacao();
    const bool tem = QueryNF.Active() && !QueryNF.IsEmpty();
    const int codigo = tem ? QueryNF[u"nfcod"].AsInteger() : 0;
    // The query's four columns fill the four edits by position, so both lists must keep the same
    // order. While a new return is being entered the edits are left alone, since they hold what
    // the lookups wrote.
    if (codigo > 0)
        PreencherControlesConsulta(
            QStringLiteral("select (select pardes from par where parcod=nfparcod) as pardes, (select "
                           "Cast(opnfdes||' '||'-'||' '||Cast(opnfsta as varchar(2)) as varchar(254)) from opnf where "
                           "opnfcod = nfopnfcod), (select tdvnf_descricao from tdvnf where tdvnf_id = nfmotivdevolnfcod), "
                           "(select tdvnf_penalidade from tdvnf where tdvnf_id = nfmotivdevolnfcod) from nf where nfcod = "
                           ":0"),
            codigo, {EditFornDes, EditOpNFDes, EditTDVNFDes, EditTDVNFPenalidade});
    else if (!QueryNF.IsEditing())
        for (QLineEdit* e : {EditFornDes, EditOpNFDes, EditTDVNFDes, EditTDVNFPenalidade})
            e->clear();
    const bool entrando = !tem || QueryNF[u"nfnum"].AsInteger() <= 0;
    // The grids of a return being entered, or of a saved one, take the page's space.
    for (auto [grade, mostrar] : {std::pair{DBGridNFEntr, entrando}, {DBGridNFILotesEntr, entrando},
                                  {DBGridNFGerada, !entrando}, {DBGridNFILotesGerado, !entrando}}) {
        grade->setVisible(mostrar);
        if (auto* grelha = qobject_cast<QGridLayout*>(grade->parentWidget()->layout())) {
            const int i = grelha->indexOf(grade);
            int linha = 0, coluna = 0, linhas = 0, colunas = 0;
            if (i >= 0) {
                grelha->getItemPosition(i, &linha, &coluna, &linhas, &colunas);
                // Only a visible items grid gets the stretch. A hidden grid's row goes back to 0
                // so that it does not hold on to empty space.
                grelha->setRowStretch(linha, mostrar && (grade == DBGridNFEntr || grade == DBGridNFGerada) ? 1 : 0);
            }
        }
    }
    // Closing and reopening would otherwise run the batch filter against half-loaded sets, so
    // scrolling is ignored until everything has been read.
    EdicaoUsuario = false;
    QueryNFILote.SetFiltered(false);
    QueryNFILote.Close();
    QueryNFILote.Open(codigo);
    QueryNFI.Close();
    QueryNFI.Open(codigo);
    QueryCPR.Close();
    QueryCPR.Open(QVariantList{codigo, Sessao().Empresa});
    QueryCPRPg.Close();
    // The installments hang on the account's code, so QueryCPR has to be open first. A return
    // without an account uses 0.
    QueryCPRPg.Open(QVariantList{QueryCPR.IsEmpty() ? 0 : QueryCPR[u"cprcod"].AsInteger(), Sessao().Empresa});
    EdicaoUsuario = true;
    FiltrarLotes();
}

// Shows a return by its code. After a save the header is still in insert with code 0, so that
// in-memory record is cancelled first and the stored one read in its place.
void TFormNFDev::MostrarDevolucao(int Nota)
{
    if (QueryNF.IsEditing())
        QueryNF.Cancel();
    QueryNF.Close();
    QueryNF.Open(Nota);
    QueryNFAfterScroll();
    DsNFStateChange();
}

void TFormNFDev::tbBuscarClick()
{
    // Lists the current company's returns whose number matches the typed text. The limits on
    // operation type and outgoing nature stand in the join conditions, which for inner joins
    // filter just as a where clause would.
    MostrarPesquisaDataSource(
        TConsultaBusca(QStringLiteral("select nfcod,nfnum,nfserie,nfparcod,pardes as Razao from nf      join par on "
                                      "cast(nfnum as varchar(254)) like :0                  and nfempparcod=")
                       + QString::number(Sessao().Empresa)
                       + QStringLiteral("                  and parcod=nfparcod      join opnf on opnftopnfcod in "
                                        "('DF','AR','SR')                   and opnfnat='S'                   and "
                                        "opnfcod=nfopnfcod order by nfnum")),
        &DsNF, nullptr, true);
    QueryNFAfterScroll();
    DsNFStateChange();
}

void TFormNFDev::tbImprimirClick()
{
    // The button is disabled without a saved return, and the code is tested again here before the
    // report runs.
    const int n = nota();
    if (n <= 0)
        return;
    TRelatorioVisualizador r(QStringLiteral("tv_mapa_devolforn"));
    r.AdicionarParametroInteiro(QStringLiteral("P_NFCOD"), n);
    r.Executar(0);
}

// Validates, gathers the four sets into one object and passes it on to be written. The early
// returns and the handlers leave the header in insert, so after a refusal or an error the user can
// correct the entry and save again.
void TFormNFDev::tbGravarClick()
{
    if (QueryNF.State() != TDataSetState::dsInsert)
        return;
    try {
        // A click on a tool button does not normally take the focus, so the field being typed in
        // may not have run its exit handler; its code is checked here instead.
        Componentes.ValidarCodigoExistente(focusWidget());
        QueryNF.UpdateRecord();
        // Posts rows still being edited, so the last typed quantity is included and goes through
        // its BeforePost checks. If the batch check aborts, the message has already been shown,
        // and the EAbort handler below ends the save quietly.
        QueryNFI.CheckBrowseMode();
        QueryNFILote.CheckBrowseMode();
        if (PermiteContaReceber && QueryCPRPg.IsEmpty()
            && MostrarMensagem(QStringLiteral("A operação selecionada permite gerar contas a receber, mas nenhuma parcela "
                                              "foi lançada. \r\nDeseja lançar mesmo assim ?"),
                               tmConfirmacao)
                   != mrYes)
            return;
        if (QueryNF[u"nfopnfcod"].AsInteger() <= 0)
            throw TExcecaoDataSet(QStringLiteral("Informe a operação da nota fiscal."), &QueryNF[u"nfopnfcod"], true);
        if (QueryNF[u"nfmotivdevolnfcod"].AsInteger() <= 0)
            throw TExcecaoDataSet(QStringLiteral("Informe o Motivo da Devolução."), &QueryNF[u"nfmotivdevolnfcod"], true);
        TDevolucaoFornecedor d;
        d.Cabecalho = RegistroDevolucao(QueryNF);
        d.Usuario = Sessao().Usuario;
        {
            TControlesDesligados guarda(QueryNFI);
            QueryNFI.VisitarRegistros([&](bool) { d.Itens << RegistroDevolucao(QueryNFI); });
        }
        {
            TControlesDesligados guarda(QueryNFILote);
            // The filter shows just the current item's batches; without lifting it, those of the
            // other items would be missing from the save. FiltrarLotes restores the view
            // afterwards.
            QueryNFILote.SetFiltered(false);
            QueryNFILote.VisitarRegistros([&](bool) { d.Lotes << RegistroDevolucao(QueryNFILote); });
            FiltrarLotes();
        }
        QueryCPRPg.VisitarRegistros([&](bool) {
            d.Parcelas << TParcelaDevolucaoFornecedor{QueryCPRPg[u"cprpgtccod"].AsInteger(), QueryCPRPg[u"cprpgv"].AsFloat(),
                                                      QueryCPRPg[u"cprpgdvenc"].AsDate()};
        });
        // The batches' sums are the user's to fix: said, and nothing is saved.
        if (const QString lotes = ConferirLotesDevolucaoFornecedor(d.Itens, d.Lotes, StatusOperacao); !lotes.isEmpty()) {
            MostrarMensagem(lotes, tmInformacao);
            return;
        }
        // Set only when the text differs from what was loaded; on a new return, that means when
        // something was written.
        if (Mnfobs->toPlainText() != m_observacao)
            d.Observacao = Mnfobs->toPlainText();
        // The returned code is used at once to reload the return, so the screen shows what was
        // stored and not the typed copy.
        const int nota = GravarDevolucaoFornecedor(d);
        MostrarDevolucao(nota);
    } catch (const TExcecaoDataSet& e) {
        MostrarExcecaoDataSet(e, PageControl1);
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

} // namespace tavoren
