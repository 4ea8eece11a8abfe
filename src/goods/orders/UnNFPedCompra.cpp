/*
 * Records the entry of goods from an open purchase order. Loading an order appends a new nf
 * header, the clerk sets the received quantities in the order's lines, the calculation makes
 * items, totals and instalments from them, and the save checks and writes the note. The flag
 * m_calculada ties these steps together: saving is open only while it is set, and posting an order
 * line clears it again. A saved note found by the search takes another path, through the header's
 * scroll handler, which reloads the lists and leaves the screen read only. AtualizarEstado derives
 * the enabled controls from this shared state, so code that changes the state has to call it.
 */
#include "UnNFPedCompra.h"

#include "framework/crud/EventosPermissao.h"
#include "framework/data/Arredondamento.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/dispatch/UnTelas.h"
#include "framework/search/ConsultaBusca.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/search/FormL.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosDataSet.h"
#include "framework/widgets/EventosFormulario.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScopeGuard>
#include <QTabWidget>

namespace tavoren {

namespace {

// A column of a detail query and its caption where one is known (the capture's log names the item fields by it).
struct TColuna {
    // Not explicit on purpose of use: a bare name converts to a TColuna, so the tables can mix
    // names with {name, caption} pairs and Campos can take plain lists of names. The pointers are
    // kept without copying the text, so pass literals.
    TColuna(const char* n, const char* r = nullptr) : nome(n), rotulo(r) {}
    const char* nome;
    const char* rotulo;
};

// The item columns the screen reads and writes (the goods entry's column set); description and reference are
// calculated.
const TColuna kColunasItem[] = {
    "nfinfempparcod", "nfinfparcod", "nfinfnum", "nfinfserie", "nfipprocod", "nfipuvessegcod", "nfippcod",
    {"nfiqtde", "Quantidade"}, {"nfipuveun", "Embalagem"}, {"nfipuvemult", "Multiplicador"}, {"nfivt", "Valor Total"},
    "nfi_frete", "nfi_seguro", {"nfialiqicms", "Alíquota ICMS"}, {"nfivbcicms", "Base ICMS"},
    {"nfivlicms", "Valor ICMS"}, {"nfivisento", "Isento"}, {"nfivoutros", "Outros"},
    {"nfivbcicmsret", "Base ICMS Subst."}, {"nfivret", "Valor ICMS Subst."}, {"nfivdesc", "Desconto"}, "nfivodesp",
    {"nfivipi", "Valor IPI"},
    {"nfigtcst", "CST"}, {"nfigtcfopcod", "CFOP"}, "nfivdespnrat", "nfivdesprat", "nfipercbonpr", "nfipercbonfi",
    {"nfivendor", "Vendor"}, {"nfigtpauta", "Pauta"}, {"nfigtpautaret", "Pauta Subst."},
    {"nfigtpercrbcicms", "% Redução Base ICMS"}, {"nfigtpercrbcicmsret", "% Redução Base ICMS Subst."},
    {"nfigtaliqiva", "% IVA"}, {"nfigtaliqicmsret", "Alíquota ICMS Subst."}, {"nfigtcsosncod", "CSOSN"},
    "nfipcredsn", "nfivcredicmssn", {"nfipis", "Valor PIS"}, {"nfipis_cst", "CST PIS"},
    {"nfipis_aliqvalor", "Alíquota PIS"}, {"nfipis_percred", "% Redução PIS"}, {"nficofins", "Valor COFINS"},
    {"nficofins_cst", "CST COFINS"}, {"nficofins_aliqvalor", "Alíquota COFINS"},
    {"nficofins_percred", "% Redução COFINS"}, "nficre", "nfivvsug", "nfiuvecod", "nfiuvemult", "nficustocompra",
    "nficustoreal", "nfivlunit", "nficadhorario", "nficstpiscofinscod", "nfiuvedes", "nfiuveun"};

// A row here has two identities. The nfodnf columns tie it to the note and are what QueryNFOD
// filters by, while UsNFOD finds the row to write by company and by the document's own party,
// number and series.
const char* const kColunasDespesa[] = {"nfodnfempparcod", "nfodnfnum", "nfodnfserie", "nfodnfparcod", "nfodopnfcod",
                                       "nfodforparcod", "nfodnum", "nfodserie", "nfoddemi", "nfoddsai", "nfodbcicms",
                                       "nfodvicms", "nfodtccod", "nfodvc", "nfoddvenc"};

// Shared by the field definitions and by the purchase price of the order's lines: 1234.5 is shown
// with a thousands separator and two decimals.
const QString kDinheiro = QStringLiteral("#,##0.00");

// Tells by name whether a column is shown as money, with one list for items, freight documents and
// instalments. Rates such as nfialiqicms stay out of it; a new amount column has to be added here
// or it appears without the format.
bool Dinheiro(const char* c)
{
    static const QStringList colunas{
        QStringLiteral("nfivt"), QStringLiteral("nfi_frete"), QStringLiteral("nfi_seguro"), QStringLiteral("nfivbcicms"),
        QStringLiteral("nfivlicms"), QStringLiteral("nfivisento"), QStringLiteral("nfivoutros"),
        QStringLiteral("nfivbcicmsret"), QStringLiteral("nfivret"), QStringLiteral("nfivdesc"),
        QStringLiteral("nfivodesp"), QStringLiteral("nfivipi"),
        QStringLiteral("nfivdespnrat"), QStringLiteral("nfivdesprat"), QStringLiteral("nfodbcicms"),
        QStringLiteral("nfodvicms"), QStringLiteral("nfodvc"), QStringLiteral("nfpgv")};
    return colunas.contains(QLatin1String(c));
}

// Turns a column table into field definitions, in the table's order. It accepts arrays of TColuna,
// arrays of names and initializer lists alike, because the loop variable is a TColuna and a plain
// name converts to it.
template <class Colunas> std::vector<TFieldDef> Campos(const Colunas& colunas)
{
    std::vector<TFieldDef> d;
    for (const TColuna c : colunas) {
        d.emplace_back(c.nome);
        // A column without a caption keeps the definition's default label. The captions hold
        // accented letters, hence the decoding from UTF-8.
        if (c.rotulo)
            d.back().DisplayLabel(QString::fromUtf8(c.rotulo));
        if (Dinheiro(c.nome))
            d.back().DisplayFormat(kDinheiro);
    }
    return d;
}

} // namespace

// The queries keyed by the note share one parameter order: number, series, party, company. That
// lets ChavesNota() open any of them, so a new one must follow it. QueryPC and QueryPCI take the
// order's code and the company instead. The key of UsNFI ends in the product, so two items of one
// note with the same product could not be told apart when written.
TFormNFPedCompra::TFormNFPedCompra(QWidget* parent)
    : TFormBase(parent),
      UsNF(TUpdateSQL::Table(QStringLiteral("nf"), {QStringLiteral("nfempparcod"), QStringLiteral("nfparcod"),
                                                    QStringLiteral("nfnum"), QStringLiteral("nfserie")})),
      UsNFI(TUpdateSQL::Table(QStringLiteral("nfi"),
                              {QStringLiteral("nfinfempparcod"), QStringLiteral("nfinfparcod"), QStringLiteral("nfinfnum"),
                               QStringLiteral("nfinfserie"), QStringLiteral("nfipprocod")})),
      UsNFPg(TUpdateSQL::Table(QStringLiteral("nfpg"),
                               {QStringLiteral("nfpgnfempparcod"), QStringLiteral("nfpgnfparcod"),
                                QStringLiteral("nfpgnfnum"), QStringLiteral("nfpgnfserie"), QStringLiteral("nfpgcod")})),
      UsNFOD(TUpdateSQL::Table(QStringLiteral("nfod"), {QStringLiteral("nfodnfempparcod"), QStringLiteral("nfodforparcod"),
                                                        QStringLiteral("nfodnum"), QStringLiteral("nfodserie")})),
      QueryNF("select * from nf where nfnum=:0 and nfserie=:1::varchar and nfparcod=:2 and nfempparcod=:3", {}, &UsNF),
      QueryNFI("select * from nfi where nfinfnum=:0 and nfinfserie=:1::varchar and nfinfparcod=:2 and nfinfempparcod=:3 "
               "order by nfipprocod",
               {}, &UsNFI),
      QueryNFPg("select * from nfpg where nfpgnfnum=:0 and nfpgnfserie=:1::varchar and nfpgnfparcod=:2 and nfpgnfempparcod=:3 "
                "order by nfpgcod",
                {}, &UsNFPg),
      QueryNFOD("select * from nfod where nfodnfnum=:0 and nfodnfserie=:1::varchar and nfodnfparcod=:2 and nfodnfempparcod=:3",
                {}, &UsNFOD),
      QueryPC("select * from pc where pccod=:0 and pcempparcod=:1"),
      QueryPCI("select pci.*, prodes, proref from pci join pro on procod = pciprocod where pcipccod=:0 and "
               "pcipcempparcod=:1 order by pciprocod"),
      QNfiLote("select * from nfilote where nfiltnfnum=:0 and nfiltnfserie=:1::varchar and nfiltnfparcod=:2 and "
               "nfiltnfempparcod=:3"),
      QLote("select distinct ltid,ltnumero,ltprocod,ltempparcod,ltestoque,ltqtdeentrada,ltclassificacao,ltvalidade from lote "
            "join nfilote on nfiltid = ltid where nfiltnfnum=:0 and nfiltnfserie=:1::varchar and nfiltnfparcod=:2 and "
            "nfiltnfempparcod=:3"),
      DsNF(&QueryNF, false), DsNFI(&QueryNFI, false), DsNFPg(&QueryNFPg, false), DsNFOD(&QueryNFOD, false),
      DsPC(&QueryPC, false), DSPCI(&QueryPCI, true), DsNfiLotes(&QNfiLote, false), DsLote(&QLote, false)
{
    DefinirAjuda(this, 53);
    setObjectName(QStringLiteral("FormNFPedCompra"));
    for (auto [q, n] : {std::pair{&QueryNF, "QueryNF"}, {&QueryNFI, "QueryNFI"}, {&QueryNFPg, "QueryNFPg"},
                        {&QueryNFOD, "QueryNFOD"}, {&QueryPC, "QueryPC"}, {&QueryPCI, "QueryPCI"},
                        {&QNfiLote, "QNfiLote"}, {&QLote, "QLote"}}) {
        q->Name = QString::fromLatin1(n);
        // With cached updates a post stays in memory until the updates are applied. This is why
        // giving up a note has to cancel the lists one by one, and why a posted header can still
        // count as new in NotaNova().
        q->SetCachedUpdates(true);
    }
    // The header's fields come from the screen's declaration, unlike those of the lists: a header
    // column used in code has to be declared there.
    QueryNF.SetFieldDefs(DeclaracaoFormNFPedCompra().Campos(QStringLiteral("nf")));
    std::vector<TFieldDef> itens = Campos(kColunasItem);
    // Neither text is stored with the item; OnCalcFields below fills both from the product's code.
    itens.push_back(TFieldDef("prodes").Calculated(TFieldType::ftString, 254));
    itens.push_back(TFieldDef("proref").Calculated(TFieldType::ftString, 60));
    QueryNFI.SetFieldDefs(itens);
    QueryNFPg.SetFieldDefs(Campos(std::initializer_list<const char*>{
        "nfpgnfempparcod", "nfpgnfparcod", "nfpgnfnum", "nfpgnfserie", "nfpgcod", "nfpgtccod", "nfpgv", "nfpgdvenc"}));
    QueryNFOD.SetFieldDefs(Campos(kColunasDespesa));
    QNfiLote.SetFieldDefs(Campos(std::initializer_list<const char*>{
        "nfiltnfnum", "nfiltnfserie", "nfiltnfparcod", "nfiltnfempparcod", "nfiltprocod", "nfiltuvessegcod",
        "nfiltuvemult", "nfiltid", "nfiltnumero", "nfiltqtde", "nfiltclassificacao", "nfiltvalidade"}));
    QLote.SetFieldDefs(Campos(std::initializer_list<const char*>{"ltid", "ltnumero", "ltprocod", "ltempparcod",
                                                                 "ltestoque", "ltqtdeentrada", "ltclassificacao",
                                                                 "ltvalidade"}));
    // An item being added has no product yet: the panel follows it once posted and scrolled to.
    QueryNFI.AfterScroll = [this](TDataSet& d) {
        if (d.State() != TDataSetState::dsInsert)
            SeguirItemLotes();
    };
    QNfiLote.AfterScroll = [this](TDataSet&) {
        // While a lot is being edited, a move in the list must not disable the boxes the clerk is
        // typing in.
        if (!QLote.IsEditing())
            HabilitarDadosLote(false);
    };

    // A product renamed meanwhile shows its new text once the note or the order is read again.
    QueryNF.BeforeOpen = [this](TDataSet&) { m_produtos.clear(); };
    QueryNF.OnNewRecord = [this](TDataSet& d) { QueryNFNewRecord(d); };
    QueryNF.AfterScroll = [this](TDataSet&) { QueryNFAfterScroll(); };
    // Giving up a new note drops the order with it.
    QueryNF.AfterCancel = [this](TDataSet&) {
        // Cancelling the header alone would leave cached items, instalments and lots behind. Lists
        // that are not open are passed over.
        for (TQuery* q : {&QueryNFI, &QueryNFPg, &QueryNFOD, &QNfiLote, &QLote})
            if (q->Active())
                q->CancelUpdates();
        QueryPCI.Close();
        QueryPC.Close();
        EditPedido->clear();
        EditCNPJ->clear();
        EditFornecedor->clear();
        // Without this reset, the next note could be saved before it was calculated.
        m_calculada = false;
        m_captura.reset();
        LimparLogXML();
        AtualizarEstado();
    };
    QueryNF[u"nfopnfcod"].OnChange = [this](TField&) {
        // The guard limits this to changes made in edit; for a note that is merely loaded,
        // QueryNFAfterScroll loads the operation.
        if (QueryNF.IsEditing())
            AtualizarCamposOperacao();
    };
    // A line keeps its own ICMS, which the fiscal files and the supplier returns read: the rate on the base
    // whenever either is set; a supplier's file then puts the value it states in its place.
    for (const char16_t* campo : {u"nfialiqicms", u"nfivbcicms"})
        QueryNFI[campo].OnChange = [this](TField&) {
            // Both fields share this handler, so whichever is set last sees the other's value: 18
            // on a base of 250.00 gives 45.00, and 12 on 333.33 gives 39.9996, rounded to 40.00.
            // Outside an edit the stored amount is left as it is.
            if (QueryNFI.IsEditing())
                QueryNFI[u"nfivlicms"].SetAsFloat(
                    ArredondarValor(QueryNFI[u"nfialiqicms"].AsFloat() / 100 * QueryNFI[u"nfivbcicms"].AsFloat(), 2));
        };
    m_guardaFrete.Ligar(QueryNF, QStringLiteral("nftf"), QueryNFOD, QStringLiteral("nfodopnfcod"));
    // Runs for each item whenever its calculated fields are needed, so the texts are cached by
    // product code and a product costs at most one query until the cache is cleared. Opening the
    // order's lines fills the cache beforehand.
    QueryNFI.OnCalcFields = [this](TDataSet& d) {
        const int codigo = d[u"nfipprocod"].AsInteger();
        auto p = m_produtos.constFind(codigo);
        if (p == m_produtos.constEnd()) {
            const QVariantList r = AbrirConsultaValor(QStringLiteral("select prodes, proref from pro where procod = :0"),
                                                      codigo)
                                       .toList();
            // A product that is not found is cached too, with two empty texts, so it is not asked
            // for again at each repaint.
            p = m_produtos.insert(codigo, {r.value(0).toString(), r.value(1).toString()});
        }
        d[u"prodes"].SetAsString(p->first);
        d[u"proref"].SetAsString(p->second);
    };
    // The item takes company and party from the header. Number and series are not copied at this
    // point, since they can still change until the save: an adjustment gets its own only then.
    QueryNFI.OnNewRecord = [this](TDataSet& d) {
        d[u"nfinfempparcod"].SetValue(QueryNF[u"nfempparcod"].Value());
        d[u"nfinfparcod"].SetValue(QueryNF[u"nfparcod"].Value());
        d[u"nfivdesprat"].SetAsFloat(0);
    };
    QueryNFPg.OnNewRecord = [this](TDataSet& d) {
        d[u"nfpgnfempparcod"].SetValue(QueryNF[u"nfempparcod"].Value());
        d[u"nfpgnfnum"].SetAsInteger(0);
    };
    // The lines of the order are fixed: Abort() stops the insertion silently, and the clerk can
    // change nothing but the received quantity.
    QueryPCI.BeforeInsert = [](TDataSet&) { Abort(); };
    QueryPCI.BeforePost = [this](TDataSet& d) { QueryPCIBeforePost(d); };
    // Items, totals and instalments were made from the earlier quantity, so they count as outdated
    // and the screen goes back to asking for a calculation.
    QueryPCI.AfterPost = [this](TDataSet&) {
        m_calculada = false;
        AtualizarEstado();
    };
    // Replaces the product cache with the texts this query has already joined, so the items
    // generated from the order find theirs without further queries.
    QueryPCI.AfterOpen = [this](TDataSet& d) {
        m_produtos.clear();
        for (const char* c : {"pciprcompra"})
            d[c].SetDisplayFormat(kDinheiro);
        d.VisitarRegistros([&](bool) {
            m_produtos.insert(d[u"pciprocod"].AsInteger(), {d[u"prodes"].AsString(), d[u"proref"].AsString()});
        });
        // Locks the fields themselves, not just the grid columns locked further below. It is
        // repeated at each opening of the query.
        for (int i = 0; i < d.FieldCount(); ++i)
            d.Fields(i).SetReadOnly(d.Fields(i).FieldName() != QLatin1String("pciqtdeent"));
    };

    // Builds the controls. The handlers set above use boxes and grids that exist only after this
    // call, so no query may be opened and no control looked up before it.
    Componentes.Construir(AreaCliente(), DeclaracaoFormNFPedCompra(),
                          {{"nf", &DsNF}, {"nfi", &DsNFI}, {"nfpg", &DsNFPg}, {"nfod", &DsNFOD}, {"pci", &DSPCI},
                           {"nfilote", &DsNfiLotes}, {"lote", &DsLote}});
    setWindowTitle(QStringLiteral("Entrada de Mercadoria"));
    EditOperacaoDes = Componentes.Controle<QLineEdit>(QStringLiteral("EditOperacaoDes"));
    for (int i = 0; i < DBGridPCI->ColumnCount(); ++i)
        DBGridPCI->Columns(i)->SetReadOnly(DBGridPCI->Columns(i)->FieldName != QLatin1String("pciqtdeent"));
    // Items are not typed in the grid. The instalments grid below is closed to typing as well, but
    // a double click on it is handled.
    DBGridNFI->SetReadOnly(true);
    DBGridNFPg->SetReadOnly(true);
    TEventosControle::De(DBGridNFI)->OnKeyPress = [this](QWidget*, QChar& Key) { AvancarColunaGrade(DBGridNFI, Key); };
    DBGridNFPg->OnDblClick = [this](TDBGrid&) { DBGridNFPgDblClick(); };
    // The due date handles Enter itself.
    EditVencimento->setProperty("EnterComoTab", false);
    TEventosControle::De(EditVencimento)->OnKeyPress = [this](QWidget*, QChar& Key) {
        if (Key == QChar(13)) {
            // An emptied key counts as handled, so the Enter goes no further once the due date has
            // dealt with it.
            Key = QChar();
            EditVencimentoEnter();
        }
    };
    // Covers the header entering or leaving edit by any path, including the shared toolbar and key
    // handling, which do not call AtualizarEstado from here.
    connect(&DsNF, &TDataSource::stateChanged, this, [this] { AtualizarEstado(); });
    m_controleLote = ConfSim(QStringLiteral("conf_usa_controledelote"));
    // The lot panel: only under lot control; the number in capitals, the quantity in digits, Enter in it writes.
    PanelLotes->setVisible(m_controleLote);
    DBGridLotes->SetReadOnly(true);
    DBGridLotes->OnDblClick = [this](TDBGrid&) { DBGridLotesDblClick(); };
    AoSairDoGrupo(Componentes.Controle<QWidget>(QStringLiteral("GroupBoxDadosLote")), [this] { GroupBoxDadosLoteExit(); });
    EditLtQtde->setProperty("EnterComoTab", false);
    TEventosControle::De(EditLtQtde)->OnKeyPress = [this](QWidget*, QChar& Key) {
        if (Key == QChar(13)) {
            Key = QChar();
            EditLtQtdeEnter();
        } else if (Key.isPrint() && !Key.isDigit()) {
            // Drops letters, commas and signs, so typing 12a leaves 12 and the quantity is always
            // a whole number without a sign. Backspace is not printable and therefore still works.
            Key = QChar();
        }
    };
    PageControl1->setCurrentIndex(0);
}

TFormNFPedCompra::~TFormNFPedCompra() = default;

// The server's clock rather than the workstation's, so the stamps and date checks made with it do
// not depend on how a computer is set.
QDateTime TFormNFPedCompra::Agora() const { return ObterDataHoraServidor(); }

// A note stays new in two phases: while its header is in insert, and after the post, when the row
// is cached as inserted but not yet written. Testing the state alone would take a posted,
// unwritten note for a saved one.
bool TFormNFPedCompra::NotaNova() const
{
    return QueryNF.State() == TDataSetState::dsInsert
           || (QueryNF.Active() && !QueryNF.IsEmpty() && QueryNF.UpdateStatus() == TUpdateStatus::usInserted);
}

// The order must match the parameters :0 to :3 of the queries opened with it: number, series,
// party, company.
QVariantList TFormNFPedCompra::ChavesNota() const
{
    const TDataSet& nf = QueryNF;
    return {nf[u"nfnum"].AsInteger(), nf[u"nfserie"].AsString(), nf[u"nfparcod"].AsInteger(),
            nf[u"nfempparcod"].AsInteger()};
}

// Opens the header with placeholder keys so that the dataset is active before an order or a note
// is chosen. A header that is already open is kept.
void TFormNFPedCompra::FormShow()
{
    TFormBase::FormShow();
    PrepararTela(this, &QueryNF);
    if (!QueryNF.Active())
        QueryNF.Open(QVariantList{0, QString(), 0, 0});
    AbrirListasNota();
    AtualizarEstado();
}

// Reads the five lists again for the header's current note, or with placeholder keys when there is
// none, so they stay open in both cases. The lists are read from the database, so this must not
// run over a new note's unsaved lines; QueryNFAfterScroll returns before reaching it while the
// header is in edit.
void TFormNFPedCompra::AbrirListasNota()
{
    const QVariantList chaves = QueryNF.Active() && !QueryNF.IsEmpty() ? ChavesNota()
                                                                       : QVariantList{0, QString(), 0, 0};
    for (TQuery* q : {&QueryNFI, &QueryNFPg, &QueryNFOD, &QNfiLote, &QLote}) {
        q->Close();
        q->Open(chaves);
    }
    SeguirItemLotes();
}

// Works out the enabled controls afresh from the header's state, the order, m_calculada and
// m_operacao. For a new note with an order, Calcular and Gravar are never open together: one needs
// m_calculada clear, the other needs it set.
void TFormNFPedCompra::AtualizarEstado()
{
    const bool editando = QueryNF.Active() && QueryNF.IsEditing();
    const bool inserindo = editando && NotaNova();
    // Has to come first: it applies the general toolbar rule, and the lines below then have the
    // last word on their own buttons.
    AtualizarBarraFerramentas(&DsNF, this, true, false, true);
    // A saved note is never altered here: only a new one is edited.
    tbCalcular->setEnabled(inserindo && !m_calculada && QueryPC.Active() && !QueryPC.IsEmpty());
    tbGravar->setEnabled(inserindo && m_calculada);
    tbCapturarXML->setEnabled(inserindo);
    cbModelo->setEnabled(inserindo);
    MemoObs->setReadOnly(!inserindo);
    DBGridPCI->SetReadOnly(!inserindo);
    Componentes.Habilitar(QStringLiteral("edicao"), inserindo);
    // For an adjustment, number and series stay closed, because tbGravarClick sets the series and
    // the number is given at the save.
    Componentes.Habilitar(QStringLiteral("numero"), inserindo && m_operacao.Tipo != QLatin1String("AJ"));
    Componentes.Habilitar(QStringLiteral("pagamento"), inserindo && m_operacao.GeraCPR);
}

void TFormNFPedCompra::QueryNFNewRecord(TDataSet& d)
{
    // Read once, so that the entry date, its time and the registration stamp agree even when the
    // clock passes midnight in between.
    const QDateTime agora = Agora();
    d[u"nfempparcod"].SetAsInteger(Sessao().Empresa);
    d[u"nffunparcod"].SetAsInteger(Sessao().Usuario);
    d[u"nfcadusuparcod"].SetAsInteger(Sessao().Usuario);
    d[u"nfdlan"].SetAsDateTime(agora);
    d[u"nfhlan"].SetValue(agora.time());
    d[u"nfcadhorario"].SetAsDateTime(agora);
    // A default; CarregarPedidoCompra replaces it when the order states its own freight type.
    d[u"nftf"].SetAsString(QStringLiteral("C"));
    m_guardaFrete.Lembrar();
    d[u"nf_p_form"].SetAsString(QStringLiteral("N"));
    d[u"nftipoemissao"].SetAsString(QStringLiteral("T"));
    d[u"nfserie"].SetAsString(QString());
    // What follows lives outside the dataset, so a new record does not clear it: the observation,
    // the calculation flag, the captured file and its log would otherwise carry over from the
    // previous note.
    m_observacao.clear();
    MemoObs->clear();
    m_calculada = false;
    m_captura.reset();
    LimparLogXML();
    if (QWidget* w = Componentes.Controle<QWidget>(QStringLiteral("DBEditOperacao")))
        w->setFocus();
}

// Brings everything around the header in line with the note it now stands on: operation,
// observation, log, supplier, lists and buttons. It leaves at once while the header is in edit,
// since reloading would overwrite what is being entered.
void TFormNFPedCompra::QueryNFAfterScroll()
{
    if (QueryNF.IsEditing())
        return;
    m_guardaFrete.Lembrar();
    // Must precede AtualizarEstado, which reads m_operacao to decide on the number and payment
    // boxes.
    CarregarOperacaoFiscal(QueryNF[u"nfopnfcod"].AsInteger(), m_operacao);
    if (QueryNF.IsEmpty()) {
        AbrirListasNota();
        AtualizarEstado();
        return;
    }
    const QVariantList chaves = ChavesNota();
    m_observacao = AbrirConsultaValor(QStringLiteral("select nfobs from nf where nfnum = :0 and nfserie = :1 and "
                                                     "nfparcod = :2 and nfempparcod = :3"),
                                      chaves)
                       .toString();
    MemoObs->setPlainText(m_observacao);
    // The capture log saved with the note.
    LimparLogXML();
    const QString log = QueryNF[u"nf_html_importacao"].AsString();
    // The test is needed because splitting an empty text still yields one empty line, which would
    // be shown as a log.
    if (!log.isEmpty()) {
        m_logXML = log.split(u'\n');
        MostrarLogXML();
    }
    const QVariantList d = AbrirConsultaValor(
                               QStringLiteral("select (select parcnpjcpf from par where parcod=nfparcod) as cnpj,"
                                              "(select pardes from par where parcod=nfparcod) as pardes,(select "
                                              "Cast(opnfdes||' '||'-'||' '||Cast(opnfsta as varchar(2)) as "
                                              "varchar(254)) from opnf where opnfcod=nfopnfcod) as opnfdes from nf "
                                              "where nfnum = :0 and nfserie = :1 and nfparcod = :2 and nfempparcod = "
                                              ":3"),
                               chaves)
                               .toList();
    // The query's columns arrive as a list in select order: 0 is the CNPJ/CPF, 1 the name. If no
    // row came back, value() gives an empty text instead of reading past the end.
    EditCNPJ->setText(d.value(0).toString());
    EditFornecedor->setText(d.value(1).toString());
    Componentes.PreencherDescricoes(&DsNF);
    AbrirListasNota();
    AtualizarEstado();
}

// Reached when the operation's code changes in edit and once more after an order is loaded. It
// refreshes m_operacao first, as both the instalments and the buttons depend on it.
void TFormNFPedCompra::AtualizarCamposOperacao()
{
    CarregarOperacaoFiscal(QueryNF[u"nfopnfcod"].AsInteger(), m_operacao);
    // An operation that generates no payable must not keep instalments made under the former one.
    // Those of a saved note are left alone.
    if (NotaNova() && QueryNFPg.Active() && !m_operacao.GeraCPR)
        ExcluirTodosRegistros(&DsNFPg);
    AtualizarEstado();
}

// ---- toolbar -------------------------------------------------------------------------------------------------------

void TFormNFPedCompra::tbNovoClick()
{
    // Only the orders of the logged company still open ("AA"): another company's order would enter its goods
    // into this company's stock.
    const TConsultaBusca lista(QStringLiteral(
        "select distinct pccod,pcempparcod,parcnpjcpf as CNPJ,pardes as Descricao,pcvt,opnfcod as Operacao from par "
        "join forn on forparcod = parcod join pc on pcforparcod = parcod join opnf on opnfcod = pcopnfcod "
        "where pardes like :0 and pcsta = 'AA' and pcempparcod = ") + QString::number(Sessao().Empresa) +
                               QStringLiteral(" order by pccod desc"));
    // Comes before the search because cancelling runs AfterCancel, which closes QueryPC: done
    // later, it would discard the order just chosen.
    if (QueryNF.IsEditing())
        QueryNF.Cancel();
    QueryPC.Close();
    // Closing the search without a choice leaves no order open, so Calcular stays disabled.
    if (!MostrarPesquisaDataSource(lista, &DsPC, nullptr, true) || !QueryPC.Active() || QueryPC.IsEmpty()) {
        QueryPC.Close();
        return;
    }
    CarregarPedidoCompra(QueryPC[u"pccod"].AsInteger());
}

// Starts a new note from the order with this code in the logged company. Append fills the defaults
// through QueryNFNewRecord, then the order's party, operation and freight type are put over them,
// and finally its lines are opened for the received quantities.
void TFormNFPedCompra::CarregarPedidoCompra(int Pedido)
{
    if (QueryNF.IsEditing())
        QueryNF.Cancel();
    // Keeps the order the search has already opened; otherwise, for instance after the cancel
    // above closed it, the order is read by its code. The field is looked at only when the query
    // is active.
    if (!QueryPC.Active() || QueryPC[u"pccod"].AsInteger() != Pedido) {
        QueryPC.Close();
        QueryPC.Open(QVariantList{Pedido, Sessao().Empresa});
    }
    // The search offers open orders only, but this method can be given any code, so the status is
    // tested here as well. Trimming allows for a padded column.
    if (QueryPC.IsEmpty() || QueryPC[u"pcsta"].AsString().trimmed() != QLatin1String("AA")) {
        QueryPC.Close();
        MostrarMensagem(QStringLiteral("Pedido de compra não está em aberto."), tmAdvertencia);
        return;
    }
    // Freight documents of a note viewed before must not stay listed under the new header.
    QueryNFOD.Close();
    QueryNFOD.Open(QVariantList{0, QString(), 0, 0});
    QueryNF.Append();
    const QVariantList p =
        AbrirConsultaValor(QStringLiteral("select pccod,pcopnfcod,opnfdes,pcforparcod,pctipofrete,parcnpjcpf,pardes "
                                          "from pc join par on parcod = pcforparcod join opnf on opnfcod = pcopnfcod "
                                          "where pccod =:0 and pcempparcod =:1 "),
                           QVariantList{Pedido, Sessao().Empresa})
            .toList();
    QueryNF[u"nfparcod"].SetAsInteger(p.value(3).toInt());
    // In edit this assignment fires the field's OnChange, which loads the operation at once.
    QueryNF[u"nfopnfcod"].SetAsInteger(p.value(1).toInt());
    const QString frete = p.value(4).toString().trimmed();
    // A blank freight type in the order falls back to the default "C".
    QueryNF[u"nftf"].SetAsString(frete.isEmpty() ? QStringLiteral("C") : frete);
    EditPedido->setText(QString::number(Pedido));
    Componentes.PreencherDescricoes(&DsNF);
    EditCNPJ->setText(p.value(5).toString());
    EditFornecedor->setText(p.value(6).toString());
    QueryPCI.Close();
    // Opening the lines also fills the product cache, through AfterOpen.
    QueryPCI.Open(QVariantList{Pedido, Sessao().Empresa});
    AtualizarCamposOperacao();
    m_calculada = false;
    AtualizarEstado();
}

void TFormNFPedCompra::QueryPCIBeforePost(TDataSet& d)
{
    // Both quantities are compared as whole numbers: with 10 ordered, 10.4 received rounds to 10
    // and passes, while 10.6 rounds to 11 and is refused. Abort() stops the post, so the line
    // stays in edit for correction.
    if (ArredondarValor(d[u"pciqtde"].AsFloat(), 0) < ArredondarValor(d[u"pciqtdeent"].AsFloat(), 0)) {
        MostrarMensagem(QStringLiteral("A Qtde de Entrada não pode ser maior do que a Qtde pedida."), tmAdvertencia);
        DBGridPCI->setFocus();
        Abort();
    }
}

void TFormNFPedCompra::tbCalcularClick() { CalcularNota(); }

// Makes the note from the order and then opens the save. Items come first, totals second and
// instalments last, so that each step can build on the one before.
void TFormNFPedCompra::CalcularNota()
{
    tbCalcular->setEnabled(false);
    // A quantity still being typed has to be posted to count. This also has to happen before the
    // flag is set, because AfterPost clears m_calculada.
    if (QueryPCI.Active() && QueryPCI.IsEditing())
        QueryPCI.Post();
    if (QueryPC.Active() && QueryPC[u"pccod"].AsInteger() > 0) {
        ProgressBar1->show();
        GerarItensPedido();
        TotalizarNotaItens();
        GerarParcelasPedido();
        ProgressBar1->hide();
    }
    m_calculada = true;
    AtualizarEstado();
}

void TFormNFPedCompra::tbGravarClick()
{
    ProgressBar1->show();
    // Hides the bar on each way out, the early returns and exceptions included.
    const auto esconder = qScopeGuard([this] { ProgressBar1->hide(); });
    if (!QueryNF.IsEditing())
        return;
    // Carries the text of the control still in focus into its field; a value just typed would
    // otherwise miss the checks below.
    QueryNF.UpdateRecord();
    // The operation or supplier left focused holds a code that must exist.
    if (QWidget* w = focusWidget()) {
        const QString nome = w->objectName();
        if (nome == QLatin1String("DBEditOperacao") || nome == QLatin1String("DBEditForn")) {
            try {
                // Throws when the code does not exist. The message is shown as a warning and the
                // save stops with the note still in edit.
                Componentes.ValidarCodigoExistente(w);
            } catch (const std::exception& e) {
                MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
                return;
            }
        }
    }
    if (m_operacao.Tipo == QLatin1String("AJ")) {
        // An adjustment takes its number and series from the numbering routine at the save; its header is the
        // items' value alone.
        const QDateTime agora = Agora();
        // The series, dates and totals of an adjustment are set ahead of ConferirNota, so the
        // checks see the completed header.
        QueryNF[u"nfserie"].SetAsString(QStringLiteral("AJ"));
        QueryNF[u"nfdemi"].SetAsDateTime(agora);
        QueryNF[u"nfdsai"].SetAsDateTime(agora);
        // Items of 100.00 and 50.50 give 150.50 as both product value and note total, while the
        // nine other amounts are set to zero.
        double soma = 0;
        QueryNFI.VisitarRegistros([&](bool) { soma += QueryNFI[u"nfivt"].AsFloat(); });
        QueryNF[u"nfvp"].SetAsFloat(soma);
        QueryNF[u"nfvc"].SetAsFloat(soma);
        for (const char* c : {"nfbcicms", "nfvicms", "nfbcicmssub", "nfvicmssub", "nfvf", "nfvs", "nfvodesp", "nfvipi",
                              "nfvodesc"})
            QueryNF[c].SetAsFloat(0);
    }
    // A refused check leaves the note in edit, with its calculation kept.
    if (!ConferirNota())
        return;
    GravarNota();
}

void TFormNFPedCompra::tbBuscarClick()
{
    // Ignored while a note is in edit, since the choice would replace it.
    if (QueryNF.IsEditing())
        return;
    // The join yields a row per item, and the grouping folds these back to one per note and order.
    // A note whose items came from two orders would thus be listed twice. Items without an order
    // are left out.
    const TConsultaBusca lista(
        QStringLiteral("select nfnum,nfserie,nfparcod,nfempparcod,pardes as Nome,nfdlan,nfippcod as Pedido,nfvc as "
                       "Valor from nf join nfi on nfinfnum = nfnum and nfinfserie = nfserie and nfinfparcod = "
                       "nfparcod and nfinfempparcod = nfempparcod and nfippcod > 0 join par on parcod=nfparcod join "
                       "opnf on opnfcod=nfopnfcod and opnfnat='E' and opnftopnfcod in ('CO') where cast(nfnum as "
                       "varchar(254)) like :0 and nf_p_form='N' and nfempparcod=") +
        QString::number(Sessao().Empresa) +
        QStringLiteral(" group by nfnum,nfserie,nfparcod,nfempparcod,pardes,nfippcod,nfvc,nfdlan,nfdemi order by "
                       "nfdemi desc, nfnum desc"));
    // The entries by issue date, the latest first, rather than on the remembered column.
    TFormPesquisa::Memoria().OrdemDoComando = true;
    if (!MostrarPesquisaDataSource(lista, &DsNF, nullptr, true) || QueryNF.IsEmpty())
        return;
    // The order is known through the items, not the header, so one item's order code stands for
    // the note.
    const int pedido = AbrirConsultaValor(QStringLiteral("select nfippcod from nfi where nfinfnum =:0 and nfinfserie "
                                                         "=:1 and nfinfparcod = :2 and nfinfempparcod =:3"),
                                          ChavesNota())
                           .toInt();
    QueryPC.Close();
    // Read whatever the order's status, unlike in CarregarPedidoCompra: the order of a saved note
    // may no longer be open.
    QueryPC.Open(QVariantList{pedido, Sessao().Empresa});
    QueryPCI.Close();
    QueryPCI.Open(QVariantList{pedido, Sessao().Empresa});
    EditPedido->setText(pedido > 0 ? QString::number(pedido) : QString());
}

void TFormNFPedCompra::tbSairClick() { close(); }

void TFormNFPedCompra::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    TratarTeclasFormulario(&QueryNF, Key, Shift, this, PageControl1);
    // A key that was handled comes back as zero and must not be acted on a second time by the base
    // form.
    if (Key)
        TFormBase::FormKeyDown(Key, Shift);
}

