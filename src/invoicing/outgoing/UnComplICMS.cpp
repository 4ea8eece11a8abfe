/*
 * Lets the clerk issue a complement that corrects the ICMS, ST or DIFAL figures of an existing
 * invoice. After the mode is chosen, Novo inserts a header, an operation is picked, and the base
 * invoice chosen from a list lends its party and a copy of its lines. Lines whose tax figures
 * change get alterado "S"; saving drops the others, numbers and sums what remains and writes it in
 * one transaction. The three queries hold their changes in cache until then, and m_travaItens
 * keeps lines from being added or removed except while the code itself does so.
 */
#include "UnComplICMS.h"

#include "UnComplICMSListaNF.h"

#include "framework/crud/EventosPermissao.h"
#include "framework/data/Arredondamento.h"
#include "framework/data/Database.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/data/UnExcecaoDataSet.h"
#include "framework/data/UnTiposOperacao.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/search/UnCriadorLookup.h"
#include "framework/widgets/MotivoSemDigitacao.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosDataSet.h"
#include "framework/widgets/EventosFormulario.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/VerificacoesDataSet.h"
#include "framework/widgets/WizardPageControl.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabWidget>
#include <QToolButton>

#include <stdexcept>

namespace tavoren {

using namespace Qt::StringLiterals;

namespace {

// A complement's lines, and the lines of the base invoice they are copied from: by the invoice's code.
const char* const kSQLItens = "select nfi.*,proref,fpecodproforn,prodes "
                              "from nfi                            "
                              "     join pro on procod = nfiprocod "
                              "     left join fpe on nfiprocod          = fpeprocod "
                              "                      and nfinfparcod    = fpeforparcod "
                              "                      and nfinfempparcod = fpeempparcod "
                              "where nfinfcod = :0                 "
                              "order by nfiseq, nfiprocod";

// The figures whose change makes a line part of the complement (other expenses alone do not).
const char* const kFigurasAlteradas[] = {"nfibcicms",   "nfialiqicms",   "nfivlicms",            "nfibcicmsst",
                                         "nfialiqicmsst", "nfivlicmsst", "nfidifalpercicmsdest", "nfidifalvlicmsdest"};

// What a line of the complement takes from the base invoice's line.
const char* const kCopiados[] = {"nfiprocod",        "proref",           "fpecodproforn",  "prodes",
                                 "nfiuvecod",        "nfiuvedes",        "nfiuveun",       "nfiuvemult",
                                 "nfialiqicms",      "nfialiqicmsst",    "nficstipicod",   "nficstcod",
                                 "nficfopcod",       "nfivlpis",         "nfivlpautapis",  "nfialiqpis",
                                 "nfivlcofins",      "nfivlpautacofins", "nfialiqcofins",  "nficstpiscofinscod",
                                 "nficsosncod",      "nfialiqcredsn",    "nfivlcredicmssn", "nficustoreal",
                                 "nficustocompra"};

} // namespace

TFormComplICMS::TFormComplICMS(QWidget* parent, TDatabase* Banco)
    : TFormBase(parent),
      UsNF(TUpdateSQL::Table(u"nf"_s, {u"nfcod"_s})),
      UsNFI(TUpdateSQL::Table(u"nfi"_s, {u"nfinfcod"_s, u"nfiprocod"_s, u"nfiuvecod"_s})),
      UsNFE(TUpdateSQL::Table(u"nfe"_s, {u"nfenfcod"_s})),
      QueryNF("select *\nfrom nf\nwhere nfcod=:0", {}, &UsNF), QueryNFI(kSQLItens, {}, &UsNFI),
      QueryNFE("select *\nfrom nfe\nwhere nfenfcod=:0", {}, &UsNFE), DsNF(&QueryNF, false), DsNFI(&QueryNFI, false),
      DsNFE(&QueryNFE, false), m_banco(Banco), m_empresa(Sessao().Empresa), m_usuario(Sessao().Usuario)
{
    QueryNF.SetFieldDefs(DeclaracaoFormComplICMS().Campos(u"nf"_s));
    QueryNFI.SetFieldDefs(CamposItensComplICMS());
    QueryNFE.SetFieldDefs(CamposNFeComplICMS());
    // Cached updates keep what is typed in memory until gravar applies all three queries inside
    // its transaction.
    for (auto [q, nome] : {std::pair{&QueryNF, "QueryNF"}, {&QueryNFI, "QueryNFI"}, {&QueryNFE, "QueryNFE"}}) {
        q->Name = QString::fromLatin1(nome);
        q->SetCachedUpdates(true);
        q->SetDatabase(&banco());
    }
    // Defaults of a new complement. The dates come from the server, not from the station's clock,
    // and code 0 means not yet given: gravar replaces it with the next value of the sequence. The
    // description edits are emptied by hand because they are filled by code, not from a field of
    // nf.
    QueryNF.OnNewRecord = [this](TDataSet& d) {
        const QDateTime agora = ObterDataHoraServidor(banco());
        d[u"nfsta"].SetAsString(u"FT"_s);
        d[u"nfempparcod"].SetAsInteger(m_empresa);
        d[u"nfcadusuparcod"].SetAsInteger(m_usuario);
        d[u"nfcadhorario"].SetAsDateTime(agora);
        d[u"nfdtemi"].SetAsDate(agora.date());
        d[u"nfdtsai"].SetAsDate(agora.date());
        d[u"nftipofrete"].SetAsString(u"C"_s);
        d[u"nfvldesc"].SetAsInteger(0);
        d[u"nfmodelo"].SetAsString(u"55"_s);
        d[u"nfcod"].SetAsInteger(0);
        Mnfobs->clear();
        for (const char* e : {"EditOpNFDes", "EditParDes", "EditParFan"})
            if (auto* w = Componentes.Controle<QLineEdit>(QString::fromLatin1(e)))
                w->clear();
    };
    // The new header starts with no lines and with one NF-e row already appended, which gravar
    // completes and posts.
    QueryNF.AfterInsert = [this](TDataSet&) {
        QueryNFI.Close();
        QueryNFI.Open(0);
        QueryNFE.Close();
        QueryNFE.Open(0);
        QueryNFE.Append();
    };
    QueryNF.AfterScroll = [this](TDataSet&) { QueryNFAfterScroll(); };
    // The guards on the lines are lifted while their pending changes are undone and set again
    // right after. The last call then reads the header's texts and details anew for the record the
    // cancel went back to.
    QueryNF.AfterCancel = [this](TDataSet&) {
        m_travaItens = false;
        for (TQuery* q : {&QueryNFI, &QueryNFE}) {
            if (q->IsEditing())
                q->Cancel();
            q->CancelUpdates();
        }
        m_travaItens = true;
        QueryNFAfterScroll();
    };
    QueryNFI.OnNewRecord = [](TDataSet& d) {
        d[u"nfinfcod"].SetAsInteger(0);
        d[u"alterado"].SetAsString(u"N"_s);
    };
    // The grid neither takes new lines nor loses them: the screen alone fills and prunes them.
    QueryNFI.BeforeInsert = [this](TDataSet&) {
        // True except in the three places that add, prune or undo lines: CopiarItensNotaBase,
        // gravar and the cancel above.
        if (m_travaItens)
            Abort();
    };
    QueryNFI.BeforeDelete = [this](TDataSet&) {
        if (m_travaItens)
            Abort();
    };
    // Takes a snapshot of the eight tax figures as the edit begins; QueryNFIBeforePost compares
    // with it to decide whether the line was altered.
    QueryNFI.BeforeEdit = [this](TDataSet& d) {
        m_aoEditar.clear();
        for (const char* c : kFigurasAlteradas)
            m_aoEditar.insert(QString::fromLatin1(c), d[c].Value());
    };
    QueryNFI.BeforePost = [this](TDataSet& d) { QueryNFIBeforePost(d); };
    QueryNFE.OnNewRecord = [](TDataSet& d) { d[u"nfenfcod"].SetAsInteger(0); };

    // Construir is told not to link the lookups: the loop below does it, after bbOpNF and bbLnf
    // have been given their own click handlers. Lookups without a code edit are passed over.
    Componentes.LigarLookups = false;
    Componentes.Construir(AreaCliente(), DeclaracaoFormComplICMS(),
                          {{"nf", &DsNF}, {"nfi", &DsNFI}, {"nfe", &DsNFE}});
    bbOpNF = Componentes.Controle<QToolButton>(u"bbOpNF"_s);
    bbLnf = Componentes.Controle<QToolButton>(u"bbLnf"_s);
    connect(bbOpNF, &QToolButton::clicked, this, [this] { bbOpNFClick(); });
    for (const auto& l : Componentes.Lookups())
        if (l.codigo)
            l.lookup->Ligar(l.codigo, l.descricoes, l.botao, l.registro);
    // Operations of the screen's nature.
    m_lookupOperacao = DBEdit1->findChild<TCriadorLookup*>();
    // A function, not a fixed value, so natureza() is asked again whenever the lookup needs it.
    m_lookupOperacao->ValoresTela = [this] { return QVariantList{natureza()}; };
    auto* eventos = TEventosControle::De(DBEdit1);
    // The handler already on the edit is kept and run after this one. The code and description
    // found on entry are remembered so that bbOpNFClick can put them back when it refuses a
    // change.
    auto entrada = eventos->OnEnter;
    eventos->OnEnter = [this, entrada](QWidget* w) {
        m_operacaoAoEntrar = DBEdit1->text();
        if (auto* d = Componentes.Controle<QLineEdit>(u"EditOpNFDes"_s))
            m_operacaoDesAoEntrar = d->text();
        if (entrada)
            entrada(w);
    };
    // A space in the base invoice's number opens the list of base invoices.
    TEventosControle::De(DBEdit22)->OnKeyPress = [this](QWidget*, QChar& Key) {
        if (Key != u' ')
            return;
        // Emptying the key keeps the space out of the number, also when no complement is being
        // edited and the list does not open.
        Key = QChar();
        if (QueryNF.IsEditing())
            bbLnfClick();
    };
    connect(&DsNF, &TDataSource::stateChanged, this, [this] { DsNFStateChange(); });

    DBGridNFEntr->OnColEnter = [this](TDBGrid&) { DBGridNFEntrColEnter(); };
    DBGridNFEntr->OnColExit = [this](TDBGrid&) { DBGridNFEntrColExit(); };
    TEventosControle::De(DBGridNFEntr)->OnKeyPress = [this](QWidget*, QChar& Key) {
        // Enter on the ST rate posts the line.
        const TField* f = DBGridNFEntr->SelectedField();
        if (Key == QChar(13) && f && f->FieldName() == u"nfialiqicmsst"_s && QueryNFI.IsEditing()) {
            // The amount is worked out before the post, because DBGridNFEntrColExit does nothing
            // once the line has left its edit.
            DBGridNFEntrColExit();
            QueryNFI.Post();
        }
    };
    // The columns that identify the product and its packaging come from the base invoice and stay
    // read-only; the rest take typing while a complement is being inserted.
    for (int c = 0; c < DBGridNFEntr->ColumnCount(); ++c) {
        static const QStringList leitura{u"nfiprocod"_s, u"proref"_s, u"fpecodproforn"_s, u"prodes"_s, u"nfiuvedes"_s};
        TColumn* coluna = DBGridNFEntr->Columns(c);
        coluna->SetReadOnly(leitura.contains(coluna->FieldName));
    }

    m_assistente = new TWizardPageControl(PageControl1);
    m_inserir = ObterPermissoesTela().Inserir;
    for (TQuery* q : {&QueryNF, &QueryNFI, &QueryNFE})
        q->Open(0);
    // Comes last because it sets titles, labels and enabling on widgets that must already exist.
    definirModo(mSaida);
}

TFormComplICMS::~TFormComplICMS() = default;

TDatabase& TFormComplICMS::banco() const
{
    return m_banco ? *m_banco : dbkuo();
}

void TFormComplICMS::FormShow()
{
    TFormBase::FormShow();
    static const char marca[] = "ComplICMSPreparada";
    // The property marks the form as prepared, so a later show keeps the mode and the page it had.
    if (property(marca).toBool())
        return;
    setProperty(marca, true);
    PrepararTela(this, &QueryNF);
    definirModo(mSaida);
}

void TFormComplICMS::FormClose(TCloseAction& Action)
{
    // When the close is refused the form stays, and the lines and the NF-e row are left open for
    // the header that is still shown.
    if (!FecharTela(this, &QueryNF)) {
        Action = TCloseAction::caNone;
        return;
    }
    QueryNFI.Close();
    QueryNFE.Close();
    TFormBase::FormClose(Action);
}

// Esc outside an edit closes the screen from the mode page and goes back to it from the invoice's.
void TFormComplICMS::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    // Clearing the key stops any other handler from acting on it. During an edit, or on the mode
    // page, Esc goes on to the shared handler below.
    if (Key == Qt::Key_Escape && !QueryNF.IsEditing() && PageControl1->currentIndex() > 0) {
        Key = 0;
        tbSairClick();
        return;
    }
    TratarTeclasFormulario(&QueryNF, Key, Shift, this, nullptr);
    if (Key != 0)
        TFormBase::FormKeyDown(Key, Shift);
}

