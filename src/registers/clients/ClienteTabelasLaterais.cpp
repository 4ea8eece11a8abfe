/*
 * Loads a client's side tables into cached datasets, checks the rows and writes the changes back.
 * Abrir opens the queries on one client code, the screen then edits rows in memory, and Gravar
 * fills in client codes and missing keys before sending the changes to the database.
 * ConfirmarGravacao has to follow once the caller has committed, because until then the changes
 * still count as pending. The row loops move the datasets' own cursor, so they run under a
 * Percurso, which puts the cursor back at the end of its scope. Price books differ from the other
 * tables: they have no update object and are written by hand-made SQL.
 */
#include "ClienteTabelasLaterais.h"

#include "framework/search/CatalogoLookups.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnExcecaoDataSet.h"
#include "framework/widgets/EventosDataSet.h"

#include <algorithm>

namespace tavoren {

namespace {

using TF = TFieldType;

// Walks the visible rows without disturbing the screens' scroll handlers, coming back to the row it started on.
class Percurso {
public:
    explicit Percurso(TDataSet& ds) : m_ds(ds)
    {
        // An open edit is settled before the bookmark is taken, so the walk sees the values just
        // typed and does not start in the middle of an edit.
        m_ds.CheckBrowseMode();
        // An empty dataset has no row to mark; the default bookmark is not valid and the
        // destructor then skips the return.
        m_marca = m_ds.IsEmpty() ? TBookmark{} : m_ds.GetBookmark();
        m_ds.DisableControls();
    }
    ~Percurso()
    {
        // A failed return to the row is swallowed, since an exception leaving a destructor ends
        // the program, and many walks here end by throwing. EnableControls stands after the catch
        // so that it runs in either case and balances the constructor's DisableControls.
        try {
            if (m_marca.valid())
                m_ds.GotoBookmark(m_marca);
        } catch (...) {
        }
        m_ds.EnableControls();
    }

private:
    TDataSet& m_ds;
    TBookmark m_marca;
};

// Calling an empty std::function throws, so a hook the screen did not install is tested first and
// counts as code 0, which the callers treat as no municipality.
int Inteiro(const std::function<int()>& f)
{
    return f ? f() : 0;
}

} // namespace

// Ties each query to its update object, its data source and its column list. The :0 in the SQL
// receives the client code from Abrir. Calculated columns do not come from the select and are
// filled by the OnCalcFields handlers set below, while the joined names of QCliEnd are marked
// NoUpdate because they belong to other tables. QCliLP starts from the companies and has the
// client in the join condition rather than in a where, so a company without a book still yields a
// row with presente 'N'.
TClienteTabelasLaterais::TClienteTabelasLaterais(QObject* parent)
    : QObject(parent),
      USCliSoc(TUpdateSQL::Table(QStringLiteral("clisoc"), {QStringLiteral("clisoccliparcod"), QStringLiteral("clisoccpf")})),
      QueryCliSoc("select * from clisoc where clisoccliparcod = :0 order by clisocdes, clisoccpf",
                  {TFieldDef("clisoccliparcod").Visible(false),
                   TFieldDef("clisoccpf").DisplayLabel(QStringLiteral("CPF")),
                   TFieldDef("clisocdes").DisplayLabel(QStringLiteral("Sócio")),
                   TFieldDef("clisocdnasc").DisplayLabel(QStringLiteral("Dt.Nasc"))},
                  &USCliSoc),
      DsCliSoc(&QueryCliSoc, false),
      USCliR(TUpdateSQL::Table(QStringLiteral("clir"), {QStringLiteral("clircliparcod"), QStringLiteral("clircod")})),
      QueryCliR("select * from clir where clircliparcod = :0 order by clircod",
                {TFieldDef("clircliparcod").Visible(false),
                 TFieldDef("clircod").DisplayLabel(QStringLiteral("Cod")),
                 TFieldDef("clirtipo").DisplayLabel(QStringLiteral("Tipo")),
                 TFieldDef("clircontato").DisplayLabel(QStringLiteral("Informante/ Contato")),
                 TFieldDef("clirfone").DisplayLabel(QStringLiteral("Fone")),
                 TFieldDef("clircel").DisplayLabel(QStringLiteral("Celular")),
                 TFieldDef("cliremail").DisplayLabel(QStringLiteral("e-mail")),
                 TFieldDef("clirlocal").DisplayLabel(QStringLiteral("Local")),
                 TFieldDef("clir_cli_desde").DisplayLabel(QStringLiteral("Cliente Desde")),
                 TFieldDef("clir_maior_compra").DisplayLabel(QStringLiteral("Maior Compra")).DisplayFormat(QStringLiteral("#,##0.00")),
                 TFieldDef("clir_ult_compra").DisplayLabel(QStringLiteral("Última Compra")),
                 TFieldDef("clir_forma_pag").DisplayLabel(QStringLiteral("Forma de Pagamento")),
                 TFieldDef("clir_limite_credito").DisplayLabel(QStringLiteral("Limite de Crédito")).DisplayFormat(QStringLiteral("#,##0.00")),
                 TFieldDef("clir_media_atraso").DisplayLabel(QStringLiteral("Média de Atraso")).DisplayFormat(QStringLiteral("#,##0.00")),
                 TFieldDef("clir_obs").DisplayLabel(QStringLiteral("Obs."))},
                &USCliR),
      DsCliR(&QueryCliR, false),
      USCliBan(TUpdateSQL::Table(QStringLiteral("cliban"), {QStringLiteral("clibanid")})),
      QueryCliBan("select * from cliban where clibancliparcod = :0 order by clibanid",
                  {TFieldDef("clibanid").Visible(false),
                   TFieldDef("clibancliparcod").Visible(false),
                   TFieldDef("clibanbancod").DisplayLabel(QStringLiteral("Banco")),
                   TFieldDef("CliBanDes").DisplayLabel(QStringLiteral("Nome")).Calculated(TF::ftString, 60),
                   TFieldDef("clibanag").DisplayLabel(QStringLiteral("Agência")),
                   TFieldDef("clibancc").DisplayLabel(QStringLiteral("Conta Corrente")),
                   TFieldDef("clibanfone").DisplayLabel(QStringLiteral("Fone")),
                   TFieldDef("clibancontato").DisplayLabel(QStringLiteral("Contato")),
                   TFieldDef("clibanobs").DisplayLabel(QStringLiteral("Observação"))},
                  &USCliBan),
      DsCliBan(&QueryCliBan, false),
      USCliPCred(TUpdateSQL::Table(QStringLiteral("clipcred"),
                                   {QStringLiteral("clipcredcliparcod"), QStringLiteral("clipcredpcredcod")})),
      QueryCliPCred("select * from clipcred where clipcredcliparcod = :0 order by clipcredpcredcod",
                    {TFieldDef("clipcredcliparcod").Visible(false),
                     TFieldDef("clipcredpcredcod").DisplayLabel(QStringLiteral("Código")),
                     TFieldDef("CliPCredDes").DisplayLabel(QStringLiteral("Descrição")).Calculated(TF::ftString, 60),
                     TFieldDef("clipcredobs").DisplayLabel(QStringLiteral("Observação"))},
                    &USCliPCred),
      DsCliPCred(&QueryCliPCred, false),
      USCliTC(TUpdateSQL::Table(QStringLiteral("clitc"), {QStringLiteral("clitccliparcod"), QStringLiteral("clitctccod")})),
      QueryCliTC("select * from clitc where clitccliparcod = :0 order by clitcseq",
                 {TFieldDef("clitccliparcod").Visible(false),
                  TFieldDef("clitctccod").DisplayLabel(QStringLiteral("Código")).Required(),
                  TFieldDef("CliTCTCDes").DisplayLabel(QStringLiteral("Descrição")).Calculated(TF::ftString, 60),
                  TFieldDef("clitcseq").DisplayLabel(QStringLiteral("seq."))},
                 &USCliTC),
      DsCliTC(&QueryCliTC, false),
      USCliRCA(TUpdateSQL::Table(QStringLiteral("clirca"), {QStringLiteral("clircacliparcod"), QStringLiteral("clircarcaparcod")})),
      QueryCliRCA("select * from clirca where clircacliparcod = :0 order by clircarcaparcod",
                  {TFieldDef("clircacliparcod").Visible(false),
                   TFieldDef("clircarcaparcod").DisplayLabel(QStringLiteral("Código")),
                   TFieldDef("CliRCAParDes").DisplayLabel(QStringLiteral("Nome")).Calculated(TF::ftString, 80)},
                  &USCliRCA),
      DsCliRCA(&QueryCliRCA, false),
      USCliPlPg(TUpdateSQL::Table(QStringLiteral("cliplpg"), {QStringLiteral("cliplpgcliparcod"), QStringLiteral("cliplpgplpgcod")})),
      QCliPlPg("select * from cliplpg where cliplpgcliparcod = :0 order by cliplpgplpgcod",
               {TFieldDef("cliplpgcadusuparcod").Visible(false),
                TFieldDef("cliplpgcadhorario").Visible(false),
                TFieldDef("cliplpgaltusuparcod").Visible(false),
                TFieldDef("cliplpgalthorario").Visible(false),
                TFieldDef("cliplpgacao").Visible(false),
                TFieldDef("cliplpgcliparcod").Visible(false),
                TFieldDef("cliplpgplpgcod").DisplayLabel(QStringLiteral("Código")),
                TFieldDef("plpgdes").DisplayLabel(QStringLiteral("Descrição")).Calculated(TF::ftString, 40)},
               &USCliPlPg),
      DsCliPlPg(&QCliPlPg, false),
      QCliLP("select empparcod, parfan, clilplpcod as lpcod, lpdes, "
             "case when clilplpcod is null then 'N' else 'S' end as presente "
             "from emp join par on parcod = empparcod "
             "left join clilp on clilpempparcod = empparcod and clilpcliparcod = :0 "
             "left join lp on lp.lpcod = clilplpcod order by empparcod",
             {TFieldDef("empparcod").DisplayLabel(QStringLiteral("Cód.Emp")).ReadOnly(),
              TFieldDef("parfan").DisplayLabel(QStringLiteral("Empresa")).ReadOnly(),
              TFieldDef("lpcod").DisplayLabel(QStringLiteral("Cód.Livro")),
              TFieldDef("lpdes").DisplayLabel(QStringLiteral("Livro")).ReadOnly(),
              TFieldDef("presente").Visible(false),
              TFieldDef("lpuf").DisplayLabel(QStringLiteral("UF")).Calculated(TF::ftString, 2)}),
      DsCliLP(&QCliLP, false),
      USCliEnd(TUpdateSQL::Table(QStringLiteral("cliend"), {QStringLiteral("cliendcod")})),
      QCliEnd("select cliend.*, mundes, munufsigla, locdes from cliend "
              "left join mun on muncod = cliendmuncod left join loc on loccod = cliendloccod "
              "where cliendcliparcod = :0 order by cliendseq",
              {TFieldDef("cliendcod").Visible(false),
               TFieldDef("cliendseq").DisplayLabel(QStringLiteral("Seq.")),
               TFieldDef("cliendcliparcod").Visible(false),
               TFieldDef("cliendtipo").DisplayLabel(QStringLiteral("Tipo")),
               TFieldDef("cliendrua").DisplayLabel(QStringLiteral("Rua")),
               TFieldDef("cliendbai").DisplayLabel(QStringLiteral("Bairro")),
               TFieldDef("cliendmuncod").DisplayLabel(QStringLiteral("Município")),
               TFieldDef("cliendcep").DisplayLabel(QStringLiteral("CEP")),
               TFieldDef("cliendfone").DisplayLabel(QStringLiteral("Fone")),
               TFieldDef("cliendloccod").DisplayLabel(QStringLiteral("Localidade")).Required(),
               TFieldDef("cliendinstituicao").DisplayLabel(QStringLiteral("Instituição")),
               TFieldDef("cliendinvestidor").DisplayLabel(QStringLiteral("Investidor")),
               TFieldDef("cliendnro").DisplayLabel(QStringLiteral("Número")),
               TFieldDef("mundes").DisplayLabel(QStringLiteral("Município")).NoUpdate(),
               TFieldDef("munufsigla").DisplayLabel(QStringLiteral("UF")).NoUpdate(),
               TFieldDef("locdes").DisplayLabel(QStringLiteral("Localidade")).NoUpdate()},
              &USCliEnd),
      DsCliEnd(&QCliEnd, false)
{
    struct Lateral {
        TQuery* q;
        const char* nome;
        // Column that receives the client code in a new row. Gravar and its helpers name the same
        // columns again, so a renamed column has to change in both places.
        const char* campoCliente;
    };
    // QCliLP is left out because its select has no client column; GravarLivros passes the code
    // itself.
    const Lateral laterais[] = {
        {&QueryCliSoc, "QueryCliSoc", "clisoccliparcod"}, {&QueryCliR, "QueryCliR", "clircliparcod"},
        {&QueryCliBan, "QueryCliBan", "clibancliparcod"}, {&QueryCliPCred, "QueryCliPCred", "clipcredcliparcod"},
        {&QueryCliTC, "QueryCliTC", "clitccliparcod"},    {&QueryCliRCA, "QueryCliRCA", "clircacliparcod"},
        {&QCliPlPg, "QCliPlPg", "cliplpgcliparcod"},      {&QCliEnd, "QCliEnd", "cliendcliparcod"},
    };
    for (const Lateral& l : laterais) {
        l.q->Name = QString::fromLatin1(l.nome);
        l.q->SetCachedUpdates(true);
        // Copied into a QString that the handler captures by value, because the handler outlives
        // this local table.
        const QString campo = QString::fromLatin1(l.campoCliente);
        // A brand-new client's code is still 0 here; the save completes it.
        l.q->OnNewRecord = [this, campo](TDataSet& ds) { ds.FieldByName(campo).SetAsInteger(m_cliente); };
    }
    QCliLP.Name = QStringLiteral("QCliLP");
    // Choices of a book stay in memory until GravarLivros reads them.
    QCliLP.SetCachedUpdates(true);

    // The calculated names go through the remembered descriptions, so they depend on the code in
    // the row and follow it when it is changed.
    QueryCliBan.OnCalcFields = [this](TDataSet& ds) {
        ds["CliBanDes"].SetValue(Descricao(Lookups::Banco, ds["clibanbancod"].Value()));
    };
    QueryCliPCred.OnCalcFields = [this](TDataSet& ds) {
        ds["CliPCredDes"].SetValue(Descricao(Lookups::ProtecaoCredito, ds["clipcredpcredcod"].Value()));
    };
    QueryCliTC.OnCalcFields = [this](TDataSet& ds) {
        ds["CliTCTCDes"].SetValue(Descricao(Lookups::TipoCobranca, ds["clitctccod"].Value()));
    };
    QueryCliRCA.OnCalcFields = [this](TDataSet& ds) {
        ds["CliRCAParDes"].SetValue(Descricao(Lookups::Parceiro, ds["clircarcaparcod"].Value()));
    };
    QCliPlPg.OnCalcFields = [this](TDataSet& ds) {
        ds["plpgdes"].SetValue(Descricao(Lookups::PlanoPagamento, ds["cliplpgplpgcod"].Value()));
    };
    // Column 1 of the price-book lookup is the state; the default column 0 is the description used
    // in the refusal message of ValidarLivrosGravacao.
    QCliLP.OnCalcFields = [this](TDataSet& ds) {
        ds["lpuf"].SetValue(Descricao(Lookups::LivroPreco, ds["lpcod"].Value(), 1));
    };
    // Keeps presente in step with the case expression of the select while the row is edited:
    // choosing book 12 gives 'S', setting 0 gives 'N'.
    QCliLP["lpcod"].OnChange = [](TField& f) {
        f.DataSet()["presente"].SetAsString(f.AsInteger() > 0 ? QStringLiteral("S") : QStringLiteral("N"));
    };
    // Runs for every post of an address, including those made by CompletarCliente and
    // GravarEnderecos during the save, so an incomplete row can also stop the save there.
    QCliEnd.BeforePost = [this](TDataSet&) { ValidarEndereco(); };
}

void TClienteTabelasLaterais::Abrir(int cliente)
{
    // Set before the queries open, as the OnNewRecord handlers read it for any row added from here
    // on.
    m_cliente = cliente;
    // Forgotten on each opening, so a description changed in its own register is looked up again.
    m_descricoes.Esquecer();
    for (TQuery* q : {&QueryCliBan, &QueryCliPCred, &QueryCliR, &QueryCliSoc, &QueryCliTC, &QCliPlPg, &QueryCliRCA,
                      &QCliLP, &QCliEnd})
        q->Open(cliente);
}

// ---- rules ----------------------------------------------------------------------------------------------------

void TClienteTabelasLaterais::ReordenarReferencias()
{
    // Numbers go to clircod in the order of clirtipo. Since clircod is also part of the update key
    // of clir, renumbering a stored row changes its key.
    RenumerarItensDataSet(&DsCliR, QStringLiteral("clircod"), QStringLiteral("clirtipo"));
}

void TClienteTabelasLaterais::RenumerarTiposCobranca()
{
    // The same column gives the order and takes the number, which closes gaps: 1, 3, 4 becomes 1,
    // 2, 3.
    RenumerarItensDataSet(&DsCliTC, QStringLiteral("clitcseq"), QStringLiteral("clitcseq"));
}

// Works in three steps: the row already holding the sequence steps aside, the type is edited or
// appended with that sequence, and the renumbering closes whatever gap or tie is left.
void TClienteTabelasLaterais::GravarTipoCobranca(int tipoCobranca, int sequencia)
{
    TQuery& q = QueryCliTC;
    q.CheckBrowseMode();
    // The field references belong to the columns, not to a row, so they read and write whichever
    // row is current during the loops.
    TField& tc = q["clitctccod"];
    TField& seq = q["clitcseq"];
    int atual = 0;
    {
        // The inner block ends the walk before Locate; otherwise the return to the marked row
        // would undo the positioning.
        Percurso p(q);
        // The type's present sequence has to be known before the holder is moved, because it
        // decides the direction.
        for (q.First(); !q.Eof(); q.Next())
            if (tc.AsInteger() == tipoCobranca)
                atual = seq.AsInteger();
        for (q.First(); !q.Eof(); q.Next()) {
            if (tc.AsInteger() != tipoCobranca && seq.AsInteger() == sequencia) {
                q.Edit();
                // The holder moves towards the place being vacated. With A1 B2 C3, putting C at 2
                // sends B to 3, since 2 < 3, and gives A1 C2 B3; putting A at 2 sends B to 1,
                // since 2 is not below 1, and gives B1 A2 C3.
                seq.SetAsInteger(sequencia < atual ? sequencia + 1 : sequencia - 1);
                q.Post();
                // One holder is enough; the renumbering settles the rest.
                break;
            }
        }
    }
    // A type already in the rows is edited, so the table keeps one row per type, in line with its
    // key of client and type.
    if (q.Locate(QStringLiteral("clitctccod"), tipoCobranca))
        q.Edit();
    else
        q.Append();
    tc.SetAsInteger(tipoCobranca);
    seq.SetAsInteger(sequencia);
    q.Post();
    RenumerarTiposCobranca();
    // The renumbering walks the rows, so the type is located again to leave the cursor on the row
    // just written.
    q.Locate(QStringLiteral("clitctccod"), tipoCobranca);
}

// Tests the fields in a fixed order and throws at the first one missing, so one message is given
// at a time. The key cliendcod is not tested because GravarEnderecos fills it later.
void TClienteTabelasLaterais::ValidarEndereco()
{
    TQuery& q = QCliEnd;
    // The refused field travels in the exception, so whoever catches it knows which column the
    // message concerns.
    auto recusar = [&](const char* campo, const char* mensagem) {
        throw TExcecaoDataSet(QString::fromUtf8(mensagem), &q.FieldByName(QString::fromLatin1(campo)), false);
    };
    // Tested for null and not for a positive value, so a sequence of 0 is accepted, unlike the
    // municipality and locality codes below.
    if (q["cliendseq"].IsNull())
        recusar("cliendseq", "Informe a Sequencia");
    // Text is trimmed first, so a field with nothing but spaces counts as missing.
    if (q["cliendtipo"].AsString().trimmed().isEmpty())
        recusar("cliendtipo", "Informe o Tipo");
    if (q["cliendrua"].AsString().trimmed().isEmpty())
        recusar("cliendrua", "Informe a Rua");
    if (q["cliendbai"].AsString().trimmed().isEmpty())
        recusar("cliendbai", "Informe o Bairro");
    if (q["cliendmuncod"].AsInteger() <= 0)
        recusar("cliendmuncod", "Informe o Município");
    if (q["cliendloccod"].AsInteger() <= 0)
        recusar("cliendloccod", "Informe a Localidade");
}

void TClienteTabelasLaterais::ValidarLivrosEmpresa()
{
    TQuery& q = QCliLP;
    if (!q.Active())
        return;
    // When a row is refused the exception unwinds through this object, which returns to the
    // starting row and enables the controls before the caller sees the error.
    Percurso p(q);
    for (q.First(); !q.Eof(); q.Next()) {
        const int livro = q["lpcod"].AsInteger();
        // Rows without a book pass without a query. Book 5 in the row of company 2 passes if lp
        // holds a record with lpcod 5 and lpempparcod 2.
        if (livro > 0
            && !ExisteRegistro(QStringLiteral("select lpcod from lp where lpcod = :0 and lpempparcod = :1"),
                               QVariantList{livro, q["empparcod"].AsInteger()}))
            throw TExcecaoDataSet(QStringLiteral("o livro selecionado não esta disponível para a empresa"), &q["lpcod"],
                                  false);
    }
}

void TClienteTabelasLaterais::ValidarLivrosGravacao()
{
    TQuery& q = QCliLP;
    if (!q.Active() || q.IsEmpty())
        return;
    // Runs before the test of the current row below, and its walk comes back to that row when it
    // ends without a refusal.
    ValidarLivrosEmpresa();
    q.CheckBrowseMode();
    if (q["lpcod"].AsInteger() <= 0 || q["lpuf"].AsString().trimmed().isEmpty())
        return;
    // Entry 1 of the municipality's descriptions is taken as the state. When it comes back empty,
    // any book that has a state differs from it and is refused.
    const QString ufCadastro = Lookups::Municipio.Descricoes(Inteiro(MunicipioCadastro)).value(1).trimmed();
    Percurso p(q);
    for (q.First(); !q.Eof(); q.Next()) {
        const QString uf = q["lpuf"].AsString().trimmed();
        // Rows without a book, or whose book has no state, pass. With SP as the registration
        // state, books of SP, no state and MG pass, pass and are refused.
        if (q["lpcod"].AsInteger() > 0 && !uf.isEmpty() && uf != ufCadastro)
            throw TExcecaoDataSet(QStringLiteral("A UF do Livro é diferente da UF de cadastro.\r\n")
                                      + QStringLiteral("Livro      : ")
                                      + Descricao(Lookups::LivroPreco, q["lpcod"].Value()).toString()
                                      + QStringLiteral("\r\n")
                                      + QStringLiteral("UF Livro   : ") + uf + QStringLiteral("\r\n")
                                      + QStringLiteral("UF Cadastro: ") + ufCadastro,
                                  CampoLivroCliente ? CampoLivroCliente : &q["lpcod"], false);
    }
}

// Reads the current row without moving the cursor, so the result has to be asked for again when
// the row changes. The municipality comes first and the company second.
QVariantList TClienteTabelasLaterais::ValoresLivro() const
{
    const int municipio = Inteiro(MunicipioEntrega);
    if (municipio <= 0 || !QCliLP.Active() || QCliLP.IsEmpty())
        return {};
    return {municipio, QCliLP["empparcod"].AsInteger()};
}

// ---- the save -------------------------------------------------------------------------------------------------

bool TClienteTabelasLaterais::HaAlteracoes() const
{
    // An edit still open is not yet among the pending updates, so IsEditing is asked as well.
    // Nothing is posted here, which leaves the user's edit as it is.
    for (const TQuery* q : {&QueryCliSoc, &QueryCliR, &QueryCliBan, &QCliLP, &QueryCliRCA, &QueryCliTC, &QCliPlPg,
                            &QueryCliPCred, &QCliEnd})
        if (q->Active() && (q->UpdatesPending() || q->IsEditing()))
            return true;
    return false;
}

// Writes the final client code into the rows of a table with pending changes. For a new client
// saved as 120, rows added with 0 are edited to 120; rows already holding 120 are left alone and
// so are not marked as changed.
void TClienteTabelasLaterais::CompletarCliente(TDataSet& ds, const QString& campo, int cliente)
{
    if (!ds.Active())
        return;
    // Has to come before the pending test, since a row still being edited would not be counted by
    // it.
    ds.CheckBrowseMode();
    if (!ds.UpdatesPending())
        return;
    Percurso p(ds);
    TField& f = ds.FieldByName(campo);
    // Every row is this client's: also a row that took a code in a save that was rolled back.
    for (ds.First(); !ds.Eof(); ds.Next())
        if (f.AsInteger() != cliente) {
            ds.Edit();
            f.SetAsInteger(cliente);
            ds.Post();
        }
}

// Gives a number to references that have none and applies the table. With 4 the highest stored
// number, 5 already in the cache and two rows at 0, the new rows get 6 and 7.
void TClienteTabelasLaterais::GravarReferencias(int cliente)
{
    TQuery& q = QueryCliR;
    CompletarCliente(q, QStringLiteral("clircliparcod"), cliente);
    if (!q.Active() || !q.UpdatesPending())
        return;
    {
        Percurso p(q);
        // Negative means not worked out yet; the query and the inner scan then run once, at the
        // first row that needs a number. A client with no stored or numbered reference starts at
        // 1.
        int proximo = -1;
        for (q.First(); !q.Eof(); q.Next())
            if (q["clircod"].AsInteger() <= 0) {
                if (proximo < 0) {
                    // Above the highest stored number and above every number already in the cache, which the
                    // stored rows may not hold yet.
                    int maior = AbrirConsultaValor(QStringLiteral("select max(clircod) from clir where clircliparcod=:0"),
                                                   cliente)
                                    .toInt();
                    // The scan for the highest number uses the same cursor as the outer loop, so
                    // the row to be numbered is marked and returned to before it is edited.
                    const TBookmark aqui = q.GetBookmark();
                    for (q.First(); !q.Eof(); q.Next())
                        maior = std::max(maior, q["clircod"].AsInteger());
                    q.GotoBookmark(aqui);
                    proximo = maior + 1;
                }
                q.Edit();
                q["clircod"].SetAsInteger(proximo++);
                q.Post();
            }
    }
    // Applied after the block, when the walk has already returned to its row and enabled the
    // controls.
    q.ApplyUpdates();
}

// Replaces the client's whole set of books rather than updating single rows. The delete and the
// inserts depend on the caller's transaction to stand or fall together. As the cached rows stay
// pending, a repeated save deletes and inserts the same set again.
void TClienteTabelasLaterais::GravarLivros(int cliente)
{
    TQuery& q = QCliLP;
    if (!q.Active())
        return;
    q.CheckBrowseMode();
    // Without a change the stored books are not touched and keep their user and time.
    if (!q.UpdatesPending())
        return;
    ExecutarComando(QStringLiteral("delete from clilp where clilpcliparcod =:0 "), cliente);
    // Read once, so the rows written by one save carry the same time.
    const QDateTime agora = ObterDataHoraServidor();
    Percurso p(q);
    for (q.First(); !q.Eof(); q.Next()) {
        const int livro = q["lpcod"].AsInteger();
        // A company without a book gets no clilp row; the left join of QCliLP shows it as 'N' when
        // the client is opened again.
        if (livro <= 0)
            continue;
        ExecutarComando(QStringLiteral("insert into clilp (clilpcadusuparcod, clilpcadhorario, clilpacao, "
                                       "clilpcliparcod, clilpempparcod, clilplpcod) values (:0, :1, :2, :3, :4, :5)"),
                        QVariantList{Sessao().Usuario, agora, QStringLiteral("INSERÇÃO DE CLILP"), cliente,
                                     q["empparcod"].AsInteger(), livro});
    }
}

void TClienteTabelasLaterais::GravarEnderecos(int cliente)
{
    TQuery& q = QCliEnd;
    CompletarCliente(q, QStringLiteral("cliendcliparcod"), cliente);
    if (!q.Active() || !q.UpdatesPending())
        return;
    {
        // The key comes from the table's sequence before the insert, so the cached row knows it afterwards.
        Percurso p(q);
        for (q.First(); !q.Eof(); q.Next())
            if (q["cliendcod"].IsNull()) {
                q.Edit();
                q["cliendcod"].SetValue(AbrirConsultaValor(QStringLiteral("select nextval('seq_cliend')")).toInt());
                q.Post();
            }
    }
    q.ApplyUpdates();
}

// Runs inside the caller's transaction and lets exceptions through, so a failing table stops those
// after it and leaves the rollback to the caller. The rows must be confirmed by ConfirmarGravacao
// only after the commit.
void TClienteTabelasLaterais::Gravar(int cliente)
{
    // Clears the flag in its destructor, so Gravando answers false again even when a table throws.
    struct Marca {
        bool& b;
        explicit Marca(bool& v) : b(v) { b = true; }
        ~Marca() { b = false; }
    } marca(m_gravando);

    // For tables whose remaining key column is entered by the user, so that the client code is all
    // there is to complete. References, banks and addresses need a number as well and have their
    // own steps.
    auto aplicar = [&](TQuery& q, const char* campo) {
        CompletarCliente(q, QString::fromLatin1(campo), cliente);
        if (q.Active() && q.UpdatesPending())
            q.ApplyUpdates();
    };
    aplicar(QueryCliSoc, "clisoccliparcod");
    GravarReferencias(cliente);
    if (QueryCliBan.Active()) {
        CompletarCliente(QueryCliBan, QStringLiteral("clibancliparcod"), cliente);
        if (QueryCliBan.UpdatesPending()) {
            Percurso p(QueryCliBan);
            for (QueryCliBan.First(); !QueryCliBan.Eof(); QueryCliBan.Next())
                if (QueryCliBan["clibanid"].AsInteger() <= 0) {
                    QueryCliBan.Edit();
                    QueryCliBan["clibanid"].SetValue(
                        AbrirConsultaValor(QStringLiteral("select nextval('seq_cliban')")).toInt());
                    QueryCliBan.Post();
                }
        }
        if (QueryCliBan.UpdatesPending())
            QueryCliBan.ApplyUpdates();
    }
    GravarLivros(cliente);
    aplicar(QueryCliRCA, "clircacliparcod");
    aplicar(QueryCliTC, "clitccliparcod");
    aplicar(QCliPlPg, "cliplpgcliparcod");
    aplicar(QueryCliPCred, "clipcredcliparcod");
    GravarEnderecos(cliente);
    // Reached only when every table went through. After a failure the earlier code stays, and
    // CompletarCliente corrects rows added with it at the next save.
    m_cliente = cliente;
}

// Must not run before the commit: after it the changes no longer count as pending, and a repeated
// save would have nothing to send. QCliLP is included although GravarLivros wrote it without
// ApplyUpdates, as its edits are pending too.
void TClienteTabelasLaterais::ConfirmarGravacao()
{
    for (TQuery* q : {&QueryCliSoc, &QueryCliR, &QueryCliBan, &QCliLP, &QueryCliRCA, &QueryCliTC, &QCliPlPg,
                      &QueryCliPCred, &QCliEnd})
        if (q->Active())
            q->CommitUpdates();
}

} // namespace tavoren