void TFormNFPedCompra::FormClose(TCloseAction& Action)
{
    // When FecharTela refuses, the form stays open with its data untouched; the queries are closed
    // only after it agrees.
    if (!FecharTela(this, &QueryNF)) {
        Action = TCloseAction::caNone;
        return;
    }
    for (TQuery* q : {&QueryNFI, &QueryNFPg, &QueryNFOD, &QueryPCI, &QueryPC})
        q->Close();
    TFormBase::FormClose(Action);
}

// ---- header ---------------------------------------------------------------------------------------------------------

void TFormNFPedCompra::DBEditDemiExit()
{
    if (!QueryNF.IsEditing() || QueryNF[u"nfdemi"].IsNull())
        return;
    // Compared with the note's entry date, which starts as today. A refused date stays in the
    // field and takes the focus back, and the days are not worked out from it.
    if (QueryNF[u"nfdemi"].AsDate() > QueryNF[u"nfdlan"].AsDate()) {
        MostrarMensagem(QStringLiteral("A data de emissão não pode ser posterior à data atual."), tmAdvertencia);
        QueryNF[u"nfdemi"].FocusControl();
        return;
    }
    CalcularDiasAtraso();
}

void TFormNFPedCompra::DBEditDsaiExit()
{
    if (!QueryNF.IsEditing() || QueryNF[u"nfdemi"].IsNull() || QueryNF[u"nfdsai"].IsNull())
        return;
    // The exit date must lie between issue and entry, both included: with issue on the 10th and
    // entry on the 15th, the 9th and the 16th are refused, the 10th and the 15th accepted.
    const QDate saida = QueryNF[u"nfdsai"].AsDate();
    if (saida < QueryNF[u"nfdemi"].AsDate()) {
        MostrarMensagem(QStringLiteral("A data de saída não pode ser anterior à data de emissão."), tmAdvertencia);
        QueryNF[u"nfdsai"].FocusControl();
    } else if (saida > QueryNF[u"nfdlan"].AsDate()) {
        MostrarMensagem(QStringLiteral("A data de saída não pode ser posterior à data atual."), tmAdvertencia);
        QueryNF[u"nfdsai"].FocusControl();
    }
}