// ---- the mode -------------------------------------------------------------------------------------------------------

void TFormComplICMS::definirModo(TModo Modo)
{
    // The mode decides the window title, the caption of the party and whether number and series
    // can be typed. It ends with DsNFStateChange because the XML import button depends on the mode
    // as well as on the state.
    m_modo = Modo;
    const bool saida = Modo == mSaida;
    setWindowTitle(u"Complemento de Nota Fiscal de "_s + (saida ? u"Saída"_s : u"Entrada"_s));
    if (auto* l = Componentes.Controle<QLabel>(u"Label_DBEditParCod"_s))
        l->setText(saida ? u"Cliente"_s : u"Fornecedor"_s);
    // The company numbers its own complements; a supplier's is typed as it came.
    for (QLineEdit* e : {DBEditNFNum, DBEditNFSerie}) {
        DefinirSemDigitacao(e, saida,
                            QStringLiteral("O complemento de saída é numerado pela empresa ao gravar; só o de entrada "
                                           "traz o número e a série do fornecedor."));
        e->setStyleSheet(saida ? u"background-color: #FFFFE1;"_s : QString());
    }
    DsNFStateChange();
}

void TFormComplICMS::bbSaidaClick()
{
    definirModo(mSaida);
    m_assistente->IrParaPagina(1);
}

