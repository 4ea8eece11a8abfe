/*
 * Runs the screen on which the representative of an invoiced sale is corrected. The constructor
 * wires the query's events, builds the controls from DeclaracaoFrmVendasRCA and attaches lookup
 * and search to the grid, and ToolButton1Click then opens the list with the filter's values. An
 * edited row passes first through QueryVendasBeforePost, which judges the code, and then through
 * QueryVendasAfterPost, which stores order and invoice. Selecting again, changing the RCA filter
 * or confirming Escape drops the cached edits before the query closes.
 */
#include "UnFrmVendasRCA.h"

#include "framework/data/Database.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/search/UnCodigosGrade.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/UnGridCustomizado.h"

#include <QDateEdit>
#include <QLineEdit>

namespace tavoren {

namespace {

// Invoiced sales only: the left join's condition on the invoice keeps the orders with one that is not cancelled.
const char* const kVendas =
    "select pvrcaparcod, pvnumped, pvcod, pvcadhorario, pvcliparcod, pvvltotal, nfnum, nfserie, nfparcod, "
    "nfempparcod, nfcadhorario, nfvl, pvempparcod, cast(clipar.pardes as varchar(80)) as cliente, "
    "cast(rcapar.pardes as varchar(80)) as rca_nome, cli.clircaparcod as rca_cod, "
    "cast(vendpar.pardes as varchar(80)) as vendes, nfcod "
    "from pv join opnf on opnfcod = pvopnfcod and cast(pvcadhorario as date) between :0 and :1 "
    "and (:2 = 0 or pvrcaparcod = :3) and pvempparcod = :4 and opnftopnfcod in ('VV', 'VE', 'VI') "
    "join cli on cli.cliparcod = pvcliparcod join par clipar on clipar.parcod = pvcliparcod "
    "left join par rcapar on rcapar.parcod = cli.clircaparcod left join par vendpar on vendpar.parcod = pvrcaparcod "
    "left join nf on nfpvcod = pvcod and nfempparcod = pvempparcod "
    "where nfsta <> 'EX' order by nfdtemi, nfnum";

} // namespace

// Members are initialised in the order the class declares them, so UpdateVendas exists before
// QueryVendas takes its address, and QueryVendas before DsVendas takes its own.
TFrmVendasRCA::TFrmVendasRCA(QWidget* parent)
    : TFormBase(parent),
      UpdateVendas(QStringLiteral("update pv set pvrcaparcod = :pvrcaparcod where pvcod = :OLD_pvcod and "
                                  "pvempparcod = :OLD_pvempparcod"),
                   QString(), QString()),
      QueryVendas(QString::fromLatin1(kVendas), {}, &UpdateVendas), DsVendas(&QueryVendas)
{
    DefinirAjuda(this, 38);
    setObjectName(QStringLiteral("FrmVendasRCA"));
    setWindowTitle(QStringLiteral("Manutenção de Vendas por RCA"));
    QueryVendas.Name = QStringLiteral("QueryVendas");
    // With cached updates a post stays in memory until ApplyUpdates, which lets
    // QueryVendasAfterPost send it inside the same transaction as the invoice's update.
    QueryVendas.SetCachedUpdates(true);
    QueryVendas.DeclararDinheiro({"pvvltotal", "nfvl"});
    // Rows can be neither added nor removed here: both attempts are aborted before the dataset
    // changes.
    QueryVendas.BeforeInsert = [](TDataSet&) { Abort(); };
    QueryVendas.BeforeDelete = [](TDataSet&) { Abort(); };
    QueryVendas.BeforePost = [this](TDataSet& d) { QueryVendasBeforePost(d); };
    QueryVendas.AfterPost = [this](TDataSet& d) { QueryVendasAfterPost(d); };
    // This fills EditRCA, the date pickers and DBGrid1 through the declaration's Em links, so
    // every use of them has to come after it. The key "vendas" is the name by which the declared
    // grid finds its data source.
    Componentes.Construir(AreaCliente(), DeclaracaoFrmVendasRCA(), {{"vendas", &DsVendas}});
    EditRCADes = Componentes.Controle<QLineEdit>(QStringLiteral("EditRCADes"));
    const QDate hoje = ObterDataHoraServidor().date();
    DTPInicio->setDate(hoje);
    DTPFim->setDate(hoje);
    // Only the representative the sale is credited to is corrected; space in it lists the active ones.
    for (int i = 0; i < DBGrid1->ColumnCount(); ++i)
        DBGrid1->Columns(i)->SetReadOnly(DBGrid1->Columns(i)->FieldName != QLatin1String("pvrcaparcod"));
    m_codigos = new TCodigosGrade(DBGrid1);
    m_codigos->AdicionarColuna(QStringLiteral("pvrcaparcod"), Lookups::Vendedor, {QStringLiteral("vendes")});
    m_busca = new TGridCustomizado(DBGrid1);
    m_busca->TituloBusca = QStringLiteral("Buscar venda");
    m_busca->MensagemNaoEncontrado = QStringLiteral("Venda não encontrada.");
    DBGrid1->OnTitleClick = [this](TDBGrid&, TColumn& c) {
        if (TField* f = c.Field())
            m_busca->BuscarRegistroColuna(f);
    };
}

void TFrmVendasRCA::ToolButton1Click()
{
    // Blank or non-numeric text becomes 0, which the query's ":2 = 0" takes as every
    // representative.
    const int rca = EditRCA->text().trimmed().toInt();
    QueryVendas.CancelUpdates();
    QueryVendas.Close();
    // The values follow the query's numbering, with the code sent twice: for 7 both :2 and :3 are
    // 7 and only that representative's orders match; for 0 the first test is already true and :3
    // no longer matters.
    QueryVendas.Open(QVariantList{DTPInicio->date(), DTPFim->date(), rca, rca, Sessao().Empresa});
    DBGrid1->setFocus();
}

void TFrmVendasRCA::tbSairClick()
{
    close();
}

// Closes the list as soon as the code changes, so rows of the former filter don't stay under a new
// one. EditRCADes is tested because it is null until the constructor has looked it up.
void TFrmVendasRCA::EditRCAChange()
{
    if (EditRCADes)
        EditRCADes->clear();
    QueryVendas.CancelUpdates();
    QueryVendas.Close();
}

void TFrmVendasRCA::QueryVendasBeforePost(TDataSet& d)
{
    // A code typed into the cell, not only one chosen from the list, must be an active representative.
    const int rca = d[u"pvrcaparcod"].AsInteger();
    // No row comes back when the code is not in rca or its par row is not "A", so an empty name
    // stands for both refusals.
    const QString nome = AbrirConsultaValor(QStringLiteral("select pardes from rca join par on rcaparcod=:0 and "
                                                           "rcaparcod=parcod and parsit='A'"),
                                            rca)
                             .toString();
    if (nome.isEmpty()) {
        MostrarMensagem(QStringLiteral("RCA %1 não cadastrado ou inativo.").arg(rca), tmAdvertencia);
        // Aborting here stops the post, so QueryVendasAfterPost doesn't run for the refused code.
        Abort();
    }
    // Refreshes the name beside the code on screen; the update statement doesn't write this
    // column.
    d[u"vendes"].SetAsString(nome);
}

void TFrmVendasRCA::QueryVendasAfterPost(TDataSet& d)
{
    if (!d.UpdatesPending())
        return;
    TDatabase& db = dbkuo();
    db.StartTransaction();
    try {
        // Sends the cached order update, still undoable: the cache is given up by CommitUpdates
        // only after the database commit, so a failure in either update or in the commit can still
        // restore the row.
        d.ApplyUpdates();
        ExecutarComando(QStringLiteral("update nf set nfrcaparcod = :0 ,nfaltusuparcod = :1 ,nfalthorario = :2 where "
                                       "nfcod = :3 and nfempparcod=:4"),
                        QVariantList{d[u"pvrcaparcod"].AsInteger(), Sessao().Usuario, ObterDataHoraServidor(),
                                     d[u"nfcod"].AsInteger(), Sessao().Empresa});
        db.Commit();
    } catch (...) {
        db.Rollback();
        // The row shows what is stored again: neither the order nor its invoice changed.
        d.CancelUpdates();
        // Rethrown so that the failure reaches the code that posted, after both database and row
        // are restored.
        throw;
    }
    d.CommitUpdates();
}

void TFrmVendasRCA::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    if (Key == Qt::Key_Escape && QueryVendas.Active()) {
        // The key is consumed whatever the answer, so the base form doesn't also act on it; with
        // the query closed, Escape goes on to the base form.
        Key = 0;
        if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == mrYes) {
            QueryVendas.CancelUpdates();
            QueryVendas.Close();
        }
        return;
    }
    TFormBase::FormKeyDown(Key, Shift);
}

} // namespace tavoren
