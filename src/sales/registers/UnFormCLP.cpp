/*
 * Runs the price columns screen over a data set that belongs to the sales data module, not to the
 * screen. The constructor swaps three of that data set's handlers for its own and the destructor
 * puts them back. A save has two stages: the post runs the checks and any question and sets m_nova
 * and m_diasMudaram, then one transaction sends the row and does the extra work those flags call
 * for. A deletion is first checked against three tables that may use the column.
 */
#include "UnFormCLP.h"
#include "framework/widgets/EventosDataSet.h"

#include "framework/crud/EventosPermissao.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/VerificacoesDataSet.h"
#include "sales/datamodule/UnDMVen.h"
#include "sales/rules/UnRegrasPreco.h"

namespace tavoren {

TFormCLP::TFormCLP(QWidget* parent) : TFormCRUD(parent)
{
    DefinirAjudaBotao(this, 65);
    Componentes.Construir(AreaCliente(), DeclaracaoFormCLP(), {{"", GetDataSourcePrincipal()}});
    LigarBarraCadastro(this);
    TQuery& q = QueryCLP();
    // The old handlers are kept, not chained: while the screen lives only its own run. They
    // capture this, so the destructor must give the old ones back, or the data set would call into
    // a destroyed screen.
    m_novoAnterior = std::exchange(q.OnNewRecord, [this](TDataSet& d) { QueryCLPNewRecord(d); });
    m_antesGravarAnterior = std::exchange(q.BeforePost, [this](TDataSet& d) { QueryCLPBeforePost(d); });
    m_aposExcluirAnterior = std::exchange(q.AfterDelete, [this](TDataSet& d) { QueryCLPAfterDelete(d); });
    Inicializar();
}

TFormCLP::~TFormCLP()
{
    // The module's data set stays for the run: an edit left behind is dropped, its handlers given back.
    if (!DMVen())
        return;
    TQuery& q = QueryCLP();
    if (q.IsEditing())
        q.Cancel();
    q.OnNewRecord = std::move(m_novoAnterior);
    q.BeforePost = std::move(m_antesGravarAnterior);
    q.AfterDelete = std::move(m_aposExcluirAnterior);
}

TDataSource* TFormCLP::GetDataSourcePrincipal()
{
    return DMVen() ? &DMVen()->DSCLP : nullptr;
}

TQuery& TFormCLP::QueryCLP() const
{
    return DMVen()->QueryCLP;
}

void TFormCLP::FormShow()
{
    TFormCRUD::FormShow();
    PrepararTela(this, nullptr);
}

// ---- the record ---------------------------------------------------------------------------------------------------

void TFormCLP::QueryCLPNewRecord(TDataSet& DataSet)
{
    // Zero marks a column that has no key yet; the first post replaces it with a number from
    // seq_clp.
    DataSet[u"clpcod"].SetAsInteger(0);
    DataSet[u"clp_impr_lp"].SetAsString(QStringLiteral("S"));
    DataSet[u"clpdes"].FocusControl();
}

void TFormCLP::QueryCLPBeforePost(TDataSet& DataSet)
{
    PrepararSQLGravacao(DataSet, QStringLiteral("clp"), {QStringLiteral("clpcod")});
    // A column typed anew - also one whose first save failed and is saved again - had no days before.
    m_nova = DataSet.State() == TDataSetState::dsInsert || DataSet.UpdateStatus() == TUpdateStatus::usInserted;
    TField& dias = DataSet[u"clpqtdedias"];
    // Retyping 30 over a stored 30 is no change; 30 to 45 is one, and so is an old value that was
    // null, which toInt would otherwise read as 0.
    m_diasMudaram = m_nova || dias.OldValue().isNull() || dias.AsInteger() != dias.OldValue().toInt();
    if (m_nova) {
        // The key is drawn once: a save that failed and is repeated finds it nonzero and keeps it.
        if (DataSet[u"clpcod"].AsInteger() == 0)
            DataSet[u"clpcod"].SetAsInteger(AbrirConsultaValor(QStringLiteral("select nextval ('seq_clp')")).toInt());
        // A new column skips the question, though m_diasMudaram stays true and its save still
        // marks the prices.
        return;
    }
    // Throwing from BeforePost stops the post, so nothing is applied; tbGravarClick swallows the
    // EAbort.
    if (m_diasMudaram
        && MostrarMensagem(QStringLiteral("A alteração na quantidade de dias da coluna resultará num recalculo dos "
                                          "preço. O processo pode levar alguns minutos. Tem certeza que deseja "
                                          "continuar?"),
                           tmConfirmacao)
               != mrYes)
        throw EAbort();
}

// Updates are cached, so the deletion is sent to the database here; until then the row is gone
// only from the data set.
void TFormCLP::QueryCLPAfterDelete(TDataSet&)
{
    AplicarAtualizacoesTransacao(*GetDataSourcePrincipal());
}

// ---- the toolbar --------------------------------------------------------------------------------------------------

void TFormCLP::tbNovoClick()
{
    Controle()->Novo();
}

void TFormCLP::tbAlterarClick()
{
    Controle()->Alterar();
    DBEdit1->setFocus();
}

void TFormCLP::tbGravarClick()
{
    TQuery& q = QueryCLP();
    if (!q.IsEditing())
        return;
    // Tells a failure before the row was posted, when it is still being edited, from a later one,
    // when it has to be put back in edit.
    bool postado = false;
    try {
        // The checks and the question first, with no transaction open while the user answers.
        q.Post();
        postado = true;
        const int codigo = q[u"clpcod"].AsInteger();
        // The column, its channel prices and the companies' mark: all or nothing.
        TControleTransacao::Executar(this, [&] {
            q.ApplyUpdates();
            if (m_nova)
                ExecutarComando(QStringLiteral("select f_criar_coluna_preco(:0)"), codigo);
            if (m_diasMudaram)
                MarcarPrecisaRefazer();
        });
        // The pending changes are forgotten only once the transaction has succeeded; done earlier,
        // a failure would leave nothing to send again.
        q.CommitUpdates();
        q.ExecutarAposRolagem();
        AvisarGravacao(this);
    } catch (const TExcecaoDataSet& e) {
        MostrarExcecaoDataSet(e);
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        // Nothing reached the database: the column is back in edit as typed, to be saved again.
        if (postado && !q.IsEditing())
            q.RetomarEdicao();
        TratarExcecaoAplicacao(this, e);
    }
}

void TFormCLP::tbExcluirClick()
{
    TQuery& q = QueryCLP();
    if (!Controle()->TemRegistro() || q.IsEditing())
        return;
    const int codigo = q[u"clpcod"].AsInteger();
    // Each entry pairs a one-row query for a use of this key with the message that refuses the
    // deletion. A new table that refers to clpcod needs its own entry here.
    if (ExclusaoRecusada(
            {{QStringLiteral("select lpclpclpcod from lpclp where lpclpclpcod=:0 limit 1"),
              QStringLiteral("Exclusão Rejeitada. Coluna está sendo utilizada em Livro de Preços!"), codigo},
             {QStringLiteral("select ppclpcod from pp where ppclpcod=:0 limit 1"),
              QStringLiteral("Exclusão Rejeitada. Coluna está sendo utilizada em Planos de Pagamento!"), codigo},
             {QStringLiteral("select clippclpcod from clipp where clippclpcod=:0 limit 1"),
              QStringLiteral("Exclusão Rejeitada. Coluna está sendo utilizada em Planos de Pagamento do Cliente!"),
              codigo}},
            tmInformacao))
        return;
    try {
        ConfirmarExcluirRegistro(*GetDataSourcePrincipal(), q[u"clpdes"].AsString(),
                                 QStringLiteral("a Coluna do Livro de Preço"));
    } catch (const std::exception& e) {
        // The column stays as it is stored.
        q.CancelUpdates();
        q.Open(codigo);
        TratarExcecaoAplicacao(this, e);
    }
}

void TFormCLP::tbBuscarClick()
{
    MostrarPesquisaDataSource(
        TConsultaBusca("select clpcod,clpdes,clp_impr_lp from clp where clpdes like :0 order by clpqtdedias"),
        GetDataSourcePrincipal(), &QueryCLP()[u"clpdes"], true);
}

void TFormCLP::tbListagemClick()
{
    MostrarListagemImpressao(GetDataSourcePrincipal(), QStringLiteral("Colunas do Livro de Preços"),
                             QStringLiteral("select clpcod,clpdes from clp order by clpqtdedias"));
}

} // namespace tavoren