void TFormComplICMS::bbEntradaClick()
{
    definirModo(mEntrada);
    m_assistente->IrParaPagina(1);
}

void TFormComplICMS::tbSairClick()
{
    // Goes back to the mode page without closing the form; a complement in edit has to be saved or
    // cancelled first.
    if (QueryNF.IsEditing())
        return;
    m_assistente->IrParaPagina(0);
}

// ---- state and showing ----------------------------------------------------------------------------------------------

void TFormComplICMS::DsNFStateChange()
{
    if (!tbNovo)
        return;
    const bool editando = QueryNF.Active() && QueryNF.IsEditing();
    // Kept apart from editando because most of the entry is open to an insertion alone: the grid,
    // the observation, the operation, the base invoice and the XML import.
    const bool inserindo = QueryNF.Active() && QueryNF.State() == TDataSetState::dsInsert;
    tbNovo->setEnabled(!editando && m_inserir);
    tbGravar->setEnabled(editando);
    tbBuscar->setEnabled(!editando);
    tbSair->setEnabled(!editando);
    tbImportarXML->setEnabled(inserindo && m_modo == mEntrada);
    const QString consulta = QStringLiteral("Clique em \"Novo\" para lançar um complemento.");
    DefinirSemDigitacao(Mnfobs, !inserindo, consulta);
    for (const char* nome : {"DBEditDtEmi", "DBEditDtSai"})
        DefinirMotivoSemDigitacao(Componentes.Controle<QLineEdit>(QString::fromLatin1(nome)), consulta);
    DsNFI.AutoEdit = inserindo;
    DBGridNFEntr->SetReadOnly(!inserindo);
    bbOpNF->setEnabled(inserindo);
    bbLnf->setEnabled(inserindo);
    // Two reasons lock the operation: no complement is being inserted, or lines were already
    // copied from a base invoice chosen under it. The message shown follows the reason, the first
    // one winning.
    DefinirSemDigitacao(DBEdit1, !inserindo || !QueryNFI.IsEmpty(),
                        !inserindo ? consulta
                                   : QStringLiteral("A operação não muda depois de escolhida a nota a complementar."));
    MostrarEstadoStatus(*StatusBar1, QueryNF.State());
}

