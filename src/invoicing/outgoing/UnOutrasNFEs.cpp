/*
 * Types, stores and numbers outgoing invoices on one screen, over four cached datasets for the
 * header, its items, the NF-e row and the batch rows. An item goes from the panel edits through
 * ValidarItem and GravarItem into the item cache, and GravarPendente then writes header and items
 * under a negative code, so a half typed invoice outlives the session. tbGravarClick posts the
 * header, whose checks sit in QueryNFBeforePost, and gravarNota gives it its number, applies the
 * caches and moves the stock in one transaction. The sign of nfcod carries the state: above zero
 * numbered, below zero the pending code, zero a new invoice with no code yet. m_operacao, loaded
 * by CarregarOperacao, decides species, model and stock movement, so it has to follow each change
 * of the operation field.
 */
#include "UnOutrasNFEs.h"

#include "framework/search/ModoBuscaProduto.h"
#include "framework/crud/EventosPermissao.h"
#include "framework/data/ComandoSQL.h"
#include "framework/data/Database.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/data/UnExcecaoDataSet.h"
#include "framework/data/ValoresRegistro.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/search/FormL.h"
#include "framework/search/UnCriadorLookup.h"
#include "framework/widgets/CompCtrl.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosDataSet.h"
#include "framework/widgets/EventosFormulario.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTeclado.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/VerificacoesDataSet.h"
#include "reports/UnRelatorioJasper.h"
#include "sales/rules/UnItemPedido.h"
#include "stock/services/UnMovimentoEstoque.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace tavoren {

namespace {

// Written both as the history and as the origin type of each stock entry built in moverEstoque,
// while the batch movements carry the longer text below.
const char* const kHistoricoEstoque = "SAIDA DE OUTRAS NFES";
const char* const kHistoricoLote = "SAIDA DE MERCADORIA EM LANCAMENTO DE OUTRAS NFES";
const char* const kPerguntaPendente = "Existe uma nota sendo digitada, deseja recuperar?";

// Refuses the current step by throwing. toStdString gives UTF-8 and the handlers that show the
// message read what() back with fromUtf8, so accented text survives the trip.
[[noreturn]] void recusar(const QString& mensagem)
{
    throw std::runtime_error(mensagem.toStdString());
}

// True for a code that toInt can be tried on: " 12 " passes because it is trimmed first, while an
// empty or blank text, "-3" and "1,5" do not. Callers use it to leave early when the panel holds
// no product.
bool soDigitos(const QString& texto)
{
    const QString t = texto.trimmed();
    return !t.isEmpty() && std::all_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); });
}

TDecimal decimal(const QLineEdit* e) { return LerDecimalOutraNF(e->text()); }

// Amounts in money use the default two decimals; rates and unit values are written with 2 to 4, so
// a rate is not cut when shown and read back, and quantities with 0 to 4, so a whole quantity
// appears without a comma, which QuantidadeFracionada relies on.
void escrever(QLineEdit* e, TDecimal v, int minCasas = 2, int maxCasas = 2)
{
    e->setText(TextoDecimalOutraNF(v, minCasas, maxCasas));
}

TDecimal decimalCampo(const TDataSet& d, const char* campo) { return d[campo].AsDecimal(); }

// The accounting value of an item: its value with freight, insurance, ST, IPI and other expenses, less discount.
TDecimal valorContabil(const TDataSet& d)
{
    // For example, goods of 100,00 with 10,00 of freight, 5,00 of IPI and 3,00 of discount give
    // 112,00. The grid's vlContabil column and the header's nfvl both come from this sum, so a
    // change here moves the two together.
    return decimalCampo(d, "nfivl") + decimalCampo(d, "nfivlfrete") + decimalCampo(d, "nfivlseguro")
           + decimalCampo(d, "nfivlicmsst") + decimalCampo(d, "nfivlipi") + decimalCampo(d, "nfivloutrasdesp")
           - decimalCampo(d, "nfivldesc");
}

// Quantity times the value held in nficustoreal: 3 at 10,00 give 30,00, and the multiplier plays
// no part. It feeds the valorTotal column and the running m_totalCusto behind the status bar.
TDecimal custoTotal(const TDataSet& d) { return decimalCampo(d, "nfiqtde") * decimalCampo(d, "nficustoreal"); }

} // namespace

// The steps depend on each other: fields and cached updates are set on the queries first, then the
// widgets are built over the data sources, then lookups and events are tied to those widgets, and
// the queries are opened last, since scrolling the header writes into the widgets. Company and
// user are read from the session once here and used for the screen's whole life.
TFormOutrasNFEs::TFormOutrasNFEs(QWidget* parent, TDatabase* Banco)
    : TFormBase(parent),
      UsNF(TUpdateSQL::Table(QStringLiteral("nf"), {QStringLiteral("nfcod")}, true)),
      UsNFI(TUpdateSQL::Table(QStringLiteral("nfi"),
                              {QStringLiteral("nfinfcod"), QStringLiteral("nfiprocod"), QStringLiteral("nfiuvecod")}, true)),
      USNFE(TUpdateSQL::Table(QStringLiteral("nfe"), {QStringLiteral("nfenfcod")}, true)),
      UsNFILote(TUpdateSQL::Table(QStringLiteral("nfilote"),
                                  {QStringLiteral("nfilotenfcod"), QStringLiteral("nfiloteprocod"),
                                   QStringLiteral("nfiloteuvecod"), QStringLiteral("nfilotelotecod")},
                                  true)),
      QueryNF("select *\nfrom nf\nwhere nfcod=:0", {}, &UsNF),
      // In the order they were typed: a pending invoice taken back lists its items as they were entered.
      QueryNFI("select nfi.*\nfrom nfi \nwhere  nfinfcod = :0\norder by nfiseq, nficadhorario, nfiprocod", {}, &UsNFI),
      QueryNFE("select *\nfrom nfe\nwhere nfenfcod=:0", {}, &USNFE),
      QueryNFILote("select nfilote.*\nfrom nfilote\nwhere  nfilotenfcod = :0", {}, &UsNFILote),
      DsNF(&QueryNF, false), DsNFI(&QueryNFI, false), DsNFE(&QueryNFE, false), DsNFILote(&QueryNFILote, false),
      m_banco(Banco), m_empresa(Sessao().Empresa), m_usuario(Sessao().Usuario)
{
    QueryNF.SetFieldDefs(DeclaracaoFormOutrasNFEs().Campos(QStringLiteral("nf")));
    QueryNFI.SetFieldDefs(CamposItensOutrasNFEs());
    QueryNFE.SetFieldDefs(CamposNFeOutrasNFEs());
    QueryNFILote.SetFieldDefs(CamposLotesOutrasNFEs());
    for (auto [q, nome] : {std::pair{&QueryNF, "QueryNF"}, {&QueryNFI, "QueryNFI"}, {&QueryNFE, "QueryNFE"},
                           {&QueryNFILote, "QueryNFILote"}}) {
        q->Name = QString::fromLatin1(nome);
        // With cached updates a Post stays in memory until ApplyUpdates sends it, and
        // CommitUpdates is called only after the transaction went through. That is what lets a
        // failed save roll the database back while the typed rows remain on the screen.
        q->SetCachedUpdates(true);
        q->SetDatabase(&banco());
    }
    // Defaults of a new header. Emission and exit take the same server instant, so the date checks
    // in QueryNFBeforePost pass when neither is touched, and code 0 says that no pending code has
    // been drawn yet.
    QueryNF.OnNewRecord = [this](TDataSet& d) {
        const QDateTime agora = ObterDataHoraServidor();
        d[u"nfempparcod"].SetAsInteger(m_empresa);
        d[u"nfsta"].SetAsString(QStringLiteral("FT"));
        d[u"nfcod"].SetAsInteger(0);
        d[u"nfcadhorario"].SetAsDateTime(agora);
        d[u"nfcadusuparcod"].SetAsInteger(m_usuario);
        d[u"nfdtemi"].SetAsDateTime(agora);
        d[u"nfdtsai"].SetAsDateTime(agora);
        d[u"nftipofrete"].SetAsString(QStringLiteral("C"));
        d[u"nftipoemissao"].SetAsString(QStringLiteral("T"));
        // These edits keep the text of the invoice shown before unless they are emptied here. That
        // is also why tbDuplicarClick copies the account and cost centre out before it appends.
        for (QLineEdit* e : {Componentes.Controle<QLineEdit>(QStringLiteral("EditParDes")),
                             Componentes.Controle<QLineEdit>(QStringLiteral("EditParFan")),
                             Componentes.Controle<QLineEdit>(QStringLiteral("EditTranspDes")),
                             Componentes.Controle<QLineEdit>(QStringLiteral("EditVeiDes")),
                             Componentes.Controle<QLineEdit>(QStringLiteral("EditVeiPlaca")), EditCentroCustoCod,
                             Componentes.Controle<QLineEdit>(QStringLiteral("EditCentroCustoDes")), EditContaCod,
                             Componentes.Controle<QLineEdit>(QStringLiteral("EditContaDes"))})
            if (e)
                e->clear();
        MemoObs->clear();
        cbTipoFrete->setCurrentIndex(0);
        m_estadoParceiro.clear();
    };
    // Gives the new header its own NF-e row straight away. Opening on 0 first drops the row of the
    // invoice shown before, and QueryNFAfterScroll leaves this dataset alone while the header is
    // edited so that the appended row is not lost.
    QueryNF.AfterInsert = [this](TDataSet&) {
        QueryNFE.Close();
        QueryNFE.Open(0);
        QueryNFE.Append();
    };
    QueryNF.AfterScroll = [this](TDataSet&) { QueryNFAfterScroll(); };
    QueryNF.AfterCancel = [this](TDataSet&) {
        // What was typed since the last pending write goes with the edit; the pending slot keeps what it holds.
        for (TQuery* q : {&QueryNFI, &QueryNFE, &QueryNFILote}) {
            if (q->IsEditing())
                q->Cancel();
            q->CancelUpdates();
        }
        // An abandoned duplicate must not leave its exemption behind, or the next invoice could
        // change party or operation with items already typed. The scroll handler then reloads the
        // children for whichever header is current after the cancel.
        m_duplicando = false;
        QueryNFAfterScroll();
        DsNFStateChange();
    };
    QueryNF.BeforePost = [this](TDataSet& d) { QueryNFBeforePost(d); };
    // A new item takes company and party from the header. The amounts set to zero here are figures
    // the totals or the panel work with, so a row starts from numbers rather than from empty
    // fields.
    QueryNFI.OnNewRecord = [this](TDataSet& d) {
        d[u"nfinfempparcod"].SetValue(QueryNF[u"nfempparcod"].Value());
        d[u"nfinfparcod"].SetValue(QueryNF[u"nfparcod"].Value());
        for (const char* c : {"nfiqtde", "nfivl", "nfibcicms", "nfibcicmsst", "nfivlipi", "nfivloutrasdesp"})
            d[c].SetAsInteger(0);
    };
    QueryNFI.OnCalcFields = [this](TDataSet& d) { QueryNFICalcFields(d); };

    Componentes.LigarLookups = false;
    Componentes.Construir(AreaCliente(), DeclaracaoFormOutrasNFEs(), {{"nf", &DsNF}, {"nfi", &DsNFI}});
    setWindowTitle(QStringLiteral("Saída de Outras NFs"));
    // Both buttons have to be fetched after Construir has made them and before LigarLookups, which
    // connects their clicks to the handlers that guard the party and the operation.
    bbPar = Componentes.Controle<QToolButton>(QStringLiteral("bbPar"));
    bbOpNF = Componentes.Controle<QToolButton>(QStringLiteral("bbOpNF"));
    DBGrid2->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid2->OnDblClick = [this](TDBGrid&) { DBGrid2DblClick(); };
    LabelQtdeItens = new QLabel(StatusBar1);
    LabelQtdeItens->setObjectName(QStringLiteral("LabelQtdeItens"));
    LabelValorTotal = new QLabel(StatusBar1);
    LabelValorTotal->setObjectName(QStringLiteral("LabelValorTotal"));
    StatusBar1->addPermanentWidget(LabelQtdeItens);
    StatusBar1->addPermanentWidget(LabelValorTotal);
    LigarLookups();
    LigarEventos();

    m_inserir = ObterPermissoesTela().Inserir;
    PageControl1->setCurrentIndex(0);
    MostrarModoBuscaProduto(bbPro, TModoBuscaProduto::Legenda(TModoBuscaProduto::Produto));
    // Only "S", after trimming, allows fractions; an empty or different setting leaves whole
    // quantities only, which ValidarItem enforces.
    m_usaQtdeFrac = AbrirConsultaValor(banco(), QStringLiteral("select conf_usa_qtde_frac from conf where confempparcod=:0"),
                                       m_empresa)
                        .toString()
                        .trimmed()
                    == QLatin1String("S");
    tbDuplicar->setEnabled(false);
    tbEditar->setEnabled(false);
    // Opened on code 0 so that the datasets are active from the start: the handlers ask for
    // IsEmpty and field values, and an invoice without a code looks its children up under the same
    // 0.
    for (TQuery* q : {&QueryNF, &QueryNFI, &QueryNFE, &QueryNFILote})
        q->Open(0);
    MostrarTotaisItens();
    DsNFStateChange();
}