void TFormNFPedCompra::DBEditDlanExit()
{
    if (!QueryNF.IsEditing() || QueryNF[u"nfdlan"].IsNull())
        return;
    // The entry date may lie in the past but not beyond the server's current day.
    if (QueryNF[u"nfdlan"].AsDate() > Agora().date()) {
        MostrarMensagem(QStringLiteral("A data de lançamento não pode ser posterior à data atual."), tmAdvertencia);
        QueryNF[u"nfdlan"].FocusControl();
        return;
    }
    // The delay is counted up to the entry date, so it has to be worked out again here, as after a
    // change of the issue date.
    CalcularDiasAtraso();
}

void TFormNFPedCompra::DBEditNumeroExit()
{
    if (QueryNF.IsEditing())
        ConferirNotaExistente();
}

void TFormNFPedCompra::DBEditDescExit()
{
    // Fills nfvoutros only while it is null, so an amount already there is not overwritten.
    if (!QueryNF.IsEditing() || !QueryNF[u"nfvoutros"].IsNull())
        return;
    // Products less the ICMS base and the discount: 1000.00 - 700.00 - 50.00 gives 250.00, while a
    // base of 1000.00 would give -50.00 and is stored as 0.
    const double outros = QueryNF[u"nfvp"].AsFloat() - QueryNF[u"nfbcicms"].AsFloat() - QueryNF[u"nfvodesc"].AsFloat();
    QueryNF[u"nfvoutros"].SetAsFloat(outros < 0 ? 0 : outros);
}