void TFormComplICMS::QueryNFAfterScroll()
{
    if (!Mnfobs)
        return;
    const bool tem = QueryNF.Active() && !QueryNF.IsEmpty();
    const int nota = tem ? QueryNF[u"nfcod"].AsInteger() : 0;
    // During an insertion nothing is read back; going on would blank the texts already filled in
    // and close the lines copied from the base invoice.
    if (QueryNF.State() == TDataSetState::dsInsert)
        return;
    m_obs = tem && QueryNF[u"nfnum"].AsInteger() > 0
                ? AbrirConsultaValor(banco(), u"select nfobs from nf where nfcod = :0"_s, nota).toString()
                : QString();
    Mnfobs->setPlainText(m_obs);
    // One row with three columns, taken below by position: name, trade name, and the operation's
    // text joined to its status. Without an invoice the list is empty and the three edits are
    // cleared.
    const QVariantList r =
        nota > 0 ? AbrirConsultaValor(banco(),
                                      u"select pardes        ,parfan        ,cast(opnfdes||' '||'-'||' '||Cast(opnfsta "
                                      "as varchar(2)) as varchar(254))  from nf      join par on parcod = nfparcod      "
                                      "join opnf on opnfcod = nfopnfcod where nfcod = :0                               "_s,
                                      nota)
                       .toList()
                 : QVariantList();
    for (auto [nome, i] : {std::pair{"EditParDes", 0}, {"EditParFan", 1}, {"EditOpNFDes", 2}})
        if (auto* e = Componentes.Controle<QLineEdit>(QString::fromLatin1(nome)))
            e->setText(r.value(i).toString().trimmed());
    reabrirDetalhes();
    if (!QueryNF.IsEditing())
        carregarOperacao();
    DsNFStateChange();
}

void TFormComplICMS::reabrirDetalhes()
{
    // Code 0 stands for no invoice, so the details are reopened empty instead of keeping those of
    // the previous one.
    const int nota = QueryNF.Active() && !QueryNF.IsEmpty() ? QueryNF[u"nfcod"].AsInteger() : 0;
    QueryNFI.Close();
    QueryNFI.Open(nota);
    QueryNFE.Close();
    QueryNFE.Open(nota);
}

void TFormComplICMS::carregarOperacao()
{
    CarregarOperacaoFiscal(QueryNF.Active() && !QueryNF.IsEmpty() ? QueryNF[u"nfopnfcod"].AsInteger() : 0, m_operacao);
}

// ---- toolbar --------------------------------------------------------------------------------------------------------

