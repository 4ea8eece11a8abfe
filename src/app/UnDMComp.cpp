/*
 * Owns the main database connection and the datasets for parties, representatives, departments and
 * sections, with the handlers that validate, number and save their records. The constructor wires
 * the events and then connects. Edits are held as cached updates: the BeforePost handlers complete
 * a record, and the AfterPost and AfterDelete handlers send it to the database. Screens are
 * reached by class name through the replaceable functions in Ganchos, so a handler does its data
 * work even when its screen is closed.
 */
#include "UnDMComp.h"

#include "UnLogin.h"
#include "framework/crud/CadastroParceiro.h"
#include "framework/crud/EventosDocumento.h"
#include "framework/crud/EventosPermissao.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/EventosDataSet.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosSistema.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/VerificacoesDataSet.h"
#include "registers/small/UnFormSecE.h"

#include <QLineEdit>

namespace tavoren {

namespace {

// A control's read-only flag: edits have their own, others are disabled instead.
void definirSomenteLeitura(QWidget* tela, const char* nome, bool somenteLeitura)
{
    // A closed screen or a control it does not have is passed over; this also holds for the two
    // helpers below. Handlers can therefore pass on what Tela() returns without testing it.
    if (!tela)
        return;
    QWidget* w = tela->findChild<QWidget*>(QLatin1String(nome));
    if (!w)
        return;
    if (w->metaObject()->indexOfProperty("readOnly") >= 0)
        w->setProperty("readOnly", somenteLeitura);
    else
        w->setEnabled(!somenteLeitura);
}

void habilitar(QWidget* tela, const char* nome, bool habilitado)
{
    if (!tela)
        return;
    if (QWidget* w = tela->findChild<QWidget*>(QLatin1String(nome)))
        w->setEnabled(habilitado);
}

void definirTexto(QWidget* tela, const char* nome, const QString& texto)
{
    if (!tela)
        return;
    // Set through the property system, so any widget with a "text" property will do and its class
    // need not be known here.
    if (QWidget* w = tela->findChild<QWidget*>(QLatin1String(nome)))
        w->setProperty("text", texto);
}

// Set by the constructor before it connects and cleared by the destructor. Outside that span
// DMComp() returns null.
TDMComp* g_dmComp = nullptr;

} // namespace

TDMComp* DMComp() { return g_dmComp; }

// Called after a successful connection and also when connecting failed, so the program has its
// separators in both cases.
void DefinirFormatosPrograma()
{
    RestaurarSeparadores();
}

// ---- creation -------------------------------------------------------------------------------------------------

TDMComp::TDMComp(TOpcoes opcoes, QObject* parent)
    : QObject(parent),
      USRep(TUpdateSQL::Table(QStringLiteral("rep"), {QStringLiteral("repparcod")}, true)),
      QueryRep("select repparcod from rep where (repparcod = :0)",
               {TFieldDef("repparcod").DisplayLabel(QStringLiteral("Código")).DisplayFormat(QStringLiteral("00000000"))},
               &USRep),
      DsRep(&QueryRep, false),
      dbkuo(tavoren::dbkuo()),
      UsDepE(TUpdateSQL::Table(QStringLiteral("depe"), {QStringLiteral("depecod")})),
      QueryDepE("select * from depe where depecod = :0",
                {TFieldDef("depecod").DisplayLabel(QStringLiteral("Código")).DisplayFormat(QStringLiteral("0000")),
                 TFieldDef("depedes").DisplayLabel(QStringLiteral("Descrição")).Size(40).Required()},
                &UsDepE),
      DsDepE(&QueryDepE),
      UsSecE(TUpdateSQL::Table(QStringLiteral("sece"), {QStringLiteral("secedepecod"), QStringLiteral("sececod")})),
      QuerySecE("select * from sece where secedepecod=:0 and sececod=:1",
                {TFieldDef("sececod").DisplayLabel(QStringLiteral("Código")).DisplayFormat(QStringLiteral("0000")),
                 TFieldDef("secedes").DisplayLabel(QStringLiteral("Descrição")).Size(40).Required(),
                 TFieldDef("secedepecod").DisplayLabel(QStringLiteral("Dep.")).Required().DisplayFormat(
                     QStringLiteral("0000"))},
                &UsSecE),
      DsSecE(&QuerySecE),
      USPar(TUpdateSQL::Table(QStringLiteral("par"), {QStringLiteral("parcod")})),
      QueryPar(SQLParceiroPorCodigo(),
               {TFieldDef("parcod").DisplayLabel(QStringLiteral("Código")).Format(QStringLiteral("00000000")),
                TFieldDef("pardes").DisplayLabel(QStringLiteral("Razão / Nome")).Size(80).Required(),
                TFieldDef("parcnpjcpf").DisplayLabel(QStringLiteral("C.N.P.J./C.P.F.")).Size(18).Required(),
                TFieldDef("parierg").DisplayLabel(QStringLiteral("I.E./R.G.")).Required(),
                TFieldDef("parfan").DisplayLabel(QStringLiteral("Nome Fantasia")).Size(80).Required(),
                TFieldDef("parrua").DisplayLabel(QStringLiteral("Rua")).Size(60),
                TFieldDef("parbai").DisplayLabel(QStringLiteral("Bairro")).Size(60),
                TFieldDef("parmuncod").DisplayLabel(QStringLiteral("Município")).Required().EditFormat(
                    QStringLiteral("000000")),
                TFieldDef("parcep").DisplayLabel(QStringLiteral("CEP")).Size(10).FixedChar().EditMask(
                    QStringLiteral("00.000-000;1;_")),
                TFieldDef("parfone").DisplayLabel(QStringLiteral("Fone")).Size(15),
                TFieldDef("parfax").DisplayLabel(QStringLiteral("Fax")).Size(15),
                TFieldDef("parcel").DisplayLabel(QStringLiteral("Celular")).Size(15),
                TFieldDef("paremail").DisplayLabel(QStringLiteral("e-mail")).Size(50),
                TFieldDef("parwww").DisplayLabel(QStringLiteral("www")).Size(50),
                TFieldDef("pardcad").DisplayLabel(QStringLiteral("Data de cadastro")).DataType(TFieldType::ftDate)
                    .EditMask(QStringLiteral("!99/99/0000;1;_")),
                TFieldDef("pardua").DisplayLabel(QStringLiteral("Data da Ultima Alteração")).DataType(TFieldType::ftDate)
                    .EditMask(QStringLiteral("!99/99/0000;1;_")),
                TFieldDef("parsit").DisplayLabel(QStringLiteral("Situação")).Size(1).FixedChar(),
                TFieldDef("pardianasc"), TFieldDef("parmesnasc"), TFieldDef("paranonasc")},
               &USPar),
      DsPar(&QueryPar),
      m_opcoes(std::move(opcoes))
{
    QueryRep.Name = QStringLiteral("QueryRep");
    QueryDepE.Name = QStringLiteral("QueryDepE");
    QuerySecE.Name = QStringLiteral("QuerySecE");
    // The section model works on DsSecE and is used by the section handlers, so it has to exist
    // before one of them can run.
    m_modeloSecao = std::make_unique<ModeloSecE>(&DsSecE);
    QueryPar.Name = QStringLiteral("QueryPar");
    // Makes this dataset the one the shared party routines work on. The destructor takes it back,
    // since the pointer would otherwise outlive the member.
    DefinirQueryParceiro(&QueryPar);
    // The shared routines stand behind the handlers until a part installs its own.
    Ganchos.TelaAberta = [](const QString& classe) { return TelaGlobal(classe); };
    // The namespace is spelled out because the bare name would find the member function
    // PrepararSQLGravacao(), which itself calls this hook.
    Ganchos.PrepararSQLGravacao = [](TDataSource& ds, const QString& tabela, const QStringList& chaves) {
        tavoren::PrepararSQLGravacao(ds, tabela, chaves);
    };
    Ganchos.PrepararGravacaoPapelParceiro = [] { tavoren::PrepararGravacaoPapelParceiro(); };
    Ganchos.GravarPapelParceiro = [](bool inclusao, int codigo) { tavoren::GravarPapelParceiro(inclusao, codigo); };
    Ganchos.AtualizarBarraFerramentas = [](TDataSource& ds, QWidget* tela) {
        AtualizarBarraFerramentasPermissoes(&ds, tela);
    };
    Ganchos.MostrarCodigoRegistro = [](QWidget* tela, TDataSet& ds) { tavoren::MostrarCodigoRegistro(tela, ds); };
    // From here on a Post or Delete changes only the cache. A handler that does not apply the
    // updates afterwards leaves the change out of the database.
    for (TQuery* q : {&QueryRep, &QueryDepE, &QuerySecE, &QueryPar})
        q->SetCachedUpdates(true);

    LigarEventosParceiro(*this);
    // Assigned after LigarEventosParceiro(), so this is the handler that stays, whatever that call
    // bound to the event.
    QueryPar.AfterPost = [this](TDataSet& d) { QueryParAfterPost(d); };

    QueryRep.OnNewRecord = [this](TDataSet& d) { QueryRepNewRecord(d); };
    QueryRep.AfterScroll = [this](TDataSet& d) { QueryRepAfterScroll(d); };
    QueryRep.AfterCancel = [this](TDataSet& d) { QueryRepAfterCancel(d); };
    QueryRep.AfterDelete = [this](TDataSet& d) { QueryRepAfterDelete(d); };
    DsRep.OnStateChange = [this](TDataSource& s) { DsRepStateChange(s); };

    QueryDepE.OnNewRecord = [this](TDataSet& d) { QueryDepENewRecord(d); };
    QueryDepE.BeforePost = [this](TDataSet& d) { QueryDepEBeforePost(d); };
    QueryDepE.AfterPost = [this](TDataSet& d) { QueryDepEAfterPost(d); };
    QueryDepE.AfterScroll = [this](TDataSet& d) { QueryDepEAfterScroll(d); };
    QueryDepE.AfterCancel = [this](TDataSet& d) { QueryDepEAfterCancel(d); };
    QueryDepE.AfterDelete = [this](TDataSet& d) { QueryDepEAfterDelete(d); };
    DsDepE.OnStateChange = [this](TDataSource& s) { DsDepEStateChange(s); };

    QuerySecE.OnNewRecord = [this](TDataSet& d) { QuerySecENewRecord(d); };
    QuerySecE.BeforePost = [this](TDataSet& d) { QuerySecEBeforePost(d); };
    QuerySecE.AfterPost = [this](TDataSet& d) { QuerySecEAfterPost(d); };
    QuerySecE.AfterScroll = [this](TDataSet& d) { QuerySecEAfterScroll(d); };
    QuerySecE.AfterCancel = [this](TDataSet& d) { QuerySecEAfterCancel(d); };
    QuerySecE.AfterDelete = [this](TDataSet& d) { QuerySecEAfterDelete(d); };
    DsSecE.OnStateChange = [this](TDataSource& s) { DsSecEStateChange(s); };

    // Published before the connection is tried, so that code called while connecting already finds
    // the module through DMComp().
    g_dmComp = this;
    // The translation covers everything from here on, the connection above all, until the main window
    // installs its own handler.
    InstalarManipuladorExcecao(&TDMComp::ApplicationEvents1Exception);
    // A failed connection does not leave the constructor: the object is complete, the text is kept
    // in m_erroConexao and the user is told. The formats are set again here because
    // DataModuleCreate() throws before reaching its last line.
    try {
        DataModuleCreate();
    } catch (const std::exception& e) {
        m_erroConexao = QString::fromUtf8(e.what());
        DefinirFormatosPrograma();
        TratarExcecaoAplicacao(this, e);
    }
}

TDMComp::~TDMComp()
{
    // Only if it is still this module's dataset: one registered later by other code is left in
    // place. The same care is taken with g_dmComp below.
    if (QueryParceiro() == &QueryPar)
        DefinirQueryParceiro(nullptr);
    DataModuleDestroy();
    if (g_dmComp == this)
        g_dmComp = nullptr;
}

void TDMComp::DataModuleCreate()
{
    // An open connection is closed first, so the steps can also be run again on a module that was
    // connected.
    if (dbkuo.Connected())
        dbkuo.Close();
    dbkuo.AliasName = databaseAlias(m_opcoes.argumentos);
    m_localizacao = m_opcoes.localizarBanco ? m_opcoes.localizarBanco(dbkuo.AliasName)
                                            : locateDatabase(dbkuo.AliasName);
    try {
        dbkuo.Open(m_localizacao.params);
    } catch (const pg::PgError& e) {
        // Turned into the error type TraduzirExcecao() knows, with the cause kept as a flag.
        // "password authentication failed" sets it and leads to the user or password message; a
        // refused connection leads to the unreachable server.
        throw TErroConexao(e.message(), FalhaAutenticacao(e.message()));
    }
    // Recovery is set up only once a connection has been opened; a failure of the first one goes
    // to the constructor instead.
    AtivarRecuperacaoConexao(dbkuo, [] { return EfetuarLogin(); });
    DefinirFormatosPrograma();
}

void TDMComp::DataModuleDestroy()
{
    // The datasets are closed while their connection is still open, in the reverse of the order
    // they were declared.
    for (TQuery* q : {&QueryPar, &QuerySecE, &QueryDepE, &QueryRep})
        q->Close();
    dbkuo.Close();
}

void TDMComp::ApplicationEvents1Exception(QObject*, const std::exception& E)
{
    // An error the user has already been told about must not raise a second box.
    if (ExcecaoJaAvisada(E))
        return;
    const TMensagemExcecao m = TraduzirExcecao(E);
    MostrarMensagem(m.Texto, m.Tipo);
}

// ---- screens of other parts ---------------------------------------------------------------------------------

QWidget* TDMComp::Tela(const char* classe) const
{
    // Null when no hook is installed or it finds no such screen. Callers must expect this, as the
    // datasets are also used without their screens.
    return Ganchos.TelaAberta ? Ganchos.TelaAberta(QLatin1String(classe)) : nullptr;
}

QWidget* TDMComp::TelaParceiro() const { return TelaParceiroAberta(); }

TDataSet* TDMComp::DataSetParceiro() const
{
    // Null while no role is open, and possibly for an open role too, so users of the result test
    // it.
    const TPapelParceiro* papel = PapelParceiroAberto();
    return papel ? papel->DataSet : nullptr;
}

bool TDMComp::ClienteAtivo() const
{
    const TPapelParceiro* papel = PapelParceiroAberto();
    return papel && papel->Tabela == QLatin1String("cli");
}

void TDMComp::PrepararSQLGravacao(TDataSource& ds, const QString& tabela, const QStringList& chaves)
{
    // When no hook is installed the required fields are still checked, so an incomplete record is
    // not let through for that reason.
    if (Ganchos.PrepararSQLGravacao)
        Ganchos.PrepararSQLGravacao(ds, tabela, chaves);
    else if (ds.DataSet())
        VerificarCamposObrigatorios(*ds.DataSet());
}

void TDMComp::AtualizarBarra(TDataSource& ds, const char* classe)
{
    QWidget* tela = Tela(classe);
    if (tela && Ganchos.AtualizarBarraFerramentas)
        Ganchos.AtualizarBarraFerramentas(ds, tela);
}

void TDMComp::MostrarCodigo(const char* classe, TDataSet& ds)
{
    QWidget* tela = Tela(classe);
    if (tela && Ganchos.MostrarCodigoRegistro)
        Ganchos.MostrarCodigoRegistro(tela, ds);
}

bool TDMComp::DocumentoValido(const QString& documento) const
{
    return Ganchos.ValidarCPFCNPJ ? Ganchos.ValidarCPFCNPJ(documento) : ValidarCPFCNPJ(documento, u'A');
}

// ---- party record ---------------------------------------------------------------------------------------------

void TDMComp::QueryParNewRecord(TDataSet& DataSet) { IniciarParceiroNovo(DataSet); }

// The dataset of the open role is given the state the party has just entered: insert and edit here
// and in the next handler, browse after a cancel. QueryParBeforePost() relies on it, as it posts
// the role only if that dataset is being edited.
void TDMComp::QueryParAfterInsert(TDataSet&) { PapelAcompanhaParceiro(DataSetParceiro(), TDataSetState::dsInsert); }

void TDMComp::QueryParAfterEdit(TDataSet&) { PapelAcompanhaParceiro(DataSetParceiro(), TDataSetState::dsEdit); }

void TDMComp::QueryParAfterCancel(TDataSet&) { PapelAcompanhaParceiro(DataSetParceiro(), TDataSetState::dsBrowse); }

void TDMComp::QueryParAfterScroll(TDataSet& DataSet)
{
    // The mask depends on the document of the current party, so it is adjusted at each move, even
    // with no party screen open.
    AjustarMascaraCPFCNPJ(DataSet["parcnpjcpf"]);
    QWidget* tela = TelaParceiro();
    if (tela && Ganchos.MostrarCodigoRegistro)
        Ganchos.MostrarCodigoRegistro(tela, DataSet);
}

void TDMComp::QueryParparcnpjcpfValidate(TField& Sender)
{
    const QString v = Sender.AsString();
    // A document left empty, or holding only "*", is accepted as it is; the check runs on real
    // input alone.
    if (Sender.IsNull() || v.isEmpty() || v == QLatin1String("*"))
        return;
    if (Ganchos.ValidarCNPJCPFCadastro)
        Ganchos.ValidarCNPJCPFCadastro(DsPar, PapelParceiroAberto());
}

void TDMComp::DsParStateChange(TDataSource& Sender)
{
    TDataSet* ds = Sender.DataSet();
    if (!ds || !ds->Active())
        return;
    TField* doc = ds->FindField(u"parcnpjcpf");
    if (!doc)
        return;
    // Whether the document is protected is decided by the shared rule, which gets this module's
    // own validity check. The result locks both the field and the edit control, so data and screen
    // agree.
    const bool bloqueado
        = DocumentoParceiroProtegido(*ds, *doc, [this](const QString& d) { return DocumentoValido(d); });
    doc->SetReadOnly(bloqueado);
    definirSomenteLeitura(TelaParceiro(), "DBEditParCNPJCPF", bloqueado);
}

void TDMComp::QueryParBeforePost(TDataSet& DataSet)
{
    // Remembered here because the dataset has left insert or edit by the time AfterPost runs, and
    // the save there must still know whether the party is new.
    m_estadoParceiro = ParceiroNovo(DataSet) ? TDataSetState::dsInsert : TDataSetState::dsEdit;
    TRegrasParceiro regras;
    // A party saved through this dataset always gets the check digits.
    regras.DigitosSempre = true;
    if (const TPapelParceiro* papel = PapelParceiroAberto()) {
        regras.SituacaoEscolhida = papel->SituacaoEscolhida;
        regras.SemNomeFantasia = papel->SemNomeFantasia;
    }
    // Handed over as a function so that AntesGravarParceiro() decides when it runs. Within it the
    // party's SQL is prepared first, then the role's record, and the role is posted last; with
    // cached updates that post writes nothing yet.
    regras.RegrasPapel = [this](TDataSet&, bool) {
        PrepararSQLGravacao(DsPar, QStringLiteral("par"), {QStringLiteral("parcod")});
        if (TDataSet* papel = DataSetParceiro(); papel && papel->IsEditing()) {
            if (Ganchos.PrepararGravacaoPapelParceiro)
                Ganchos.PrepararGravacaoPapelParceiro();
            papel->Post();
        }
    };
    try {
        // The code is kept only when the rules report success. QueryParAfterPost() passes it on to
        // the saving of the role.
        if (AntesGravarParceiro(DataSet, regras))
            m_novoCodigoParceiro = DataSet["parcod"].AsInteger();
    } catch (const TExcecaoDataSet& e) {
        // The screens post this dataset themselves: a refused rule is shown here and stops the post quietly.
        MostrarExcecaoDataSet(e);
        Abort();
    }
}

void TDMComp::QueryParAfterPost(TDataSet& DataSet)
{
    const bool inclusao = m_estadoParceiro == TDataSetState::dsInsert;
    // The role and the client test are read once, before anything is written, so the steps after
    // the commit concern the same role as those inside the transaction.
    TDataSet* papel = DataSetParceiro();
    const bool cliente = ClienteAtivo();
    // Party, role, credit block and dependents are saved together or not at all. The party goes
    // first because the other records carry its code.
    dbkuo.StartTransaction();
    try {
        DataSet.ApplyUpdates();
        if (Ganchos.GravarPapelParceiro)
            Ganchos.GravarPapelParceiro(inclusao, m_novoCodigoParceiro);
        if (cliente) {
            // This follows the saving of the role because the update needs the client's row to be
            // there: it would otherwise change nothing and raise no error.
            const int codigo = DataSet["parcod"].AsInteger();
            // A new client starts blocked until the credit department analyses it.
            if (inclusao)
                ExecutarComando(
                    QStringLiteral("update cli set clibloqobs='CLIENTE NAO ANALISADO PELO CREDITO' where cliparcod=:0"),
                    codigo);
            if (Ganchos.GravarDependentesCliente)
                Ganchos.GravarDependentesCliente(codigo);
        }
        dbkuo.Commit();
    } catch (...) {
        // The error is thrown on after the rollback, so the user sees it and the lines below,
        // which accept the cached changes, are not reached.
        dbkuo.Rollback();
        throw;
    }
    // The caches are accepted only after the commit. Done earlier, a failed transaction would
    // leave the datasets believing in rows the database does not have.
    DataSet.CommitUpdates();
    if (papel)
        papel->CommitUpdates();
    m_estadoParceiro.reset();
    if (cliente && Ganchos.ConfirmarDependentesCliente)
        Ganchos.ConfirmarDependentesCliente();
    // The role's scroll handler is run by hand so that what is shown reflects the saved record,
    // such as the code of a new one.
    if (papel && papel->AfterScroll)
        papel->AfterScroll(*papel);
}

// ---- supplier representative --------------------------------------------------------------------------------

void TDMComp::QueryRepNewRecord(TDataSet& DataSet)
{
    // A new representative takes the code of the party loaded at that moment, or 0 when the party
    // dataset is closed.
    DataSet["repparcod"].SetAsInteger(QueryPar.Active() ? QueryPar["parcod"].AsInteger() : 0);
}

void TDMComp::QueryRepAfterScroll(TDataSet& DataSet)
{
    QWidget* tela = Tela("TFormRep");
    // All the rest serves the representative's screen, so without it the two lookups and the
    // loading of the party are spared.
    if (!tela)
        return;
    const int codigo = DataSet["repparcod"].AsInteger();
    const QStringList mun = Lookups::Municipio.Descricoes(
        AbrirConsultaValor(QStringLiteral("select parmuncod from par where parcod = :0"), codigo));
    // value() gives an empty text when the list is shorter, so a party without a known
    // municipality clears both controls and no index is overrun.
    definirTexto(tela, "EditMunDes", mun.value(0));
    definirTexto(tela, "EditMunUf", mun.value(1));
    AbrirCadastroParceiro(codigo);
}

void TDMComp::DsRepStateChange(TDataSource& Sender)
{
    AtualizarBarra(Sender, "TFormRep");
    // The city button works only while the record is being inserted or edited, and is disabled as
    // well when there is no dataset.
    habilitar(Tela("TFormRep"), "bbCidade", Sender.DataSet() && Sender.DataSet()->IsEditing());
}

void TDMComp::QueryRepAfterCancel(TDataSet&) { AtualizarBarra(DsRep, "TFormRep"); }

// The deletion has so far happened only in the cache; this sends it to the database.
void TDMComp::QueryRepAfterDelete(TDataSet& DataSet) { AplicarAtualizacoesTransacao(DataSet); }

void TDMComp::AbrirCadastroParceiro(int codigo)
{
    // Reloading would throw away what the user is typing into the party, so a party in insert or
    // edit is left as it is.
    if (QueryPar.IsEditing())
        return;
    QueryPar.Open(codigo);
    // Without a party the screens still clear what they show of it.
    if (QueryPar.IsEmpty() && QueryPar.AfterScroll)
        QueryPar.AfterScroll(QueryPar);
}

// ---- departments ------------------------------------------------------------------------------------------------

void TDMComp::QueryDepENewRecord(TDataSet& DataSet)
{
    DataSet["depedes"].FocusControl();
    // 0 stands in until the record is posted; QueryDepEBeforePost() puts the real number in its
    // place.
    DataSet["depecod"].SetAsInteger(0);
}

void TDMComp::QueryDepEBeforePost(TDataSet& DataSet)
{
    // The checks come before the number is drawn: a record refused by an exception here uses none
    // up. A sequence does not take numbers back, so a post that fails later leaves a gap. Only an
    // insert draws one; an edited department keeps its code.
    PrepararSQLGravacao(DsDepE, QStringLiteral("depe"), {QStringLiteral("depecod")});
    if (DataSet.State() == TDataSetState::dsInsert)
        DataSet["depecod"].SetAsInteger(AbrirConsultaValor(QStringLiteral("select nextval ('seq_depe')")).toInt());
}

// With cached updates the post alone stores nothing; the record reaches the database through this
// call.
void TDMComp::QueryDepEAfterPost(TDataSet& DataSet) { AplicarAtualizacoesPendentes(DataSet, true); }

void TDMComp::QueryDepEAfterScroll(TDataSet& DataSet) { MostrarCodigo("TFormDepE", DataSet); }

void TDMComp::DsDepEStateChange(TDataSource& Sender) { AtualizarBarra(Sender, "TFormDepE"); }

void TDMComp::QueryDepEAfterCancel(TDataSet&) { AtualizarBarra(DsDepE, "TFormDepE"); }

void TDMComp::QueryDepEAfterDelete(TDataSet& DataSet)
{
    // The toolbar is refreshed after the deletion was applied; if that throws, the refresh is not
    // reached.
    AplicarAtualizacoesTransacao(DataSet);
    AtualizarBarra(DsDepE, "TFormDepE");
}

// ---- sections -------------------------------------------------------------------------------------------------

void TDMComp::QuerySecENewRecord(TDataSet& DataSet)
{
    DataSet["sececod"].SetAsInteger(0);
    // The department comes first because the section's number is given within it; until then
    // sececod stays 0.
    DataSet["secedepecod"].FocusControl();
}

void TDMComp::QuerySecEBeforePost(TDataSet&)
{
    // While the model reports that it is completing a record, a post passes without this
    // preparation, and QuerySecEAfterPost() returns early too. A post made from inside Aplicar()
    // therefore cannot start Aplicar() again.
    if (!m_modeloSecao->Completando())
        PrepararSQLGravacao(DsSecE, QStringLiteral("sece"), {QStringLiteral("secedepecod"), QStringLiteral("sececod")});
}

void TDMComp::QuerySecEAfterPost(TDataSet& DataSet)
{
    if (m_modeloSecao->Completando())
        return;
    // A new section is numbered under its department's lock, in the transaction that writes it.
    m_modeloSecao->Aplicar();
    // Aplicar() may have replaced the 0 in sececod, so the scroll handler is run again for the
    // screen to show the final code.
    if (DataSet.AfterScroll)
        DataSet.AfterScroll(DataSet);
}

void TDMComp::QuerySecEAfterScroll(TDataSet& DataSet)
{
    QWidget* tela = Tela("TFormSecE");
    if (!tela)
        return;
    if (Ganchos.MostrarCodigoRegistro)
        Ganchos.MostrarCodigoRegistro(tela, DataSet);
    // The description is looked up at each move because the section holds only the department's
    // code. A code without a department gives an empty text, which clears the control.
    definirTexto(tela, "EditDepeDes",
                 AbrirConsultaValor(QStringLiteral("select depedes from depe where depecod = :0"),
                                    DataSet["secedepecod"].AsInteger())
                     .toString());
}

void TDMComp::DsSecEStateChange(TDataSource& Sender)
{
    AtualizarBarra(Sender, "TFormSecE");
    TDataSet* ds = Sender.DataSet();
    QWidget* tela = Tela("TFormSecE");
    // The department is part of the section's key, so it may be chosen while a section is inserted
    // but not changed on a stored one. In browse the button is disabled while this control is not
    // made read-only.
    definirSomenteLeitura(tela, "DBEdit2", ds && ds->State() == TDataSetState::dsEdit);
    habilitar(tela, "bbDepE", ds && ds->State() == TDataSetState::dsInsert);
}

void TDMComp::QuerySecEAfterCancel(TDataSet&) { AtualizarBarra(DsSecE, "TFormSecE"); }

void TDMComp::QuerySecEAfterDelete(TDataSet& DataSet)
{
    AplicarAtualizacoesTransacao(DataSet);
    AtualizarBarra(DsSecE, "TFormSecE");
}

// ---- menu -----------------------------------------------------------------------------------------------------

void TDMComp::Sair1Click()
{
    // The module does not know the main window; until that hook is installed the menu item does
    // nothing.
    if (Ganchos.FecharJanelaPrincipal)
        Ganchos.FecharJanelaPrincipal();
}

} // namespace tavoren