// The release talks to the database and may throw. Destructors are noexcept by default, so an
// exception leaving this one would end the whole program.
TFormOutrasNFEs::~TFormOutrasNFEs()
{
    try {
        largarPendente();
    } catch (...) {
        // A screen going with its connection leaves the mark to the session's end.
    }
}

// The connection given to the constructor or, when that is null, the one dbkuo() returns.
// Transactions are run on this same connection, so a statement meant to belong to a save has to go
// through banco() as well.
TDatabase& TFormOutrasNFEs::banco() const
{
    return m_banco ? *m_banco : dbkuo();
}

// Every lookup of the declaration tied here, after the party's and the operation's buttons got their own handlers:
// choosing or typing either goes through them, which refuse a change once items are typed.
void TFormOutrasNFEs::LigarLookups()
{
    connect(bbPar, &QToolButton::clicked, this, [this] { bbParClick(); });
    connect(bbOpNF, &QToolButton::clicked, this, [this] { bbOpNFClick(); });
    for (const auto& l : Componentes.Lookups())
        if (l.codigo)
            l.lookup->Ligar(l.codigo, l.descricoes, l.botao, l.registro);
    // The lookup is searched for among the children of its code edit, so this has to stay after
    // the loop that ties the lookups. If none is found the pointer is null and trocarPorBotao
    // simply returns.
    m_lookupParceiro = DBEditParCod->findChild<TCriadorLookup*>();
    m_lookupOperacao = DBEditOpnfCod->findChild<TCriadorLookup*>();
    // The town of the exit place is looked for in the state typed beside it.
    if (auto* l = EditMun->findChild<TCriadorLookup*>())
        l->ValoresTela = [this] { return QVariantList{EditUF->text().trimmed().toUpper()}; };
    // Each code edit remembers what it held when entered, so a refused change puts it back.
    const auto lembrar = [](QLineEdit* e, QLineEdit* des, QString& codigo, QString& descricao) {
        // The handler that was already there is kept and called after the texts are remembered.
        // The two strings are captured by reference and written long after this function has
        // returned, so only members of the form may be passed, never locals.
        auto* ev = TEventosControle::De(e);
        auto entrada = ev->OnEnter;
        ev->OnEnter = [entrada, e, des, &codigo, &descricao](QWidget* w) {
            codigo = e->text();
            descricao = des ? des->text() : QString();
            if (entrada)
                entrada(w);
        };
    };
    lembrar(DBEditParCod, Componentes.Controle<QLineEdit>(QStringLiteral("EditParDes")), m_parceiroAoEntrar,
            m_parceiroDesAoEntrar);
    lembrar(DBEditOpnfCod, Componentes.Controle<QLineEdit>(QStringLiteral("EditOpNFDes")), m_operacaoAoEntrar,
            m_operacaoDesAoEntrar);
}

// Wraps handlers the edits already have, so it must run once and after the widgets and their exits
// are bound; a second run would wrap the wrappers and do the recalculation twice.
void TFormOutrasNFEs::LigarEventos()
{
    connect(&DsNF, &TDataSource::stateChanged, this, [this] { DsNFStateChange(); });
    // A tax edit left as it was entered changes nothing; one typed over works its figures out again.
    const QList<QLineEdit*> tributos{EditAliqICMS, EditPautaICMS,   EditBCICMS, EditVLICMS,     EditAliqCredSN,
                                     EditAliqICMSST, EditPautaICMSST, EditBCST,   EditAliqIPI,    EditPautaIPI};
    for (QLineEdit* e : tributos) {
        auto* ev = TEventosControle::De(e);
        ev->OnEnter = [this, e](QWidget*) { m_textoAoEntrar[e] = e->text(); };
        auto saida = ev->OnExit;
        // The earlier exit handler, which recalculates, runs only when the number differs from the
        // one remembered on entry. A figure typed by hand therefore survives tabbing across a
        // neighbouring rate. The text is remembered again afterwards because the recalculation
        // rewrites the edits.
        ev->OnExit = [this, e, saida](QWidget* w) {
            RestaurarCorCampo(e);
            if (!alterouAoSair(e) || !saida)
                return;
            saida(w);
            m_textoAoEntrar[e] = e->text();
        };
    }
    const QList<QLineEdit*> decimais{EditValor,       EditQtde,       EditAliqICMS,  EditPautaICMS, EditBCICMS,
                                     EditVLICMS,      EditAliqCredSN, EditVlCredSN,  EditAliqFCP,   EditVlFCP,
                                     EditAliqICMSST,  EditPautaICMSST, EditBCST,     EditVLICMSST,  EditAliqFCPST,
                                     EditVlFCPST,     EditAliqIPI,    EditPautaIPI,  EditVLIPI};
    for (QLineEdit* e : decimais)
        TEventosControle::De(e)->OnKeyPress = [e](QWidget*, QChar& Key) { FiltrarTeclaDecimal(Key, e->text(), false, false); };
    for (QLineEdit* e : {EditCFOP, EditCST, EditCSOSN, EditCSTIPI})
        TEventosControle::De(e)->OnKeyPress = [](QWidget*, QChar& Key) { FiltrarTeclaNumerica(Key); };
    // The space bar opens the product search instead of being typed. Digits are enforced only in
    // the "Pro." mode, as the reference and bar code modes search by free text.
    TEventosControle::De(Edit10)->OnKeyPress = [this](QWidget*, QChar& Key) {
        if (Key == u' ') {
            AcionarPesquisaEspaco(Edit10, Key, nullptr, bbPro);
            return;
        }
        if (bbPro->text() == QLatin1String("Pro."))
            FiltrarTeclaNumerica(Key);
    };
    // A code typed anew forgets the product found for the code before it.
    connect(Edit10, &QLineEdit::textEdited, this, [this] {
        EditProDes->clear();
        EditUveCod->clear();
    });
    TEventosControle::De(EditInfAdc)->OnKeyPress = [this](QWidget*, QChar& Key) {
        if (Key != QChar(13))
            return;
        // Enter is consumed before the checks, so it does nothing further even when the panel is
        // locked or the operation is missing. Both this handler and FormKeyPress treat the key
        // specially in this edit, and they have to agree.
        Key = QChar();
        // Only while the panel takes items (it is read-only outside an invoice being written).
        if (EditInfAdc->isReadOnly())
            return;
        if (QueryNF[u"nfopnfcod"].AsInteger() <= 0) {
            MostrarMensagem(QStringLiteral("Informe a operação da nota fiscal."), tmAdvertencia);
            return;
        }
        if (focusWidget() == EditInfAdc)
            IncluirItem();
    };
    // Leaving the party's code or choosing one reads the party's state, which decides the exit place.
    auto* ev = TEventosControle::De(DBEditParCod);
    // The exit handler already bound runs first, because it may still change the party field; the
    // state is read from nfparcod afterwards.
    auto saida = ev->OnExit;
    ev->OnExit = [this, saida](QWidget* w) {
        if (saida)
            saida(w);
        atualizarEstadoParceiro();
    };
}

// ---- the screen ------------------------------------------------------------------------------------------------

void TFormOutrasNFEs::FormShow()
{
    TFormBase::FormShow();
    static const char marca[] = "OutrasNFEsPreparada";
    // The mark is a dynamic property on the form, set before the question is asked, so a form
    // shown a second time neither prepares itself again nor offers the pending invoice again.
    if (property(marca).toBool())
        return;
    setProperty(marca, true);
    PrepararTela(this);
    // The clerk's own invoice left half typed is offered back once no live session types it (a workstation of the
    // same user still typing it keeps it); declined, his slot is emptied.
    const int pendente = CodigoPendente();
    // Pending codes are negative and CodigoPendente gives 0 when there is none, so the sign alone
    // tells whether there is something to offer.
    if (pendente < 0) {
        if (MostrarMensagem(QString::fromUtf8(kPerguntaPendente), tmConfirmacao) == mrYes) {
            carregarPendente(pendente);
            tbEditar->setEnabled(true);
        } else {
            excluirPendente(pendente);
        }
    }
    DsNFStateChange();
}

void TFormOutrasNFEs::FormClose(TCloseAction& Action)
{
    // The close may still be refused here, so the mark on the slot is released only after this
    // point. The pending rows themselves stay stored and are offered the next time the screen
    // opens.
    if (!FecharTela(this, &QueryNF)) {
        Action = TCloseAction::caNone;
        return;
    }
    largarPendente();
    QueryNFE.Close();
    QueryNFI.Close();
    TFormBase::FormClose(Action);
}

void TFormOutrasNFEs::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    // The shared handler gets the key by reference; one it sets to 0 counts as used and is not
    // passed on to the base form.
    TratarTeclasFormulario(&QueryNF, Key, Shift, this, PageControl1);
    if (Key != 0)
        TFormBase::FormKeyDown(Key, Shift);
}

void TFormOutrasNFEs::FormKeyPress(QChar& Key)
{
    // Enter in the additional information adds the item instead of moving on.
    if (Key == QChar(13) && focusWidget() == EditInfAdc)
        return;
    TFormBase::FormKeyPress(Key);
}

void TFormOutrasNFEs::tbSairClick()
{
    close();
}

// Derives what is enabled from two facts, whether the header is in edit and whether its code is
// above zero. A new invoice (code 0) or a pending one (say -41) in edit opens the item panel and
// Save; invoice 120 while browsed offers Print and Duplicate; invoice 120 in edit opens the header
// only. The early return covers a call made before the toolbar exists.
void TFormOutrasNFEs::DsNFStateChange()
{
    if (!tbNovo)
        return;
    const bool editando = QueryNF.Active() && QueryNF.IsEditing();
    const bool comCodigo = QueryNF.Active() && !QueryNF.IsEmpty() && QueryNF[u"nfcod"].AsInteger() > 0;
    tbNovo->setEnabled(!editando && m_inserir);
    tbGravar->setEnabled(editando);
    tbImprimir->setEnabled(!editando && comCodigo);
    tbSair->setEnabled(!editando);
    tbSelecionar->setEnabled(true);
    // With the header neither in edit nor numbered, the button is left as it was, since neither
    // branch applies.
    if (editando)
        tbDuplicar->setEnabled(false);
    else if (comCodigo)
        tbDuplicar->setEnabled(true);
    // A numbered invoice's items left the stock with it: editing it again changes its header only.
    const bool itens = editando && !comCodigo;
    Componentes.Habilitar(QStringLiteral("item"), itens);
    for (const char* nome : {"bbPar", "bbOpNF", "bbTransp", "bbVei", "bbCentroCusto", "bbConta"})
        if (auto* b = Componentes.Controle<QToolButton>(QString::fromLatin1(nome)))
            b->setEnabled(editando);
    for (const char* nome : {"bbPro", "bbseta"})
        if (auto* b = Componentes.Controle<QToolButton>(QString::fromLatin1(nome)))
            b->setEnabled(itens);
    // The descriptions beside these two codes are not touched here; the lookups and
    // CarregarOperacao fill them.
    HabilitarCamposCor(QList<QWidget*>{EditCentroCustoCod, EditContaCod}, editando, palette().color(QPalette::Base));
    MemoObs->setReadOnly(!editando);
    for (QLineEdit* e : {DBEditParCod, DBEditOpnfCod, Componentes.Controle<QLineEdit>(QStringLiteral("DBEditTranspCod")),
                         Componentes.Controle<QLineEdit>(QStringLiteral("DBEditVeiCod")),
                         Componentes.Controle<QLineEdit>(QStringLiteral("DBEditNFVol"))})
        if (e)
            e->setReadOnly(!editando);
    cbModelo->setEnabled(editando);
    cbTipoFrete->setEnabled(editando);
    habilitarLocalSaida();
    MostrarEstadoStatus(*StatusBar1, QueryNF.State());
}

// The exit place is typed for a party abroad only, while the invoice is being written.
void TFormOutrasNFEs::habilitarLocalSaida()
{
    // The label colour follows the party alone, while typing also needs the header in edit.
    // Browsing the invoice of a party abroad thus shows coloured labels over disabled edits.
    const bool exterior = m_estadoParceiro == QLatin1String("EX");
    const bool ativo = exterior && QueryNF.Active() && QueryNF.IsEditing();
    for (const char* nome : {"EditUF", "bbUF", "EditUFDes", "EditMun", "bbMun", "EditMunDes"})
        if (auto* w = Componentes.Controle<QWidget>(QString::fromLatin1(nome)))
            w->setEnabled(ativo);
    for (const char* nome : {"Label19", "Label18"})
        if (auto* l = Componentes.Controle<QLabel>(QString::fromLatin1(nome)))
            l->setStyleSheet(exterior ? QStringLiteral("color: #0080C0;") : QStringLiteral("color: black;"));
}

// The state is reached through the party's town with inner joins, so a party without a town gives
// an empty state and counts as not being abroad. QueryNFBeforePost reads m_estadoParceiro to
// demand the exit place, so this has to run wherever the party can change.
void TFormOutrasNFEs::atualizarEstadoParceiro()
{
    const int parceiro = QueryNF.Active() && !QueryNF.IsEmpty() ? QueryNF[u"nfparcod"].AsInteger() : 0;
    m_estadoParceiro = parceiro > 0 ? AbrirConsultaValor(banco(),
                                                         QStringLiteral("select ufsigla from par join mun on muncod = "
                                                                        "parmuncod join uf on munufsigla = ufsigla where "
                                                                        "parcod = :0"),
                                                         parceiro)
                                          .toString()
                                          .trimmed()
                                    : QString();
    habilitarLocalSaida();
}

