/*
 * Runs a register screen over one dataset with cached updates, guided by a model that supplies the
 * table, key, statements and messages. The constructor builds the toolbar, the frame and the
 * declared controls and hooks the dataset's events; DefinirModelo then gives the query its SQL and
 * must come before GuardarTextosLongos, which reads the model. A post passes BeforePost, which
 * checks and prepares the statements, and AfterPost, which applies the change to the database. A
 * refusal by the database therefore arrives after the dataset has left editing, and the save and
 * delete buttons bring the record back.
 */
#include "UnBaseCadastro.h"

#include "BotoesCadastro.h"
#include "EventosPermissao.h"
#include "framework/data/ComandoSQL.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/data/UnExcecaoDataSet.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/widgets/EventosDataSet.h"
#include "framework/widgets/EventosFormulario.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/VerificacoesDataSet.h"

#include <QVBoxLayout>

namespace tavoren {

TFormBaseCadastro::TFormBaseCadastro(const TDeclaracaoTela& Declaracao, const QString& Titulo, QWidget* parent)
    : TFormBase(parent), QueryCadastro(QString(), {}, &USCadastro), DsCadastro(&QueryCadastro, /*autoEdit*/ false)
{
    QueryCadastro.Name = QStringLiteral("QueryCadastro");
    // With cached updates a posted change stays in the dataset until AfterPost applies it, which
    // is what lets VoltarEdicao resume a record that the database refused.
    QueryCadastro.SetCachedUpdates(true);
    QueryCadastro.SetFieldDefs(Declaracao.Campos(QString()));

    StatusBar1->DefinirLarguraPainel(0, 150);
    StatusBar1->DefinirLarguraPainel(1, 150);
    StatusBar1->DefinirLarguraPainel(2, 50);

    using F = TFormBaseCadastro;
    // Built once and shared by the screens created later. The entries therefore name members of
    // the class, such as &F::tbNovo, and not the buttons of one instance.
    static const TDeclaracaoTela barra{
        Tela("", "").Margens(0),
        BotaoCadastro("tbNovo").Em(&F::tbNovo),
        BotaoCadastro("tbAlterar").Em(&F::tbAlterar),
        BotaoCadastro("tbGravar").Em(&F::tbGravar),
        BotaoCadastro("tbExcluir").Em(&F::tbExcluir),
        BotaoCadastro("tbBuscar").Em(&F::tbBuscar),
        BotaoCadastro("tbAtualizar").Em(&F::tbAtualizar),
        BotaoCadastro("tbListagem").Em(&F::tbListagem),
        BotaoCadastro("tbCopiar").Oculto().Em(&F::tbCopiar), // a register that shows it wires it
        BotaoCadastro("tbAjuda").Em(&F::tbAjuda),
        BotaoCadastro("tbSair").Em(&F::tbSair),
        Espaco(),
    };
    static const TDeclaracaoTela moldura{
        Tela("", "").Margens(0),
        Faixa("PanelTitulo", "FORM BASE CADASTRO").Em(&F::PanelTitulo),
        Linha(),
        Abas("PageControl2").Em(&F::PageControl2),
          Pagina("TabSheet2", "Cadastro").Em(&F::TabSheet2),
            Rotulo("PanelCodigo", "").Em(&F::PanelCodigo),
            Linha(),
            Controle<QGroupBox>("GroupBoxCadastro").Em(&F::GroupBoxCadastro), // the register's declaration goes here
            Esticar(),
          Fim(),
        Fim(),
    };
    ToolBar1 = new QWidget(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    Componentes.Construir(ToolBar1, barra);
    if (auto* l = qobject_cast<QVBoxLayout*>(layout()))
        l->insertWidget(0, ToolBar1);
    Componentes.Construir(AreaCliente(), moldura);
    // The frame has to be built by now: PanelTitulo and GroupBoxCadastro are members that building
    // it fills in.
    PanelTitulo->setText(Titulo);
    Componentes.Construir(GroupBoxCadastro, Declaracao, {{"", &DsCadastro}});
    // The register's own tabs, when it declares them, are kept so that a refused field can be
    // shown on its page (tbGravarClick).
    if (const QString abas = Declaracao.NomeAbas(); !abas.isEmpty())
        Paginas = Componentes.Controle<QTabWidget>(abas);

    // The table copies the button pointers, so it must come after the toolbar is built. tbAjuda is
    // not in it, being handled by DefinirAjudaBotao below.
    const struct {
        QToolButton* botao;
        void (TFormBaseCadastro::*acao)();
    } botoes[] = {
        {tbNovo, &F::tbNovoClick},         {tbAlterar, &F::tbAlterarClick},   {tbGravar, &F::tbGravarClick},
        {tbExcluir, &F::tbExcluirClick},   {tbBuscar, &F::tbBuscarClick},     {tbAtualizar, &F::tbAtualizarClick},
        {tbListagem, &F::tbListagemClick}, {tbCopiar, &F::tbCopiarClick},     {tbSair, &F::tbSairClick},
    };
    // The method pointer is captured by value because the table is gone when the click comes.
    for (const auto& b : botoes)
        connect(b.botao, &QToolButton::clicked, this, [this, acao = b.acao] { Protegido([this, acao] { (this->*acao)(); }); });

    DsCadastro.OnStateChange = [this](TDataSource& s) { DsCadastroStateChange(s); };
    QueryCadastro.AfterCancel = [this](TDataSet& d) { QueryCadastroAfterCancel(d); };
    QueryCadastro.OnNewRecord = [this](TDataSet& d) { QueryCadastroNewRecord(d); };
    QueryCadastro.AfterEdit = [this](TDataSet& d) { QueryCadastroAfterEdit(d); };
    QueryCadastro.BeforePost = [this](TDataSet& d) { QueryCadastroBeforePost(d); };
    QueryCadastro.AfterPost = [this](TDataSet& d) { QueryCadastroAfterPost(d); };
    QueryCadastro.BeforeDelete = [this](TDataSet& d) { QueryCadastroBeforeDelete(d); };
    QueryCadastro.AfterDelete = [this](TDataSet& d) { QueryCadastroAfterDelete(d); };
    QueryCadastro.AfterScroll = [this](TDataSet& d) { QueryCadastroAfterScroll(d); };

    // "Ajuda" opens the registers' context unless a register declares its own.
    DefinirAjudaBotao(this, 38);

    // Read during construction, while the current menu entry is still the one that opened this
    // screen.
    ObterPermissoesTela(m_inserir, m_alterar, m_excluir);
    AtualizarBarra();
}

TFormBaseCadastro::~TFormBaseCadastro() = default;

// Must run before the query is opened, since it writes the statement that reads one record by its
// key. A model without ChaveUnica uses CampoChave alone.
void TFormBaseCadastro::DefinirModelo(std::unique_ptr<ModeloBase> Modelo)
{
    m_modelo = std::move(Modelo);
    const TConfiguracaoModelo& c = m_modelo->Configuracao();
    const QString tabela = m_modelo->GetNomeTabela();
    const QStringList chave = c.ChaveUnica.isEmpty() ? QStringList{c.CampoChave} : c.ChaveUnica;
    QString onde;
    // Parameters are numbered from 0 in key order, the order in which ValoresChave lists the
    // values. A key of columns a and b gives " where a = :0 and b = :1"; with ChaveTexto the first
    // part reads " where a = cast(:0 as varchar)".
    for (qsizetype i = 0; i < chave.size(); ++i)
        onde += (i ? QStringLiteral(" and ") : QStringLiteral(" where ")) + ExigirIdentificadorSQL(chave[i])
                + (c.ChaveTexto ? QStringLiteral(" = cast(:%1 as varchar)") : QStringLiteral(" = :%1")).arg(i);
    QueryCadastro.SetSQL(QStringLiteral("select * from ") + ExigirIdentificadorSQL(tabela) + onde);
    // Assigned into the object whose address QueryCadastro received in the constructor, so the
    // dataset needs no new link to it.
    USCadastro = TUpdateSQL::Table(tabela, chave);
    // The memos declared TextoLongo() follow the record, by the model's table and key.
    if (!Componentes.TextosLongos().isEmpty())
        GuardarTextosLongos(Componentes.TextosLongos());
}

// The two halves are independent: SQL is a guard that looks for uses of the record before it is
// deleted, Tabela keys the message shown when a foreign key of that table refuses the deletion.
void TFormBaseCadastro::ProtegerExclusao(const QString& SQL, const QString& Mensagem, const QString& Tabela)
{
    if (!SQL.isEmpty())
        m_guardas.append({SQL, Mensagem, {}});
    if (!Tabela.isEmpty())
        m_recusasTabela.insert(Tabela, Mensagem);
}

// Works on a copy filled with the key of the record shown at the moment of the call, so the stored
// guards stay free of any record's values.
QList<TGuardaExclusao> TFormBaseCadastro::Guardas() const
{
    QList<TGuardaExclusao> guardas = m_guardas;
    for (TGuardaExclusao& g : guardas)
        g.Parametros = ValoresChave();
    return guardas;
}

// A single-column key comes back as a plain value, such as 7, and a key of two columns as a list,
// such as 1 and 7. Without a model the first field stands for the key.
QVariant TFormBaseCadastro::ValoresChave() const
{
    if (!m_modelo)
        return QueryCadastro.Fields(0).Value();
    QVariantList valores;
    const TConfiguracaoModelo& c = m_modelo->Configuracao();
    for (const QString& campo : c.ChaveUnica.isEmpty() ? QStringList{c.CampoChave} : c.ChaveUnica)
        valores << QueryCadastro.FieldByName(campo).Value();
    return valores.size() == 1 ? valores.first() : QVariant(valores);
}

void TFormBaseCadastro::MostrarBotaoCopiar(bool Mostrar)
{
    tbCopiar->setVisible(Mostrar);
    AtualizarBarra();
}

// Exceptions must not travel through Qt's signal delivery, so the button actions and the first
// opening run in here and end in the application's handler.
void TFormBaseCadastro::Protegido(const std::function<void()>& acao)
{
    try {
        acao();
    } catch (const std::exception& e) {
        TratarExcecaoAplicacao(this, e);
    }
}

// ---- screen ----------------------------------------------------------------------------------------------------

void TFormBaseCadastro::FormShow()
{
    TFormBase::FormShow();
    // Without a model there is no statement to open yet.
    Protegido([this] { PrepararTela(this, QueryCadastro.SQL().isEmpty() ? nullptr : &QueryCadastro); });
    // Also reached when the opening failed, since Protegido has already dealt with the exception;
    // the buttons then match a closed dataset.
    AtualizarBarra();
}

void TFormBaseCadastro::FormClose(TCloseAction& Action)
{
    // A false answer keeps the screen open: the close is withdrawn and the base class's closing
    // steps do not run.
    if (!FecharTela(this, &QueryCadastro)) {
        Action = TCloseAction::caNone;
        return;
    }
    TFormBase::FormClose(Action);
}

void TFormBaseCadastro::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    // Esc abandons a pending edit after asking, or closes the screen; F1 the help.
    if (Key == Qt::Key_Escape)
        TratarTeclasFormulario(&QueryCadastro, Key, Shift, this);
    else
        TFormBase::FormKeyDown(Key, Shift);
}

// ---- toolbar -----------------------------------------------------------------------------------------------------

void TFormBaseCadastro::tbNovoClick()
{
    // An insertion needs an open dataset. One that is still closed is opened with zeroed
    // parameters, as no record has been chosen to supply a key.
    if (!QueryCadastro.Active())
        QueryCadastro.ReabrirComParametrosZerados();
    QueryCadastro.Insert();
}

void TFormBaseCadastro::tbAlterarClick()
{
    QueryCadastro.Edit();
}

// A dataset that is closed, still editing or without pending updates is left alone, so the error
// branches of the save can call this without knowing how far the save got.
void TFormBaseCadastro::VoltarEdicao()
{
    // The change did not reach the database: the record goes back to edit as typed, to be saved again; a new one
    // is new again, so the save's checks and statements are those of an insertion.
    if (QueryCadastro.Active() && !QueryCadastro.IsEditing() && QueryCadastro.UpdatesPending())
        QueryCadastro.RetomarEdicao();
}

void TFormBaseCadastro::tbGravarClick()
{
    if (!QueryCadastro.IsEditing())
        return;
    // The code typed in the focused edit must name a row.
    Componentes.ValidarCodigoExistente(focusWidget());
    try {
        // Gravar may refuse without throwing: it returns false and leaves its reasons in the
        // model, of which the first is shown.
        if (!m_modelo) {
            QueryCadastro.Post();
        } else if (!m_modelo->Gravar()) {
            const QStringList mensagens = m_modelo->RetirarMensagens();
            if (!mensagens.isEmpty())
                MostrarMensagem(mensagens.first(), tmAdvertencia);
        }
        // Leaving edit mode is not enough proof of a save, because a posted change may still be
        // waiting in the cache; the notice also requires that nothing is pending.
        if (!QueryCadastro.IsEditing() && !QueryCadastro.UpdatesPending())
            AvisarGravacao(this);
    } catch (const TExcecaoDataSet& e) {
        // A refused field (a missing required one among them) opens its page.
        VoltarEdicao();
        MostrarExcecaoDataSet(e, Paginas);
    } catch (const std::exception& e) {
        // The record returns to editing before a message appears, so the user closes it with the
        // typed values still there. A uniqueness violation does not by itself tell which key
        // clashed, so DescricaoRepetida is asked before the description's refusal is shown.
        VoltarEdicao();
        // Another station saved the same description first: the register's own refusal.
        if (m_modelo && ViolacaoUnicidade(e) && m_modelo->DescricaoRepetida()) {
            MostrarMensagem(m_modelo->RecusaUnicidade(), tmAdvertencia);
            return;
        }
        // Another unique key of the table: its message.
        if (const QString recusa = m_modelo ? m_modelo->MensagemChaveUnica(e) : QString(); !recusa.isEmpty()) {
            MostrarMensagem(recusa, tmAdvertencia);
            return;
        }
        // Whatever neither message explains goes on to Protegido.
        throw;
    }
}

void TFormBaseCadastro::tbExcluirClick()
{
    if (!QueryCadastro.Active() || QueryCadastro.IsEmpty() || QueryCadastro.IsEditing())
        return;
    // By default the guards refuse before the user is asked. With RecusaAposPergunta they run in
    // QueryCadastroBeforeDelete, after the question.
    if (!RecusaAposPergunta && ExclusaoRecusada(Guardas(), tmInformacao))
        return;
    // The key and description are taken while the dataset still stands on the record;
    // RestaurarRegistro needs the key once the deletion has failed. Without a model the second
    // field describes the record: five fields give index 1, a single field gives index 0.
    const QVariant chave = ValoresChave();
    const QString descricao = m_modelo ? QueryCadastro.FieldByName(m_modelo->Configuracao().CampoDescricao).AsString()
                                       : QueryCadastro.Fields(qMin(1, QueryCadastro.FieldCount() - 1)).AsString();
    try {
        ConfirmarExcluirRegistro(DsCadastro, descricao, m_modelo ? m_modelo->Configuracao().Substantivo : QString());
    } catch (const std::exception& e) {
        // Nothing was deleted: the record comes back as stored.
        RestaurarRegistro(chave);
        // A use no guard looks for is refused by the database's foreign key, named from the referring table.
        const QString recusa = m_recusasTabela.value(TabelaQueUsaRegistro(e));
        // ProtegerExclusao stores nothing under an empty table name, so an error that names no
        // table finds no message and is passed on unchanged.
        if (recusa.isEmpty())
            throw;
        MostrarMensagem(recusa, RecusaAposPergunta ? tmAdvertencia : tmInformacao);
    }
}

void TFormBaseCadastro::RestaurarRegistro(const QVariant& Chave)
{
    // Pending updates mean that the deletion reached the cache but not the database. It is dropped
    // there first, otherwise it would wait for the next apply, and the record is then read again
    // by its key. A refusal before the deletion leaves nothing pending, and only the buttons are
    // refreshed.
    if (QueryCadastro.UpdatesPending()) {
        QueryCadastro.CancelUpdates();
        QueryCadastro.Close();
        QueryCadastro.Open(Chave);
    }
    AtualizarBarra();
}

void TFormBaseCadastro::tbBuscarClick()
{
    // A missing model also gives an empty statement, so beyond the test below, which ends in
    // Abort, m_modelo can be used freely.
    const QString sql = m_modelo ? m_modelo->Configuracao().SQLBusca : QString();
    if (sql.isEmpty()) {
        MostrarMensagem(QStringLiteral("Não foi definido uma select para Busca!"), tmAdvertencia);
        Abort();
    }
    TField* descricao = QueryCadastro.FindField(m_modelo->Configuracao().CampoDescricao);
    MostrarPesquisaDataSource(sql, &DsCadastro, descricao, m_modelo->Configuracao().BuscaLimitada);
}

void TFormBaseCadastro::tbListagemClick()
{
    // The same rule as in tbBuscarClick: an empty statement covers the missing model too.
    const QString sql = m_modelo ? m_modelo->Configuracao().SQLListagem : QString();
    if (sql.isEmpty()) {
        MostrarMensagem(QStringLiteral("Não foi definido uma select para listagem!"), tmAdvertencia);
        Abort();
    }
    const QString titulo = m_modelo->Configuracao().TituloListagem;
    MostrarListagemImpressao(&DsCadastro, titulo.isEmpty() ? PanelTitulo->text() : titulo, sql);
}

void TFormBaseCadastro::tbAtualizarClick()
{
    if (!QueryCadastro.Active())
        return;
    QueryCadastro.Close();
    QueryCadastro.Open();
}

void TFormBaseCadastro::tbCopiarClick()
{
    if (!m_modelo || !QueryCadastro.Active() || QueryCadastro.IsEmpty() || QueryCadastro.IsEditing())
        return;
    const TConfiguracaoModelo& c = m_modelo->Configuracao();
    // The source row is read again with the screen's own statement and the current key, so the
    // copy takes the stored values. Marking is turned off because CopiarRegistro would mark the
    // second field, while here the model names the description field.
    CopiarRegistro(DsCadastro, {}, QueryCadastro.SQL(), ValoresChave(), {.MarcarDescricao = false});
    TField& descricao = QueryCadastro.FieldByName(c.CampoDescricao);
    descricao.SetAsString(descricao.AsString() + QStringLiteral(" - COPIA"));
    // The copy must not keep the source's code: a text key is emptied and a numeric one goes to 0,
    // as in a new record.
    TField& chave = QueryCadastro.FieldByName(c.CampoChave);
    if (chave.IsText())
        chave.Clear();
    else
        chave.SetAsInteger(0);
}

void TFormBaseCadastro::tbSairClick()
{
    close();
}

// ---- dataset -----------------------------------------------------------------------------------------------------

void TFormBaseCadastro::AtualizarBarra()
{
    AtualizarBarraFerramentas(&DsCadastro, this, m_inserir, m_alterar, m_excluir);
    const bool editando = QueryCadastro.IsEditing();
    const bool vazio = !QueryCadastro.Active() || QueryCadastro.IsEmpty();
    // isHidden() tells whether the button itself was hidden. isVisible() would also be false
    // before the screen is shown, as in the constructor's call.
    tbCopiar->setEnabled(!tbCopiar->isHidden() && !editando && !vazio);
    // Re-reading or listing in the middle of an edit would lose it.
    tbAtualizar->setEnabled(!editando);
    tbListagem->setEnabled(!editando);
    // The memos are loaded through m_textos and not through DsCadastro, so their read-only state
    // has to follow the edit here.
    for (QPlainTextEdit* m : m_memos)
        m->setReadOnly(!editando);
}

void TFormBaseCadastro::DsCadastroStateChange(TDataSource&)
{
    AtualizarBarra();
    Componentes.Habilitar(QStringLiteral("edicao"), QueryCadastro.IsEditing());
}

void TFormBaseCadastro::QueryCadastroAfterCancel(TDataSet&)
{
    AtualizarBarra();
    // Cancelling the dataset does not touch what was typed in the memos; loading the stored texts
    // again discards it.
    CarregarTextosLongos();
}

void TFormBaseCadastro::GuardarTextosLongos(QList<QPair<QPlainTextEdit*, QString>> Textos)
{
    // The memo pointers are copied out first, because Textos is moved from below.
    m_memos.clear();
    for (const auto& t : Textos)
        m_memos << t.first;
    m_textos = std::make_unique<TTextosLongos>(m_modelo->GetNomeTabela(), m_modelo->Configuracao().CampoChave,
                                               std::move(Textos));
    AtualizarBarra();
}

void TFormBaseCadastro::CarregarTextosLongos()
{
    // With no record to show, an invalid value is passed in place of a key.
    if (m_textos)
        m_textos->Carregar(QueryCadastro.Active() && !QueryCadastro.IsEmpty() ? ValoresChave() : QVariant());
}

void TFormBaseCadastro::QueryCadastroNewRecord(TDataSet& DataSet)
{
    if (m_modelo) {
        const TConfiguracaoModelo& c = m_modelo->Configuracao();
        // Without a CampoFoco of its own, the model's description field takes the focus.
        if (TField* foco = DataSet.FindField(c.CampoFoco.isEmpty() ? c.CampoDescricao : c.CampoFoco))
            FocarCampo(*foco);
        // A typed text key starts empty; a numeric one at 0 until it is given.
        if (TField& chave = DataSet.FieldByName(c.CampoChave); !chave.IsText())
            chave.SetAsInteger(0);
        // The model comes last, so the values it sets replace the defaults given above.
        m_modelo->AoNovoRegistro(DataSet);
    }
}

void TFormBaseCadastro::QueryCadastroAfterEdit(TDataSet& DataSet)
{
    m_codigoInicioEdicao = DataSet.Fields(0).Value();
}

void TFormBaseCadastro::QueryCadastroBeforePost(TDataSet& DataSet)
{
    // While the model reports Completando, a post goes through here and through
    // QueryCadastroAfterPost untouched: no checks, no new code and nothing applied.
    if (!m_modelo || m_modelo->Completando())
        return;
    // Only an exception stops the post at this point; a message left by the model is shown as a
    // warning and the save goes on.
    m_modelo->AntesGravar(DataSet);
    const QStringList mensagens = m_modelo->RetirarMensagens();
    if (!mensagens.isEmpty())
        MostrarMensagem(mensagens.first(), tmAdvertencia);
    // Comes before GerarCodigo because it aborts on a missing required field, so no code is
    // generated for a record refused that way.
    PrepararSQLGravacao(DsCadastro, m_modelo->GetNomeTabela(), m_modelo->Configuracao().ChaveUnica);
    m_modelo->GerarCodigo();
}

void TFormBaseCadastro::QueryCadastroAfterPost(TDataSet&)
{
    if (m_modelo && m_modelo->Completando())
        return;
    if (m_modelo && m_textos) {
        // The row and its long texts, in one transaction.
        const QVariant chave = ValoresChave();
        TControleTransacao::Executar(this, [&] {
            m_modelo->Aplicar();
            m_textos->Gravar(chave);
        });
        // Reached only when the transaction has succeeded. After a failure the update is still
        // pending, which VoltarEdicao relies on to resume the edit, and the texts are not
        // confirmed as saved.
        QueryCadastro.CommitUpdates();
        m_textos->Confirmar();
    } else if (m_modelo) {
        m_modelo->Aplicar();
    } else {
        AplicarAtualizacoesTransacao(QueryCadastro);
    }
    // A post does not move to another record, so the handler is called by hand to refresh the code
    // shown, the descriptions and the long texts.
    if (QueryCadastro.AfterScroll)
        QueryCadastro.AfterScroll(QueryCadastro);
    // An exception while applying skips this step, so the model's follow-up runs only for a save
    // that went through.
    if (m_modelo)
        m_modelo->AposGravar(QueryCadastro);
}

void TFormBaseCadastro::QueryCadastroBeforeDelete(TDataSet& DataSet)
{
    // Asked first, refused after: the guard's warning, nothing deleted.
    if (RecusaAposPergunta && ExclusaoRecusada(Guardas(), tmAdvertencia))
        Abort();
    // With RecusaAposPergunta the model's own step runs only after the guards have let the record
    // pass.
    if (m_modelo)
        m_modelo->AntesExcluir(DataSet);
}

void TFormBaseCadastro::QueryCadastroAfterDelete(TDataSet&)
{
    // The deletion is only in the cache until this call. If the database refuses it, the buttons
    // are refreshed by RestaurarRegistro instead of the line below.
    AplicarAtualizacoesTransacao(DsCadastro);
    AtualizarBarra();
}

void TFormBaseCadastro::QueryCadastroAfterScroll(TDataSet& DataSet)
{
    MostrarCodigoRegistro(this, DataSet);
    Componentes.PreencherDescricoes(&DsCadastro);
    CarregarTextosLongos();
}

} // namespace tavoren
