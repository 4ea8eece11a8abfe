/*
 * Decides what the logged-in user may do on a screen and carries a record through editing and
 * saving. Rights come from `priv` or from the menu's query, are narrowed by a string of letters
 * and can be kept in one set shared by the module, from which the toolbar is enabled. Saves
 * install a statement generator on the dataset, which builds each insert or update from the fields
 * that record really writes. While a record is edited, a mark in its own row names the user and
 * login session holding it. Record copying and the printable listing build on the same datasets.
 */
#include "EventosPermissao.h"

#include "FormListagemImpressao.h"
#include "PapelParceiro.h"
#include "framework/data/ComandoSQL.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosDataSet.h"
#include "framework/widgets/EventosFormulario.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/RecuperacaoConexaoTela.h"
#include "framework/widgets/UnBase.h"
#include "framework/widgets/UnValidacoesUtil.h"
#include "framework/widgets/VerificacoesDataSet.h"

#include <QAbstractButton>
#include <QDateTime>
#include <QRadioButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include <stdexcept>

namespace tavoren {

namespace {

// Menu entry whose rights are read when no menu query answers; shared by the whole module and
// empty until DefinirMenuAtual is called.
QString g_menuAtual;
// Not owned. ObterPermissoesTela dereferences it on each call for a user other than support, so
// whoever registers a dataset here has to register nullptr before destroying it.
TDataSet* g_queryMenu = nullptr;

bool Suporte() { return Sessao().Suporte(); }

// Letters can only take a right away, never grant one. Upper and lower case count alike and other
// characters are ignored: "IE" clears inserir and excluir and leaves alterar as it came.
void RetirarLetras(const QString& letras, bool& inserir, bool& alterar, bool& excluir)
{
    for (QChar c : letras) {
        switch (c.toLower().unicode()) {
        case u'a':
            alterar = false;
            break;
        case u'i':
            inserir = false;
            break;
        case u'e':
            excluir = false;
            break;
        default:
            break;
        }
    }
}

// Looks the widget up by object name, at any depth below the form. A name the form does not have
// is skipped, so the same list of buttons serves screens that lack some of them.
void Habilitar(QWidget* form, const char* nome, bool ativo)
{
    if (auto* w = form->findChild<QWidget*>(QLatin1String(nome)))
        w->setEnabled(ativo);
}

// The one test for "this field belongs in the statement", shared by the update, the insert and the
// text cleaning, so that the three agree on which fields count.
bool Gravavel(const TField& f)
{
    return !f.ReadOnly() && f.FieldKind() == TFieldKind::fkData && !f.IsBlob() && f.InUpdate();
}

// NULL is compared apart from the values: NULL to NULL is no change even when one QVariant is
// invalid and the other a typed null, while NULL to a value, or a value to NULL, is one.
bool Alterado(const TField& f)
{
    const QVariant novo = f.Value();
    const QVariant antigo = f.OldValue();
    const bool novoNulo = !novo.isValid() || novo.isNull();
    const bool antigoNulo = !antigo.isValid() || antigo.isNull();
    if (novoNulo || antigoNulo)
        return novoNulo != antigoNulo;
    return novo != antigo;
}

bool Nulo(const TField& f)
{
    const QVariant v = f.Value();
    return !v.isValid() || v.isNull();
}

} // namespace

// ---- rights ---------------------------------------------------------------------------------------------------

void DefinirMenuAtual(const QString& menuform) { g_menuAtual = menuform; }
QString MenuAtual() { return g_menuAtual; }
void DefinirQueryMenu(TDataSet* QMenu) { g_queryMenu = QMenu; }

// The support login gets everything without a query. For anyone else a right needs exactly "S" in
// its column; with no row in `priv` the list is empty, each value reads as an empty text and all
// three rights stay false.
TPermissoesTela LerPermissoesTela(const QString& Login, const QString& MenuForm)
{
    TPermissoesTela p;
    if (Login == QLatin1String(LoginSuporte))
        return {true, true, true};
    const QVariantList v = AbrirConsultaValor(QStringLiteral("select priva, privi, prive from priv "
                                                             "where privusulogin = :0 and privmenuform = :1"),
                                              QVariantList{Login, MenuForm})
                               .toList();
    const QString s = QStringLiteral("S");
    // The positions follow the select list: priva, privi, prive. Changing the order there without
    // changing it here would swap the rights.
    p.Alterar = v.value(0).toString() == s;
    p.Inserir = v.value(1).toString() == s;
    p.Excluir = v.value(2).toString() == s;
    return p;
}

// A wrong login or password finds no row and gives {0, 0, ""}. The left join keeps a user who has
// no `usuemp` row for the company: the user's code and login come back, but with company 0, so a
// caller has to look at both numbers.
TUsuarioConferido ConferirUsuario(TDatabase& Banco, int Empresa, const QString& Login, const QString& Senha)
{
    const QVariantList v =
        AbrirConsultaValor(Banco,
                           QStringLiteral("select usuempempparcod,usufunparcod,usulogin from usu left join usuemp on "
                                          "usufunparcod = usuempfunparcod and usuempempparcod = :0 where usulogin = :1 "
                                          "and f_senha_confere(ususenha, :2)"),
                           QVariantList{Empresa, Login, Senha})
            .toList();
    return {v.value(0).toInt(), v.value(1).toInt(), v.value(2).toString()};
}

bool PodeAbrirTela(const QString& MenuForm)
{
    if (Sessao().Suporte())
        return true;
    return UsuarioTemRotina(Sessao().Login, MenuForm);
}

// The mere existence of the `priv` row opens the routine; what its three right columns hold does
// not matter here.
bool UsuarioTemRotina(const QString& Login, const QString& MenuForm)
{
    return ExisteRegistro(QStringLiteral("select privmenuform from priv where privmenuform = :0 and privusulogin = :1"),
                          QVariantList{MenuForm, Login});
}

void ExcluirDireitosUsuario(const QString& Login)
{
    ExecutarComando(QStringLiteral("delete from priv where privusulogin = :0"), Login);
}

// Sources in order: support, the registered menu query if it is open and has a row, then `priv`
// for the current menu. The letters are applied last, so they restrict the support login too. This
// overload only fills its arguments; the one returning TPermissoesTela also stores the result as
// the shared set.
void ObterPermissoesTela(bool& Inserir, bool& Alterar, bool& Excluir, const QString& Letras)
{
    if (Suporte()) {
        Inserir = Alterar = Excluir = true;
    } else if (g_queryMenu && g_queryMenu->Active() && !g_queryMenu->IsEmpty()) {
        // A menu query without the column counts as a refused right.
        auto sim = [](const TField* f) { return f && f->AsString() == QLatin1String("S"); };
        Alterar = sim(g_queryMenu->FindField(u"priva"));
        Inserir = sim(g_queryMenu->FindField(u"privi"));
        Excluir = sim(g_queryMenu->FindField(u"prive"));
    } else {
        const TPermissoesTela p = LerPermissoesTela(Sessao().Login, g_menuAtual);
        Inserir = p.Inserir;
        Alterar = p.Alterar;
        Excluir = p.Excluir;
    }
    RetirarLetras(Letras, Inserir, Alterar, Excluir);
}

namespace {

// Storage behind PermissoesTela, DefinirPermissoesTela and the toolbar. Being a local static it is
// created on first use, whatever the initialization order of other units.
TPermissoesTela& permissoesTela()
{
    static TPermissoesTela p;
    return p;
}

} // namespace

const TPermissoesTela& PermissoesTela() { return permissoesTela(); }

void DefinirPermissoesTela(const TPermissoesTela& Permissoes) { permissoesTela() = Permissoes; }

TPermissoesTela ObterPermissoesTela(const QString& Letras)
{
    TPermissoesTela p;
    ObterPermissoesTela(p.Inserir, p.Alterar, p.Excluir, Letras);
    permissoesTela() = p;
    return p;
}

// Works on the stored set without reading rights again. For an ordinary user the removals add up:
// "a" and later "i" leave only Excluir, if it was granted. For support the set is refilled first,
// so only the letters of the latest call count.
void AjustarPermissoesTela(const QString& Letras)
{
    TPermissoesTela& p = permissoesTela();
    if (Suporte())
        p = {true, true, true};
    RetirarLetras(Letras, p.Inserir, p.Alterar, p.Excluir);
}

void AtualizarBarraFerramentas(TDataSource* Fonte, QWidget* Form, bool Inserir, bool Alterar, bool Excluir)
{
    if (!Form || !Fonte)
        return;
    TDataSet* ds = Fonte->DataSet();
    const TDataSetState estado = Fonte->State();
    const bool editando = estado == TDataSetState::dsEdit || estado == TDataSetState::dsInsert;
    // Besides an open dataset with a row, the first field must hold a value; a row whose first
    // field is NULL enables neither change, delete nor print.
    const bool comRegistro =
        ds && ds->Active() && ds->FieldCount() > 0 && !ds->IsEmpty() && !ds->Fields(0).IsNull();
    Habilitar(Form, "tbNovo", !editando && Inserir);
    Habilitar(Form, "tbAlterar", !editando && comRegistro && Alterar);
    Habilitar(Form, "tbGravar", editando);
    Habilitar(Form, "tbExcluir", !editando && comRegistro && Excluir);
    Habilitar(Form, "tbBuscar", !editando);
    Habilitar(Form, "tbImprimir", !editando && comRegistro);
    Habilitar(Form, "tbSair", !editando);
    AtualizarStatusTela(Fonte, Form);
}

// Takes the rights from the shared set, so ObterPermissoesTela(Letras) or DefinirPermissoesTela
// has to run before it for the current screen. Unlike AtualizarBarraFerramentas it does not look
// at the first field, and it also handles tbListagem.
void AtualizarBarraFerramentasPermissoes(TDataSource* Fonte, QWidget* Form)
{
    if (!Form || !Fonte)
        return;
    TDataSet* ds = Fonte->DataSet();
    const TDataSetState estado = Fonte->State();
    const bool editando = estado == TDataSetState::dsEdit || estado == TDataSetState::dsInsert;
    const bool comRegistro = ds && ds->Active() && !ds->IsEmpty();
    const TPermissoesTela& p = PermissoesTela();
    Habilitar(Form, "tbNovo", !editando && p.Inserir);
    Habilitar(Form, "tbAlterar", !editando && comRegistro && p.Alterar);
    Habilitar(Form, "tbGravar", editando);
    Habilitar(Form, "tbExcluir", !editando && comRegistro && p.Excluir);
    Habilitar(Form, "tbImprimir", !editando && comRegistro);
    Habilitar(Form, "tbBuscar", !editando);
    Habilitar(Form, "tbListagem", !editando);
    Habilitar(Form, "tbSair", !editando);
    AtualizarStatusTela(Fonte, Form);
}

// ---- save builder ---------------------------------------------------------------------------------------------

QString MontarSQLGravacao(const TDataSet& DataSet, TUpdateKind Tipo, const QString& Tabela,
                          const QStringList& Chaves)
{
    // The pieces are joined by line breaks. With table "cli", key "cliparcod" and only `clinome`
    // changed, the update reads: update cli / set / clinome = :clinome / where / cliparcod =
    // :OLD_cliparcod. Table and column names cannot be bound as parameters, so each passes
    // ExigirIdentificadorSQL before it becomes SQL text.
    QStringList linhas;
    if (Tipo == TUpdateKind::ukModify) {
        QStringList campos;
        for (int i = 0; i < DataSet.FieldCount(); ++i) {
            const TField& f = DataSet.Fields(i);
            if (Gravavel(f) && Alterado(f)) {
                const QString& n = ExigirIdentificadorSQL(f.FieldName());
                campos << (campos.isEmpty() ? QString() : QStringLiteral(" , ")) + n + QStringLiteral(" = :") + n;
            }
        }
        // Nothing changed: an empty text instead of an update without columns.
        if (campos.isEmpty())
            return {};
        linhas << QStringLiteral("update ") + ExigirIdentificadorSQL(Tabela) << QStringLiteral(" set ") << campos
               << QStringLiteral(" where ");
        // The key is compared with its old value, so the row is still found when the key itself is
        // among the changed fields. Chaves needs at least one name, since the where clause is
        // written regardless.
        for (qsizetype i = 0; i < Chaves.size(); ++i) {
            const QString& k = ExigirIdentificadorSQL(Chaves[i]);
            linhas << (i == 0 ? QString() : QStringLiteral(" and ")) + k + QStringLiteral(" = :OLD_") + k;
        }
        return linhas.join(u'\n');
    }
    if (Tipo == TUpdateKind::ukInsert) {
        QStringList colunas, valores;
        for (int i = 0; i < DataSet.FieldCount(); ++i) {
            const TField& f = DataSet.Fields(i);
            // NULL fields are left out of the insert, which lets the column defaults of the table
            // apply. Column and parameter lists grow in the same pass and so stay in step: "(a ,
            // b)" goes with "(:a , :b)".
            if (!Gravavel(f) || Nulo(f))
                continue;
            const QString& n = ExigirIdentificadorSQL(f.FieldName());
            colunas << (colunas.isEmpty() ? QStringLiteral("(") : QStringLiteral(" , ")) + n;
            valores << (valores.isEmpty() ? QStringLiteral("(:") : QStringLiteral(" , :")) + n;
        }
        if (colunas.isEmpty())
            return {};
        linhas << QStringLiteral("insert into ") + ExigirIdentificadorSQL(Tabela) << colunas << QStringLiteral(")")
               << QStringLiteral("values") << valores << QStringLiteral(")");
        return linhas.join(u'\n');
    }
    // Other kinds, such as a delete, get no statement here; the delete is prepared in
    // PrepararSQLGravacao.
    return {};
}

void VerificarCamposObrigatorios(TDataSet& DataSet)
{
    try {
        ValidarCamposObrigatorios(DataSet);
    } catch (const TExcecaoDataSet& e) {
        // The focus goes to the field at fault before the message, and Abort then leaves by
        // exception, so the code after a call to this method runs only when the check passed.
        // Exceptions of other types pass through untouched.
        if (e.Campo())
            e.Campo()->FocusControl();
        MostrarMensagem(e.message(), tmAdvertencia);
        Abort();
    }
}

void PrepararSQLGravacao(TDataSource& Fonte, const QString& Tabela, const QStringList& Chaves)
{
    if (TDataSet* ds = Fonte.DataSet())
        PrepararSQLGravacao(*ds, Tabela, Chaves);
}

// Meant to run before the post: it checks the mandatory fields, cleans the texts and installs the
// statement generator. The mandatory check and the name checks happen in any state; the rest only
// while the dataset edits or inserts.
void PrepararSQLGravacao(TDataSet& DataSet, const QString& Tabela, const QStringList& Chaves)
{
    TDataSet* ds = &DataSet;
    VerificarCamposObrigatorios(*ds);
    ExigirIdentificadorSQL(Tabela);
    // Checked up front because the delete statement below joins these names directly into its
    // text.
    for (const QString& k : Chaves)
        ExigirIdentificadorSQL(k);

    const TDataSetState estado = ds->State();
    if (estado != TDataSetState::dsEdit && estado != TDataSetState::dsInsert)
        return;
    // The fields this post writes get their text cleaned.
    for (int i = 0; i < ds->FieldCount(); ++i) {
        TField& f = ds->Fields(i);
        if (!Gravavel(f))
            continue;
        // The same choice MontarSQLGravacao makes: changed fields on an edit, filled ones on an
        // insert. Cleaning an unchanged field could turn it into a changed one and put it into the
        // update.
        if (estado == TDataSetState::dsEdit ? Alterado(f) : !Nulo(f))
            AjustarEspacosCampo(f);
    }
    // The statements are made for each record as it is written, so that several records pending in the cache
    // each write their own changed fields.
    if (TUpdateSQL* u = ds->UpdateObject()) {
        u->ModifySQL.clear();
        u->InsertSQL.clear();
        // Table and keys are captured by value because the generator is called later, after the
        // arguments of this call may be gone.
        u->Gerador = [Tabela, Chaves](TUpdateKind tipo, const TDataSet& d) {
            return MontarSQLGravacao(d, tipo, Tabela, Chaves);
        };
        // A delete statement or table name already set on the update object wins. Otherwise the
        // delete is built once and kept, for two keys as "delete from t where k1 = :OLD_k1 and k2
        // = :OLD_k2".
        if (u->DeleteSQL.isEmpty() && u->TableName.isEmpty()) {
            QString onde;
            for (const QString& k : Chaves)
                onde += (onde.isEmpty() ? QStringLiteral(" where ") : QStringLiteral(" and ")) + k
                        + QStringLiteral(" = :OLD_") + k;
            u->DeleteSQL = QStringLiteral("delete from ") + Tabela + onde;
        }
    }
}

// ---- party saves ------------------------------------------------------------------------------------------

void PrepararGravacaoPapelParceiro()
{
    for (TPapelParceiro* papel : PapeisParceiroAbertos()) {
        TDataSet* ds = papel->DataSet;
        if (!ds || !ds->Active())
            continue;
        // The role's own hook runs before the preparation, so whatever it puts into the record
        // still goes through the mandatory check and the text cleaning.
        if (ds->IsEditing() && papel->AntesGravar)
            papel->AntesGravar(*ds);
        PrepararSQLGravacao(*ds, papel->Tabela, {papel->Chave});
    }
}

void GravarPapelParceiro(bool Inclusao, int NovoCodigo)
{
    TPapelParceiro* papel = PapelParceiroAberto();
    TDataSet* ds = papel ? papel->DataSet : nullptr;
    // A new role row receives the party's code only here, once that code is known, and is posted
    // with it. For a change nothing is posted; the updates already pending are just applied.
    if (Inclusao && ds && ds->Active()) {
        if (!ds->IsEditing())
            ds->Edit();
        (*ds)[papel->Chave].SetAsInteger(NovoCodigo);
        ds->Post();
    }
    if (ds && ds->Active() && ds->UpdatesPending())
        ds->ApplyUpdates();
    // Runs after the role row is applied, and also when there was nothing to apply, so the hook
    // cannot take a written row for granted.
    if (papel && papel->AposGravar)
        papel->AposGravar(Inclusao, NovoCodigo);
}

void CriarSequenciasEmpresa(int Empresa)
{
    // The names are DDL text: only a company code, a positive number, goes into them.
    if (Empresa <= 0)
        throw EDatabaseError(QStringLiteral("Código de empresa inválido: %1").arg(Empresa));
    // The company register's own save creates them too: whichever runs second must not fail the save.
    const QString codigo = QString::number(Empresa);
    // Company 3 gets seq_pc3, seq_cpr3 and seq_pv3.
    for (const char* prefixo : {"seq_pc", "seq_cpr", "seq_pv"})
        ExecutarComando(QStringLiteral("create sequence if not exists ") + QLatin1String(prefixo) + codigo
                        + QStringLiteral(" start 1"));
}

// Writes the current row of the dataset straight to `rca` with its own statement, apart from the
// generator; a closed or empty dataset writes nothing.
void GravarComplementoRCA(TDataSet& Rca)
{
    if (!Rca.Active() || Rca.IsEmpty())
        return;
    // An empty date field gives an invalid QDate, which is bound as an invalid QVariant so that
    // the column becomes NULL.
    const QDate nascimento = Rca[u"rcadnasc"].AsDate();
    ExecutarComando(QStringLiteral("update rca set rcafili=:0,rcadnasc=:1,rcabancod=:2,rcaag=:3,rcacc=:4,"
                                   "rcapis=:5 where rcaparcod=:6"),
                    QVariantList{Rca[u"rcafili"].AsString(), nascimento.isValid() ? QVariant(nascimento) : QVariant(),
                                 Rca[u"rcabancod"].AsInteger(), Rca[u"rcaag"].AsString(), Rca[u"rcacc"].AsString(),
                                 Rca[u"rcapis"].AsString(), Rca[u"rcaparcod"].AsInteger()});
}

// ---- record-edit marks --------------------------------------------------------------------------------------

namespace {


// The row's mark columns: the user who holds it and that user's login session.
struct ColunasMarca {
    const char* tabela;
    const char* chave;
    const char* usuario;
    const char* sessao;
};

// Any type other than "cliente" and "nf", a misspelt one included, falls to the `pv` columns. The
// names are fixed literals, which is why the mark statements below can place them in the SQL text
// while the values are bound.
ColunasMarca Colunas(const QString& tipo)
{
    if (tipo == QLatin1String("cliente"))
        return {"cli", "cliparcod", "cliusuparcodalterando", "clisessaoalterando"};
    if (tipo == QLatin1String("nf"))
        return {"nf", "nfcod", "nfusuparcodalterando", "nfsessaoalterando"};
    return {"pv", "pvcod", "pvusuparcodalterando", "pvsessaoalterando"};
}

} // namespace

// Stores the server process id together with the start time of its connection: a process id can be
// used again by a later connection, and the pair tells them apart. The returned session number is
// what the edit marks carry.
qint64 RegistrarSessaoUsuario(int Empresa, int Usuario, const QString& Estacao, TDatabase& Banco)
{
    return AbrirConsultaValor(Banco,
                              QStringLiteral("insert into usuonline (usuonlineempparcod,usuonlineusuparcod,usuonlineip,"
                                             "usuonlinedt,usuonlinepid,usuonlineconexao) values (:0,:1,:2,:3,"
                                             "pg_backend_pid(),(select backend_start from pg_stat_activity where pid "
                                             "= pg_backend_pid())) returning usuonlinesessao"),
                              QVariantList{Empresa, Usuario, Estacao, QDateTime::currentDateTime()})
        .toLongLong();
}

// After a reconnect the server process is a different one. The session's row is pointed at the new
// connection while its number stays, so marks made earlier still belong to this session. False
// when the row no longer exists; with session number 0 there is nothing to reattach.
bool ReatarSessaoUsuario(TDatabase& Banco)
{
    if (Sessao().Numero == 0)
        return true;
    return AbrirConsultaValor(Banco,
                              QStringLiteral("update usuonline set usuonlinepid = pg_backend_pid(), usuonlineconexao = "
                                             "(select backend_start from pg_stat_activity where pid = pg_backend_pid()) "
                                             "where usuonlinesessao = :0 returning usuonlinesessao"),
                              QVariantList{Sessao().Numero})
               .toLongLong()
           == Sessao().Numero;
}

void AtivarRecuperacaoConexao(TDatabase& Banco, std::function<bool()> Entrar)
{
    // Static because Banco is handed its address, which has to stay valid after this function
    // returns. A second call reuses the object and replaces its Entrar.
    static TRecuperacaoConexaoTela recuperacao;
    recuperacao.Entrar = std::move(Entrar);
    Banco.DefinirRecuperacao(&recuperacao);
    Banco.DefinirAoReconectar(QStringLiteral("sessao"), &ReatarSessaoUsuario);
}

// Unconditional: it overwrites or clears the mark whoever holds it. Clearing writes 0 to both
// columns. For taking a mark in competition with other stations there is MarcarRegistroSeLivre.
void MarcarRegistroEmAlteracao(bool Marcar, const QString& Tipo, int Chave, int Usuario)
{
    const ColunasMarca c = Colunas(Tipo);
    ExecutarComando(QStringLiteral("update %1 set %2 = :0, %3 = :1 where %4 = :2")
                        .arg(QLatin1String(c.tabela), QLatin1String(c.usuario), QLatin1String(c.sessao),
                             QLatin1String(c.chave)),
                    QVariantList{Marcar ? Usuario : 0, Marcar ? Sessao().Numero : qint64(0), Chave});
}

// Gives 0 both when the row does not exist and when its mark is not active, so a leftover mark
// does not count as a holder.
int ObterUsuarioEmAlteracao(const QString& Tipo, int Chave, TDatabase& Banco)
{
    const ColunasMarca c = Colunas(Tipo);
    return AbrirConsultaValor(Banco, QStringLiteral("select %1 from %2 where %3 = :0 and f_marca_ativa(%1, %4)")
                                  .arg(QLatin1String(c.usuario), QLatin1String(c.tabela), QLatin1String(c.chave),
                                       QLatin1String(c.sessao)),
                              Chave)
        .toInt();
}

// Returns 0 when the mark is now ours, -1 when the row does not exist, otherwise the code of the
// user holding it. If user 7 holds an active mark and user 12 asks, the row keeps 7 and 7 is
// returned. If user 7 asks from another session, the mark moves to that session and the result is
// 0.
int MarcarRegistroSeLivre(const QString& Tipo, int Chave, int Usuario, qint64 NumeroSessao, TDatabase& Banco)
{
    // One update of the row, whatever its mark: under read committed a second station waiting on the row lock
    // evaluates the new values against the first one's mark, so the returned mark is who holds it now.
    const ColunasMarca c = Colunas(Tipo);
    // Used in both assignments. In an SQL update the right-hand sides see the row's old values, so
    // both columns take the same branch and user and session never come from different holders.
    const QString livre = QStringLiteral("(not f_marca_ativa(%1, %2) or %1 = :usuario)")
                              .arg(QLatin1String(c.usuario), QLatin1String(c.sessao));
    TQuery q(QStringLiteral("update %1 set %2 = case when %4 then :usuario else %2 end, "
                            "%3 = case when %4 then :sessao else %3 end where %5 = :chave returning %2, %3")
                 .arg(QLatin1String(c.tabela), QLatin1String(c.usuario), QLatin1String(c.sessao), livre,
                      QLatin1String(c.chave)));
    q.SetDatabase(&Banco);
    // One value for each distinct name, in order of first appearance: usuario, sessao, chave.
    // Reordering the statement means reordering this list.
    q.Open(QVariantList{Usuario, NumeroSessao, Chave});
    if (q.IsEmpty())
        return -1;
    const int dono = q.Fields(0).AsInteger();
    return dono == Usuario && q.Fields(1).AsLargeInt() == NumeroSessao ? 0 : dono;
}

// Clears the mark only while user and session still match, so a late release cannot remove one
// that has since passed to another user or to another session of the same user.
void LiberarRegistroMarcado(const QString& Tipo, int Chave, int Usuario, qint64 NumeroSessao)
{
    const ColunasMarca c = Colunas(Tipo);
    ExecutarComando(QStringLiteral("update %1 set %2 = 0, %3 = 0 where %4 = :0 and %2 = :1 and %3 = :2")
                        .arg(QLatin1String(c.tabela), QLatin1String(c.usuario), QLatin1String(c.sessao),
                             QLatin1String(c.chave)),
                    QVariantList{Chave, Usuario, NumeroSessao});
}

// Liberar writes to the database and may throw; an exception leaving a destructor would end the
// program, hence the catch-all.
TMarcaAlteracao::~TMarcaAlteracao()
{
    try {
        Liberar();
    } catch (...) {
        // A closing screen whose connection is gone leaves the mark; nothing else to do here.
    }
}

int TMarcaAlteracao::Marcar(int Chave)
{
    // One object holds at most one mark: the previous one is given up first, even if the new one
    // is then refused.
    Liberar();
    const int usuario = ObterCodigoUsuario().toInt();
    int dono = MarcarRegistroSeLivre(m_tipo, Chave, usuario);
    // The support login may free a mark that another user holds (a workstation that hangs with its connection
    // still open), once confirmed.
    if (dono > 0 && Sessao().Suporte()
        && MostrarMensagem(QStringLiteral("Este registro está em alteração pelo usuário ")
                               + Lookups::Parceiro.Descricao(dono) + QStringLiteral(". Deseja liberá-lo?"),
                           tmConfirmacao)
               == mrYes) {
        MarcarRegistroEmAlteracao(false, m_tipo, Chave);
        // Asked again rather than assumed, since another station may take the record between the
        // clearing and this call; its user is then the one returned.
        dono = MarcarRegistroSeLivre(m_tipo, Chave, usuario);
    }
    // User and session are remembered as they were at marking, so the release names the same
    // holder even if the login session changes meanwhile.
    if (dono == 0) {
        m_chave = Chave;
        m_usuario = usuario;
        m_sessao = Sessao().Numero;
    }
    return dono;
}

namespace {

void avisarDono(int dono, const QString& recusa)
{
    MostrarMensagem(recusa + Lookups::Parceiro.Descricao(dono) + QLatin1Char('!'), tmInformacao);
}

} // namespace

// A missing record (-1) gives false without a message, as there is no holder to name.
bool TMarcaAlteracao::MarcarOuAvisar(int Chave, const QString& Recusa)
{
    const int dono = Marcar(Chave);
    if (dono > 0)
        avisarDono(dono, Recusa);
    return dono == 0;
}

// Only asks, without marking; the answer may be outdated a moment later. The mark of the current
// user counts as well.
bool TMarcaAlteracao::EmAlteracao(int Chave, const QString& Recusa) const
{
    const int dono = ObterUsuarioEmAlteracao(m_tipo, Chave);
    if (dono != 0)
        avisarDono(dono, Recusa);
    return dono != 0;
}

void TMarcaAlteracao::Liberar()
{
    if (m_chave == 0)
        return;
    // The key is forgotten before the statement runs, so a release that fails is not tried again
    // by the next Marcar or by the destructor.
    const int chave = m_chave;
    m_chave = 0;
    LiberarRegistroMarcado(m_tipo, chave, m_usuario, m_sessao);
}

// Keeps m_chave, unlike Liberar, so a later Liberar sends the release once more; if the mark is
// already cleared, that update matches no row.
void TMarcaAlteracao::LiberarNaGravacao()
{
    if (m_chave != 0)
        LiberarRegistroMarcado(m_tipo, m_chave, m_usuario, m_sessao);
}

// ---- copy and listing -----------------------------------------------------------------------------------------

void CopiarRegistro(TDataSource& Fonte, const QList<QWidget*>& Controles, const QString& SQLOrigem,
                    const QVariant& Parametros, const TMarcaCopia& Marca)
{
    TDataSet* ds = Fonte.DataSet();
    if (!ds || !ds->Active())
        return;
    // Read before the insert and written back at the end, so the given controls finish with the
    // text they showed at the start instead of what was copied from the source.
    QStringList textos;
    for (QWidget* c : Controles)
        textos << TextoControle(c);
    {
        std::unique_ptr<TQuery> origem = CriarQueryAberta(SQLOrigem, Parametros);
        // Checked before Insert, so a source without rows leaves the dataset in its present state.
        if (origem->IsEmpty())
            return;
        ds->Insert();
        for (int i = 0; i < ds->FieldCount(); ++i) {
            TField& f = ds->Fields(i);
            const TField* o = origem->FindField(f.FieldName());
            // A NULL in the source does not overwrite, so what the new record already holds in
            // that field stays.
            if (!o || o->IsNull() || f.FieldKind() == TFieldKind::fkCalculated || f.ReadOnly())
                continue;
            f.SetValue(o->Value());
        }
        // Taken before the description and key are altered below. With index 0 and a source key of
        // 57, "57" is memorized and the field itself then becomes 0. An index outside the fields
        // memorizes an empty text.
        const int memorizado = Marca.CampoMemorizado;
        DefinirCodigoMemorizado(memorizado >= 0 && memorizado < ds->FieldCount() ? ds->Fields(memorizado).AsString()
                                                                                 : QString());
        if (Marca.MarcarDescricao) {
            // Relies on the field order: key first, description second. "Mesa" becomes "Mesa -
            // COPIA".
            if (ds->FieldCount() > 1)
                ds->Fields(1).SetAsString(origem->FieldCount() > 1 ? ds->Fields(1).AsString()
                                                                         + QStringLiteral(" - COPIA")
                                                                   : QStringLiteral(" - COPIA"));
        }
        // The copy is a new record in every register: its key is drawn again on save.
        if (ds->FieldCount() > 0)
            ds->Fields(0).SetAsInteger(0);
    }
    for (qsizetype i = 0; i < Controles.size(); ++i)
        DefinirTextoControle(Controles[i], textos[i]);
    const qsizetype primeiro = Marca.ControleGuardado;
    if (primeiro >= 0 && primeiro < Controles.size())
        GuardarTextosCampos({Controles[primeiro]}, u'r');
}

namespace {

// Width in characters for columns whose field has no display width in the screen's dataset; the
// caller turns it into pixels.
int LarguraPadrao(const TField& f)
{
    switch (f.DataType()) {
    case TFieldType::ftSmallint:
    case TFieldType::ftInteger:
    case TFieldType::ftLargeint:
        return 10;
    case TFieldType::ftFloat:
    case TFieldType::ftCurrency:
        return 12;
    case TFieldType::ftDate:
        return 10;
    case TFieldType::ftDateTime:
        return 18;
    default:
        return 20;
    }
}

} // namespace

void MostrarListagemImpressao(TDataSource* Fonte, const QString& Titulo, const QString& SQL,
                              const QVariant& Parametros)
{
    std::unique_ptr<TFormListagemImpressao> tela = CriarListagemImpressao();
    // The unique_ptr owns the form; if closing it also deleted it, it would be destroyed twice.
    tela->setAttribute(Qt::WA_DeleteOnClose, false);
    tela->DefinirConsulta(CriarQueryAberta(SQL, Parametros));
    TQuery* consulta = tela->Query1();
    TDataSet* origem = Fonte ? Fonte->DataSet() : nullptr;
    int total = 0;
    for (int i = 0; i < consulta->FieldCount(); ++i) {
        const TField& f = consulta->Fields(i);
        const TField* igual = origem ? origem->FindField(f.FieldName()) : nullptr;
        const QString titulo = ObterTituloCampo(Fonte, f.FieldName());
        // The screen's own field of the same name decides the width when it has one. A date
        // without it gets 10 * 7 = 70 pixels.
        const int largura = (igual && igual->DisplayWidth() > 0 ? igual->DisplayWidth() : LarguraPadrao(f)) * 7;
        TColumn* c = tela->DBGrid1->AdicionarColuna(f.FieldName(), titulo, largura);
        total += largura;
        (void)c;
    }
    if (const int n = tela->DBGrid1->ColumnCount(); n > 0) {
        TColumn* ultima = tela->DBGrid1->Columns(n - 1);
        // The last column takes the room left over, but is never narrowed. In a grid 800 wide with
        // columns of 70, 140 and 140, the rest is 800 - 22 - (350 - 140) = 568, so the last one
        // grows from 140 to 568.
        const int resto = tela->DBGrid1->width() - 22 - (total - ultima->Width());
        if (resto > ultima->Width())
            ultima->SetWidth(resto);
    }
    tela->RichEdit1->clear();
    tela->RichEdit1->setTextColor(Qt::black);
    tela->RichEdit1->setFontPointSize(10);
    tela->TituloListagem = QStringLiteral("Listagem de ") + Titulo;
    tela->RichEdit1->append(ObterNomeEmpresa());
    tela->RichEdit1->append(tela->TituloListagem + QStringLiteral("      ")
                            + ObterDataHoraServidor().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")));
    tela->ShowModal();
}

} // namespace tavoren
