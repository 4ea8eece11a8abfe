/*
 * Builds the routine tree from one SQL statement and later opens routines from the rows it left
 * loaded. MontarMenuArvore fills the query that QMenu() hands out, and AbrirRotinaMenu searches
 * that same query, so it refuses everything while the query is closed. A node's text links the
 * two: shortcut, "-" and description are joined for the tree, and SepararTextoRotina takes them
 * apart again.
 */
#include "UnMenuArvore.h"

#include "config/UnDMConf.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/Sessao.h"
#include "framework/dispatch/UnDespacho.h"
#include "framework/widgets/EventosMensagem.h"

#include <QTreeWidget>

namespace tavoren {

TQuery& QMenu()
{
    // The answer changes when the data module appears or goes, so each operation fetches the
    // reference anew.
    if (TDMConf* dm = DMConf())
        return dm->QMenu;
    // Never destroyed: the query must not outlive the connection at the program's end.
    static TQuery* q = new TQuery;
    return *q;
}

namespace {

// Both conditions are pasted into two subqueries, so `r` and `rr` must each call their own table
// `f` and a row of `menu` `p`. For the support login the text holds no :login, and the caller
// leaves that parameter alone.
QString SqlMenuArvore(bool suporte)
{
    // :busca the search text (lower case, no accents; '' for none), :login the login (not for the support login).
    const QString visivel =
        suporte ? QString()
                : QStringLiteral(" and f.menu_secreto = 'N' and exists (select 1 from priv v where v.privusulogin = :login "
                                 "and v.privmenuform = f.menuform)");
    const QString busca = QStringLiteral(
        " and (coalesce(:busca, '') = '' or f_sem_acento(lower(f.menudes)) like '%' || :busca || '%' "
        "or f_sem_acento(lower(p.menudes)) like '%' || :busca || '%')");
    const QString colunas =
        QStringLiteral("menucod, menudes, menugrupo, menuatalho, menuform, menuativo, menu_secreto");
    // Both forms yield priva, privi and prive, so the columns are the same for each login. The
    // left join keeps rows without a `priv` row, such as groups.
    const QString direitos = suporte ? QStringLiteral(", null::char(1) as priva, null::char(1) as privi, "
                                                      "null::char(1) as prive from t")
                                     : QStringLiteral(", x.priva, x.privi, x.prive from t left join priv x on "
                                                      "x.privusulogin = :login and x.privmenuform = t.menuform");
    // Reports come from another table, so their codes are moved above the highest menu code: with
    // a maximum of 500, mx.grupo is 501 and report 7 becomes 508. Code 501 is the extra group for
    // reports without a positive menugrupo. Groups are derived from the rows that passed the
    // filters, so a group with nothing visible drops out.
    return QStringLiteral(
               "with mx as (select coalesce(max(menucod), 0) + 1 as grupo from menu), "
               // the visible routines
               "r as (select f.menucod, f.menudes, f.menugrupo, f.menuatalho, f.menuform, f.menuativo, f.menu_secreto "
               "      from menu f join menu p on p.menucod = f.menugrupo "
               "      where f.menucod <> f.menugrupo and f.menuativo = 'S'")
           + visivel + busca
           + QStringLiteral("), "
                            // the user-defined reports; a report passes the search by its own description or that of
                            // any routine or group
                            "rr as (select mx.grupo + f.menucod as menucod, f.menudes, "
                            "       case when coalesce(f.menugrupo, 0) > 0 then f.menugrupo else mx.grupo end as menugrupo, "
                            "       f.menuatalho, f.menuform, f.menuativo, f.menu_secreto "
                            "       from menurel f cross join mx "
                            "       where exists (select 1 from menu p where true")
           + busca + QStringLiteral(")") + visivel
           + QStringLiteral("), "
                            // the groups of what is visible, and the group of the reports without one
                            "g as (select p.menucod, p.menudes, p.menugrupo, p.menuatalho, p.menuform, p.menuativo, "
                            "      p.menu_secreto from menu p "
                            "      where p.menucod = p.menugrupo and p.menucod in (select menugrupo from r union "
                            "      select menugrupo from rr)), "
                            "gr as (select mx.grupo as menucod, 'Relatórios Personalizados'::varchar as menudes, "
                            "       mx.grupo as menugrupo, '0'::varchar as menuatalho, ''::varchar as menuform, "
                            "       'S'::char(1) as menuativo, 'N'::char(1) as menu_secreto from mx "
                            "       where exists (select 1 from rr where rr.menugrupo = mx.grupo)), "
                            "t as (select * from g union all select * from gr union all select * from r "
                            "      union all select * from rr) "
                            "select t.")
           + colunas.split(QStringLiteral(", ")).join(QStringLiteral(", t.")) + direitos
           // a group's row comes before its routines whatever their codes
           + QStringLiteral(" order by t.menugrupo, (t.menucod <> t.menugrupo), t.menucod");
}

} // namespace

// With a null `arvore` the rows are still loaded and counted, group rows included, but no node is
// made.
int MontarMenuArvore(const QString& login, QTreeWidget* arvore, const QString& buscaInformada)
{
    TQuery& q = QMenu();
    if (arvore)
        arvore->clear();
    q.Close();
    QString busca;
    // The text goes through the same database function as the columns, so both sides of the `like`
    // are folded alike.
    if (!buscaInformada.isEmpty())
        busca = AbrirConsultaValor(QStringLiteral("select f_sem_acento(:0)"), buscaInformada).toString().toLower();
    const bool suporte = login == QLatin1String(LoginSuporte);
    q.SetSQL(SqlMenuArvore(suporte));
    q.ParamByName(u"busca").Value = busca;
    if (!suporte)
        q.ParamByName(u"login").Value = login;
    q.Open();
    int linhas = 0;
    QTreeWidgetItem* grupo = nullptr;
    for (q.First(); !q.Eof(); q.Next()) {
        ++linhas;
        if (!arvore)
            continue;
        const int codigo = q["menucod"].AsInteger();
        // A row whose menucod equals its menugrupo is a group. The query sorts group 30 ahead of
        // its routine 12, so `grupo` is set before the routines follow; another order would hang
        // them under the preceding group.
        if (codigo == q["menugrupo"].AsInteger()) {
            grupo = new QTreeWidgetItem(arvore, {RemoverAcentos(q["menudes"].AsString()).toUpper()});
            grupo->setData(0, Qt::UserRole, codigo);
        } else {
            auto* item = new QTreeWidgetItem({q["menuatalho"].AsString() + u'-' + q["menudes"].AsString()});
            item->setData(0, Qt::UserRole, codigo);
            if (grupo)
                grupo->addChild(item);
            else
                arvore->addTopLevelItem(item);
        }
    }
    if (arvore && !buscaInformada.isEmpty())
        arvore->expandAll();
    return linhas;
}

bool SepararTextoRotina(const QString& texto, QString& atalho, QString& descricao)
{
    // Only the first "-" counts: "12-Contas - Pagar" gives "12" and "Contas - Pagar". A shortcut
    // must therefore hold no "-" itself.
    const qsizetype i = texto.indexOf(u'-');
    if (i < 0) {
        // The emptied shortcut makes AbrirRotinaMenu turn such a text down.
        atalho.clear();
        descricao = texto;
        return false;
    }
    atalho = texto.left(i);
    descricao = texto.mid(i + 1);
    return true;
}

bool AbrirRotinaMenu(const QString& descricao, const QString& atalho, const std::function<void()>& aposAbrir)
{
    TQuery& q = QMenu();
    if (!q.Active() || atalho.isEmpty())
        return false;
    QString chave;
    bool achou = false;
    // Both texts must match exactly, case included, and the first matching row wins. The scan
    // moves the cursor of the shared query.
    for (q.First(); !q.Eof(); q.Next())
        if (q["menudes"].AsString() == descricao && q["menuatalho"].AsString() == atalho) {
            chave = q["menuform"].AsString();
            achou = true;
            break;
        }
    if (!achou)
        return false;
    if (!AbrirMenuForm(chave)) {
        MostrarMensagem(QStringLiteral("Tela não encontrada: ") + chave, tmInformacao);
        return false;
    }
    // Recorded only after the dispatcher has opened the key, so a failed opening leaves no trace
    // in the history.
    RegistrarAcesso(chave);
    if (aposAbrir)
        aposAbrir();
    return true;
}

void RegistrarAcesso(const QString& chave)
{
    // One row per user and key (the table's key); two workstations of one user may record at once.
    ExecutarComando(QStringLiteral("insert into hist_acesso (ha_usuparcod, ha_menuform, ha_data) values (:0,:1,:2) "
                                   "on conflict (ha_usuparcod, ha_menuform) do update set ha_data = excluded.ha_data"),
                    QVariantList{Sessao().Usuario, chave, ObterDataHoraServidor()});
}

void PodarHistoricoAcesso()
{
    TQuery q(QStringLiteral("select ha_data from hist_acesso join menu f on f.menuform = ha_menuform "
                            "where ha_usuparcod = :0 order by ha_data desc limit 10"));
    q.Open(Sessao().Usuario);
    if (q.IsEmpty())
        return;
    // Rows come newest first, so the last of at most ten is the oldest one kept and its time is
    // the cut-off. With 14 rows of different times the four oldest go; with 6 nothing is older.
    // The delete has no join, so older rows whose key is not in `menu` go too.
    q.Last();
    ExecutarComando(QStringLiteral("delete from hist_acesso where ha_usuparcod = :0 and ha_data < :1 "),
                    QVariantList{Sessao().Usuario, q["ha_data"].AsVariant()});
}

} // namespace tavoren