// ---- the header ------------------------------------------------------------------------------------------------

void TFormOutrasNFEs::QueryNFAfterScroll()
{
    // Scrolling can happen before the memo has been built, and then there is nothing to fill.
    if (!MemoObs)
        return;
    const bool tem = QueryNF.Active() && !QueryNF.IsEmpty();
    Componentes.PreencherDescricoes(&DsNF);
    if (!QueryNF.IsEditing())
        MemoObs->setPlainText(tem ? QueryNF[u"nfobs"].AsString() : QString());
    CarregarOperacao();
    // The NF-e row is reloaded only outside an edit, as reopening it would throw away the row that
    // AfterInsert has just appended. Items and batches are reloaded in both cases, under the code
    // the header has at that moment.
    if (!QueryNF.IsEditing())
        ReabrirPorNota(QueryNFE);
    ReabrirPorNota(QueryNFI);
    ReabrirPorNota(QueryNFILote);
    atualizarEstadoParceiro();
}

void TFormOutrasNFEs::ReabrirPorNota(TDataSet& DataSet)
{
    // The cast is unchecked, so the argument must be one of the form's TQuery objects. With no
    // header the query is opened on 0 rather than left closed, which keeps it usable by the
    // handlers.
    auto& q = static_cast<TQuery&>(DataSet);
    q.Close();
    q.Open(QueryNF.Active() && !QueryNF.IsEmpty() ? QueryNF[u"nfcod"].AsInteger() : 0);
}

// Brings m_operacao, the model combo, the cost centre and the account into line with the header's
// operation. It runs for code 0 too, so an operation taken away does not leave the rules of the
// former one in force. A caller that wants to keep another account or cost centre has to put it
// back afterwards, as tbDuplicarClick does.
void TFormOutrasNFEs::CarregarOperacao()
{
    const int operacao = QueryNF.Active() && !QueryNF.IsEmpty() ? QueryNF[u"nfopnfcod"].AsInteger() : 0;
    CarregarOperacaoFiscal(operacao, m_operacao);
    // Status "G" picks the second model and anything else the first. QueryNFBeforePost stores the
    // first two characters of this combo, so the choice made here ends up in nfmodelo.
    cbModelo->setCurrentIndex(m_operacao.Status == QLatin1String("G") ? 1 : 0);
    if (operacao <= 0)
        return;
    auto* ccDes = Componentes.Controle<QLineEdit>(QStringLiteral("EditCentroCustoDes"));
    auto* contaDes = Componentes.Controle<QLineEdit>(QStringLiteral("EditContaDes"));
    for (QLineEdit* e : {EditCentroCustoCod, ccDes, EditContaCod, contaDes})
        e->clear();
    const QVariantList r =
        AbrirConsultaValor(banco(),
                           QStringLiteral("select cc_id, cc_descricao, conta_id, conta_descricao from opnf left join "
                                          "centro_custo on opnf_cc_id = cc_id left join conta on opnf_conta_id = conta_id "
                                          "where opnfcod = :0"),
                           operacao)
            .toList();
    // The joins are left joins: an operation without a cost centre or account gives null, which
    // reads as 0 and leaves the edits cleared above.
    if (r.value(0).toInt() != 0) {
        EditCentroCustoCod->setText(r.value(0).toString());
        ccDes->setText(r.value(1).toString());
    }
    if (r.value(2).toInt() != 0) {
        EditContaCod->setText(r.value(2).toString());
        contaDes->setText(r.value(3).toString());
    }
}

// The items carry taxes proposed for the header's party and operation, so either change would
// leave them taxed for the wrong case. For a duplicate the change is let through, and
// tbGravarClick checks each CFOP against the party's state again.
bool TFormOutrasNFEs::podeTrocarParceiroOperacao() const
{
    return QueryNFI.IsEmpty() || m_duplicando;
}

void TFormOutrasNFEs::bbParClick()
{
    trocarPorBotao(bbPar, m_lookupParceiro, QStringLiteral("O Parceiro não pode ser alterado quando se tem item lançado!"),
                   false);
}

void TFormOutrasNFEs::bbOpNFClick()
{
    trocarPorBotao(bbOpNF, m_lookupOperacao, QStringLiteral("A Operação não pode ser alterada quando se tem item lançado."),
                   true);
}

// The party's or the operation's code chosen through its button or typed into its edit (the lookup clicks the
// button then, naming the edit as the sender): refused while items are typed, unless the invoice is a duplicate,
// which is made to be sent elsewhere; a code typed back as it was is no change.
void TFormOutrasNFEs::trocarPorBotao(QToolButton* botao, TCriadorLookup* lookup, const QString& mensagem, bool operacao)
{
    if (!lookup || !QueryNF.Active() || !QueryNF.IsEditing())
        return;
    // The property names the edit when the lookup presses the button on its behalf; when it is
    // absent the button itself was clicked. Only a typed code needs putting back, since a click
    // has changed nothing yet.
    QObject* remetente = botao->property("RemetenteLookup").value<QObject*>();
    if (!remetente)
        remetente = botao;
    QLineEdit* edit = operacao ? DBEditOpnfCod : DBEditParCod;
    TField& campo = QueryNF[operacao ? u"nfopnfcod" : u"nfparcod"];
    const QString& antes = operacao ? m_operacaoAoEntrar : m_parceiroAoEntrar;
    const QString& antesDes = operacao ? m_operacaoDesAoEntrar : m_parceiroDesAoEntrar;
    const bool digitado = remetente == edit;
    const bool mesmoCodigo = digitado && edit->text().trimmed() == antes.trimmed();
    if (!mesmoCodigo && !podeTrocarParceiroOperacao()) {
        if (digitado) {
            // Field, edit and description go back together, otherwise the screen would show one
            // party or operation while the header held another.
            campo.SetAsString(antes);
            edit->setText(antes);
            if (auto* d = Componentes.Controle<QLineEdit>(operacao ? QStringLiteral("EditOpNFDes")
                                                                   : QStringLiteral("EditParDes")))
                d->setText(antesDes);
        }
        MostrarMensagem(mensagem, tmAdvertencia);
        return;
    }
    // For a typed code the field may already hold the new value, so the former one comes from the
    // text remembered on entry. Entered at 15 and changed to 22, this is 15 and the operation is
    // cleared below; a first choice on an empty edit gives 0 and keeps the operation already
    // chosen.
    const int anterior = digitado ? antes.trimmed().toInt() : campo.AsInteger();
    // A search given up ends here, before the operation is reloaded or taken away.
    if (!lookup->Pesquisar(remetente))
        return;
    if (operacao) {
        CarregarOperacao();
        return;
    }
    // Another party takes the operation away: it is chosen again for him.
    if (campo.AsInteger() != anterior && anterior > 0) {
        QueryNF[u"nfopnfcod"].Clear();
        if (auto* d = Componentes.Controle<QLineEdit>(QStringLiteral("EditOpNFDes")))
            d->clear();
        CarregarOperacao();
    }
    atualizarEstadoParceiro();
}

// Runs on each post of the header: the clerk's save, the pending write after each item, and the
// post inside gravarNota. The derived fields at the top are refreshed for all three, while the
// checks below are skipped for the last one. An exception or Abort from here stops the post and
// leaves the header in edit.
void TFormOutrasNFEs::QueryNFBeforePost(TDataSet& d)
{
    d[u"nfespecie"].SetAsString(m_operacao.Especie);
    d[u"nfempparcod"].SetAsInteger(m_empresa);
    d[u"nfmodelo"].SetAsString(cbModelo->currentText().left(2));
    const QString uf = EditUF->text().trimmed().toUpper();
    // An empty state is stored as null and not as an empty text, whereas an empty or non-numeric
    // town becomes 0, which the check for a party abroad treats as missing.
    if (uf.isEmpty())
        d[u"nfufsigla"].Clear();
    else
        d[u"nfufsigla"].SetAsString(uf);
    d[u"nfmuncod"].SetAsInteger(EditMun->text().trimmed().toInt());
    d[u"nftipoemissao"].SetAsString(QStringLiteral("P"));
    if (m_gravando)
        return; // the save's own post of the code and number: the checks ran on the clerk's post
    if (d[u"nfopnfcod"].AsInteger() <= 0)
        throw TExcecaoDataSet(QStringLiteral("Informe a operação da nota fiscal."), &d[u"nfopnfcod"], true);
    // This makes an item necessary for the pending write too, which holds because GravarItem puts
    // the row into the cache before GravarPendente posts the header.
    if (!QueryNFI.Active() || QueryNFI.IsEmpty())
        throw std::runtime_error("Informe os itens da nota fiscal.");
    if (m_estadoParceiro == QLatin1String("EX")) {
        if (uf.isEmpty()) {
            EditUF->setFocus();
            throw std::runtime_error("Informe a UF do local de saída.");
        }
        if (d[u"nfmuncod"].AsInteger() <= 0) {
            EditMun->setFocus();
            throw std::runtime_error("Informe o Municipio do local de saída.");
        }
    }
    const QDateTime agora = ObterDataHoraServidor();
    // Emission and exit are compared by day, so leaving earlier in the same day than the hour of
    // emission is accepted. The two checks against the present compare the full instant, so a time
    // later today is refused.
    const QDate emissao = d[u"nfdtemi"].AsDate(), saida = d[u"nfdtsai"].AsDate();
    if (saida < emissao)
        throw std::runtime_error("Data de emissão não pode ser posterior à data de saída.");
    if (d[u"nfdtemi"].AsDateTime() > agora)
        throw std::runtime_error("Data de emissão não pode ser posterior à data atual.");
    if (d[u"nfdtsai"].AsDateTime() > agora)
        throw std::runtime_error("A data de saída não pode ser posterior à data atual.");
    // Up to 3 days pass without a question, 4 to 10 ask whether the date is wrong, and 11 or more
    // ask for an explicit confirmation. In that last case anything but Yes stops the post; in the
    // milder one only No does.
    const qint64 dias = emissao.daysTo(saida);
    if (dias >= 11
        && MostrarMensagem(QStringLiteral("A data de saída não pode exceder em mais de dez dias a data de emissão! Deseja "
                                          "lançar mesmo assim?"),
                           tmConfirmacao)
               != mrYes)
        Abort();
    if (dias > 3 && dias < 11
        && MostrarMensagem(QStringLiteral("A data de saída pode estar errada. Ela supera em três dias a data de emissão. "
                                          "Deseja continuar?"),
                           tmConfirmacao)
               == mrNo)
        Abort();
    ValidarCamposObrigatorios(DsNF);
    // The NF-e row is posted along with the header once the checks have passed. Whoever goes on
    // editing must therefore put both back into edit, as GravarPendente does.
    if (QueryNFE.IsEditing())
        QueryNFE.Post();
}

// ---- the pending slot ------------------------------------------------------------------------------------------

int TFormOutrasNFEs::CodigoPendente() const
{
    // Looks among this company's and this user's negative codes for one marked by this very
    // session or by none still alive, and gives 0 when there is none. With -41 and -38 both free
    // the ascending order returns -41, the one drawn later.
    return AbrirConsultaValor(banco(),
                              QStringLiteral("select nfcod from nf where nfcod < 0 and nfempparcod = :0 and "
                                             "nfcadusuparcod = :1 and (nfsessaoalterando = :2 or not "
                                             "f_marca_ativa(nfusuparcodalterando, nfsessaoalterando)) order by nfcod "
                                             "limit 1"),
                              QVariantList{m_empresa, m_usuario, Sessao().Numero})
        .toInt();
}

// One invoice keeps one pending code for as long as it is typed, hence the early return. Otherwise
// a free stored slot is used again, or a new value is drawn and negated: 42 from the sequence
// becomes -42, which cannot meet the positive code of a numbered invoice.
int TFormOutrasNFEs::gerarCodigoPendente()
{
    if (m_codigoEscrito < 0)
        return m_codigoEscrito;
    const int guardado = CodigoPendente();
    m_codigoEscrito =
        guardado < 0 ? guardado : -int(ObterProximoValorSequencia(banco(), QStringLiteral("nf_pendente_seq")));
    return m_codigoEscrito;
}

// An invoice already numbered keeps its code (an item added to it goes under it); any other waits under the clerk's
// pending one.
int TFormOutrasNFEs::codigoEscrito()
{
    const int codigo = QueryNF[u"nfcod"].AsInteger();
    return codigo > 0 ? codigo : gerarCodigoPendente();
}

void TFormOutrasNFEs::carregarPendente(int Codigo)
{
    // Cancelling first runs AfterCancel, which resets the children, so it has to happen before the
    // slot's code is remembered and opened. Nothing here opens QueryNFI itself: its rows come with
    // the header's scroll, and the count below depends on them.
    if (QueryNF.IsEditing())
        QueryNF.Cancel();
    m_duplicando = false;
    m_codigoEscrito = Codigo;
    QueryNF.Close();
    QueryNF.Open(Codigo);
    QueryNF.Edit();
    QueryNFE.Edit();
    // The count and the cost of what the slot holds.
    m_qtdeItens = 0;
    m_totalCusto = TDecimal();
    QueryNFI.VisitarRegistros([&](bool) {
        ++m_qtdeItens;
        m_totalCusto = m_totalCusto + custoTotal(QueryNFI);
    });
    // The mark is made first, because it sets m_sessaoMarca. The same pair is then put into the
    // header's fields, so that the next write of this row repeats the mark rather than restoring
    // the values read before it.
    marcarPendente(Codigo);
    QueryNF[u"nfusuparcodalterando"].SetAsInteger(m_usuario);
    QueryNF[u"nfsessaoalterando"].SetValue(m_sessaoMarca);
    MostrarTotaisItens();
    DsNFStateChange();
}

