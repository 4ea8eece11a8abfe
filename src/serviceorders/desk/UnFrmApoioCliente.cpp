// The desk's client record (TFrmApoio): the party, its client row and its references typed on the client pages,
// a typed document that already belongs to a party bringing that party, and the record's rules. The record is
// posted before the attendance's transaction (its checks, a new party's code from seq_par with its check digits)
// and written inside it, with the references numbered under the client's lock.

#include "UnAtendimentoApoio.h"
#include "UnFrmApoio.h"

#include "framework/crud/CadastroParceiro.h"
#include "framework/crud/EventosDocumento.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnExcecaoDataSet.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosFormulario.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/VerificacoesDataSet.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

namespace tavoren {

// Ties the party row, the client row and two reference grids into one record led by QueryPar:
// inserting or editing the party carries the client row along, and references are inserted or
// deleted only while the party is being edited. The dataset events hold the defaults and checks,
// and a typed document can swap the whole record for another party. Saving takes two calls in
// order: PostarRegistroCliente posts the rows and may refuse, then GravarRegistroCliente sends
// them to the database inside the caller's transaction. RetomarRegistroCliente puts the record
// back in edit when that transaction fails. Three memos bypass the datasets and are compared with
// the text last loaded.
bool TFrmApoio::ClienteEditando() const { return QueryPar.IsEditing() || QueryCli.IsEditing(); }

void TFrmApoio::LigarRegistroCliente()
{
    QueryPar.OnNewRecord = [](TDataSet& ds) { IniciarParceiroNovo(ds); };
    QueryPar.AfterInsert = [this](TDataSet&) { PapelAcompanhaParceiro(&QueryCli, TDataSetState::dsInsert); };
    QueryPar.AfterEdit = [this](TDataSet&) {
        // A party that has no client row yet can still be edited; there is simply no row to take
        // into edit with it.
        if (!QueryCli.IsEmpty())
            PapelAcompanhaParceiro(&QueryCli, TDataSetState::dsEdit);
    };
    QueryPar.BeforePost = [this](TDataSet& ds) { QueryParBeforePost(ds); };
    QueryPar[u"parcnpjcpf"].OnValidate = [this](TField& f) { QueryParparcnpjcpfValidate(f); };
    // A client made at the desk: a prospect of area 1 and group 1, unblocked, no limit, visits accepted.
    QueryCli.OnNewRecord = [](TDataSet& c) {
        // Zero stands in until PostarRegistroCliente copies the party's code here, since a new
        // party has no code while it is typed.
        c[u"cliparcod"].SetAsInteger(0);
        for (const auto& [campo, valor] : {std::pair{u"clista", "M"}, {u"clicontricms", "N"}, {u"clibloq", "N"},
                                           {u"clibloqauto", "S"}, {u"clientsab", "S"}, {u"cli_aceita_visita", "S"}})
            c[campo].SetAsString(QString::fromLatin1(valor));
        c[u"clilim"].SetAsInteger(0);
        c[u"clilpcod"].SetAsInteger(1);
        c[u"cli_av_codigo"].SetAsInteger(1);
        c[u"cli_cg_codigo"].SetAsInteger(1);
    };
    QueryCli.BeforePost = [this](TDataSet& ds) { QueryCliBeforePost(ds); };
    // References are typed only while the party is; a new one is numbered when the record is written.
    QueryCliR.BeforeInsert = [this](TDataSet&) {
        // Abort ends the insert without a message, so a grid that tries to append a row while the
        // party is only being viewed just stays where it is.
        if (!QueryPar.IsEditing())
            Abort();
    };
    QueryCliR.OnNewRecord = [this](TDataSet& r) {
        r[u"clircliparcod"].SetAsInteger(CodigoCliente());
        r[u"clircod"].SetAsInteger(0);
    };
    QueryCliR.BeforePost = [this](TDataSet& ds) { QueryCliRBeforePost(ds); };
    QueryCliR.BeforeDelete = [this](TDataSet& ds) { QueryCliRBeforeDelete(ds); };
    QueryCliBan.BeforeInsert = [this](TDataSet&) {
        if (!QueryPar.IsEditing())
            Abort();
    };
    QueryCliBan.OnNewRecord = [this](TDataSet& b) {
        // The zero marks a row without a key; GravarRegistroCliente has it completed from the
        // sequence just before the updates are applied.
        b[u"clibanid"].SetAsInteger(0);
        b[u"clibancliparcod"].SetAsInteger(CodigoCliente());
    };
    QueryCliBan.BeforePost = [this](TDataSet& ds) { QueryCliBanBeforePost(ds); };
    QueryCliBan.BeforeDelete = [this](TDataSet&) { ConfirmarExclusaoReferencia(QStringLiteral("Bancária")); };
}

void TFrmApoio::LigarGradesReferencias()
{
    // The reference's kind is chosen; its first letter is what is stored.
    if (TColumn* tipo = DBGridRef->ColumnByFieldName(QStringLiteral("clirtipo")))
        tipo->PickList = {QStringLiteral("C - Comercial"), QStringLiteral("P - Pessoal")};
    TEventosControle::De(DBGridRef)->OnKeyPress = [this](QWidget*, QChar& k) { AvancarColunaGrade(DBGridRef, k); };
    // In this grid the space bar is a command: on the bank code it opens the search, and in the
    // other columns it is swallowed. Clearing k keeps the blank out of the cell.
    TEventosControle::De(DBGridBan)->OnKeyPress = [this](QWidget*, QChar& k) {
        const TColumn* c = DBGridBan->SelectedColumn();
        if (k == u' ' && c && c->FieldName == QLatin1String("clibanbancod")) {
            k = QChar();
            ValidarBancoReferencia(true);
            return;
        }
        if (k == u' ') {
            k = QChar();
            return;
        }
        AvancarColunaGrade(DBGridBan, k);
    };
    // Remembers the code found on entering the column, so that leaving it can tell a changed code
    // from one merely passed over.
    DBGridBan->OnColEnter = [this](TDBGrid& g) {
        if (g.SelectedColumn() && g.SelectedColumn()->FieldName == QLatin1String("clibanbancod") && QueryCliBan.Active())
            BancoReferenciaEntrada = QueryCliBan[u"clibanbancod"].Value();
    };
    DBGridBan->OnColExit = [this](TDBGrid& g) {
        if (g.SelectedColumn() && g.SelectedColumn()->FieldName == QLatin1String("clibanbancod"))
            ValidarBancoReferencia(false);
    };
}

// Serves both the search key (Pesquisar true) and leaving the column (false). Either way the
// bank's name is filled in and the resulting code becomes the new point of comparison. Entering on
// 5 and typing 12 looks up 12; leaving the column again with 12 unchanged returns at once.
void TFrmApoio::ValidarBancoReferencia(bool Pesquisar)
{
    if (!QueryCliBan.Active() || !QueryPar.IsEditing())
        return;
    TField& banco = QueryCliBan[u"clibanbancod"];
    if (!Pesquisar && (!QueryCliBan.IsEditing() || banco.AsString() == BancoReferenciaEntrada.toString()))
        return;
    TField& descricao = QueryCliBan[u"bandes"];
    const TConsultaBusca lista(QStringLiteral("select bancod,bandes from ban where bandes like :0 order by bandes"));
    if (Pesquisar) {
        // The search may start on a row that is only being viewed, and the row must be in edit to
        // receive the chosen bank.
        if (!QueryCliBan.IsEditing())
            QueryCliBan.Edit();
        MostrarPesquisaGrade(DBGridBan, {&descricao}, lista, true, true);
    } else if (banco.AsInteger() <= 0) {
        descricao.Clear();
    } else {
        ValidarCodigoGrade(DBGridBan, {&descricao}, QStringLiteral("select bandes from ban where bancod=:0"), lista,
                           true);
    }
    BancoReferenciaEntrada = banco.Value();
}

// Runs when the document field is validated. A blank or a lone "*" counts as no document: the mask
// is removed and no existing party is searched for.
void TFrmApoio::QueryParparcnpjcpfValidate(TField& Sender)
{
    const QString v = Sender.AsString().trimmed();
    if (Sender.IsNull() || v.isEmpty() || v == u"*") {
        Sender.SetEditMask(QString());
        return;
    }
    VerificarCPFCNPJExistente(ExtrairDigitos(v));
    // The field is fetched again instead of using Sender, because the check above may have closed
    // QueryPar and reopened it on another party. The mask then follows the document now in the
    // row: 11 digits take the CPF mask, 14 the CNPJ mask, with the split at 12.
    TField& doc = QueryPar[u"parcnpjcpf"];
    doc.SetEditMask(QLatin1String(ExtrairDigitos(doc.AsString()).size() < 12 ? MascaraCPF : MascaraCNPJ));
}

// Returns quietly when the document is new. Otherwise the matching parties are listed, and the
// user either picks one or goes on with what was typed.
void TFrmApoio::VerificarCPFCNPJExistente(const QString& Documento)
{
    const TTrechoSQL existentes = SQLCadastrosExistentesApoio(Documento);
    if (!ExisteRegistro(existentes.Texto, existentes.Valores))
        return;
    ParteEscolhida = 0;
    QLineEdit escolha;
    MostrarPesquisaControles({&escolha}, {},
                             TConsultaBusca({{"parcnpjcpf", "CNPJ/CPF"}, {"parierg", "INSCR.EST / RG"},
                                             {"par_inscr_produtor", "INSCR. PRODUTOR"}, {"pardes", "RAZAO / NOME"},
                                             {"parfan", "FANTASIA"}, {"parcod", "Código"}},
                                            QStringLiteral("par"), QStringLiteral("parcnpjcpf = :1"), {Documento}, 3),
                             false, false, false);
    // An empty choice converts to 0, so closing the search without picking leaves the typed record
    // untouched.
    ParteEscolhida = escolha.text().toInt();
    if (ParteEscolhida <= 0)
        return;
    // The party chosen replaces the one typed; a supplier (say) becomes a client at once.
    QueryCli.Cancel();
    // Both typed rows are dropped before the reload, so no half-filled insert stays behind. The
    // client row is ensured before QueryPar reopens, so that loading the chosen party finds it.
    QueryPar.Cancel();
    GarantirClienteApoio(ParteEscolhida);
    QueryPar.Close();
    QueryPar.Open(ParteEscolhida);
    QueryParAfterScroll();
    CarregarLivroCliente();
}

void TFrmApoio::QueryParBeforePost(TDataSet& DataSet)
{
    TRegrasParceiro regras;
    regras.SituacaoEscolhida = [] { return 0; }; // the client of an attendance is active
    regras.DigitosSempre = true;
    // The document rules receive the client row along with the party, so both must still hold the
    // typed values when the party is posted; PostarRegistroCliente therefore posts the party
    // first.
    regras.RegrasDocumento = [this](TDataSet& Par, bool) { ValidarClienteApoio(Par, QueryCli); };
    AntesGravarParceiro(DataSet, regras);
}

// Completes the client row from the screen and the party just before it is posted. The benefit is
// the number before the first space of the combo's text, so "12 - X" stores 12, and text without a
// leading number clears the column.
void TFrmApoio::QueryCliBeforePost(TDataSet& c)
{
    if (c[u"cliloccod"].AsInteger() <= 0)
        c[u"cliloccod"].SetAsInteger(LocalidadeEstadoMunicipio(QueryPar[u"parmuncod"].AsInteger()));
    // No benefit is none (the column names a benefit row).
    if (const int beneficio = CBBeneficio->currentText().section(u' ', 0, 0).toInt(); beneficio > 0)
        c[u"clibeneficio"].SetAsInteger(beneficio);
    else
        c[u"clibeneficio"].Clear();
    // The portfolio seller: a client with one gives it to the order; one without is the user's.
    if (const int carteira = c[u"clircaparcod"].AsInteger(); carteira > 0) {
        // The portfolio seller replaces whatever seller the order had, but only while the order is
        // open for editing.
        if (PedidoEditando())
            QueryPV[u"pvparcod"].SetAsInteger(carteira);
    } else {
        c[u"clircaparcod"].SetAsInteger(Sessao().Usuario);
    }
    // The position in the list is what gets stored, with -1 for no choice, so reordering the
    // combo's entries would change the meaning of rows already saved.
    if (CBSatisfacao->currentIndex() >= 0)
        c[u"cli_satisfacao"].SetAsInteger(CBSatisfacao->currentIndex());
    else
        c[u"cli_satisfacao"].SetAsInteger(-1);
}

void TFrmApoio::QueryCliRBeforePost(TDataSet& r)
{
    if (r[u"clirtipo"].AsString().trimmed().isEmpty())
        throw TExcecaoDataSet(QStringLiteral("Informe o tipo da referência comercial."), &r[u"clirtipo"]);
    if (r[u"clircontato"].AsString().trimmed().isEmpty())
        throw TExcecaoDataSet(QStringLiteral("Informe o contato da referência comercial."), &r[u"clircontato"]);
    if (r[u"clirfone"].AsString().trimmed().isEmpty())
        throw TExcecaoDataSet(QStringLiteral("Informe o telefone da referência comercial."), &r[u"clirfone"]);
    // Reduces the picked text to its stored letter: "P - Pessoal" becomes "P", and a typed "c"
    // becomes "C".
    r[u"clirtipo"].SetAsString(r[u"clirtipo"].AsString().trimmed().left(1).toUpper());
}

void TFrmApoio::QueryCliRBeforeDelete(TDataSet&) { ConfirmarExclusaoReferencia(QStringLiteral("Comercial")); }

// Shared by both grids. Outside an edit the deletion is stopped without asking; otherwise only an
// explicit yes lets it through.
void TFrmApoio::ConfirmarExclusaoReferencia(const QString& Tipo)
{
    if (!QueryPar.IsEditing()
        || MostrarMensagem(QStringLiteral("Tem certeza que deseja excluir?\r\nA Referência %1 selecionada.").arg(Tipo),
                           tmConfirmacao)
               != mrYes)
        Abort();
}

void TFrmApoio::QueryCliBanBeforePost(TDataSet& b)
{
    if (b[u"clibanbancod"].AsInteger() <= 0)
        throw TExcecaoDataSet(QStringLiteral("Informe o código do banco."), &b[u"clibanbancod"]);
}

// Returns true when there is nothing to post and false when a rule refused, in which case the
// caller must write nothing.
bool TFrmApoio::PostarRegistroCliente()
{
    if (!ClienteEditando() && !QueryCliR.IsEditing())
        return true;
    try {
        // Read before any Post, because posting takes the party out of dsInsert.
        const bool novo = QueryPar.State() == TDataSetState::dsInsert;
        // The references go first, so a refused one leaves the party and the client row still in
        // edit.
        for (TQuery* q : {&QueryCliR, &QueryCliBan})
            if (q->IsEditing())
                q->Post();
        if (QueryPar.IsEditing())
            QueryPar.Post();
        // A new party's client row takes the code drawn by the party's save.
        const int codigo = QueryPar[u"parcod"].AsInteger();
        if (novo || QueryCli.IsEditing()) {
            if (!QueryCli.IsEditing())
                QueryCli.Edit();
            if (novo) {
                // Both columns take the party's code: a party that drew 5012 gives 5012 in each.
                // They are set before Post, so if the client row is refused the retry, where novo
                // is already false, still finds them filled.
                QueryCli[u"cliparcod"].SetAsInteger(codigo);
                QueryCli[u"cliparcodm"].SetAsInteger(codigo);
            }
            QueryCli.Post();
        }
    } catch (const TExcecaoDataSet& e) {
        MostrarExcecaoDataSet(e, PageControlCliente);
        return false;
    } catch (const EAbort&) {
        return false;
    }
    return true;
}

// Call it inside the transaction, after the client's lock. Parties go before the rows that carry
// their code. The updates are only applied here; tbGravarClick calls CommitUpdates once the
// transaction has succeeded.
void TFrmApoio::GravarRegistroCliente(int Cliente)
{
    if (QueryPar.UpdatesPending())
        QueryPar.ApplyUpdates();
    if (QueryCli.UpdatesPending())
        QueryCli.ApplyUpdates();
    if (QueryCliR.UpdatesPending()) {
        NumerarReferenciasCliente(dbkuo(), Cliente, QueryCliR);
        QueryCliR.ApplyUpdates();
    }
    // Bank references: a new row takes the client and its key from seq_cliban.
    if (QueryCliBan.UpdatesPending()) {
        CompletarLinhasCliente(QueryCliBan, u"clibancliparcod", Cliente, u"clibanid", [] {
            return AbrirConsultaValor(QStringLiteral("select nextval('seq_cliban')")).toInt();
        });
        QueryCliBan.ApplyUpdates();
    }
    // Comes last because the memos are plain updates on the cli row, which for a new client exists
    // only after QueryCli has been applied.
    GravarObservacoesCliente(Cliente);
}

// Estava is whether the record was in edit before posting. Posting leaves the rows in browse, so
// without this a second save after a failure would no longer see a client being edited.
void TFrmApoio::RetomarRegistroCliente(bool Estava)
{
    if (!Estava)
        return;
    if (QueryPar.Active() && !QueryPar.IsEditing())
        QueryPar.Edit();
    // Editing the party may already have brought the client row along through AfterEdit, hence the
    // fresh test of its state.
    if (QueryCli.Active() && !QueryCli.IsEditing() && !QueryCli.IsEmpty())
        QueryCli.Edit();
}

namespace {
// Same order as the memo arrays and the select in CarregarObservacoesCliente; the index is all
// that links a column to its memo.
const char16_t* const kMemosCliente[] = {u"cliobs", u"clirefent", u"clirefcob"};
}

void TFrmApoio::CarregarObservacoesCliente()
{
    QPlainTextEdit* memos[] = {MemoObsCli, MemoRefEnt, MemoRefCob};
    const int cliente = CodigoCliente();
    const QVariantList v = cliente > 0 ? AbrirConsultaValor(QStringLiteral("select cliobs, clirefent, clirefcob from cli "
                                                                           "where cliparcod = :0"),
                                                            cliente)
                                             .toList()
                                       : QVariantList{};
    for (int i = 0; i < 3; ++i) {
        memos[i]->setPlainText(v.value(i).toString());
        // The text is read back from the widget because it normalizes line breaks; comparing with
        // the raw column could report a change nobody typed.
        m_memosCarregados[i] = memos[i]->toPlainText();
    }
}

// Writes only the memos that differ from the loaded text. That text is not refreshed here, so
// after a rollback the same changes are still detected on the next save.
void TFrmApoio::GravarObservacoesCliente(int Cliente)
{
    QPlainTextEdit* memos[] = {MemoObsCli, MemoRefEnt, MemoRefCob};
    for (int i = 0; i < 3; ++i)
        if (memos[i]->toPlainText() != m_memosCarregados[i])
            ExecutarComando(QStringLiteral("update cli set %1 = :0 where cliparcod = :1")
                                .arg(QString::fromUtf16(kMemosCliente[i])),
                            QVariantList{memos[i]->toPlainText(), Cliente});
}

void TFrmApoio::sbCopiaClick()
{
    if (!QueryCli.IsEditing())
        return;
    // Blank source columns are copied too and overwrite what the target held.
    for (const auto& [de, para] : {std::pair{u"cliruaent", u"cliruacob"}, {u"clibaient", u"clibaicob"},
                                   {u"clicepent", u"clicepcob"}, {u"climuncodent", u"climuncodcob"},
                                   {u"clifoneent", u"clifonecob"}, {u"clifaxent", u"clifaxcob"}})
        QueryCli[para].SetAsString(QueryCli[de].AsString());
}

void TFrmApoio::sbCopiaEndClick()
{
    if (!QueryCli.IsEditing())
        return;
    // Reads the party's values as they stand on screen, posted or not. Using this before
    // sbCopiaClick carries the party's address through to the cob columns as well.
    for (const auto& [de, para] : {std::pair{u"parrua", u"cliruaent"}, {u"parbai", u"clibaient"},
                                   {u"parcep", u"clicepent"}, {u"parmuncod", u"climuncodent"},
                                   {u"parfone", u"clifoneent"}, {u"parfax", u"clifaxent"}})
        QueryCli[para].SetAsString(QueryPar[de].AsString());
}

} // namespace tavoren