void TFormComplICMS::tbNovoClick()
{
    if (QueryNF.IsEditing())
        return;
    try {
        // Append runs OnNewRecord and AfterInsert, which fill the defaults and prepare the empty
        // lines and the NF-e row.
        QueryNF.Append();
        DsNFStateChange();
        DBEdit1->setFocus();
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

void TFormComplICMS::tbBuscarClick()
{
    if (QueryNF.IsEditing())
        return;
    try {
        // Lists the complements of the session's company whose operation is of type topIC and of
        // the nature the screen works with.
        MostrarPesquisaDataSource(TConsultaBusca({{"nfcod", "nfcod"}, {"nfnum", "nfnum"}, {"nfserie", "nfserie"},
                                                  {"nfparcod", "nfparcod"}, {"pardes", "Razao"}},
                                                 u"nf join par on parcod = nfparcod join opnf on opnfcod = nfopnfcod"_s,
                                                 u"nfempparcod = :1 and opnftopnfcod in ('"_s
                                                     + ConverterTipoOperacaoTexto(topIC) + u"') and opnfnat = :2"_s,
                                                 {m_empresa, natureza()}, 1),
                                  &DsNF, nullptr, true);
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

// The operation chosen through its button or typed into its edit (the lookup clicks the button then, naming the edit
// as the sender): refused once lines were copied, as they follow the operation's base invoice.
void TFormComplICMS::bbOpNFClick()
{
    if (!m_lookupOperacao || !QueryNF.Active() || QueryNF.State() != TDataSetState::dsInsert)
        return;
    // The property tells who asked: DBEdit1 when a code was typed. When it is not set the button
    // itself is taken as the sender in the search below.
    QObject* remetente = bbOpNF->property("RemetenteLookup").value<QObject*>();
    const bool digitado = remetente == DBEdit1;
    // With lines present a change is refused, but leaving the edit with the same code typed is let
    // through, as it changes nothing.
    if (!QueryNFI.IsEmpty() && !(digitado && DBEdit1->text().trimmed() == m_operacaoAoEntrar.trimmed())) {
        if (digitado) {
            // A typed code is already in the edit, so the field, the edit and the description go
            // back to what they were on entry. A click on the button has changed nothing yet and
            // needs no undoing.
            QueryNF[u"nfopnfcod"].SetAsString(m_operacaoAoEntrar);
            DBEdit1->setText(m_operacaoAoEntrar);
            if (auto* d = Componentes.Controle<QLineEdit>(u"EditOpNFDes"_s))
                d->setText(m_operacaoDesAoEntrar);
        }
        MostrarMensagem(u"A operação da nota não pode ser alterada quando se tem item lançado!"_s, tmAdvertencia);
        return;
    }
    if (m_lookupOperacao->Pesquisar(remetente ? remetente : bbOpNF))
        carregarOperacao();
}

void TFormComplICMS::bbLnfClick()
{
    if (!QueryNF.Active() || QueryNF.State() != TDataSetState::dsInsert)
        return;
    // The operation comes first because its issue type and status are handed to the list of base
    // invoices.
    if (QueryNF[u"nfopnfcod"].AsInteger() <= 0) {
        MostrarMensagem(u"Selecione a operação de nota fiscal."_s, tmAdvertencia);
        return;
    }
    try {
        escolherNotaBase();
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

void TFormComplICMS::escolherNotaBase()
{
    carregarOperacao();
    // A QPointer turns null if the list form is destroyed while it is shown, which is why it is
    // tested again after ShowModal. Deleting a null pointer further down does nothing.
    QPointer<TFormComplICMSListaNF> l =
        new TFormComplICMSListaNF(natureza(), m_operacao.TipoEmissao == 0, m_operacao.Status, nullptr, m_banco);
    const int resultado = l->ShowModal();
    int base = 0;
    if (resultado == mrOk && l && l->NotaEscolhida() > 0) {
        TDataSet& e = l->QueryNF;
        base = e[u"nfcod"].AsInteger();
        QueryNF[u"nfdevolnum"].SetValue(e[u"nfnum"].Value());
        QueryNF[u"nfdevolserie"].SetValue(e[u"nfserie"].Value());
        QueryNF[u"nfdevolnfcod"].SetAsInteger(base);
        Mnfobs->setPlainText(u"Nota de Complemento de ICMS referente à Nota: "_s + e[u"nfnum"].AsString() + u"  "_s
                             + u"Serie:"_s + e[u"nfserie"].AsString().trimmed() + u"  "_s + u"De: "_s
                             + e[u"nfdtemi"].AsDate().toString(u"dd/MM/yyyy"_s));
    }
    // The form goes only after its chosen row was read, since the values come straight from its
    // query. With no choice, base is still 0 and the header is left as it was.
    delete l.data();
    if (base <= 0)
        return;
    const QVariantList parceiro =
        AbrirConsultaValor(banco(),
                           u"select parcod, pardes ,parfan from par                           join nf on nfparcod = "
                           "parcod                 and nfcod = :0 "_s,
                           base)
            .toList();
    // The complement takes the party of the base invoice, not one typed by the clerk.
    QueryNF[u"nfparcod"].SetAsInteger(parceiro.value(0).toInt());
    for (auto [nome, i] : {std::pair{"EditParDes", 1}, {"EditParFan", 2}})
        if (auto* e = Componentes.Controle<QLineEdit>(QString::fromLatin1(nome)))
            e->setText(parceiro.value(i).toString().trimmed());
    CopiarItensNotaBase(base);
}

void TFormComplICMS::CopiarItensNotaBase(int NotaBase)
{
    // A separate query with the same select as the grid's reads the base invoice, so its rows can
    // be walked while the copies are appended to QueryNFI.
    TQuery base(QString::fromLatin1(kSQLItens));
    base.SetDatabase(&banco());
    base.Open(NotaBase);
    const QDateTime agora = ObterDataHoraServidor(banco());
    m_travaItens = false;
    try {
        TControlesDesligados guarda(QueryNFI);
        // Lines copied from a base invoice chosen earlier are discarded, so choosing twice
        // replaces them instead of adding to them.
        QueryNFI.CancelUpdates();
        QueryNFI.Close();
        QueryNFI.Open(0);
        for (base.First(); !base.Eof(); base.Next()) {
            QueryNFI.Append();
            TDataSet& i = QueryNFI;
            i[u"nficadusuparcod"].SetAsInteger(m_usuario);
            i[u"nficadhorario"].SetAsDateTime(agora);
            // Quantity, prices and the invoice's own keys start empty; gravar fills the keys. The
            // calculation bases and tax amounts are not in kCopiados either, while the rates are,
            // so the clerk gets the old rate with no amount.
            for (const char* c : {"nfinfempparcod", "nfinfparcod", "nfinfnum", "nfiqtde", "nfivl", "nfivltabunit",
                                  "nfivlunit"})
                i[c].Clear();
            i[u"nfinfserie"].SetAsString(QString());
            for (const char* c : kCopiados)
                i[c].SetValue(base[c].Value());
            // The line is posted from an insertion, so QueryNFIBeforePost leaves it alone and
            // alterado keeps the "N" given by OnNewRecord.
            QueryNFI.Post();
        }
    } catch (...) {
        // The guards go back on before the error leaves, or the grid could add and delete lines
        // afterwards.
        m_travaItens = true;
        throw;
    }
    m_travaItens = true;
    QueryNFI.First();
    // With lines present, this call locks the operation.
    DsNFStateChange();
}

// ---- the lines ------------------------------------------------------------------------------------------------------

// A line is part of the complement once one of its ICMS, ST or DIFAL figures changed; it stays so when edited again.
void TFormComplICMS::QueryNFIBeforePost(TDataSet& d)
{
    // Lines being inserted are copies and do not count as altered.
    if (d.State() != TDataSetState::dsEdit)
        return;
    // Compared with the snapshot of this edit: a rate taken from 18 to 17 sets "S". A later edit
    // that changes none of the figures writes nothing here, so "S" remains.
    for (const char* c : kFigurasAlteradas)
        if (d[c].Value() != m_aoEditar.value(QString::fromLatin1(c)))
            d[u"alterado"].SetAsString(u"S"_s);
}

void TFormComplICMS::DBGridNFEntrColEnter()
{
    const TField* f = DBGridNFEntr->SelectedField();
    // The text found in the cell tells DBGridNFEntrColExit whether the rate was changed.
    m_celulaAoEntrar = f ? f->AsString() : QString();
}

// Leaving a rate worked out anew works its amount out: the base times the rate, to the cent, a tie to the even one.
void TFormComplICMS::DBGridNFEntrColExit()
{
    TField* f = DBGridNFEntr->SelectedField();
    // A cell left as it was found recalculates nothing, so an amount typed by hand survives a mere
    // pass over the rate.
    if (!f || !QueryNFI.IsEditing() || f->AsString() == m_celulaAoEntrar)
        return;
    const auto calcular = [&](const char* base, const char* aliquota, const char* valor) {
        // A base of 250.50 at 18 gives 45.09; a base of 0.50 at 25 gives 0.125, a tie that becomes
        // 0.12.
        QueryNFI[valor].SetAsFloat(ArredondarValor(QueryNFI[base].AsFloat() * QueryNFI[aliquota].AsFloat() / 100, 2));
    };
    if (f->FieldName() == u"nfialiqicms"_s)
        calcular("nfibcicms", "nfialiqicms", "nfivlicms");
    else if (f->FieldName() == u"nfialiqicmsst"_s)
        calcular("nfibcicmsst", "nfialiqicmsst", "nfivlicmsst");
    // The new text becomes the reference, so a second call for the same cell does not calculate
    // again.
    m_celulaAoEntrar = f->AsString();
}

// ---- saving ---------------------------------------------------------------------------------------------------------

void TFormComplICMS::tbGravarClick()
{
    if (!QueryNF.Active() || !QueryNF.IsEditing())
        return;
    try {
        // A QToolButton does not take the focus on a click by default, so a code being typed may
        // not have been checked by its edit yet.
        Componentes.ValidarCodigoExistente(focusWidget());
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    if (MostrarMensagem(u"Tem certeza que deseja gravar esse Complemento de Nota Fiscal?"_s, tmConfirmacao) != mrYes)
        return;
    try {
        if (QueryNFI.IsEditing()) {
            // For the same reason the cell may not have been left: its amount is worked out before
            // the line is posted and counted.
            DBGridNFEntrColExit();
            QueryNFI.Post();
        }
        int alterados = 0;
        // Visits all the lines and adds 1 for each with "S"; a complement in which nothing was
        // altered is refused before anything is written.
        QueryNFI.VisitarRegistros([&](bool) { alterados += QueryNFI[u"alterado"].AsString() == u"S"_s; });
        if (alterados == 0)
            throw std::runtime_error("É necessário informar pelo menos um item para lançamento da Nota de Complemento");
        QueryNF.UpdateRecord();
        if (QueryNF[u"nfopnfcod"].AsInteger() <= 0)
            throw TExcecaoDataSet(u"Informe a operação da nota fiscal."_s, &QueryNF[u"nfopnfcod"], true);
        // Equal dates pass; only a departure before the issue is refused.
        if (QueryNF[u"nfdtsai"].AsDate() < QueryNF[u"nfdtemi"].AsDate())
            throw TExcecaoDataSet(u"Data de emissão não pode ser posterior à data de saída."_s, &QueryNF[u"nfdtsai"],
                                  true);
        gravar();
    } catch (const TExcecaoDataSet& e) {
        MostrarExcecaoDataSet(e);
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

// The complement written in one transaction: its number from the operation's layout (own issue) and its code taken
// there, the lines left unaltered dropped, the others numbered under the header with their sums in it, the NF-e row,
// all applied with the observation. A failure rolls it all back, number and code included, and leaves the
// complement as typed for another try.
void TFormComplICMS::gravar()
{
    // Read again right before the save, since the issue type decides whether a number is drawn
    // here and, on failure, whether it is cleared.
    carregarOperacao();
    const bool propria = m_operacao.TipoEmissao == 0;
    const int operacao = QueryNF[u"nfopnfcod"].AsInteger();
    int nota = 0;
    try {
        TControleTransacao::Executar(banco(), this, [&] {
            const QDateTime agora = ObterDataHoraServidor(banco());
            TDataSet& nf = QueryNF;
            nf[u"nfespecie"].SetAsString(m_operacao.Especie);
            nf[u"nftipoemissao"].SetAsString(m_modo == mSaida ? u"P"_s : u"T"_s);
            if (propria) {
                // Drawn inside the transaction, so a rollback returns the number as well. A result
                // of 0 or less means that no layout serves the operation, and the exception undoes
                // the save.
                const NumeracaoLayoutNota seq = ProximoNumeroLayoutNota(banco(), m_empresa, operacao);
                if (seq.Numero <= 0)
                    throw std::runtime_error(
                        (u"Não foi possível encontrar um layout de numeração de nota para a operação: "_s
                         + QString::number(operacao))
                            .toStdString());
                nf[u"nfnum"].SetAsInteger(seq.Numero);
                nf[u"nfserie"].SetAsString(seq.Serie);
            }
            // Declared outside the transaction because the invoice is reopened by this code after
            // the save.
            nota = int(ObterProximoValorSequencia(banco(), u"nf_nfcod_seq"_s));
            nf[u"nfcod"].SetAsInteger(nota);
            // All totals start at zero. The four ICMS and ST sums and the invoice's value are set
            // further down; the others stay zero in a complement.
            for (const char* c : {"nfpesobruto", "nfpesoliq", "nfvol", "nfvl", "nfvlpro", "nfbcicms", "nfvlicms",
                                  "nfbcicmsst", "nfvlicmsst", "nfvlfrete", "nfvlseguro", "nfvldesc", "nfvloutrasdesp",
                                  "nfvlipi", "nfvlisento", "nfvloutros"})
                nf[c].SetAsInteger(0);
            TDecimal bc, icms, bcst, st;
            m_travaItens = false;
            {
                TControlesDesligados guarda(QueryNFI);
                // Delete brings the following line into its place, so Next runs for kept lines
                // alone. With lines S, N, S the second is deleted, the third becomes current and
                // is tested; an extra Next would skip it.
                for (QueryNFI.First(); !QueryNFI.Eof();) {
                    if (QueryNFI[u"alterado"].AsString() != u"S"_s) {
                        QueryNFI.Delete();
                        continue;
                    }
                    QueryNFI.Next();
                }
                int sequencia = 0;
                // A second pass, made after the pruning so that the sequence runs from 1 without
                // gaps. Code, company, party, number and series repeat the header's, which were
                // settled above.
                for (QueryNFI.First(); !QueryNFI.Eof(); QueryNFI.Next()) {
                    TDataSet& i = QueryNFI;
                    i.Edit();
                    i[u"nfiseq"].SetAsInteger(++sequencia);
                    i[u"nficadusuparcod"].SetAsInteger(m_usuario);
                    i[u"nficadhorario"].SetAsDateTime(agora);
                    i[u"nfinfcod"].SetAsInteger(nota);
                    i[u"nfinfempparcod"].SetAsInteger(m_empresa);
                    i[u"nfinfparcod"].SetValue(nf[u"nfparcod"].Value());
                    i[u"nfinfnum"].SetValue(nf[u"nfnum"].Value());
                    i[u"nfinfserie"].SetValue(nf[u"nfserie"].Value());
                    i.Post();
                    bc = bc + i[u"nfibcicms"].AsDecimal();
                    icms = icms + i[u"nfivlicms"].AsDecimal();
                    bcst = bcst + i[u"nfibcicmsst"].AsDecimal();
                    st = st + i[u"nfivlicmsst"].AsDecimal();
                }
            }
            m_travaItens = true;
            // With two lines of ICMS 18.00 and 7.20 and an ST of 5.00 on one of them, nfvlicms
            // becomes 25.20, nfvlicmsst 5.00 and nfvl 5.00: the ICMS does not add to the invoice's
            // value.
            nf[u"nfbcicms"].SetAsDecimal(bc);
            nf[u"nfvlicms"].SetAsDecimal(icms);
            nf[u"nfbcicmsst"].SetAsDecimal(bcst);
            nf[u"nfvlicmsst"].SetAsDecimal(st);
            // The value with the zeroed terms: the ST.
            nf[u"nfvl"].SetAsDecimal(nf[u"nfvlpro"].AsDecimal() + nf[u"nfvlfrete"].AsDecimal()
                                     + nf[u"nfvlseguro"].AsDecimal() + nf[u"nfvloutrasdesp"].AsDecimal()
                                     + nf[u"nfvlipi"].AsDecimal() + nf[u"nfvlicmsst"].AsDecimal()
                                     - nf[u"nfvldesc"].AsDecimal());
            // Checked once number, code and totals are in place, as the required fields may be
            // among those filled here.
            ValidarCamposObrigatorios(nf);
            QueryNF.Post();
            // The row is normally still in the insertion begun by AfterInsert. After a failed save
            // it may have been posted already, so it is opened again.
            if (!QueryNFE.IsEditing())
                QueryNFE.Edit();
            TDataSet& e = QueryNFE;
            e[u"nfecadusuparcod"].SetAsInteger(m_usuario);
            e[u"nfecadhorario"].SetAsDateTime(agora);
            e[u"nfenfempparcod"].SetAsInteger(m_empresa);
            e[u"nfenfparcod"].SetValue(nf[u"nfparcod"].Value());
            e[u"nfenfnum"].SetValue(nf[u"nfnum"].Value());
            e[u"nfenfserie"].SetValue(nf[u"nfserie"].Value());
            e[u"nfenfcod"].SetAsInteger(nota);
            QueryNFE.Post();
            // The header goes first, as the lines and the NF-e row refer to its code.
            QueryNF.ApplyUpdates();
            QueryNFI.ApplyUpdates();
            QueryNFE.ApplyUpdates();
            if (Mnfobs->toPlainText() != m_obs)
                GravarObservacaoNota(banco(), nota, Mnfobs->toPlainText());
        });
    } catch (...) {
        // The failure may have come while the guards were lifted, so they are set again before the
        // keys are restored. The error is thrown on for tbGravarClick to show.
        m_travaItens = true;
        restaurarChaves();
        throw;
    }
    // The caches are cleared only once the transaction has gone through; until then they keep the
    // changes a new attempt would need.
    for (TQuery* q : {&QueryNF, &QueryNFI, &QueryNFE})
        q->CommitUpdates();
    QueryNF.Close();
    QueryNF.Open(nota);
}

// A save that failed gives the caches the keys they had: the complement stays as typed, without a code, and without
// the number the company was to give it.
void TFormComplICMS::restaurarChaves()
{
    // The header may already have been posted when the failure came. It has to be back in edit,
    // because tbGravarClick does nothing otherwise.
    if (!QueryNF.IsEditing())
        QueryNF.RetomarEdicao();
    const bool propria = m_operacao.TipoEmissao == 0;
    QueryNF[u"nfcod"].SetAsInteger(0);
    // Only a number drawn by the company is cleared; one typed from the supplier's document stays
    // for the next attempt.
    if (propria) {
        QueryNF[u"nfnum"].Clear();
        QueryNF[u"nfserie"].Clear();
    }
    if (QueryNFI.IsEditing())
        QueryNFI.Cancel();
    {
        TControlesDesligados guarda(QueryNFI);
        // The lines lose the header's code, and its number and series if they were drawn. No tax
        // figure is touched, so QueryNFIBeforePost leaves alterado as it is.
        for (QueryNFI.First(); !QueryNFI.Eof(); QueryNFI.Next()) {
            QueryNFI.Edit();
            QueryNFI[u"nfinfcod"].SetAsInteger(0);
            if (propria) {
                QueryNFI[u"nfinfnum"].Clear();
                QueryNFI[u"nfinfserie"].SetAsString(QString());
            }
            QueryNFI.Post();
        }
    }
    if (QueryNFE.IsEditing())
        QueryNFE.Cancel();
}

} // namespace tavoren