void TFormOutrasNFEs::excluirPendente(int Codigo)
{
    // Only while no other live session has taken it meanwhile: its header locked first, then emptied.
    TControleTransacao::Executar(banco(), [&] {
        // Asks the same condition as CodigoPendente again, since time passed while the question
        // was on the screen, and locks the row so that it cannot be taken between this check and
        // the deletes. If another session got there first the result is 0 and nothing is removed.
        const int livre =
            AbrirConsultaValor(banco(),
                               QStringLiteral("select nfcod from nf where nfcod = :0 and nfempparcod = :1 and "
                                              "nfcadusuparcod = :2 and (nfsessaoalterando = :3 or not "
                                              "f_marca_ativa(nfusuparcodalterando, nfsessaoalterando)) for update"),
                               QVariantList{Codigo, m_empresa, m_usuario, Sessao().Numero})
                .toInt();
        if (livre != Codigo)
            return;
        ExecutarComando(banco(), QStringLiteral("delete from nfi where nfinfcod = :0"), Codigo);
        ExecutarComando(banco(), QStringLiteral("delete from nf where nfcod = :0"), Codigo);
    });
}

// While this workstation lives no other one, of this same user either, is offered the slot it types; the mark goes
// when the invoice is saved, the slot given up or the screen closes.
void TFormOutrasNFEs::marcarPendente(int Codigo)
{
    if (m_codigoMarcado == Codigo)
        return;
    // The form holds one mark at a time, so a mark on another slot is released before the new one
    // is made.
    largarPendente();
    MarcarRegistroSeLivre(QStringLiteral("nf"), Codigo, m_usuario, Sessao().Numero);
    m_codigoMarcado = Codigo;
    // The session number is kept because largarPendente has to release the mark with the number
    // that made it, not with whatever the session reports later.
    m_sessaoMarca = Sessao().Numero;
}

void TFormOutrasNFEs::largarPendente()
{
    if (m_codigoMarcado == 0)
        return;
    // The member is zeroed before the release is tried. If the release throws, a later call, the
    // one in the destructor included, does not try it a second time.
    const int codigo = std::exchange(m_codigoMarcado, 0);
    LiberarRegistroMarcado(QStringLiteral("nf"), codigo, m_usuario, m_sessaoMarca);
}

// Returns true when the stored invoice was taken up, in which case the caller must drop what it
// was about to start. When it is declined, the remembered code is cleared along with the slot, so
// the next item draws a fresh one.
bool TFormOutrasNFEs::oferecerPendente()
{
    const int pendente = CodigoPendente();
    if (pendente >= 0)
        return false;
    if (MostrarMensagem(QString::fromUtf8(kPerguntaPendente), tmConfirmacao) == mrYes) {
        carregarPendente(pendente);
        return true;
    }
    excluirPendente(pendente);
    m_codigoEscrito = 0;
    return false;
}

// ---- toolbar ---------------------------------------------------------------------------------------------------

