/*
 * Maintains price books through a cached dataset: the toolbar drives the controller, the dataset
 * events fill in defaults and codes, and saving or deleting sends the cached change to the
 * database. A new book carries code 0 until BeforePost draws one from the sequence. Saving wraps
 * the record and the rebuild of a derived book's prices in one transaction, and the cache is
 * marked as committed only after that transaction succeeds. Deletion looks for known uses first,
 * then translates a refusal by the database into the name of the use.
 */
#include "UnFormLP.h"
#include "framework/widgets/EventosDataSet.h"

#include "framework/crud/EventosPermissao.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTeclado.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/FormAguarde.h"
#include "framework/widgets/VerificacoesDataSet.h"

namespace tavoren {

namespace {

const char* const kNome = "Livro de Preço";

// The use a referring table makes of a book, as the deletion's refusal names it.
QString usoDoLivro(const QString& tabela)
{
    // Keys are table names, as given by tbExcluirClick or found in a database error: "preco" gives
    // "Preços".
    static const struct {
        const char* tabela;
        const char* uso;
    } usos[] = {
        {"loc", "Localidades"},
        {"cli", "Clientes"},
        {"preco", "Preços"},
        {"lpclp", "Colunas de Preço"},
        {"clilp", "Livros do Cliente por Empresa"},
        {"conf", "Configurações da Empresa"},
        {"lp", "Livros Derivados"},
        {"tabelas_preco", "Tabelas de Preço"},
    };
    for (const auto& u : usos)
        if (tabela == QLatin1String(u.tabela))
            return QString::fromUtf8(u.uso);
    // An unlisted table is named as it is. An empty name stays empty, which tells tbExcluirClick
    // that the error was not about a book in use.
    return tabela.isEmpty() ? QString() : tabela;
}

QString recusaExclusao(const QString& uso)
{
    return QStringLiteral("Exclusão Rejeitada. Livro de Preços está sendo utilizado em ") + uso + QLatin1Char('!');
}

} // namespace

// UsLP, QueryLP and DsLP are declared in this order because each takes the address of the one
// before. With autoEdit off, typing does not open the record for editing; tbNovo or tbAlterar
// does.
TFormLP::TFormLP(QWidget* parent)
    : TFormCRUD(parent),
      UsLP(TUpdateSQL::Table(QStringLiteral("lp"), {QStringLiteral("lpcod")})),
      QueryLP("select * from lp where lpcod = :0", {}, &UsLP),
      DsLP(&QueryLP, /*autoEdit*/ false)
{
    QueryLP.Name = QStringLiteral("QueryLP");
    QueryLP.SetFieldDefs(DeclaracaoFormLP().Campos(QStringLiteral("lp")));
    // Changes stay in memory until they are applied, which lets a failed save be resumed and a
    // refused deletion be undone.
    QueryLP.SetCachedUpdates(true);
    Componentes.Construir(AreaCliente(), DeclaracaoFormLP(), {{"lp", &DsLP}});
    for (QToolButton* b : {tbImprimir, tbListagem, tbCopiar, tbAjuda})
        b->hide();

    connect(tbNovo, &QToolButton::clicked, this, &TFormLP::tbNovoClick);
    connect(tbAlterar, &QToolButton::clicked, this, &TFormLP::tbAlterarClick);
    connect(tbGravar, &QToolButton::clicked, this, &TFormLP::tbGravarClick);
    connect(tbExcluir, &QToolButton::clicked, this, &TFormLP::tbExcluirClick);
    connect(tbBuscar, &QToolButton::clicked, this, &TFormLP::tbBuscarClick);
    // The tagged edits are found among the built components, so this has to come after Construir.
    for (QWidget* edit : Componentes.Marcados(QStringLiteral("percentual")))
        TEventosControle::De(edit)->OnKeyPress = [this](QWidget* w, QChar& k) { DBEdit2KeyPress(w, k); };

    // The handlers are attached before Inicializar, so that the first view already runs through
    // them.
    QueryLP.OnNewRecord = [this](TDataSet& d) { QueryLPNewRecord(d); };
    QueryLP.BeforePost = [this](TDataSet& d) { QueryLPBeforePost(d); };
    QueryLP.AfterScroll = [this](TDataSet& d) { QueryLPAfterScroll(d); };
    QueryLP.AfterCancel = [this](TDataSet& d) { QueryLPAfterCancel(d); };
    QueryLP.AfterDelete = [this](TDataSet& d) { QueryLPAfterDelete(d); };
    DsLP.OnStateChange = [this](TDataSource& s) { DsLPStateChange(s); };
    // The controller, the rights of the menu item and the empty first view.
    Inicializar();
    // Sets the search buttons for the starting state, without waiting for a first state change.
    DsLPStateChange(DsLP);
}

int TFormLP::codigoLivro() const
{
    // Returns 0 when the query is closed or empty, which callers take as no book.
    return QueryLP.Active() && !QueryLP.IsEmpty() ? QueryLP[u"lpcod"].AsInteger() : 0;
}

void TFormLP::FormShow()
{
    TFormCRUD::FormShow();
    PrepararTela(this, nullptr);
}

// ---- the record ---------------------------------------------------------------------------------------------------

void TFormLP::QueryLPNewRecord(TDataSet& DataSet)
{
    // 0 marks a code still to be drawn; BeforePost replaces it.
    DataSet[u"lpcod"].SetAsInteger(0);
    DataSet[u"lppercfrete"].SetAsFloat(0);
}

void TFormLP::QueryLPBeforePost(TDataSet& DataSet)
{
    PrepararSQLGravacao(DsLP, QStringLiteral("lp"), {QStringLiteral("lpcod")});
    // No base book is stored as none (0 would name no book).
    if (!DataSet[u"lplpcod"].IsNull() && DataSet[u"lplpcod"].AsInteger() <= 0)
        DataSet[u"lplpcod"].Clear();
    // Only an insertion still at 0 gets a code; an edited book keeps its own.
    if (DataSet.State() == TDataSetState::dsInsert && DataSet[u"lpcod"].AsInteger() == 0) {
        // Codes typed elsewhere (imports) are skipped.
        int codigo = 0;
        // If the sequence gives 41 and book 41 already exists, the loop goes on to 42.
        do
            codigo = AbrirConsultaValor(QStringLiteral("select nextval ('lp_lpcod_seq')")).toInt();
        while (ExisteRegistro(QStringLiteral("select lpcod from lp where lpcod = :0"), codigo));
        DataSet[u"lpcod"].SetAsInteger(codigo);
    }
}

void TFormLP::QueryLPAfterScroll(TDataSet&)
{
    Componentes.PreencherDescricoes();
}

void TFormLP::QueryLPAfterCancel(TDataSet&)
{
    // A cancelled new book leaves nothing to describe.
    Componentes.PreencherDescricoes();
}

void TFormLP::QueryLPAfterDelete(TDataSet&)
{
    // With cached updates a deletion is only queued, so it is applied here at once.
    AplicarAtualizacoesTransacao(DsLP);
}

void TFormLP::DsLPStateChange(TDataSource& Fonte)
{
    // A source without a dataset counts as not editing, so the search buttons are disabled.
    const bool editando = Fonte.DataSet() && Fonte.DataSet()->IsEditing();
    for (QWidget* botao : Componentes.Marcados(QStringLiteral("pesquisa")))
        botao->setEnabled(editando);
}

void TFormLP::DBEdit2KeyPress(QWidget* Sender, QChar& Key)
{
    auto* edit = qobject_cast<QLineEdit*>(Sender);
    FiltrarTeclaDecimal(Key, edit ? edit->text() : QString(), /*PermiteNegativo*/ true);
}

// ---- the toolbar --------------------------------------------------------------------------------------------------

void TFormLP::tbNovoClick()
{
    Controle()->Novo();
    DBEdit1->setFocus();
}

void TFormLP::tbAlterarClick()
{
    Controle()->Alterar();
    DBEdit1->setFocus();
}

void TFormLP::tbGravarClick()
{
    if (!QueryLP.IsEditing())
        return;
    try {
        // A tool button does not take the focus when clicked, so the field being typed in may
        // still hold it and not have been left yet.
        Componentes.ValidarCodigoExistente(focusWidget());
        MostrarAguarde(2);
        // The destructor closes the wait window on each way out of the block. On an exception it
        // runs before the handler, so the error message does not appear with the wait window still
        // open.
        struct Aguarde {
            ~Aguarde() { FecharAguarde(); }
        } fechar;
        // The book and, for a derived book, the prices rebuilt from its base: both or neither.
        TControleTransacao::Iniciar(this);
        try {
            Controle()->Gravar();
            // Runs after Gravar because a new book has no code until it is posted, and inside the
            // transaction because the function needs the saved row. A book without a base skips
            // it.
            if (QueryLP[u"lplpcod"].AsInteger() > 0)
                ExecutarComando(QStringLiteral("select * from f_copiar_livro(:0)"), codigoLivro());
            TControleTransacao::Confirmar(this);
        } catch (...) {
            // Undoes both steps, then passes the error on to the outer handlers, which choose the
            // message.
            TControleTransacao::Cancelar(this);
            throw;
        }
        // Comes after the confirmation: until then the changes stay pending, and the last handler
        // below relies on that to put the book back in edit.
        QueryLP.CommitUpdates();
        Componentes.PreencherDescricoes();
        AvisarGravacao(this);
    } catch (const TExcecaoDataSet& e) {
        // The specific exceptions are caught ahead of the general one. EAbort ends the save
        // without a message.
        MostrarExcecaoDataSet(e);
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        // Nothing reached the database: the book is back in edit as typed, to be saved again.
        if (!QueryLP.IsEditing() && QueryLP.UpdatesPending())
            QueryLP.RetomarEdicao();
        TratarExcecaoAplicacao(this, e);
    }
}

void TFormLP::tbExcluirClick()
{
    // Kept in a variable because the reopening after a failed deletion needs the code when the
    // record may no longer be current.
    const int codigo = codigoLivro();
    if (codigo <= 0)
        return;
    // Stops at the first use found, before any confirmation is asked.
    for (const auto& [sql, uso] : {std::pair{"select loclpcod from loc where loclpcod=:0 limit 1", "loc"},
                                   std::pair{"select cliparcod from cli where clilpcod=:0 limit 1", "cli"}})
        if (ExisteRegistro(QString::fromLatin1(sql), codigo)) {
            MostrarMensagem(recusaExclusao(usoDoLivro(QLatin1String(uso))), tmInformacao);
            return;
        }
    try {
        ConfirmarExcluirRegistro(DsLP, QueryLP[u"lpdes"].AsString(), QString::fromUtf8(kNome));
    } catch (const std::exception& e) {
        // The book stays as it is stored.
        const QString uso = usoDoLivro(TabelaQueUsaRegistro(e));
        // Drops the queued deletion, then reads the book again from the database.
        QueryLP.CancelUpdates();
        QueryLP.Open(codigo);
        if (uso.isEmpty())
            TratarExcecaoAplicacao(this, e);
        else
            MostrarMensagem(recusaExclusao(uso), tmInformacao);
    }
}

void TFormLP::tbBuscarClick()
{
    MostrarPesquisaDataSource(TConsultaBusca("select lpcod,lpdes from lp where lpdes like :0 order by lpdes"), &DsLP,
                              &QueryLP[u"lpdes"], true);
}

} // namespace tavoren