// Works out by how many days the goods' entry exceeds the supplier's forpze, and fills in a
// missing exit date. The first part depends on the setting confprorrogauto and needs both dates
// and a supplier.
void TFormNFPedCompra::CalcularDiasAtraso()
{
    TDataSet& nf = QueryNF;
    if (!nf.IsEditing())
        return;
    if (ConfSim(QStringLiteral("confprorrogauto"))
        && !nf[u"nfdlan"].IsNull() && !nf[u"nfdemi"].IsNull() && nf[u"nfparcod"].AsInteger() > 0) {
        const int prazo = AbrirConsultaValor(QStringLiteral("Select forpze from forn where forparcod = :0"),
                                             nf[u"nfparcod"].AsInteger())
                              .toInt();
        const qint64 dias = nf[u"nfdemi"].AsDate().daysTo(nf[u"nfdlan"].AsDate());
        // With a forpze of 5, a note issued on the 1st and entered on the 10th took 9 days and
        // gets 4; entered on the 4th, it took 3 and gets 0. The result is never negative.
        nf[u"nfqtdediasp"].SetAsInteger(dias <= prazo ? 0 : int(dias - prazo));
    }
    // Done whatever the setting says, and only for an empty exit date, so one already typed is
    // kept.
    if (nf[u"nfdsai"].IsNull() && !nf[u"nfdemi"].IsNull())
        nf[u"nfdsai"].SetValue(nf[u"nfdemi"].Value());
}