void TFormOutrasNFEs::tbNovoClick()
{
    try {
        largarPendente();
        if (oferecerPendente())
            return;
        // From here to the totals the state of the previous invoice is wiped. m_codigoEscrito
        // matters most: left at its old value, the first item of the new invoice would be written
        // into the former slot.
        m_duplicando = false;
        QueryNF.Append();
        m_qtdeItens = 0;
        m_totalCusto = TDecimal();
        m_codigoEscrito = 0;
        MostrarTotaisItens();
        PageControl1->setCurrentIndex(0);
        tbEditar->setEnabled(false);
        DsNFStateChange();
        DBEditParCod->setFocus();
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

void TFormOutrasNFEs::tbEditarClick()
{
    // Header and NF-e row go into edit together because the save posts them together. For a
    // numbered invoice DsNFStateChange keeps the items locked.
    QueryNF.Edit();
    QueryNFE.Edit();
    tbEditar->setEnabled(false);
}

void TFormOutrasNFEs::tbSelecionarClick()
{
    if (QueryNF.IsEditing())
        QueryNF.Cancel();
    // The slot given up stays stored, free to be offered again.
    largarPendente();
    // Without this the next invoice typed would go under the code of the slot just put aside.
    m_codigoEscrito = 0;
    // The company's own invoices of model 55, numbered by the company.
    MostrarPesquisaDataSource(
        TConsultaBusca({{"nfcod", "nfcod"}, {"nfnum", "nfnum"}, {"parcod", "Código_cli"}, {"pardes", "Descrição"},
                        {"parcnpjcpf", "CNPJ"}},
                       QStringLiteral("nf join par on parcod = nfparcod"),
                       QStringLiteral("nfmodelo = '55' and nftipoemissao = 'P' and nfcod > 0 and nfempparcod = :1"),
                       {m_empresa}, 1),
        &DsNF, nullptr, true);
    m_duplicando = false;
    tbEditar->setEnabled(true);
    DsNFStateChange();
}

void TFormOutrasNFEs::tbImprimirClick()
{
    // The report receives just the code and not the rows on the screen, so an invoice in edit, or
    // one not numbered yet, is not printed.
    const int nota = QueryNF.Active() && !QueryNF.IsEmpty() ? QueryNF[u"nfcod"].AsInteger() : 0;
    if (nota <= 0 || QueryNF.IsEditing())
        return;
    TRelatorioVisualizador r(QStringLiteral("tv_mapa_sep_nf"));
    r.AdicionarParametro(QStringLiteral("P_NFCOD"), QString::number(nota));
    r.Executar(0);
}

// A new invoice as a copy of the one shown: its party, operation, carrier, vehicle and volume, the account and
// cost centre shown, and its items valued as typed ones under the operation loaded again. Nothing is written until
// it is saved (or an item is added to it).
void TFormOutrasNFEs::tbDuplicarClick()
{
    if (QueryNF.IsEditing() || QueryNF.IsEmpty())
        return;
    try {
        // The source is asked for again in the database and must have a positive code, so a
        // pending invoice, or one deleted since it was shown, cannot be duplicated.
        const int fonte = AbrirConsultaValor(banco(), QStringLiteral("select nfcod from nf where nfcod = :0 and nfcod > 0"),
                                             QueryNF[u"nfcod"].AsInteger())
                              .toInt();
        if (fonte <= 0)
            return;
        // An empty account or cost centre is none.
        const QString conta = EditContaCod->text().trimmed(), centro = EditCentroCustoCod->text().trimmed();
        auto* contaDes = Componentes.Controle<QLineEdit>(QStringLiteral("EditContaDes"));
        auto* centroDes = Componentes.Controle<QLineEdit>(QStringLiteral("EditCentroCustoDes"));
        // Taken before the append, whose OnNewRecord empties these edits, and put back after
        // CarregarOperacao, which would otherwise leave the operation's defaults in their place.
        const QString contaTexto = contaDes->text(), centroTexto = centroDes->text();
        // Header and items of the source are read into queries of their own, because QueryNF and
        // QueryNFI are about to hold the copy.
        TQuery nf(QStringLiteral("select * from nf where nfcod = :0"));
        nf.SetDatabase(&banco());
        nf.Open(fonte);
        TQuery itens(QStringLiteral("select * from nfi where nfinfcod = :0 order by nfiseq, nfiprocod"));
        itens.SetDatabase(&banco());
        itens.Open(fonte);
        largarPendente();
        // A stored invoice taken up here replaces the duplicate altogether; the copy is started
        // only when there is none or it was declined.
        if (oferecerPendente())
            return;
        const int codigo = gerarCodigoPendente();
        m_duplicando = true;
        QueryNF.Append();
        TDataSet& d = QueryNF;
        d[u"nfcod"].SetAsInteger(codigo);
        d[u"nfserie"].SetAsString(QString());
        d[u"nfparcod"].SetValue(nf[u"nfparcod"].Value());
        d[u"nfopnfcod"].SetValue(nf[u"nfopnfcod"].Value());
        d[u"nftipofrete"].SetAsString(cbTipoFrete->currentText().left(1));
        d[u"nftranspcod"].SetValue(nf[u"nftranspcod"].Value());
        d[u"nfveicod"].SetValue(nf[u"nfveicod"].Value());
        d[u"nfvol"].SetValue(nf[u"nfvol"].Value());
        if (conta.toInt() > 0)
            d[u"nf_conta_id"].SetAsInteger(conta.toInt());
        if (centro.toInt() > 0)
            d[u"nf_cc_id"].SetAsInteger(centro.toInt());
        d[u"nfobs"].SetAsString(MemoObs->toPlainText());
        // The totals start from zero because tirarDosTotais adds each copied item below; copying
        // the source's figures as well would count them twice.
        for (const char* c : {"nfvl", "nfvlpro", "nfbcicms", "nfvlicms"})
            d[c].SetAsInteger(0);
        // The source's operation as the current one: its species, model and stock rules go with the duplicate.
        CarregarOperacao();
        d[u"nfmodelo"].SetAsString(cbModelo->currentText().left(2));
        Componentes.PreencherDescricoes(&DsNF);
        atualizarEstadoParceiro();
        EditContaCod->setText(conta);
        contaDes->setText(contaTexto);
        EditCentroCustoCod->setText(centro);
        centroDes->setText(centroTexto);
        m_qtdeItens = 0;
        m_totalCusto = TDecimal();
        const QDateTime agora = ObterDataHoraServidor();
        {
            // Keeps the controls from following the item dataset while the rows are appended. The
            // guard ends with its block, also when an exception leaves it.
            TControlesDesligados guarda(QueryNFI);
            for (itens.First(); !itens.Eof(); itens.Next()) {
                QueryNFI.Append();
                TDataSet& i = QueryNFI;
                i[u"nfinfcod"].SetAsInteger(codigo);
                i[u"nfinfnum"].SetAsInteger(0);
                i[u"nfinfserie"].SetAsString(QString());
                i[u"nfinfempparcod"].SetAsInteger(m_empresa);
                i[u"nficadhorario"].SetAsDateTime(agora);
                // Identity, packaging, quantity and the ICMS, ST and IPI figures are copied as
                // they stand. Values, PIS/COFINS and the purchase packaging are not in this list,
                // as valorarItem works them out again for the row.
                for (const char* c :
                     {"nficadusuparcod", "nfinfparcod", "nfiprocod", "nfiuvecod", "nfiuvedes", "nfiuveun", "nfiuvemult",
                      "nficustoreal", "nficustocompra", "nfiqtde", "nficfopcod", "nficstcod", "nfialiqicms",
                      "nfivlpautaicms", "nfibcicms", "nfivlicms", "nficsosncod", "nfialiqcredsn", "nfivlcredicmssn",
                      "nfialiqicmsst", "nfivlpautaicmsst", "nfibcicmsst", "nfivlicmsst", "nficstipicod", "nfialiqipi",
                      "nfivlpautaipi", "nfivlipi", "nfialiqiva", "nfiinfadprod", "nfiseq"})
                    i[c].SetValue(itens[c].Value());
                // This writes into the row still being appended, so it comes before Post, and the
                // totals are added afterwards from the finished row. nficustoreal serves as the
                // value because GravarItem stores the typed EditValor there.
                valorarItem(itens[u"nficustoreal"].AsDecimal());
                i.Post();
                tirarDosTotais(i, +1);
            }
        }
        QueryNFI.First();
        MostrarTotaisItens();
        DsNFStateChange();
        DBEditParCod->setFocus();
    } catch (const TExcecaoDataSet& e) {
        MostrarExcecaoDataSet(e, PageControl1);
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

// ---- saving ----------------------------------------------------------------------------------------------------

void TFormOutrasNFEs::tbGravarClick()
{
    if (!QueryNF.Active() || !QueryNF.IsEditing())
        return;
    try {
        // A toolbar button does not take the focus when clicked, so the cursor may still be in a
        // code edit whose exit has not run. The code in it is checked here instead.
        Componentes.ValidarCodigoExistente(focusWidget());
        // A row still in edit is posted first, so that the CFOP check and the save below see what
        // was last changed in it.
        if (QueryNFI.IsEditing())
            QueryNFI.Post();
        // Before a number is taken, the invoice still being typed: every item's CFOP against the party's state (the
        // party may have changed since the items were typed).
        QueryNFI.VisitarRegistros([&](bool) {
            const QString cfop = ConferirCFOPEstadoParceiro(banco(), QueryNFI[u"nficfopcod"].AsInteger(), false,
                                                            m_empresa, QueryNF[u"nfparcod"].AsInteger());
            if (!cfop.isEmpty())
                recusar(QStringLiteral("Produto %1: ").arg(QueryNFI[u"nfiprocod"].AsInteger()) + cfop);
        });
        QueryNF[u"nfalthorario"].SetAsDateTime(ObterDataHoraServidor());
        QueryNF[u"nfaltusuparcod"].SetAsInteger(m_usuario);
        // The clerk's post, on which the checks of QueryNFBeforePost run. gravarNota starts only
        // if they pass, so a refused invoice uses up no number.
        QueryNF.Post();
        gravarNota();
    } catch (const TExcecaoDataSet& e) {
        MostrarExcecaoDataSet(e, PageControl1);
        return;
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    MostrarMensagem(QStringLiteral("Nota fiscal gravada com sucesso."), tmInformacao);
    tbDuplicar->setEnabled(true);
    tbEditar->setEnabled(true);
}

// The invoice numbered and written in one transaction: an invoice still under its pending code gets its number from
// the operation's layout and its code, the header, NF-e row and items are applied under them (the stored pending
// rows are moved, not copied), and its goods leave the stock; an invoice already numbered is written as it stands
// and moves no stock again. A failure rolls everything back, the number included, and puts the pending key back
// into the caches, so the next save starts as this one did.
void TFormOutrasNFEs::gravarNota()
{
    // The code the save started from is kept to the end, as both the clean-up of the slot and the
    // recovery need it. From -41 with 1203 drawn, header, NF-e row and items move to 1203 and
    // whatever is still stored under -41 is deleted; an invoice that starts at 120 stays 120 and
    // skips the numbering.
    const int pendente = QueryNF[u"nfcod"].AsInteger();
    const bool numerar = pendente < 1;
    const int operacao = QueryNF[u"nfopnfcod"].AsInteger();
    try {
        TControleTransacao::Executar(banco(), this, [&] {
            int nota = pendente;
            QueryNF.Edit();
            if (numerar) {
                // Asked for inside the transaction, so that the number is given back if a later
                // step fails. Zero or less means the operation has none to give, and the save
                // stops there.
                const NumeracaoLayoutNota seq = ProximoNumeroLayoutNota(banco(), m_empresa, operacao);
                if (seq.Numero <= 0)
                    recusar(QStringLiteral("Não foi encontrado um número de nota para a operação :")
                            + QString::number(operacao));
                nota = int(ObterProximoValorSequencia(banco(), QStringLiteral("nf_nfcod_seq")));
                QueryNF[u"nfcod"].SetAsInteger(nota);
                QueryNF[u"nfnum"].SetAsInteger(seq.Numero);
                QueryNF[u"nfserie"].SetAsString(seq.Serie);
                // Numbered, it is no longer in typing: the mark goes with the save.
                QueryNF[u"nfusuparcodalterando"].SetAsInteger(0);
                QueryNF[u"nfsessaoalterando"].SetAsInteger(0);
            }
            QueryNF[u"nfobs"].SetAsString(MemoObs->toPlainText());
            // Tells QueryNFBeforePost that this post merely carries the code and number, so its
            // questions are not asked twice. It has to be cleared on failure as well, or later
            // posts by the clerk would go unchecked.
            m_gravando = true;
            try {
                QueryNF.Post();
            } catch (...) {
                m_gravando = false;
                throw;
            }
            m_gravando = false;
            QueryNFE.Edit();
            QueryNFE[u"nfenfcod"].SetAsInteger(nota);
            QueryNFE[u"nfenfempparcod"].SetValue(QueryNF[u"nfempparcod"].Value());
            QueryNFE[u"nfenfparcod"].SetValue(QueryNF[u"nfparcod"].Value());
            QueryNFE[u"nfenfnum"].SetValue(QueryNF[u"nfnum"].Value());
            QueryNFE[u"nfenfserie"].SetValue(QueryNF[u"nfserie"].Value());
            QueryNFE[u"nfecadusuparcod"].SetValue(QueryNF[u"nfcadusuparcod"].Value());
            QueryNFE.Post();
            {
                TControlesDesligados guarda(QueryNFI);
                int sequencia = 0;
                // Each item takes the header's final key and number and is numbered again from 1
                // in the order of the dataset, so gaps left by removed items close: 1, 2, 4 become
                // 1, 2, 3.
                for (QueryNFI.First(); !QueryNFI.Eof(); QueryNFI.Next()) {
                    QueryNFI.Edit();
                    QueryNFI[u"nfinfempparcod"].SetValue(QueryNF[u"nfempparcod"].Value());
                    QueryNFI[u"nfinfnum"].SetValue(QueryNF[u"nfnum"].Value());
                    QueryNFI[u"nfinfserie"].SetValue(QueryNF[u"nfserie"].Value());
                    QueryNFI[u"nfinfparcod"].SetValue(QueryNF[u"nfparcod"].Value());
                    QueryNFI[u"nfinfcod"].SetAsInteger(nota);
                    QueryNFI[u"nfiseq"].SetAsInteger(++sequencia);
                    QueryNFI.Post();
                }
            }
            // The header is applied before the rows that carry its code. The batch rows are not
            // applied here, as moverEstoque creates them and applies them itself.
            QueryNF.ApplyUpdates();
            QueryNFE.ApplyUpdates();
            QueryNFI.ApplyUpdates();
            // Rows of the slot the screen no longer holds (none, as the screen writes them) go with it.
            if (pendente < 0) {
                ExecutarComando(banco(), QStringLiteral("delete from nfi where nfinfcod = :0"), pendente);
                ExecutarComando(banco(), QStringLiteral("delete from nf where nfcod = :0"), pendente);
            }
            // Stock moves once, at the moment of numbering, and only for an operation whose flag
            // is exactly "N"; an empty flag moves nothing.
            if (numerar && m_operacao.NaoMovimentaEstoque == QLatin1String("N"))
                moverEstoque(nota);
        });
    } catch (...) {
        // The transaction has ended by now, so this corrects just the caches; the exception then
        // goes on to tbGravarClick, which shows it.
        restaurarChavePendente(pendente);
        throw;
    }
    // Placed after the transaction on purpose: confirming the caches inside it would forget the
    // changes even if a later step rolled the database back.
    for (TQuery* q : {&QueryNF, &QueryNFE, &QueryNFI, &QueryNFILote})
        q->CommitUpdates();
    // The slot's row became the numbered invoice, its mark cleared in the same write.
    if (numerar)
        m_codigoMarcado = 0;
    m_duplicando = false;
    m_codigoEscrito = 0;
    // Reloads the children under the final code, so the screen shows what was stored.
    QueryNFAfterScroll();
    DsNFStateChange();
}

// The goods out of the stock once, all lines in product order as an entry posts them: the sale and/or accounting
// stock by the operation's status, the pending stock too under an operation that keeps it, and for a product kept
// by batch the batches it leaves from (each a batch row of the invoice, its quantity in packages).
void TFormOutrasNFEs::moverEstoque(int Nota)
{
    // A copy of the item fields the movements need, so the loops below do not depend on the cursor
    // of QueryNFI. The purchase packaging's code and multiplier stay as QVariant, which lets an
    // empty one reach the batch row as empty.
    struct TLinha {
        int produto, embalagem;
        QString descricao, unidade, puvedes, puveun, uvenf;
        double mult, qtde;
        QVariant puvecod, puvemult;
        int parceiro;
    };
    QList<TLinha> linhas;
    QueryNFI.VisitarRegistros([&](bool) {
        const TDataSet& i = QueryNFI;
        linhas << TLinha{i[u"nfiprocod"].AsInteger(), i[u"nfiuvecod"].AsInteger(), i[u"nfiuvedes"].AsString(),
                         i[u"nfiuveun"].AsString(), i[u"nfipuvedes"].AsString(), i[u"nfipuveun"].AsString(),
                         i[u"nfiuvenf"].AsString(), i[u"nfiuvemult"].AsFloat(), i[u"nfiqtde"].AsFloat(),
                         i[u"nfipuvecod"].Value(), i[u"nfipuvemult"].Value(), i[u"nfinfparcod"].AsInteger()};
    });
    // A stable sort keeps lines of the same product in the order they have on the invoice.
    std::stable_sort(linhas.begin(), linhas.end(), [](const TLinha& a, const TLinha& b) { return a.produto < b.produto; });
    const QString rotina = QString::fromUtf8(kTituloOutrasNFEs);
    const QString historico = QString::fromLatin1(kHistoricoEstoque);
    const bool pendente = m_operacao.EstoquePendente == QLatin1String("S");
    QList<TEntradaEstoqueNota> estoque;
    for (const TLinha& l : linhas) {
        TEntradaEstoqueNota e;
        e.Empresa = m_empresa;
        e.Produto = l.produto;
        e.Embalagem = l.embalagem;
        e.DescricaoEmbalagem = l.descricao;
        e.Unidade = l.unidade;
        e.Multiplicador = l.mult;
        e.Quantidade = l.qtde;
        e.Direcao = QStringLiteral("S");
        e.StatusOperacao = m_operacao.Status;
        // The pending stock gets the same quantity, in packages, or zero when the operation does
        // not keep one.
        e.QuantidadePendente = pendente ? l.qtde : 0;
        e.Rotina = rotina;
        e.Historico = historico;
        e.TipoOrigem = historico;
        e.Documento = Nota;
        e.Usuario = m_usuario;
        e.Parceiro = QueryNF[u"nfparcod"].AsInteger();
        e.Operacao = m_operacao.Codigo;
        estoque << e;
    }
    // Runs inside the transaction gravarNota has opened, so an exception from here or from a step
    // below undoes the numbering too.
    EntrarEstoqueNotas(banco(), estoque);

    QList<TLoteEstoqueNota> lotes;
    const QDateTime agora = ObterDataHoraServidor();
    for (const TLinha& l : linhas) {
        if (!UsaControleLote(banco(), m_empresa, l.produto))
            continue;
        // A multiplier of zero or less counts as 1, which keeps the divisions below defined.
        const double mult = l.mult > 0 ? l.mult : 1;
        // Batches are asked for in units and written in packages. Three packages of 12 ask for 36
        // units; if two batches give 24 and 12, the rows carry 2 and 1 packages, which add up to
        // the 3 of the line.
        for (const TLoteApontado& a : ApontarLotes(banco(), m_empresa, l.produto, l.qtde * mult)) {
            TLoteEstoqueNota m;
            m.Empresa = m_empresa;
            m.Produto = l.produto;
            m.Embalagem = l.embalagem;
            m.Lote = a.Lote;
            m.DescricaoEmbalagem = l.descricao;
            m.Unidade = l.unidade;
            m.Multiplicador = mult;
            m.Quantidade = a.Quantidade / mult;
            m.Direcao = QStringLiteral("S");
            m.StatusOperacao = m_operacao.Status;
            m.Rotina = rotina;
            m.Historico = QString::fromLatin1(kHistoricoLote);
            m.Documento = Nota;
            m.Usuario = m_usuario;
            lotes << m;
            TDataSet& b = QueryNFILote;
            b.Append();
            b[u"nfilotecadusuparcod"].SetAsInteger(m_usuario);
            b[u"nfilotecadhorario"].SetAsDateTime(agora);
            b[u"nfilotenfempparcod"].SetAsInteger(m_empresa);
            b[u"nfilotenfparcod"].SetAsInteger(l.parceiro);
            b[u"nfilotenfnum"].SetValue(QueryNF[u"nfnum"].Value());
            b[u"nfilotenfserie"].SetValue(QueryNF[u"nfserie"].Value());
            b[u"nfilotenfcod"].SetAsInteger(Nota);
            b[u"nfiloteprocod"].SetAsInteger(l.produto);
            b[u"nfiloteuvecod"].SetAsInteger(l.embalagem);
            b[u"nfiloteuvedes"].SetAsString(l.descricao);
            b[u"nfiloteuveun"].SetAsString(l.unidade);
            b[u"nfiloteuvemult"].SetAsFloat(mult);
            b[u"nfilotelotecod"].SetAsInteger(a.Lote);
            b[u"nfiloteqtde"].SetAsFloat(a.Quantidade / mult);
            b[u"nfilotepqtde"].SetAsFloat(a.Quantidade / mult);
            b[u"nfilotepuvecod"].SetValue(l.puvecod);
            b[u"nfilotepuvedes"].SetAsString(l.puvedes);
            b[u"nfilotepuveun"].SetAsString(l.puveun);
            b[u"nfilotepuvemult"].SetValue(l.puvemult);
            b[u"nfiloteuvenf"].SetAsString(l.uvenf);
            b.Post();
        }
    }
    MoverLotesNota(banco(), lotes);
    QueryNFILote.ApplyUpdates();
    QList<int> produtos;
    for (const TLinha& l : linhas)
        produtos << l.produto;
    // Done last, once both the stock and the batch movements are in, for the products of the
    // invoice.
    CorrigirEstoqueBloqueado(banco(), m_empresa, produtos);
}

// A save that failed gives the caches the keys they had: the header and items stay as typed, under the pending code
// and with no number when the save was to number them, and the batch rows it made are dropped.
void TFormOutrasNFEs::restaurarChavePendente(int Codigo)
{
    m_gravando = false;
    // The failed save may have posted the header already, so it is put back into edit for the
    // clerk to correct and save again.
    if (!QueryNF.IsEditing())
        QueryNF.RetomarEdicao();
    // An invoice that was numbered before the save kept its code throughout, so there is no key to
    // put back.
    if (Codigo >= 1)
        return;
    QueryNF[u"nfcod"].SetAsInteger(Codigo);
    QueryNF[u"nfnum"].SetAsInteger(0);
    QueryNF[u"nfserie"].SetAsString(QString());
    // gravarNota had zeroed the mark in these fields. It is restored only if this form still holds
    // the mark on that slot; writing it otherwise would claim a slot nobody marked.
    if (Codigo < 0 && m_codigoMarcado == Codigo) {
        QueryNF[u"nfusuparcodalterando"].SetAsInteger(m_usuario);
        QueryNF[u"nfsessaoalterando"].SetValue(m_sessaoMarca);
    }
    {
        TControlesDesligados guarda(QueryNFI);
        // The failure may have come in the middle of the renumbering loop. The half changed row is
        // dropped before the walk that gives each item its pending key again.
        if (QueryNFI.IsEditing())
            QueryNFI.Cancel();
        for (QueryNFI.First(); !QueryNFI.Eof(); QueryNFI.Next()) {
            QueryNFI.Edit();
            QueryNFI[u"nfinfcod"].SetAsInteger(Codigo);
            QueryNFI[u"nfinfnum"].SetAsInteger(0);
            QueryNFI[u"nfinfserie"].SetAsString(QString());
            QueryNFI.Post();
        }
    }
    if (QueryNFE.IsEditing())
        QueryNFE.Cancel();
    if (QueryNFILote.IsEditing())
        QueryNFILote.Cancel();
    // Batch rows appended by the failed attempt must go, because the next save picks its batches
    // anew and would otherwise send both sets.
    QueryNFILote.CancelUpdates();
}

// ---- items -----------------------------------------------------------------------------------------------------

QString TFormOutrasNFEs::descricaoProduto(int Produto, int Coluna)
{
    // Description and reference are read once per product and kept for the life of the screen,
    // since the calculated fields ask for them row after row. Column 0 is the description and 1
    // the reference; a product not found is remembered as two empty texts.
    auto it = m_descricoes.constFind(Produto);
    if (it == m_descricoes.constEnd()) {
        const QVariantList r =
            AbrirConsultaValor(banco(), QStringLiteral("select prodes,proref from pro where procod = :0"), Produto).toList();
        it = m_descricoes.insert(Produto, {r.value(0).toString(), r.value(1).toString()});
    }
    return it->value(Coluna);
}

// Fills the grid's calculated columns. A row without a product yet, such as one just appended,
// gets empty texts without a query.
void TFormOutrasNFEs::QueryNFICalcFields(TDataSet& d)
{
    const int produto = d[u"nfiprocod"].AsInteger();
    d[u"prodes"].SetAsString(produto > 0 ? descricaoProduto(produto, 0) : QString());
    d[u"proref"].SetAsString(produto > 0 ? descricaoProduto(produto, 1) : QString());
    d[u"valorTotal"].SetAsDecimal(custoTotal(d));
    d[u"vlContabil"].SetAsDecimal(valorContabil(d));
}

// Only displays the two running figures, so whoever changes them, or calls tirarDosTotais, has to
// call this afterwards.
void TFormOutrasNFEs::MostrarTotaisItens()
{
    LabelQtdeItens->setText(QStringLiteral("Qtde. Itens: ") + QString::number(m_qtdeItens));
    LabelValorTotal->setText(QStringLiteral("Valor Total: ") + TextoDecimalOutraNF(m_totalCusto));
}

// The item's share of the header's totals taken out (-1) or put in (+1), with the count and the cost.
void TFormOutrasNFEs::tirarDosTotais(TDataSet& item, int sinal)
{
    // The share is read from the row as it is now, so -1 has to come before the row is changed and
    // +1 after it has been valued again. With a header at 500, an item going from 100 to 150
    // passes through 400 and ends at 550. The header must be in edit.
    const auto somar = [&](const char* total, TDecimal valor) {
        QueryNF[total].SetAsDecimal(sinal > 0 ? QueryNF[total].AsDecimal() + valor : QueryNF[total].AsDecimal() - valor);
    };
    somar("nfvlpro", decimalCampo(item, "nfivl"));
    somar("nfbcicms", decimalCampo(item, "nfibcicms"));
    somar("nfvlicms", decimalCampo(item, "nfivlicms"));
    somar("nfvl", valorContabil(item));
    m_qtdeItens += sinal;
    m_totalCusto = sinal > 0 ? m_totalCusto + custoTotal(item) : m_totalCusto - custoTotal(item);
}

void TFormOutrasNFEs::Edit10Enter()
{
    // Remembered so that Edit10Exit can tell a code merely passed over from one typed anew.
    m_produtoAoEntrar = Edit10->text().trimmed();
    DestacarCorCampo(Edit10);
}

// Leaving the code starts the chain that fills the panel: find product and packaging, see whether
// the invoice already has them, load the packaging. VerificarItemExistente has to come before
// CarregarEmbalagem because it sets m_alterando, which tells the latter to keep the item's own
// value and quantity. On an error the code is emptied and the focus goes to the party.
void TFormOutrasNFEs::Edit10Exit()
{
    RestaurarCorCampo(Edit10);
    if (!QueryNF.Active() || !QueryNF.IsEditing())
        return;
    try {
        if (QueryNF[u"nfparcod"].AsInteger() <= 0)
            recusar(QStringLiteral("Informe o Empresa Origem desta nota fiscal."));
        // The product found when the edit was entered, left as it was: nothing to look up again.
        if (!m_produtoAoEntrar.isEmpty() && Edit10->text().trimmed() == m_produtoAoEntrar
            && !EditProDes->text().isEmpty())
            return;
        if (PesquisarProduto()) {
            VerificarItemExistente();
            CarregarEmbalagem();
        }
    } catch (const std::exception& e) {
        Edit10->clear();
        DBEditParCod->setFocus();
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

void TFormOutrasNFEs::bbsetaClick()
{
    // The caption of the button is itself the search mode: PesquisarProduto and the key filter
    // read it from there, so the captions and those comparisons have to match.
    MostrarModoBuscaProduto(bbPro, ProximoModoBuscaProduto(bbPro->text()));
}

namespace {

// The company's products not out of line with each packaging, the free stock in packages, the cost; :1 the company.
TConsultaBusca ListaProdutos(int Empresa, int Produto = 0)
{
    // Stock is shown in whole packages: 50 free units with a multiplier of 12 give 4. A multiplier
    // of zero or null is replaced by 1, so the division cannot fail.
    QList<TColunaBusca> colunas{
        {"procod", "Código"},
        {"uvecod", "Codigo_Embalagem"},
        {"prodes", "Descrição"},
        {"uvecodbar", "Cod_Barras"},
        {"uvedes", "Embalagem"},
        {QStringLiteral("trunc(") + SQLEstoqueDisponivel() + QStringLiteral("/coalesce(nullif(uvemult,0),1))"),
         QStringLiteral("Qtde_Disp")},
        {"proref", "ref"},
        {"uveun", "UN"},
        {"uvemult", "Mult"},
        {"estcustoreal", "estcustoreal"},
        {"estqtde", "estqtde"}};
    // A null mark counts as being in line, so products that never had it filled in are listed too.
    QString condicao = QStringLiteral("coalesce(estforalinha, 'N') <> 'S'");
    QVariantList valores{Empresa};
    // Narrows the list to one product, for the case where its packaging still has to be chosen.
    if (Produto > 0) {
        condicao += QStringLiteral(" and procod = :2");
        valores << Produto;
    }
    return TConsultaBusca(colunas,
                          QStringLiteral("pro join uve on uveprocod = procod join est on estprocod = procod and "
                                         "estempparcod = :1 join marcas on marcascod = promarcascod"),
                          condicao, valores, 2);
}

} // namespace

// Returns true once Edit10 and EditUveCod together name one product and packaging, and false when
// the edit is empty, the search is given up or a search window is already open. That last test
// matters because opening the window takes the focus from the edit and so may bring its exit
// handler here again.
bool TFormOutrasNFEs::PesquisarProduto()
{
    if (TFormPesquisa::Memoria().PesquisaAberta)
        return false;
    const QString texto = Edit10->text().trimmed();
    if (texto.isEmpty()) {
        for (QLineEdit* e : {EditUveCod, EditProDes, EditUveDes, EditQtdeDisp, EditUN, EditValor})
            e->clear();
        AtivarMemoriaCodigo();
        return false;
    }
    // With the packaging already known, from a search or a double click in the grid, only the
    // description is read and no list appears.
    if (!EditUveCod->text().trimmed().isEmpty()) {
        EditProDes->setText(AbrirConsultaValor(banco(),
                                               QStringLiteral("select prodes from pro      join marcas on "
                                                              "marcascod=promarcascod      join uve    on uveprocod = "
                                                              "procod where uvecod = :0 and       procod = :1"),
                                               QVariantList{EditUveCod->text().trimmed().toInt(), texto.toInt()})
                                .toString());
        return true;
    }
    const QString modo = bbPro->text();
    QVariantList linha;
    // In the "Pro." mode a text that is not a number skips the query, whose cast to integer would
    // fail on it, and goes straight to the list.
    if (modo != QLatin1String("Pro.") || soDigitos(texto)) {
        const QString condicao = modo == QLatin1String("Ref.")   ? QStringLiteral("proref = :0")
                                 : modo == QLatin1String("C.B.") ? QStringLiteral("uvecodbar = :0")
                                                                 : QStringLiteral("procod = cast(:0 as integer)");
        // The count column tells whether the packaging is settled: 1 takes the packaging found,
        // more opens the list for that product. For a bar code only packagings bearing that code
        // are counted, so a code belonging to a single one settles it even if the product has
        // several.
        const QString sql =
            QStringLiteral("select prodes, uvecod, uvedes, (select cast(count(u.uvecod) as integer) from uve u where "
                           "u.uveprocod = procod")
            + (modo == QLatin1String("C.B.") ? QStringLiteral(" and u.uvecodbar = :0") : QString())
            + QStringLiteral(") as qtde, procod from pro join marcas on marcascod = promarcascod join uve on uveprocod = "
                             "procod join est on estprocod = procod and coalesce(estforalinha, 'N') <> 'S' and "
                             "estempparcod = :1 where ")
            + condicao + QStringLiteral(" order by procod, uvecod limit 1");
        linha = AbrirConsultaValor(banco(), sql, ValoresPorNumeroMarcador(sql, {texto, m_empresa})).toList();
    }
    const int produto = linha.value(4).toInt();
    // Nothing matched, so the full product list is offered instead of an error.
    if (produto <= 0)
        return MostrarPesquisa(&DsNFI, {Edit10, EditUveCod}, {EditProDes}, ListaProdutos(m_empresa), false, true, true);
    Edit10->setText(QString::number(produto));
    EditProDes->setText(linha.value(0).toString());
    if (linha.value(3).toInt() == 1) {
        EditUveCod->setText(linha.value(1).toString());
        return true;
    }
    return MostrarPesquisa(&DsNFI, {Edit10, EditUveCod}, {EditProDes}, ListaProdutos(m_empresa, produto), false, true,
                           true);
}

void TFormOutrasNFEs::bbProClick()
{
    if (!QueryNF.Active() || !QueryNF.IsEditing()) {
        AtivarMemoriaCodigo();
        return;
    }
    // The search may overwrite these edits before it is given up, so their texts are kept and
    // written back unless something was chosen.
    const QList<QWidget*> guardados{EditProDes, EditUveCod, EditUveDes, EditQtdeDisp, EditUN, EditValor};
    QStringList textos;
    for (QWidget* w : guardados)
        textos << static_cast<QLineEdit*>(w)->text();
    if (MostrarPesquisa(&DsNFI, {Edit10, EditUveCod}, {EditProDes}, ListaProdutos(m_empresa), false, true, true)) {
        VerificarItemExistente();
        CarregarEmbalagem();
        return;
    }
    for (int i = 0; i < guardados.size(); ++i)
        static_cast<QLineEdit*>(guardados[i])->setText(textos[i]);
}

void TFormOutrasNFEs::bbPro2Click()
{
    bbProClick();
}

void TFormOutrasNFEs::DBGrid2DblClick()
{
    // Edit10 is read-only while the item panel is locked, as for a numbered invoice, and the
    // double click is ignored then.
    if (!QueryNF.Active() || !QueryNF.IsEditing() || Edit10->isReadOnly() || QueryNFI.IsEmpty())
        return;
    CopiarCamposParaEdits();
}

void TFormOutrasNFEs::CopiarCamposParaEdits()
{
    Edit10->setText(QueryNFI[u"nfiprocod"].AsString());
    EditUveCod->setText(QueryNFI[u"nfiuvecod"].AsString());
    DefinirCodigoMemorizado(QString());
    // Cleared so that the exit handler called next does not take its shortcut for an unchanged
    // code. As EditUveCod is filled, it goes through the short path of PesquisarProduto, finds the
    // row on the invoice and asks what to do with it.
    m_produtoAoEntrar.clear();
    Edit10Exit();
    Edit10->setFocus();
}

void TFormOutrasNFEs::VerificarItemExistente()
{
    if (!soDigitos(Edit10->text()) || !soDigitos(EditUveCod->text()))
        return;
    EditValor->setFocus();
    // Locate also moves the cursor to the row found, and the reading, the totals and the Delete
    // below all act on that row.
    if (!QueryNFI.Locate(QStringLiteral("nfiprocod;nfiuvecod"),
                         QVariantList{Edit10->text().trimmed().toInt(), EditUveCod->text().trimmed().toInt()}))
        return;
    const QString resposta = PerguntarRegistroExistente();
    if (resposta == QLatin1String("mrAlterar")) {
        // The item as it was typed, its taxes included: leaving its quantity as it is keeps them.
        const TDataSet& i = QueryNFI;
        EditProDes->setText(descricaoProduto(i[u"nfiprocod"].AsInteger(), 0));
        EditUveDes->setText(i[u"nfiuvedes"].AsString());
        EditUN->setText(i[u"nfiuveun"].AsString());
        escrever(EditValor, i[u"nficustoreal"].AsDecimal(), 2, 4);
        escrever(EditQtde, i[u"nfiqtde"].AsDecimal(), 0, 4);
        EditInfAdc->setText(i[u"nfiinfadprod"].AsString());
        TImpostosItemOutraNF t;
        t.CFOP = i[u"nficfopcod"].AsInteger();
        t.CST = i[u"nficstcod"].AsString();
        // A null CSOSN is shown as an empty edit, which GravarItem turns back into null, so an
        // item that has none does not come back with a 0.
        t.CSOSN = i[u"nficsosncod"].IsNull() ? QString() : i[u"nficsosncod"].AsString();
        t.CSTIPI = i[u"nficstipicod"].AsString();
        t.AliqICMS = i[u"nfialiqicms"].AsDecimal();
        t.PautaICMS = i[u"nfivlpautaicms"].AsDecimal();
        t.BCICMS = i[u"nfibcicms"].AsDecimal();
        t.VLICMS = i[u"nfivlicms"].AsDecimal();
        t.AliqCredSN = i[u"nfialiqcredsn"].AsDecimal();
        t.VlCredSN = i[u"nfivlcredicmssn"].AsDecimal();
        t.AliqST = i[u"nfialiqicmsst"].AsDecimal();
        t.PautaST = i[u"nfivlpautaicmsst"].AsDecimal();
        t.BCST = i[u"nfibcicmsst"].AsDecimal();
        t.VLST = i[u"nfivlicmsst"].AsDecimal();
        t.AliqIPI = i[u"nfialiqipi"].AsDecimal();
        t.PautaIPI = i[u"nfivlpautaipi"].AsDecimal();
        t.VLIPI = i[u"nfivlipi"].AsDecimal();
        t.AliqIVA = i[u"nfialiqiva"].AsDecimal();
        mostrarImpostos(t);
        // Value and quantity are remembered as already proposed. EditQtdeExit then leaves the
        // stored taxes alone until one of the two is changed.
        m_valorProposto = EditValor->text();
        m_textoAoEntrar[EditQtde] = EditQtde->text();
        m_alterando = true;
        return;
    }
    if (resposta == QLatin1String("mrExcluir")) {
        // The totals are reduced before the Delete, while the row's figures can still be read. The
        // removal stays in the cache and reaches the database with the next pending write or save.
        tirarDosTotais(QueryNFI, -1);
        MostrarTotaisItens();
        QueryNFI.Delete();
    }
    // Reached after a removal and for any answer other than altering. The emptied codes also make
    // the CarregarEmbalagem call that follows return at once.
    limparPainel();
}

void TFormOutrasNFEs::CarregarEmbalagem()
{
    if (!soDigitos(Edit10->text()) || !soDigitos(EditUveCod->text()))
        return;
    const QVariantList r =
        AbrirConsultaValor(banco(),
                           QStringLiteral("select uvedes, uveun, uvemult, estcustoreal, estqtde, estqtderes, estqtdebloq, "
                                          "estqtdediverg, estqtdepend from uve join est on estprocod = uveprocod where "
                                          "estprocod = :0 and uvecod = :1 and estempparcod = :2"),
                           QVariantList{Edit10->text().trimmed().toInt(), EditUveCod->text().trimmed().toInt(), m_empresa})
            .toList();
    // A null or unreadable figure counts as zero, so a product without stock figures shows nothing
    // available instead of failing.
    const auto v = [&](int i) { return TDecimal::DeTexto(r.value(i).toString()).value_or(TDecimal()); };
    const TDecimal mult = v(2), livreComPendentes = v(4) - v(5) - v(6) - v(7), pendente = v(8);
    TDecimal disponivel;
    // Type "AV" shows the free units with the pending ones still in, "RM" the pending quantity,
    // and the others the free stock less the pending, in whole packages. With 50 free, 2 pending
    // and a multiplier of 12, the ten-thousandths are 480000 / 120000 = 4. A multiplier of zero
    // leaves it at zero.
    if (m_operacao.Tipo == QLatin1String("AV"))
        disponivel = livreComPendentes;
    else if (m_operacao.Tipo == QLatin1String("RM"))
        disponivel = pendente;
    else if (mult > TDecimal())
        disponivel = TDecimal::DeDecimilesimos((livreComPendentes - pendente).Decimilesimos() / mult.Decimilesimos()
                                               * 10000);
    EditUveDes->setText(r.value(0).toString());
    // Dividing and multiplying by 10000 drops the fraction, so 4,7 appears as 4. ValidarItem
    // compares the typed quantity with this shown figure.
    escrever(EditQtdeDisp, TDecimal::DeDecimilesimos(disponivel.Decimilesimos() / 10000 * 10000), 0, 0);
    EditUN->setText(r.value(1).toString());
    escrever(EditMult, mult, 0, 4);
    if (m_alterando) {
        m_alterando = false; // the item's own value and quantity stay in the panel
        return;
    }
    escrever(EditValor, v(3), 2, 4);
    EditQtde->setText(QStringLiteral("0"));
}

void TFormOutrasNFEs::EditQtdeEnter()
{
    DestacarCorCampo(EditQtde);
    m_textoAoEntrar[EditQtde] = EditQtde->text();
}

// The quantity left: the item's taxes proposed from the tax rules, unless the quantity is left as it was entered
// and the panel already holds them.
void TFormOutrasNFEs::EditQtdeExit()
{
    RestaurarCorCampo(EditQtde);
    if (!QueryNF.Active() || !QueryNF.IsEditing() || !soDigitos(Edit10->text()))
        return;
    // The taxes are kept only if three things hold: the quantity is the same number as on entry,
    // the value is the text they were last proposed for, and a CFOP is filled in. A changed price
    // alone therefore brings a new proposal on leaving the quantity.
    if (!alterouAoSair(EditQtde) && EditValor->text() == m_valorProposto && !EditCFOP->text().trimmed().isEmpty())
        return;
    const std::optional<TContextoTributacaoOutraNF> contexto =
        LerContextoTributacaoOutraNF(banco(), Edit10->text().trimmed().toInt(), m_empresa,
                                     QueryNF[u"nfparcod"].AsInteger(), QueryNF[u"nfopnfcod"].AsInteger());
    m_textoAoEntrar[EditQtde] = EditQtde->text();
    m_valorProposto = EditValor->text();
    if (!contexto)
        return;
    // The proposal starts from what the panel holds, so a field the rules do not touch keeps its
    // content.
    TImpostosItemOutraNF t = lerImpostos();
    ProporImpostosOutraNF(*contexto, valorItemPainel(), quantidade(), t);
    mostrarImpostos(t);
}

void TFormOutrasNFEs::EditInfAdcEnter()
{
    DestacarCorCampo(EditInfAdc);
}

void TFormOutrasNFEs::EditInfAdcExit()
{
    RestaurarCorCampo(EditInfAdc);
}

// Compares numbers and not texts. An edit with no remembered text counts as changed, which is why
// emptying the panel makes the next item get its taxes proposed.
bool TFormOutrasNFEs::alterouAoSair(QLineEdit* Edit) const
{
    return !m_textoAoEntrar.contains(Edit)
           || LerDecimalOutraNF(m_textoAoEntrar.value(Edit)) != LerDecimalOutraNF(Edit->text());
}

TDecimal TFormOutrasNFEs::quantidade() const
{
    return decimal(EditQtde);
}

TDecimal TFormOutrasNFEs::valorItemPainel() const
{
    // The same helper values the row in valorarItem, so the value the taxes are based on in the
    // panel and the one stored are worked out alike.
    return ValorItemOutraNF(decimal(EditValor), decimal(EditMult), quantidade());
}

// Collects the panel's taxes into one record and pairs with mostrarImpostos: a tax field added to
// one has to be added to the other, or it is lost at the next recalculation. The IVA rate has no
// edit here, so it travels in m_aliqIVA.
TImpostosItemOutraNF TFormOutrasNFEs::lerImpostos() const
{
    TImpostosItemOutraNF t;
    t.CFOP = EditCFOP->text().trimmed().toInt();
    t.CST = EditCST->text().trimmed();
    t.CSOSN = EditCSOSN->text().trimmed();
    t.CSTIPI = EditCSTIPI->text().trimmed();
    t.AliqICMS = decimal(EditAliqICMS);
    t.PautaICMS = decimal(EditPautaICMS);
    t.BCICMS = decimal(EditBCICMS);
    t.VLICMS = decimal(EditVLICMS);
    t.AliqCredSN = decimal(EditAliqCredSN);
    t.VlCredSN = decimal(EditVlCredSN);
    t.AliqST = decimal(EditAliqICMSST);
    t.PautaST = decimal(EditPautaICMSST);
    t.BCST = decimal(EditBCST);
    t.VLST = decimal(EditVLICMSST);
    t.AliqIPI = decimal(EditAliqIPI);
    t.PautaIPI = decimal(EditPautaIPI);
    t.VLIPI = decimal(EditVLIPI);
    t.AliqIVA = m_aliqIVA;
    return t;
}

// The edits are the store between two steps, so what is written here is what the next lerImpostos
// and GravarItem read. Rates keep up to four decimals, amounts two. A CFOP of 0 is shown as blank,
// and blank reads back as 0.
void TFormOutrasNFEs::mostrarImpostos(const TImpostosItemOutraNF& t)
{
    EditCFOP->setText(t.CFOP > 0 ? QString::number(t.CFOP) : QString());
    EditCST->setText(t.CST);
    EditCSOSN->setText(t.CSOSN);
    EditCSTIPI->setText(t.CSTIPI);
    for (auto [e, v] : {std::pair{EditAliqICMS, t.AliqICMS}, {EditPautaICMS, t.PautaICMS}, {EditAliqCredSN, t.AliqCredSN},
                        {EditAliqICMSST, t.AliqST}, {EditPautaICMSST, t.PautaST}, {EditAliqIPI, t.AliqIPI},
                        {EditPautaIPI, t.PautaIPI}})
        escrever(e, v, 2, 4);
    for (auto [e, v] : {std::pair{EditBCICMS, t.BCICMS}, {EditVLICMS, t.VLICMS}, {EditVlCredSN, t.VlCredSN},
                        {EditBCST, t.BCST}, {EditVLICMSST, t.VLST}, {EditVLIPI, t.VLIPI}})
        escrever(e, v);
    m_aliqIVA = t.AliqIVA;
}

// Reads the whole panel, has the ICMS figures worked out again and writes the whole panel back, so
// whatever the helper leaves alone returns as it was read. The exits for the simplified regime
// credit, ST and IPI follow the same pattern, each with its own helper.
void TFormOutrasNFEs::EditAliqICMSExit()
{
    TImpostosItemOutraNF t = lerImpostos();
    RecalcularICMSOutraNF(t, quantidade());
    mostrarImpostos(t);
}

void TFormOutrasNFEs::EditVLICMSExit()
{
    // Colours only: the value typed is the item's.
}

void TFormOutrasNFEs::EditAliqCredSNExit()
{
    TImpostosItemOutraNF t = lerImpostos();
    RecalcularCreditoSNOutraNF(t, valorItemPainel());
    mostrarImpostos(t);
}

void TFormOutrasNFEs::EditAliqICMSSTExit()
{
    TImpostosItemOutraNF t = lerImpostos();
    RecalcularSTOutraNF(t, quantidade());
    mostrarImpostos(t);
}

void TFormOutrasNFEs::EditAliqIPIExit()
{
    TImpostosItemOutraNF t = lerImpostos();
    RecalcularIPIOutraNF(t, valorItemPainel(), quantidade());
    mostrarImpostos(t);
}

void TFormOutrasNFEs::IncluirItem()
{
    try {
        // Validation comes first because it changes neither cache nor panel, so a refused item
        // stays as typed. If the pending write fails after GravarItem, the item is already in the
        // cache and goes out with the next write.
        ValidarItem();
        GravarItem();
        GravarPendente();
    } catch (const TExcecaoDataSet& e) {
        MostrarExcecaoDataSet(e, PageControl1);
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

bool TFormOutrasNFEs::QuantidadeFracionada() const
{
    // Judged by the text, so "2,00" counts as a fraction although its value is whole.
    return EditQtde->text().contains(u',');
}

// Stops at the first failure, usually after moving the focus to the edit concerned; the checks
// made on the screen's own data come before those that query the database.
void TFormOutrasNFEs::ValidarItem()
{
    if (QueryNF[u"nfopnfcod"].AsInteger() <= 0)
        throw TExcecaoDataSet(QStringLiteral("Informe a operação da transferência."), &QueryNF[u"nfopnfcod"], true);
    if (QueryNF[u"nfparcod"].AsInteger() <= 0)
        throw TExcecaoDataSet(QStringLiteral("Informe a Empresa Destino."), &QueryNF[u"nfparcod"], true);
    if (!(quantidade() > TDecimal())) {
        EditQtde->setFocus();
        recusar(QStringLiteral("A quantidade do item deve ser maior que zero!"));
    }
    if (!m_usaQtdeFrac && QuantidadeFracionada()) {
        EditQtde->setFocus();
        recusar(QStringLiteral("O sistema está configurado para utilizar somente quantidades inteiras.\r\nNão é permitido "
                               "inserir valores fracionados!\r\nSe você deseja trabalhar com quantidades fracionadas vá "
                               "em: \r\nParâmetros -> Parâmetros, na aba Pedidos de venda e marque a opção \"usar "
                               "quantidade fracionada.\" "));
    }
    // The multiplier is zero when no packaging was loaded for the code, hence the focus on the
    // product.
    if (!(decimal(EditMult) > TDecimal())) {
        Edit10->setFocus();
        recusar(QStringLiteral("O multiplicador do item deve ser maior que zero!"));
    }
    const bool gerencial = m_operacao.Status == QLatin1String("G") || m_operacao.Status == QLatin1String("GC");
    if (gerencial && m_operacao.CPed && QueryNF[u"nfpccod"].AsInteger() <= 0)
        recusar(QStringLiteral("Informe o pedido deste item."));
    // Available stock limits the quantity only under the statuses "G" and "GC"; with 4 shown, 5 is
    // refused there and accepted elsewhere.
    if (gerencial && quantidade() > decimal(EditQtdeDisp)) {
        EditQtde->setFocus();
        recusar(QStringLiteral("A quantidade Disponível é menor que a quantidade informada!"));
    }
    // A CFOP whose first digit does not suit the party's state would have the NF-e refused.
    if (const QString cfop = ConferirCFOPEstadoParceiro(banco(), EditCFOP->text().trimmed().toInt(), false, m_empresa,
                                                        QueryNF[u"nfparcod"].AsInteger());
        !cfop.isEmpty()) {
        EditCFOP->setFocus();
        recusar(cfop);
    }
    // The helper answers with the reason for refusal, and an empty text means the product can be
    // taxed for this party and operation.
    const QString tributacao = ConferirTributacaoOutraNF(banco(), Edit10->text().trimmed().toInt(), m_empresa,
                                                         QueryNF[u"nfparcod"].AsInteger(), QueryNF[u"nfopnfcod"].AsInteger());
    if (!tributacao.isEmpty()) {
        Edit10->setFocus();
        recusar(tributacao);
    }
}

// The item of the panel into the grid: the product's row replaced when it is there (its packaging too), else a new
// one; its values and PIS/COFINS worked out; the header's totals follow.
void TFormOutrasNFEs::GravarItem()
{
    TDataSet& i = QueryNFI;
    const int produto = Edit10->text().trimmed().toInt();
    if (i.Locate(QStringLiteral("nfiprocod"), produto)) {
        i.Edit();
        // The old figures leave the totals before the fields are overwritten; the new ones are
        // added after Post further down.
        tirarDosTotais(i, -1);
    } else {
        i.Append();
    }
    const QDateTime agora = ObterDataHoraServidor();
    const TImpostosItemOutraNF t = lerImpostos();
    const int codigo = codigoEscrito();
    i[u"nfinfcod"].SetAsInteger(codigo);
    // Number and series are copied only when the header is numbered. A pending item carries 0 and
    // an empty series until gravarNota fills them in.
    i[u"nfinfnum"].SetAsInteger(codigo > 0 ? QueryNF[u"nfnum"].AsInteger() : 0);
    i[u"nfinfserie"].SetAsString(codigo > 0 ? QueryNF[u"nfserie"].AsString() : QString());
    i[u"nficadusuparcod"].SetAsInteger(m_usuario);
    i[u"nfialtusuparcod"].SetAsInteger(m_usuario);
    i[u"nficadhorario"].SetAsDateTime(agora);
    i[u"nfialthorario"].SetAsDateTime(agora);
    i[u"nfiforparcod"].SetValue(QueryNF[u"nfparcod"].Value());
    i[u"nfinfparcod"].SetValue(QueryNF[u"nfparcod"].Value());
    i[u"nfiprocod"].SetAsInteger(produto);
    i[u"nfiuvecod"].SetAsInteger(EditUveCod->text().trimmed().toInt());
    i[u"nfiuvedes"].SetAsString(EditUveDes->text());
    i[u"nfiuveun"].SetAsString(EditUN->text());
    i[u"nfiqtde"].SetAsDecimal(quantidade());
    i[u"nfiuvemult"].SetAsDecimal(decimal(EditMult));
    i[u"nficustoreal"].SetAsDecimal(decimal(EditValor));
    i[u"nficustocompra"].SetAsDecimal(decimal(EditValor));
    i[u"nficfopcod"].SetAsInteger(t.CFOP);
    i[u"nficstcod"].SetAsString(t.CST);
    // An empty CSOSN is stored as null, since converting it to a number would store 0 as if it
    // were a code.
    if (t.CSOSN.isEmpty())
        i[u"nficsosncod"].Clear();
    else
        i[u"nficsosncod"].SetAsInteger(t.CSOSN.toInt());
    i[u"nficstipicod"].SetAsString(t.CSTIPI);
    for (auto [c, v] : {std::pair{"nfialiqicms", t.AliqICMS}, {"nfivlpautaicms", t.PautaICMS}, {"nfibcicms", t.BCICMS},
                        {"nfivlicms", t.VLICMS}, {"nfialiqcredsn", t.AliqCredSN}, {"nfivlcredicmssn", t.VlCredSN},
                        {"nfifcpaliqicms", decimal(EditAliqFCP)}, {"nfifcpvlqicms", decimal(EditVlFCP)},
                        {"nfialiqicmsst", t.AliqST}, {"nfivlpautaicmsst", t.PautaST}, {"nfibcicmsst", t.BCST},
                        {"nfibcfcpst", t.BCST}, {"nfivlicmsst", t.VLST}, {"nfifcpaliqicmsst", decimal(EditAliqFCPST)},
                        {"nfifcpvlqicmsst", decimal(EditVlFCPST)}, {"nfialiqipi", t.AliqIPI},
                        {"nfivlpautaipi", t.PautaIPI}, {"nfivlipi", t.VLIPI}, {"nfialiqiva", t.AliqIVA}})
        i[c].SetAsDecimal(v);
    i[u"nfiinfadprod"].SetAsString(EditInfAdc->text());
    // Must follow the product, quantity and multiplier set above, which valorarItem reads from the
    // row, and must precede Post, as it writes into the same row.
    valorarItem(decimal(EditValor));
    i.Post();
    tirarDosTotais(i, +1);
    MostrarTotaisItens();
    limparPainel();
    DBGrid2->setFocus();
    Edit10->setFocus();
}

// The current item row valued at `Valor` a package of its multiplier: its purchase packaging, value, unit values and
// PIS/COFINS from the tax context of the header's party and operation. What an item typed gets, and a duplicate's.
void TFormOutrasNFEs::valorarItem(TDecimal Valor)
{
    TDataSet& i = QueryNFI;
    const int produto = i[u"nfiprocod"].AsInteger();
    const TDecimal qtde = i[u"nfiqtde"].AsDecimal(), mult = i[u"nfiuvemult"].AsDecimal();
    const QVariantList compra =
        AbrirConsultaValor(banco(),
                           QStringLiteral("select uvecod,uvedes,uveun,uvemult         ,prouvenf                    from uve "
                                          "join pro on procod = uveprocod where uveprocod = :0 and uvetipo='P' order by "
                                          "uvecod limit 1"),
                           produto)
            .toList();
    // The first purchase packaging by code is used. A product without one leaves these fields as
    // they are, so a row being replaced keeps what it had.
    if (compra.value(0).toInt() > 0) {
        i[u"nfipuvecod"].SetValue(compra.value(0));
        i[u"nfipuvedes"].SetValue(compra.value(1));
        i[u"nfipuveun"].SetValue(compra.value(2));
        i[u"nfipuvemult"].SetValue(compra.value(3));
        i[u"nfiuvenf"].SetValue(compra.value(4));
        // The quantity in units: 3 packages of 12 are stored as 36.
        i[u"nfipqtde"].SetAsDecimal(qtde * mult);
    }
    const TDecimal valor = ValorItemOutraNF(Valor, mult, qtde);
    i[u"nfivl"].SetAsDecimal(valor);
    // The package value is the multiplier times the unit value: 12 at 2,50 give 30,00 here, while
    // the purchase fields below take the 2,50 itself.
    i[u"nfivlunit"].SetAsDecimal(mult * Valor);
    i[u"nfivltabunit"].SetAsDecimal(mult * Valor);
    i[u"nfipvlunit"].SetAsDecimal(Valor);
    i[u"nfipvltabunit"].SetAsDecimal(Valor);
    i[u"nfivldesc"].SetAsInteger(0);
    i[u"nfivldespnrat"].SetAsInteger(0);
    const std::optional<TContextoTributacaoOutraNF> contexto =
        LerContextoTributacaoOutraNF(banco(), produto, m_empresa, QueryNF[u"nfparcod"].AsInteger(),
                                     QueryNF[u"nfopnfcod"].AsInteger());
    // With no tax context the row keeps its value and gets no PIS/COFINS figures; ValidarItem is
    // where an item that cannot be taxed is refused.
    if (!contexto)
        return;
    const TPisCofinsOutraNF p = CalcularPisCofinsOutraNF(*contexto, valor, TDecimal(), qtde);
    i[u"nficstpiscofinscod"].SetAsString(contexto->CSTPisCofins);
    i[u"nfialiqpis"].SetAsDecimal(contexto->AliqPIS);
    i[u"nfivlpautapis"].SetAsDecimal(contexto->PautaPIS);
    i[u"nfivlpis"].SetAsDecimal(p.ValorPIS);
    i[u"nfialiqcofins"].SetAsDecimal(contexto->AliqCOFINS);
    i[u"nfivlpautacofins"].SetAsDecimal(contexto->PautaCOFINS);
    i[u"nfivlcofins"].SetAsDecimal(p.ValorCOFINS);
    i[u"nficbenef"].SetAsString(contexto->Beneficio);
}

// The header and the items typed so far written under the clerk's pending code, in one transaction: every further
// item writes the header again and the items' changes since the last one (a row removed included).
void TFormOutrasNFEs::GravarPendente()
{
    const int codigo = codigoEscrito();
    TDataSet& d = QueryNF;
    if (!d.IsEditing())
        d.Edit();
    d[u"nfdtemi"].SetValue(d[u"nfcadhorario"].Value());
    d[u"nfhrsai"].SetValue(d[u"nfcadhorario"].AsDateTime().time());
    if (codigo < 0) {
        d[u"nfcod"].SetAsInteger(codigo);
        d[u"nfnum"].SetAsInteger(0);
        d[u"nfserie"].SetAsString(QString());
        // Typed under this session's edit mark from the slot's first write.
        d[u"nfusuparcodalterando"].SetAsInteger(m_usuario);
        // The mark goes into the row with its first write. If the slot is already marked the
        // number that marked it is repeated, so the row and the later release agree.
        d[u"nfsessaoalterando"].SetValue(m_codigoMarcado == codigo ? m_sessaoMarca : Sessao().Numero);
    }
    try {
        d.Post();
        aplicarPendente();
    } catch (...) {
        // Post may have closed the edit before the write failed. The header is put back into edit
        // so that typing can go on, and IncluirItem shows the error.
        if (!d.IsEditing())
            d.Edit();
        throw;
    }
    // Marked after the write because the mark is made on the stored row, which did not exist
    // before the first one; later calls find the code already marked and return.
    if (codigo < 0)
        marcarPendente(codigo);
    // The post closed both the header and, through QueryNFBeforePost, the NF-e row, so both are
    // opened again for the next item.
    d.Edit();
    QueryNFE.Edit();
}

// Header first, then the items that carry its code. The caches are confirmed after the
// transaction, so changes that failed are sent again with the next item. The NF-e row is not
// written here; it waits in its cache for the save.
void TFormOutrasNFEs::aplicarPendente()
{
    TControleTransacao::Executar(banco(), this, [this] {
        QueryNF.ApplyUpdates();
        if (QueryNFI.UpdatesPending())
            QueryNFI.ApplyUpdates();
    });
    QueryNF.CommitUpdates();
    QueryNFI.CommitUpdates();
}

void TFormOutrasNFEs::limparPainel()
{
    PanelProdutoExit();
}

// Empties the panel between two items together with what was remembered about the last one. The
// IVA rate has no edit of its own and would otherwise pass unseen to the next product, and a
// leftover m_alterando would keep its price from being loaded.
void TFormOutrasNFEs::PanelProdutoExit()
{
    AtivarMemoriaCodigo();
    for (QLineEdit* e : {EditProDes,     EditUveDes,     Edit10,       EditUveCod,   EditUN,        EditMult,
                         EditValor,      EditQtde,       EditQtdeDisp, EditInfAdc,   EditCFOP,      EditCST,
                         EditAliqICMS,   EditPautaICMS,  EditBCICMS,   EditVLICMS,   EditCSOSN,     EditAliqCredSN,
                         EditVlCredSN,   EditAliqICMSST, EditPautaICMSST, EditBCST,  EditVLICMSST,  EditCSTIPI,
                         EditAliqIPI,    EditPautaIPI,   EditVLIPI})
        e->clear();
    m_textoAoEntrar.clear();
    m_aliqIVA = TDecimal();
    m_valorProposto.clear();
    m_alterando = false;
}

} // namespace tavoren
