/*
 * Maintains one user at a time: the usu row, the screens its login may use, its special privileges
 * and its companies. QueryUsr leads: its scroll event rebuilds the rights tree and reopens the two
 * mark grids, and its state event locks or frees the controls. Edits stay in memory, as cached
 * rows, tree marks and the Privilegios entries, until tbGravarClick posts the row and writes
 * everything in one transaction. Deleting also uses one transaction, run from the dataset's delete
 * events. Screen rights are keyed by login, while special privileges and companies are keyed by
 * the employee code usufunparcod, so the two kinds are saved by separate routines.
 */
#include "UnFormUsr.h"

#include "UnFormUsrCopiarPermissoes.h"
#include "framework/crud/EventosPermissao.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/data/UnExcecaoDataSet.h"
#include "framework/dispatch/UnTelas.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/widgets/ControlesDados.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosDataSet.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/UnGridCustomizado.h"
#include "framework/widgets/VerificacoesDataSet.h"
#include "platform/PgConnection.h"

#include <QListWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>

#include <memory>
#include <stdexcept>

namespace tavoren {

namespace {

// The value both grid queries yield in marcado for a marked row, a blank being the other state. It
// must stay equal to the 'X' written in their SQL, or the save would find nothing marked.
const char* const kMarca = "X";
// Zero-based tab index of the page with the company grid, shown when a save is refused for lack of
// a company.
constexpr int kPaginaEmpresas = 2;

// Every active screen of the menu with the login's rights (a secret screen always unmarked), the group of the user
// reports without a group when there is one, and every user report, coded after the menu's highest code.
const char* const kSQLArvore =
    "select menucod, menugrupo, menudes, menuatalho, menuform, priva, privi, prive, privusulogin from ("
    " select m.menucod, m.menugrupo, m.menudes, m.menuatalho, m.menuform, p.priva, p.privi, p.prive, p.privusulogin"
    " from menu m left join priv p on p.privmenuform = m.menuform and p.privusulogin = :login and"
    " m.menu_secreto = 'N'"
    " where m.menuativo = 'S'"
    " union all"
    " select g.cod, g.cod, 'Relatórios Personalizados', '0', '', null, null, null, null"
    " from (select coalesce(max(menucod), 0) + 1 as cod from menu) g"
    " where exists (select 1 from menurel where coalesce(menugrupo, 0) <= 0)"
    " union all"
    " select g.cod + r.menucod, case when r.menugrupo > 0 then r.menugrupo else g.cod end, r.menudes, r.menuatalho,"
    " r.menuform, p.priva, p.privi, p.prive, p.privusulogin"
    " from menurel r cross join (select coalesce(max(menucod), 0) + 1 as cod from menu) g"
    " left join priv p on p.privmenuform = r.menuform and p.privusulogin = :login"
    ") arvore order by menugrupo, menucod";

// Reduces a rights column to "S" or "N". A null, which the left join gives for a screen without a
// rights row, becomes "N".
QString letra(const TField& f) { return f.AsString() == QLatin1String("S") ? QStringLiteral("S") : QStringLiteral("N"); }

} // namespace

// ---- creation -------------------------------------------------------------------------------------------------

TFormUsr::TFormUsr(QWidget* parent)
    : TFormBase(parent),
      UsUsr(TUpdateSQL::Table(QStringLiteral("usu"), {QStringLiteral("usuid")}, true)),
      QueryUsr("select * from usu where usuid = :0", {}, &UsUsr),
      DSUsr(&QueryUsr, /*autoEdit*/ false),
      QueryPrivEsp("select case when privespusucod is null then ' ' else 'X' end as marcado, privacaodes, "
                   "privacaodefinicao from privacao left join privesp on privespacao = privacaodes and "
                   "privespusucod = :0 order by privacaodes"),
      DSPrivEsp(&QueryPrivEsp, false),
      QUsuEmp("select case when exists (select 1 from usuemp where usuempfunparcod = :0 and usuempempparcod = "
              "parcod) then 'X' else ' ' end as marcado, parcod, pardes, parfan from emp join par on parcod = "
              "empparcod order by pardes, parfan"),
      DSUsuEmp(&QUsuEmp, false)
{
    QueryUsr.Name = QStringLiteral("QueryUsr");
    QueryUsr.SetFieldDefs(DeclaracaoFormUsr().Campos(QStringLiteral("usu")));
    // With cached updates, Post only changes memory; the row reaches the database at ApplyUpdates,
    // inside the transaction opened by the save or the delete.
    QueryUsr.SetCachedUpdates(true);
    // The marks change in memory only; the save writes the rows.
    QueryPrivEsp.SetCachedUpdates(true);
    QUsuEmp.SetCachedUpdates(true);

    Componentes.Construir(AreaCliente(), DeclaracaoFormUsr(),
                          {{"usu", &DSUsr}, {"privesp", &DSPrivEsp}, {"usuemp", &DSUsuEmp}});

    // Attached after the controls are built, because these handlers touch the tree, the edits and
    // the grids.
    QueryUsr.OnNewRecord = [this](TDataSet& d) { QueryUsrNewRecord(d); };
    QueryUsr.BeforePost = [this](TDataSet& d) { QueryUsrBeforePost(d); };
    QueryUsr.AfterScroll = [this](TDataSet& d) { QueryUsrAfterScroll(d); };
    QueryUsr.AfterCancel = [this](TDataSet& d) { QueryUsrAfterCancel(d); };
    QueryUsr.BeforeDelete = [this](TDataSet& d) { QueryUsrBeforeDelete(d); };
    QueryUsr.AfterDelete = [this](TDataSet& d) { QueryUsrAfterDelete(d); };
    DSUsr.OnStateChange = [this](TDataSource& s) { DSUsrStateChange(s); };

    // The rights tree: a node's check shows its mark, which only the screen's handlers change.
    TreeView1->setHeaderHidden(true);
    connect(TreeView1, &QTreeWidget::currentItemChanged, this, [this] { TreeView1Change(); });
    connect(TreeView1, &QTreeWidget::itemDoubleClicked, this, [this] { TreeView1DblClick(); });
    TEventosControle::De(TreeView1)->OnKeyDown = [this](QWidget*, int& Key, Qt::KeyboardModifiers) {
        TreeView1KeyDown(Key);
    };
    // The order matters: TreeView1Change fills items 0, 1 and 2 from priva, privi and prive. A new
    // or moved entry must change there too.
    for (const char* texto : {"Alterar", "Incluir", "Excluir"}) {
        auto* item = new QListWidgetItem(QString::fromUtf8(texto), ChkListUsu);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    // itemChanged fires for changes made by code as well as by the user, so the flag tells them
    // apart. Connecting after the loop keeps the initial unchecking from reaching the handler.
    connect(ChkListUsu, &QListWidget::itemChanged, this, [this] {
        if (!m_ajustandoPermissoes)
            ChkListUsuClick();
    });
    DefinirListaPrivilegios(ChkListUsu, &Privilegios, Panel3);
    Panel3->hide();

    GradePrivEsp = new TGridCustomizado(DBGridPrivEsp);
    GradePrivEsp->DefinirColunaMarcacao(DBGridPrivEsp->Columns(0));
    GradePrivEsp->TituloBusca = QStringLiteral("Busca de Privilégios");
    GradePrivEsp->MensagemNaoEncontrado = QStringLiteral("Privilégios não encontrado.");
    GradeUsuEmp = new TGridCustomizado(DBGridUsuEmp);
    GradeUsuEmp->DefinirColunaMarcacao(DBGridUsuEmp->Columns(0));

    // Read once at creation; the toolbar and the click handlers test these copies, so a right
    // changed later shows only in a newly created screen.
    const TPermissoesTela p = ObterPermissoesTela();
    PermiteAlterar = p.Alterar;
    PermiteIncluir = p.Inserir;
    PermiteExcluir = p.Excluir;
    RemontarMenu = false;
    PageControl1->setCurrentIndex(0);
}

TFormUsr::~TFormUsr()
{
    liberarLista();
}

// Reached both from FormClose and from the destructor, so a screen destroyed without being closed
// also gives up its registration.
void TFormUsr::liberarLista()
{
    // A screen freed after a newer one opened leaves that one's registration alone.
    if (ChkListUsuAberta() == ChkListUsu)
        LiberarNosMenu();
}

// ---- showing, keys, closing --------------------------------------------------------------------------------------

void TFormUsr::FormShow()
{
    TFormBase::FormShow();
    PrepararTela(this, &QueryUsr);
    // Called by hand so that the toolbar and the locks are right from the start, before the
    // dataset has reported a state change.
    DSUsrStateChange(DSUsr);
}

void TFormUsr::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    TratarTeclasFormulario(&QueryUsr, Key, Shift, this, nullptr);
}

void TFormUsr::FormKeyPress(QChar& Key)
{
    // Passwords are kept as typed; Enter still moves on.
    QWidget* ativo = focusWidget();
    // Returns before the base handler for every key typed in these two edits. For Enter the key is
    // emptied after the focus moves, so nothing handles it a second time.
    if (ativo == EditSenha || ativo == EditConfirmaSenha) {
        if (Key == QChar(13)) {
            focusNextChild();
            Key = QChar();
        }
        return;
    }
    TFormBase::FormKeyPress(Key);
}

void TFormUsr::FormClose(TCloseAction& Action)
{
    // A refused close leaves before the tree and the registration are released, so the screen
    // stays usable.
    if (!FecharTela(this, &QueryUsr)) {
        Action = TCloseAction::caNone;
        return;
    }
    TreeView1->clear();
    liberarLista();
    // Set by a save that changed the rights of the session's own login. It is cleared before the
    // service runs, so one such save causes one rebuild.
    if (RemontarMenu) {
        RemontarMenu = false;
        AcionarServico(ServicosJanelaPrincipal().RemontarMenu);
    }
    TFormBase::FormClose(Action);
}

void TFormUsr::EditSenhaEnter() { DestacarCorCampo(EditSenha); }

void TFormUsr::EditConfirmaSenhaExit()
{
    RestaurarCorCampo(EditSenha);
    if (!QueryUsr.IsEditing())
        return;
    // An empty confirmation is let through here, so the user can go back and forth between the
    // fields; QueryUsrBeforePost still refuses a typed password whose confirmation is missing.
    if (!EditConfirmaSenha->text().isEmpty() && EditConfirmaSenha->text() != EditSenha->text()) {
        MostrarMensagem(QStringLiteral("Senha não confere."), tmAdvertencia);
        EditSenha->setFocus();
    }
}

void TFormUsr::DBEdit2Enter() { DestacarCorCampo(DBEdit2); }

void TFormUsr::DBEdit2Exit() { RestaurarCorCampo(DBEdit2); }

// ---- the user dataset ---------------------------------------------------------------------------------------------

int TFormUsr::CodigoUsuario() const
{
    // Gives 0 when there is no row, and also for a new row, whose usuid starts at 0. Callers
    // therefore test for a value above 0 to mean a stored user.
    return QueryUsr.Active() && !QueryUsr.IsEmpty() ? QueryUsr[u"usuid"].AsInteger() : 0;
}

void TFormUsr::QueryUsrNewRecord(TDataSet& d)
{
    // 0 stands for "not numbered yet"; QueryUsrBeforePost replaces it from the sequence.
    d[u"usuid"].SetAsInteger(0);
    DBEditFunCod->setFocus();
}

void TFormUsr::QueryUsrBeforePost(TDataSet& d)
{
    PrepararSQLGravacao(DSUsr, QStringLiteral("usu"), {QStringLiteral("usuid")});
    // Both tests are needed. After a failed save of a new user the row is already posted in the
    // cache and goes back to edit, so its state is dsEdit while its update status is still
    // usInserted.
    const bool inclusao = d.State() == TDataSetState::dsInsert || d.UpdateStatus() == TUpdateStatus::usInserted;
    if (inclusao && ExisteRegistro(QStringLiteral("select * from usu where usulogin=:0"), d[u"usulogin"].AsString()))
        throw TExcecaoDataSet(QStringLiteral("Login já cadastrado. Escolha outro."), &d[u"usulogin"], true);
    // Two empty edits are equal and pass, which is how a user is saved without touching the
    // password.
    if (EditSenha->text() != EditConfirmaSenha->text()) {
        EditSenha->setFocus();
        throw std::runtime_error("Senha não confere.");
    }
    // The key of the stored row is the one the screen shows: the insert writes it.
    if (inclusao && d[u"usuid"].AsInteger() <= 0)
        d[u"usuid"].SetAsInteger(AbrirConsultaValor(QStringLiteral("select nextval ('usu_usuid_seq')")).toInt());
}

void TFormUsr::QueryUsrAfterScroll(TDataSet& d)
{
    const QString login = d.IsEmpty() ? QString() : d[u"usulogin"].AsString();
    // The three result columns fill the three edits below by position: employee name, job and
    // section. Changing one list means changing the other.
    PreencherControlesConsulta(
        QStringLiteral("Select (select pardes from par,fun where (parcod=funparcod) and (parcod=usufunparcod)) as "
                       "fundes,(select funcdes from fun,func where funparcod = usufunparcod and funfunccod=funccod) as "
                       "funcdes,(select secedes from fun,sece where funparcod = usufunparcod and funsececod=sececod and "
                       "funsecedepecod=secedepecod) as secedes From usu where usulogin = :0"),
        login,
        {Componentes.Controle(QStringLiteral("EditFunDes")), Componentes.Controle(QStringLiteral("EditFuncDes")),
         Componentes.Controle(QStringLiteral("EditSecEDes"))});
    MontarArvore(login);
    // The stored digest never reaches the edits: they start empty, and only a typed password is written.
    EditSenha->clear();
    EditConfirmaSenha->clear();
    // The grids are keyed by the employee, not by usuid; 0 stands for no employee when the dataset
    // is empty.
    reabrirGrades(d.IsEmpty() ? 0 : d[u"usufunparcod"].AsInteger());
}

void TFormUsr::QueryUsrAfterCancel(TDataSet& d)
{
    DSUsrStateChange(DSUsr);
    // Marks changed in the grids during the abandoned edit go too.
    QueryUsrAfterScroll(d);
}

void TFormUsr::QueryUsrBeforeDelete(TDataSet& d)
{
    // Either match blocks the deletion, the employee or the login. Abort leaves through an
    // exception that tbExcluirClick swallows, since the message has already been shown.
    if (d[u"usufunparcod"].AsInteger() == Sessao().Usuario || d[u"usulogin"].AsString() == Sessao().Login) {
        MostrarMensagem(QStringLiteral("Não se pode excluir este usuário porque ele está logado nesta sessão."),
                        tmAdvertencia);
        Abort();
    }
    // Kept now because the row is gone by the time QueryUsrAfterDelete needs the keys of the
    // dependent rows.
    m_excluidoFuncionario = d[u"usufunparcod"].AsInteger();
    m_excluidoLogin = d[u"usulogin"].AsString();
}

void TFormUsr::QueryUsrAfterDelete(TDataSet&)
{
    // The rights and companies go with the user, or a new user with the same login or employee would inherit them.
    TControleTransacao::Iniciar(this);
    try {
        // The user row and its three sets of dependent rows go together. On failure the
        // transaction is undone and the cached deletion dropped before the exception goes on to
        // tbExcluirClick; CommitUpdates runs only once the database has confirmed.
        QueryUsr.ApplyUpdates();
        ExcluirDireitosUsuario(m_excluidoLogin);
        ExecutarComando(QStringLiteral("delete from privesp where privespusucod = :0"), m_excluidoFuncionario);
        ExecutarComando(QStringLiteral("delete from usuemp where usuempfunparcod = :0"), m_excluidoFuncionario);
        TControleTransacao::Confirmar(this);
    } catch (...) {
        TControleTransacao::Cancelar(this);
        QueryUsr.CancelUpdates();
        throw;
    }
    QueryUsr.CommitUpdates();
}

void TFormUsr::DSUsrStateChange(TDataSource&)
{
    AtualizarBarraFerramentas(&DSUsr, this, PermiteIncluir, PermiteAlterar, PermiteExcluir);
    const bool editando = QueryUsr.IsEditing();
    // The login of a stored user is fixed, because the priv rows are tied to it and would stay
    // behind under the old one. A new user back in edit after a failed save has status usInserted
    // and may still change it.
    DBEdit2->setReadOnly(QueryUsr.State() == TDataSetState::dsEdit
                         && QueryUsr.UpdateStatus() != TUpdateStatus::usInserted);
    habilitarEdicao(editando);
    // Duplicating makes a user and copying changes one: they take the rights to insert and to alter.
    const bool usuario = !editando && CodigoUsuario() > 0;
    Componentes.Controle(QStringLiteral("tbDuplicar"))->setEnabled(usuario && PermiteIncluir);
    Componentes.Controle(QStringLiteral("tbCopiar"))->setEnabled(usuario && PermiteAlterar);
}

void TFormUsr::habilitarEdicao(bool editando)
{
    for (QWidget* w : Componentes.Marcados(QStringLiteral("edicao")))
        w->setEnabled(editando);
    ChkListUsu->setEnabled(editando);
    // Outside an edit the marks are locked through the field itself, so a click in a grid cannot
    // change them. A closed query is skipped; reabrirGrades applies the lock again after opening.
    for (TQuery* q : {&QueryPrivEsp, &QUsuEmp})
        if (q->Active())
            (*q)[u"marcado"].SetReadOnly(!editando);
}

void TFormUsr::reabrirGrades(int funcionario)
{
    // Closing drops marks changed in memory but not saved, which is what a cancelled edit relies
    // on.
    for (TQuery* q : {&QueryPrivEsp, &QUsuEmp}) {
        q->Close();
        q->Open(funcionario);
    }
    habilitarEdicao(QueryUsr.IsEditing());
}

// ---- the rights tree ---------------------------------------------------------------------------------------------

void TFormUsr::MontarArvore(const QString& Login)
{
    TreeView1->clear();
    LiberarNosMenuUsuario();
    // The menu's highest code keeps the report codes apart. If it is 120, the group of ungrouped
    // reports gets 121, and an ungrouped report coded 3 becomes 124 with group 121, so it sorts
    // right after its group.
    TQuery q(QString::fromUtf8(kSQLArvore));
    q.Open(QVariantList{Login});
    QTreeWidgetItem* grupo = nullptr;
    int posicao = 0;
    for (q.First(); !q.Eof(); q.Next()) {
        // A row whose code equals its group code is a group heading. The rows that follow hang
        // under the latest heading, which depends on the query's order by group and then code.
        const bool topo = q[u"menucod"].AsInteger() == q[u"menugrupo"].AsInteger();
        QTreeWidgetItem* no = nullptr;
        if (topo) {
            no = grupo = new QTreeWidgetItem(TreeView1, {q[u"menudes"].AsString()});
        } else {
            const QString legenda = q[u"menuatalho"].AsString() + u'-' + q[u"menudes"].AsString();
            no = grupo ? new QTreeWidgetItem(grupo, {legenda}) : new QTreeWidgetItem(TreeView1, {legenda});
        }
        // Without the user-checkable flag a click on the box does nothing; marks change through
        // marcarNo, which demands an edit in progress.
        no->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        // The row number links the node to its Privilegios entry. Groups use up a number but get
        // no entry: with a group at 0 and its screens at 1 and 2, only 1 and 2 are found by
        // entrada.
        no->setData(0, Qt::UserRole, posicao);
        DefinirMarcaNo(no, false);
        if (!topo) {
            // The existence of a rights row makes the mark, not its letters: a screen with "N" in
            // all three is still marked, meaning it may be opened without altering, inserting or
            // deleting.
            if (!q[u"privusulogin"].IsNull()) {
                DefinirMarcaNo(no, true);
                MarcarNosPais(no);
            }
            // Unmarked screens get an entry too, so that marking one later has somewhere to keep
            // its letters and the save knows which row to delete.
            Privilegios.push_back({q[u"menuform"].AsString(), posicao, Login, letra(q[u"priva"]), letra(q[u"privi"]),
                                   letra(q[u"prive"])});
        }
        ++posicao;
    }
}

// Returns null for no node and for a group heading. The pointer leads into Privilegios, so it must
// not be kept across a rebuild of the tree.
TEntradaPrivilegio* TFormUsr::entrada(const QTreeWidgetItem* no)
{
    if (!no)
        return nullptr;
    const int posicao = no->data(0, Qt::UserRole).toInt();
    for (TEntradaPrivilegio& e : Privilegios)
        if (e.posicao == posicao)
            return &e;
    return nullptr;
}

void TFormUsr::marcarNo(QTreeWidgetItem* no)
{
    if (!no || !QueryUsr.IsEditing())
        return;
    // Toggles by the node's present mark and carries the change down to its children and then up
    // to its parents, so marking a group marks its screens. The panel of detailed rights shows
    // only for a marked node.
    if (NoMarcado(no)) {
        DesmarcarNoEFilhos(no);
        DesmarcarNosPais(no);
    } else {
        MarcarNoEFilhos(no);
        MarcarNosPais(no);
    }
    Panel3->setVisible(NoMarcado(no));
}

void TFormUsr::TreeView1Change()
{
    QTreeWidgetItem* no = TreeView1->currentItem();
    Panel3->setVisible(NoMarcado(no));
    const TEntradaPrivilegio* e = entrada(no);
    if (!e)
        return;
    // Each setCheckState raises itemChanged. Without the flag, ticking the first box during an
    // edit would store the boxes still showing the previous node's rights into this one.
    m_ajustandoPermissoes = true;
    const QString letras[] = {e->priva, e->privi, e->prive};
    for (int i = 0; i < 3; ++i)
        ChkListUsu->item(i)->setCheckState(letras[i] == QLatin1String("S") ? Qt::Checked : Qt::Unchecked);
    m_ajustandoPermissoes = false;
}

void TFormUsr::TreeView1KeyDown(int& Key)
{
    if (Key != Qt::Key_Space)
        return;
    // Consumes the key, so the tree's own handling of the space bar does not act on it as well.
    Key = 0;
    marcarNo(TreeView1->currentItem());
}

void TFormUsr::TreeView1DblClick() { marcarNo(TreeView1->currentItem()); }

void TFormUsr::ChkListUsuClick()
{
    // Outside an edit nothing is stored. On a group, the ticked letters go to its children as
    // well.
    if (QueryUsr.IsEditing())
        GravarMarcasNoEFilhos(TreeView1->currentItem());
}

// ---- the save ----------------------------------------------------------------------------------------------------

bool TFormUsr::empresaMarcada()
{
    bool marcada = false;
    // Looks at the marks in memory, including those not saved yet, so it judges what the save is
    // about to write.
    QUsuEmp.VisitarRegistros([&](bool) { marcada = marcada || QUsuEmp[u"marcado"].AsString() == QLatin1String(kMarca); });
    return marcada;
}

void TFormUsr::gravarMarcados(TQuery& Grade, const QString& Coluna, const QString& Tabela, const QString& Chave,
                              int Funcionario, int Anterior)
{
    // Rewritten when marks changed, or for the new employee when the user's employee changed.
    const bool trocou = Anterior > 0 && Anterior != Funcionario;
    if (!Grade.UpdatesPending() && !trocou)
        return;
    // Only table and column names, constants given by the caller, are put into the text; the codes
    // go as parameters.
    const QString excluir = QStringLiteral("delete from %1 where %2 = :0 ").arg(Tabela, Chave);
    ExecutarComando(excluir, Funcionario);
    if (trocou)
        ExecutarComando(excluir, Anterior);
    QVariantList marcados;
    Grade.VisitarRegistros([&](bool) {
        if (Grade[u"marcado"].AsString() == QLatin1String(kMarca))
            marcados << Grade[Coluna].Value();
    });
    // The insert names no columns, so it depends on the table having exactly two, the employee
    // first and the code second.
    for (const QVariant& valor : marcados)
        ExecutarComando(QStringLiteral("insert into %1 values ( :0 , :1 )").arg(Tabela), QVariantList{Funcionario, valor});
}

void TFormUsr::gravarDireitosTelas(const QString& login)
{
    // In tree order; the rights are always the saved login's, also for a tree copied from another user.
    QList<QTreeWidgetItem*> nos;
    // Walks two levels, groups and their children, which is as deep as MontarArvore builds. A
    // deeper tree would need a deeper walk here.
    for (int i = 0; i < TreeView1->topLevelItemCount(); ++i) {
        QTreeWidgetItem* grupo = TreeView1->topLevelItem(i);
        nos << grupo;
        for (int j = 0; j < grupo->childCount(); ++j)
            nos << grupo->child(j);
    }
    for (QTreeWidgetItem* no : nos) {
        const TEntradaPrivilegio* e = entrada(no);
        if (!e)
            continue;
        // A marked screen is written with its letters, as an update or an insert depending on
        // whether the login already has a row for it. An unmarked one loses its row, so removing a
        // mark takes the access away.
        if (NoMarcado(no) && no->childCount() == 0) {
            if (UsuarioTemRotina(login, e->menuform))
                ExecutarComando(QStringLiteral("update priv set priva = :0, privi = :1, prive = :2 where privusulogin = "
                                               ":3 and privmenuform = :4"),
                                QVariantList{e->priva, e->privi, e->prive, login, e->menuform});
            else
                ExecutarComando(QStringLiteral("insert into priv (privusulogin,privmenuform,priva,privi,prive) values "
                                               "(:0,:1,:2,:3,:4)"),
                                QVariantList{login, e->menuform, e->priva, e->privi, e->prive});
        } else {
            ExecutarComando(QStringLiteral("delete from priv where privusulogin = :0 and privmenuform = :1"),
                            QVariantList{login, e->menuform});
        }
    }
}

void TFormUsr::tbGravarClick()
{
    if (!QueryUsr.IsEditing())
        return;
    // Worked out before Post, which ends the insert state. The stored employee is likewise taken
    // from the old value, since the current one may have just been changed.
    const bool inclusao = QueryUsr.State() == TDataSetState::dsInsert
                          || QueryUsr.UpdateStatus() == TUpdateStatus::usInserted;
    const int anterior = inclusao ? 0 : QueryUsr[u"usufunparcod"].OldValue().toInt();
    // Tells the outer catch whether the failure came after Post, when the row has left edit and
    // must be put back.
    bool postado = false;
    QString login;
    try {
        // 1. The code typed in the focused edit must exist.
        Componentes.ValidarCodigoExistente(focusWidget());
        // 2. At least one company.
        if (!empresaMarcada()) {
            // Brings the company page forward before failing. The row has not been posted yet, so
            // the user is still in edit.
            PageControl1->setCurrentIndex(kPaginaEmpresas);
            throw std::runtime_error("Selecione pelo menos um empresa");
        }
        // 3. The user row's rules.
        QueryUsr.Post();
        postado = true;
        // Read after Post, because QueryUsrBeforePost may have just given a new user its usuid.
        const int usuid = QueryUsr[u"usuid"].AsInteger();
        const int funcionario = QueryUsr[u"usufunparcod"].AsInteger();
        login = QueryUsr[u"usulogin"].AsString();
        // 4. One transaction for everything of the user.
        TControleTransacao::Iniciar(this);
        try {
            // The user row goes first: for a new user, the password update further down finds its
            // row by login and would match nothing before the insert.
            QueryUsr.ApplyUpdates();
            gravarMarcados(QueryPrivEsp, QStringLiteral("privacaodes"), QStringLiteral("privesp"),
                           QStringLiteral("privespusucod"), funcionario, anterior);
            gravarMarcados(QUsuEmp, QStringLiteral("parcod"), QStringLiteral("usuemp"), QStringLiteral("usuempfunparcod"),
                           funcionario, anterior);
            // The database function does the hashing. An empty edit leaves the stored password as
            // it is.
            if (!EditSenha->text().isEmpty())
                ExecutarComando(QStringLiteral("update usu set ususenha=f_senha_hash(:0) where usulogin=:1"),
                                QVariantList{EditSenha->text(), login});
            gravarDireitosTelas(login);
            TControleTransacao::Confirmar(this);
        } catch (...) {
            // CommitUpdates has not run at this point, so the cached row still counts as pending
            // and a second save applies it again.
            TControleTransacao::Cancelar(this);
            throw;
        }
        QueryUsr.CommitUpdates();
        // 5. The logged-in login's rights show in the main window when the screen closes.
        if (login == Sessao().Login)
            RemontarMenu = true;
        // Reads the user back by its code, so the screen goes on from what was stored.
        QueryUsr.Close();
        QueryUsr.Open(usuid);
    } catch (const TExcecaoDataSet& e) {
        // A rule broken in QueryUsrBeforePost, such as a login already taken, arrives here from
        // inside Post, so no return to edit is needed.
        MostrarExcecaoDataSet(e, nullptr);
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        // 23505 is PostgreSQL's unique violation, which any unique key can raise. The login
        // message replaces the database's text only if the login is now found; this runs after the
        // rollback, so the failed insert itself is not what is found.
        QString mensagem = QString::fromUtf8(e.what());
        // Another station saved the same login first: the unique key decided.
        if (auto* pg = dynamic_cast<const pg::PgError*>(&e); pg && pg->sqlState() == QLatin1String("23505")
            && ExisteRegistro(QStringLiteral("select * from usu where usulogin=:0"), login))
            mensagem = QStringLiteral("Login já cadastrado. Escolha outro.");
        // Nothing of the save reached the database: the user is back in edit as typed, to be saved again.
        if (postado && !QueryUsr.IsEditing())
            QueryUsr.Edit();
        MostrarMensagem(mensagem, tmAdvertencia);
    }
}

// ---- the other actions ---------------------------------------------------------------------------------------------

void TFormUsr::tbNovoClick()
{
    if (QueryUsr.IsEditing() || !PermiteIncluir)
        return;
    PageControl1->setCurrentIndex(0);
    QueryUsr.Append();
}

void TFormUsr::tbAlterarClick()
{
    // The conditions that enable the button are tested again, so the method holds its rules
    // whichever way it is called.
    if (QueryUsr.IsEditing() || CodigoUsuario() <= 0 || !PermiteAlterar)
        return;
    QueryUsr.Edit();
    DBEditFunCod->setFocus();
}

void TFormUsr::tbExcluirClick()
{
    const int usuid = CodigoUsuario();
    if (usuid <= 0 || QueryUsr.IsEditing() || !PermiteExcluir)
        return;
    try {
        // On true the deletion is complete and the tree is emptied along with its entries. On
        // failure the same user is reopened, to show what the database still holds.
        if (ConfirmarExcluirRegistro(DSUsr, QueryUsr[u"usulogin"].AsString(), QStringLiteral("o Usuário"))) {
            TreeView1->clear();
            LiberarNosMenuUsuario();
            DSUsrStateChange(DSUsr);
        }
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        QueryUsr.Close();
        QueryUsr.Open(usuid);
    }
}

void TFormUsr::tbBuscarClick()
{
    if (QueryUsr.IsEditing())
        return;
    // The chosen row reaches the screen through DSUsr. The query itself leaves one login out of
    // the results.
    MostrarPesquisaDataSource(
        QStringLiteral("select usuid,usulogin,pardes as Descrição,parcnpjcpf as CPF from usu join par on usulogin like :0 "
                       "and (upper(usulogin) != 'TAVOREN') and usufunparcod=parcod order by pardes"),
        &DSUsr, nullptr, true);
}

void TFormUsr::tbDuplicarClick()
{
    const int usuid = CodigoUsuario();
    if (usuid <= 0 || QueryUsr.IsEditing() || !PermiteIncluir)
        return;
    // Only these four settings come from the row; login, employee and password are left to be
    // entered. Their values are read before Append, after which the current row is the new one.
    const QStringList copiados = {QStringLiteral("usu_ger_cli"), QStringLiteral("usu_pv_esp_sta"),
                                  QStringLiteral("usu_ren_ef_juros"), QStringLiteral("usu_ren_ef_desc")};
    QVariantList valores;
    for (const QString& c : copiados)
        valores << QueryUsr[c].Value();
    const QString login = QueryUsr[u"usulogin"].AsString();
    QueryUsr.Append();
    for (int i = 0; i < copiados.size(); ++i)
        QueryUsr[copiados[i]].SetValue(valores[i]);
    // Shows the source user's rights on the new row. The entries carry the source login, but the
    // save uses the login of the posted row.
    MontarArvore(login);
    // Special privileges are keyed by employee, and QueryUsr is already on the new row, so the
    // source's employee is fetched by the usuid kept above.
    const int antigo = AbrirConsultaValor(QStringLiteral("select usufunparcod from usu where usuid =:0"), usuid).toInt();
    TQuery acoes(QStringLiteral("select privacaodes from privacao join privesp on privespacao = privacaodes and "
                                "privespusucod = :0"));
    acoes.Open(antigo);
    TControlesDesligados desligados(QueryPrivEsp);
    for (acoes.First(); !acoes.Eof(); acoes.Next())
        if (QueryPrivEsp.Locate(QStringLiteral("privacaodes"), acoes[u"privacaodes"].AsString())) {
            // Marking through Edit and Post leaves pending updates in the grid's query, which is
            // what makes gravarMarcados write the copied privileges.
            QueryPrivEsp.Edit();
            QueryPrivEsp[u"marcado"].SetAsString(QString::fromLatin1(kMarca));
            QueryPrivEsp.Post();
        }
    // Companies are not copied, so the new user needs at least one marked before the save accepts
    // it.
    QueryPrivEsp.First();
}

void TFormUsr::tbCopiarClick()
{
    const int usuid = CodigoUsuario();
    if (usuid <= 0 || QueryUsr.IsEditing() || !PermiteAlterar)
        return;
    TFormUsrCopiarPermissoes dialogo(usuid, QueryUsr[u"usulogin"].AsString(),
                                     Componentes.Controle<QLineEdit>(QStringLiteral("EditFunDes"))->text());
    // The dialog works on the stored rights, so after a yes the user is reopened to show the
    // result.
    if (dialogo.ShowModal() == mrYes) {
        QueryUsr.Close();
        QueryUsr.Open(usuid);
    }
}

void TFormUsr::tbSairClick() { close(); }

void TFormUsr::Image15Click()
{
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja esvaziar seu histórico de acesso?"), tmConfirmacao)
        != mrYes)
        return;
    const int funcionario = QueryUsr.Active() && !QueryUsr.IsEmpty() ? QueryUsr[u"usufunparcod"].AsInteger() : 0;
    EsvaziarHistoricoAcesso(funcionario);
    AcionarServico(ServicosJanelaPrincipal().RemontarHistorico);
}

void TFormUsr::Label9Click() { AcionarServico(ServicosJanelaPrincipal().MostrarHistorico); }

} // namespace tavoren