// Returns true, after a message, when the same company already holds an entry with this number,
// series and party; another supplier's note with the same number does not count. False also covers
// a key that is still incomplete, so it does not prove the number free.
bool TFormNFPedCompra::ConferirNotaExistente()
{
    TDataSet& nf = QueryNF;
    // The test for a new note matters because a saved one would find itself and be reported as a
    // duplicate.
    if (!nf.IsEditing() || !NotaNova() || nf[u"nfnum"].AsInteger() <= 0
        || nf[u"nfserie"].AsString().trimmed().isEmpty() || nf[u"nfparcod"].AsInteger() <= 0)
        return false;
    // Excluded notes free their number, as the unique key of third-party entries does.
    if (!ExisteRegistro(QStringLiteral("select nfnum,nfserie,nfparcod,nfempparcod from nf join opnf on "
                                       "nfempparcod=:0 and nfparcod=:1 and nfnum=:2 and nfserie=:3 and opnfnat = 'E' "
                                       "and opnfcod=nfopnfcod and coalesce(nfsta, '') <> 'EX'"),
                        QVariantList{nf[u"nfempparcod"].AsInteger(), nf[u"nfparcod"].AsInteger(),
                                     nf[u"nfnum"].AsInteger(), nf[u"nfserie"].AsString().trimmed()}))
        return false;
    MostrarMensagem(QStringLiteral("Nota Fiscal já cadastrada."), tmInformacao);
    return true;
}

// Registers the screen under its class name, so it has to run before the screen is asked for by
// that name. No form is built here: the function makes a new one, without a parent, at each
// request.
void InstalarTelasEntradaPedido()
{
    RegistrarClasseTela(QStringLiteral("TFormNFPedCompra"), [] { return new TFormNFPedCompra; });
}

} // namespace tavoren
