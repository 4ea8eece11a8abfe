/*
 * Keeps the company's configuration row (QueryConf) together with nine side datasets that follow
 * it. Scrolling the row reopens them, altering it opens six of them for typing, and cancelling it
 * drops their changes too. Posted changes stay cached in the datasets until Gravar applies them in
 * one transaction, so a post by itself writes nothing to the database. An open screen joins in
 * through four callbacks, each tested before it is called, so the module also works with no
 * screen.
 */
#include "UnDMConf.h"

#include "framework/crud/EventosPermissao.h"
#include "framework/data/CampoSegredo.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/routines/ImpressaoTexto.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/VerificacoesDataSet.h"

namespace tavoren {

namespace {

// The QPointer becomes null by itself once the module is destroyed, so DMConf() then gives nullptr
// and not a dangling pointer.
QPointer<TDMConf>& Atual()
{
    static QPointer<TDMConf> dm;
    return dm;
}

bool Editando(const TDataSet& ds)
{
    return ds.Active() && ds.IsEditing();
}

} // namespace

TDMConf* DMConf()
{
    return Atual().data();
}

// Members are built in the order the header declares them: update SQL, query, data source. Each
// one receives the address of the one before it, so a new group must be declared in the same
// order; destruction then runs backwards, the source going before its query.
TDMConf::TDMConf(QObject* parent)
    : QObject(parent),
      UsConf(TUpdateSQL::Table(QStringLiteral("conf"), {QStringLiteral("confempparcod")}, true)),
      QueryConf(SQLConfEmpresa(), {}, &UsConf),
      DsConf(&QueryConf, false),
      UsImpressora(TUpdateSQL::Table(QStringLiteral("impressora"), {QStringLiteral("impr_id")}, true)),
      QImpressora(SQLImpressorasCadastradas(), {}, &UsImpressora),
      DsImpressora(&QImpressora, true),
      UsEsi(TUpdateSQL::Table(QStringLiteral("esi"), {QStringLiteral("esiempparcod"), QStringLiteral("esiserv"),
                                                       QStringLiteral("esilay")}, true)),
      QEsi(QStringLiteral("select * from esi order by esiempparcod,esiserv,esilay,esiimp"),
           {TFieldDef("esiempparcod").DisplayLabel(QStringLiteral("Empresa")).Required(),
            TFieldDef("esiserv").DisplayLabel(QStringLiteral("Serviço")).Required(),
            TFieldDef("esilay").DisplayLabel(QStringLiteral("Layout")).Required(),
            TFieldDef("esiimp").DisplayLabel(QStringLiteral("Impressora")).Required()},
           &UsEsi),
      DsEsi(&QEsi, true),
      QMenu(QStringLiteral("select menucod, menudes, menugrupo, cast(cast(menuatalho as integer) as text) as "
                           "menuatalho, menuform, menuativo from menu limit 1")),
      DsMenu(&QMenu, false),
      UsConfCliPadrao(TUpdateSQL::Table(QStringLiteral("confclipadrao"), {QStringLiteral("ccpcod")}, true)),
      QConfCliPadrao(QStringLiteral("select * from confclipadrao"), {}, &UsConfCliPadrao),
      DsConfCliPadrao(&QConfCliPadrao, false),
      UsConfCliPadraoLP(TUpdateSQL::Table(QStringLiteral("confclipadraolp"),
                                          {QStringLiteral("ccplpempparcod"), QStringLiteral("ccplpuf"),
                                           QStringLiteral("ccplplpcod")})),
      QConfCliPadraoLP(QStringLiteral("select * from confclipadraolp where ccplpempparcod = :0"),
                       {TFieldDef("ccplpempparcod"), TFieldDef("ccplpuf"),
                        TFieldDef("ccplplpcod").DisplayLabel(QStringLiteral("Livro de Preço do Cliente Padrão"))
                            .Required()},
                       &UsConfCliPadraoLP),
      DsConfCliPadraoLP(&QConfCliPadraoLP, false),
      UsConfCliPadraoTC(TUpdateSQL::Table(QStringLiteral("confclipadraotc"), {QStringLiteral("ccptctccod")}, true)),
      QConfCliPadraoTC(QStringLiteral("select ccptctccod, tcdes, ccptcseq from confclipadraotc "
                                      "left join tc on tccod = ccptctccod order by ccptcseq"),
                       {TFieldDef("ccptctccod").DisplayLabel(QStringLiteral("Código")).Required(),
                        TFieldDef("tcdes").DisplayLabel(QStringLiteral("Descrição")).NoUpdate(),
                        TFieldDef("ccptcseq").DisplayLabel(QStringLiteral("Sequência"))},
                       &UsConfCliPadraoTC),
      DsConfCliPadraoTC(&QConfCliPadraoTC, false),
      UsConfReguaCob(TUpdateSQL::Table(QStringLiteral("confreguacob"), {QStringLiteral("confreguacob_cod")}, true)),
      QueryConfReguaCob(QStringLiteral("select * from confreguacob where confreguacob_empparcod=:0 "
                                       "order by confreguacob_dias"),
                        {}, &UsConfReguaCob),
      DsConfReguaCob(&QueryConfReguaCob, true),
      UsPDV(TUpdateSQL::Table(QStringLiteral("pdv.conf"), {QStringLiteral("conf_id")}, true)),
      QueryPDV(QStringLiteral("select * from pdv.conf where conf_pdvempparcod = :0"), {}, &UsPDV),
      DsPDV(&QueryPDV, false),
      UsPDVi(TUpdateSQL::Table(QStringLiteral("pdv.pdv"), {QStringLiteral("pdvcod")}, true)),
      QueryPDVi(QStringLiteral("select * from pdv.pdv where pdvlojacod = :0 order by pdvcod"), {}, &UsPDVi),
      DsPDVi(&QueryPDVi, false),
      UsConfCB(TUpdateSQL::Table(QStringLiteral("confcb"), {QStringLiteral("confcbempparcod")}, true)),
      QueryConfCB(QStringLiteral("select * from confcb where confcbempparcod = :0"), {}, &UsConfCB),
      DsConfCB(&QueryConfCB, false)
{
    setObjectName(QStringLiteral("DMConf"));
    const std::pair<TQuery*, const char*> nomes[] = {
        {&QueryConf, "QueryConf"},           {&QImpressora, "QImpressora"},
        {&QEsi, "QEsi"},                     {&QMenu, "QMenu"},
        {&QConfCliPadrao, "QConfCliPadrao"}, {&QConfCliPadraoLP, "QConfCliPadraoLP"},
        {&QConfCliPadraoTC, "QConfCliPadraoTC"}, {&QueryConfReguaCob, "QueryConfReguaCob"},
        {&QueryPDV, "QueryPDV"},             {&QueryPDVi, "QueryPDVi"},
        {&QueryConfCB, "QueryConfCB"}};
    for (const auto& [q, nome] : nomes) {
        q->Name = QString::fromLatin1(nome);
        q->SetCachedUpdates(true);
    }
    // The loop above also switched caching on for the menu query, which has no update SQL to
    // apply.
    QMenu.SetCachedUpdates(false);
    QConfCliPadrao.DeclararDinheiro({"ccpvllim", "ccpvlminped", "ccpvlminbol", "ccpdespbol"});

    // Keys the server assigns are left out of the inserts.
    for (TUpdateSQL* u : {&UsImpressora, &UsConfReguaCob, &UsPDV, &UsPDVi})
        u->OnlyChangedFields = true;

    using namespace std::placeholders;
    QueryConf.OnNewRecord = [this](TDataSet& d) { QueryConfNewRecord(d); };
    QueryConf.BeforePost = [this](TDataSet& d) { QueryConfBeforePost(d); };
    QueryConf.AfterEdit = [this](TDataSet& d) { QueryConfAfterEdit(d); };
    QueryConf.AfterScroll = [this](TDataSet& d) { QueryConfAfterScroll(d); };
    QueryConf.AfterCancel = [this](TDataSet& d) { QueryConfAfterCancel(d); };
    QueryConf.AfterOpen = [this](TDataSet& d) {
        ProtegerSegredos(d);
        // An open with no row fires no scroll: the screen still shows the (empty) row.
        if (d.IsEmpty())
            QueryConfAfterScroll(d);
    };
    DsConf.OnStateChange = [this](TDataSource&) {
        if (TelaEstadoMudou)
            TelaEstadoMudou();
    };
    QImpressora.BeforeDelete = [this](TDataSet& d) { QImpressoraBeforeDelete(d); };
    QEsi.BeforeDelete = [this](TDataSet& d) { QEsiBeforeDelete(d); };
    QConfCliPadrao.OnNewRecord = [this](TDataSet& d) { QConfCliPadraoNewRecord(d); };
    QConfCliPadrao.BeforePost = [this](TDataSet& d) { QConfCliPadraoBeforePost(d); };
    QConfCliPadraoLP.OnNewRecord = [this](TDataSet& d) { QConfCliPadraoLPNewRecord(d); };
    QConfCliPadraoLP.BeforePost = [this](TDataSet& d) { QConfCliPadraoLPBeforePost(d); };
    QueryConfReguaCob.OnNewRecord = [this](TDataSet& d) { QueryConfReguaCobNewRecord(d); };
    QueryConfReguaCob.AfterOpen = [](TDataSet& d) {
        // The grid shows the first 50 characters of the message.
        d["confreguacob_mensagem"].OnGetText = [](TField& f, QString& texto, bool exibir) {
            texto = exibir ? f.AsString().left(50) : f.AsString();
        };
    };
    QueryPDV.OnNewRecord = [this](TDataSet& d) { QueryPDVNewRecord(d); };
    QueryPDV.BeforePost = [this](TDataSet& d) { QueryPDVBeforePost(d); };
    QueryPDVi.BeforePost = [this](TDataSet& d) { QueryPDViBeforePost(d); };
    QueryConfCB.OnNewRecord = [this](TDataSet& d) { QueryConfCBNewRecord(d); };
    QueryPDVi.AfterOpen = [this](TDataSet& d) { ProtegerSegredos(d); };

    // The screen rights read the menu entry's row of this query.
    DefinirQueryMenu(&QMenu);
    // Done last: DMConf() does not return this module before its queries and handlers are set up,
    // nor if the constructor throws.
    Atual() = this;
}

// The datasets are members and are destroyed after this body. With the callbacks emptied first, a
// state change raised on the way down reaches neither the screen nor this module.
TDMConf::~TDMConf()
{
    TelaAposRolar = nullptr;
    TelaNovoRegistro = nullptr;
    TelaEstadoMudou = nullptr;
    TelaAntesGravar = nullptr;
    DsConf.OnStateChange = nullptr;
    // Still true at this point for the current module, because a QPointer is cleared only in the
    // QObject destructor, which runs later. If another module has taken its place, that one's menu
    // query stays registered.
    if (Atual() == this)
        DefinirQueryMenu(nullptr);
}

// QueryConf is left out because posting, saving and cancelling treat it separately, and QMenu
// because it is not saved. A new side dataset must be added here, or Gravar and the cancel handler
// will pass it by.
QList<TDataSet*> TDMConf::DataSetsLaterais()
{
    return {&QEsi, &QImpressora, &QConfCliPadrao, &QConfCliPadraoLP, &QConfCliPadraoTC, &QueryConfReguaCob,
            &QueryPDV, &QueryPDVi, &QueryConfCB};
}

// Serves both QueryConf and QueryPDVi: FindField skips the column that the opened dataset does not
// have.
void TDMConf::ProtegerSegredos(TDataSet& ds)
{
    for (const char* nome : {"conf_regua_email_senha", "pdvpass"})
        if (TField* f = ds.FindField(QString::fromLatin1(nome))) {
            ProtegerCampoSegredo(*f);
            f->SetTag(1); // written exactly as typed (the save builder tidies blanks of other texts)
        }
    // The controls were filled while the dataset opened: show them the protected fields.
    ds.DisableControls();
    ds.EnableControls();
}

// The five queries with a :0 parameter get the session's company, not the key of the current
// configuration row, so they also open correctly when that row does not exist yet. The other four
// are opened without a parameter.
void TDMConf::ReabrirLaterais()
{
    QImpressora.Open(QVariant());
    QEsi.Open(QVariant());
    QConfCliPadrao.Open(QVariant());
    QConfCliPadraoLP.Open(Sessao().Empresa);
    QConfCliPadraoTC.Open(QVariant());
    QueryConfReguaCob.Open(Sessao().Empresa);
    QueryPDV.Open(Sessao().Empresa);
    QueryPDVi.Open(Sessao().Empresa);
    QueryConfCB.Open(Sessao().Empresa);
}

void TDMConf::QueryConfNewRecord(TDataSet& DataSet)
{
    DataSet["confempparcod"].SetAsInteger(Sessao().Empresa);
    if (TelaNovoRegistro)
        TelaNovoRegistro();
}

// Reached through QueryConf.Post, or directly from Gravar when the row is not being edited. The
// screen's check comes first: if it throws, no side row has been posted and no transaction has
// begun.
void TDMConf::QueryConfBeforePost(TDataSet& DataSet)
{
    if (TelaAntesGravar)
        TelaAntesGravar();
    PrepararSQLGravacao(DsConf, QStringLiteral("conf"), {QStringLiteral("confempparcod")});
    // A side row that altering opened for insert and nobody filled is dropped, not written empty.
    for (TDataSet* d : DataSetsLaterais())
        if (Editando(*d))
            d->CheckBrowseMode();
}

// QEsi, QImpressora and QConfCliPadraoTC are left out: their rows are added one at a time, through
// grids or an entry panel, so no row is opened for them in advance.
void TDMConf::QueryConfAfterEdit(TDataSet&)
{
    for (TDataSet* d : {static_cast<TDataSet*>(&QConfCliPadrao), static_cast<TDataSet*>(&QConfCliPadraoLP),
                        static_cast<TDataSet*>(&QueryConfReguaCob), static_cast<TDataSet*>(&QueryPDV),
                        static_cast<TDataSet*>(&QueryPDVi), static_cast<TDataSet*>(&QueryConfCB)}) {
        // A dataset already being edited is left alone, with what was typed in it.
        if (!d->Active() || d->IsEditing())
            continue;
        // Gives the bound controls a row to type into. For a company with no confcb row, Append
        // starts one and OnNewRecord fills in confcbempparcod; if the row exists, it is put in
        // edit.
        if (d->IsEmpty())
            d->Append();
        else
            d->Edit();
    }
}

// Runs after a scroll, after an open that found no row and after a cancel. The side datasets are
// reopened before the screen is called, because the screen builds its entry panels from their
// fields.
void TDMConf::QueryConfAfterScroll(TDataSet&)
{
    ReabrirLaterais();
    if (TelaAposRolar)
        TelaAposRolar();
}

void TDMConf::QueryConfAfterCancel(TDataSet& DataSet)
{
    for (TDataSet* d : DataSetsLaterais())
        if (d->Active()) {
            // Two steps, for two kinds of change. If one printer was added and posted and a second
            // is still being typed, Cancel drops the second and CancelUpdates drops the first,
            // which is already in the cache.
            if (d->IsEditing())
                d->Cancel();
            d->CancelUpdates();
        }
    QueryConfAfterScroll(DataSet);
}

// An answer other than mrYes ends in Abort(), whose exception stops the deletion before the row is
// removed.
void TDMConf::QImpressoraBeforeDelete(TDataSet& DataSet)
{
    if (MostrarMensagem(QStringLiteral("Deseja realmente excluir esta impressora ") + DataSet["impr_nome"].AsString()
                            + QStringLiteral(" ?"),
                        tmConfirmacao)
        != mrYes)
        Abort();
}

// The row removed here is the assignment of a printer to a company, service and layout; the list
// of printers is in QImpressora and stays as it is.
void TDMConf::QEsiBeforeDelete(TDataSet& DataSet)
{
    if (MostrarMensagem(QStringLiteral("Deseja realmente excluir esta impressora ") + DataSet["esiimp"].AsString()
                            + QStringLiteral(" ?"),
                        tmConfirmacao)
        != mrYes)
        Abort();
}

void TDMConf::QConfCliPadraoNewRecord(TDataSet& DataSet)
{
    // A provisional key; the BeforePost handler replaces the 0 with a sequence number.
    DataSet["ccpcod"].SetAsInteger(0);
}

void TDMConf::QConfCliPadraoBeforePost(TDataSet& DataSet)
{
    // Checked before the sequence is read, so a row refused for a missing field uses up no number.
    // An edited row keeps the key it has.
    ValidarCamposObrigatorios(DataSet);
    if (DataSet.State() == TDataSetState::dsInsert)
        DataSet["ccpcod"].SetAsInteger(
            AbrirConsultaValor(QStringLiteral("select nextval ('confclipadrao_ccpcod_seq')"), QVariant()).toInt());
}

void TDMConf::QConfCliPadraoLPNewRecord(TDataSet& DataSet)
{
    DataSet["ccplpempparcod"].SetAsInteger(Sessao().Empresa);
    // Proposes the lp row with the lowest code, which the user can change before posting.
    DataSet["ccplplpcod"].SetAsInteger(
        AbrirConsultaValor(QStringLiteral("select lpcod from lp order by lpcod limit 1"), QVariant()).toInt());
}

// ccplpuf is part of this table's key, so it is read again from lp at each post. If the chosen
// ccplplpcod changes, the state column follows it and the two cannot disagree.
void TDMConf::QConfCliPadraoLPBeforePost(TDataSet& DataSet)
{
    DataSet["ccplpuf"].SetAsString(
        AbrirConsultaValor(QStringLiteral("select lpuf from lp where lpcod =:0 "), DataSet["ccplplpcod"].AsInteger())
            .toString());
}

void TDMConf::QueryConfReguaCobNewRecord(TDataSet& DataSet)
{
    DataSet["confreguacob_empparcod"].SetAsInteger(Sessao().Empresa);
}

void TDMConf::QueryPDVNewRecord(TDataSet& DataSet)
{
    DataSet["conf_pdvempparcod"].SetAsInteger(Sessao().Empresa);
}

void TDMConf::QueryPDVBeforePost(TDataSet& DataSet)
{
    DataSet["conf_pdvempparcod"].SetAsInteger(Sessao().Empresa);
}

// Terminals have no OnNewRecord handler; the company is written here for inserted and edited rows
// alike. QueryPDVi filters on this column, so the row is found again when the side datasets are
// reopened.
void TDMConf::QueryPDViBeforePost(TDataSet& DataSet)
{
    DataSet["pdvlojacod"].SetAsInteger(Sessao().Empresa);
}

void TDMConf::QueryConfCBNewRecord(TDataSet& DataSet)
{
    DataSet["confcbempparcod"].SetAsInteger(Sessao().Empresa);
}

void TDMConf::Gravar(const void* dono, const std::function<void()>& gravarMemos)
{
    // Post fires QueryConfBeforePost by itself. The other branch calls it by hand, so that the
    // screen's check and the posting of side rows happen either way.
    if (Editando(QueryConf))
        QueryConf.Post();
    else
        QueryConfBeforePost(QueryConf); // side rows edited while the row itself is unchanged

    // Remembers which datasets were sent, since those without pending changes are skipped.
    QList<TDataSet*> aplicados;
    TControleTransacao::Iniciar(dono);
    try {
        QueryConf.ApplyUpdates();
        aplicados << &QueryConf;
        // The memos are saved inside the same transaction, so a failure in a later side dataset
        // undoes them as well.
        if (gravarMemos)
            gravarMemos();
        for (TDataSet* d : DataSetsLaterais())
            if (d->Active() && d->UpdatesPending()) {
                d->ApplyUpdates();
                aplicados << d;
            }
        TControleTransacao::Confirmar(dono);
    } catch (...) {
        // The same `dono` that began the transaction must end it. The exception goes on to the
        // screen, which shows the message.
        TControleTransacao::Cancelar(dono);
        throw;
    }
    // The caches are emptied only after the transaction is confirmed. If the third dataset fails,
    // the first two are rolled back in the database but still hold their changes as pending, so
    // the next save sends all of them again.
    for (TDataSet* d : aplicados)
        d->CommitUpdates();
    // Rows inserted here got their keys from the server: read them back, so that a later change or deletion in
    // this session finds its row.
    ReabrirLaterais();
}

} // namespace tavoren
