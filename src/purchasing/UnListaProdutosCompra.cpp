/*
 * Builds the SQL of two purchasing queries: the products a supplier can deliver with the quantity
 * to buy, and the open orders that will bring a product. The product list is put together in three
 * levels: the innermost select computes the figures per product, the middle one splits each
 * difference into suggestion or excess, and the outermost filters and sorts by those results.
 * Month limits come from expressions the server evaluates, while the filter's values are gathered
 * by name and returned in marker order. Statement and parameters therefore belong together, and a
 * changed text needs its parameters built again.
 */
#include "UnListaProdutosCompra.h"

#include "framework/data/ComandoSQL.h"

#include <QHash>
#include <QStringList>

namespace tavoren {

namespace {

// The first day of the month n months before the current one.
QString InicioMes(int n)
{
    // The server's current_date decides, not the program's clock. In the middle of March, n = 0
    // gives 1 March and n = 3 gives 1 December of the year before. The cast is needed because
    // subtracting an interval yields a timestamp.
    return QStringLiteral("(date_trunc('month', current_date) - interval '") + QString::number(n)
           + QStringLiteral(" month')::date");
}

QString NomeMes(int n)
{
    // PostgreSQL arrays count from 1, so the month number 1 to 12 picks its name directly, without
    // an offset. The cast gives the column a fixed text type of three characters.
    return QStringLiteral("cast((array['JAN','FEV','MAR','ABR','MAI','JUN','JUL','AGO','SET','OUT','NOV','DEZ'])"
                          "[extract(month from ")
           + InicioMes(n) + QStringLiteral(")] as varchar(3))");
}

} // namespace

// The need is worked out twice, in units and in supplier packages, and the package figure is not
// the unit figure divided. With a minimum of 10, no margin, 25 available, nothing on order and
// packages of 5, dif is 10 - 25 = -15 and for_dif is 2 - 5 = -3, so the row shows an excess of 15
// units or 3 packages and a suggestion of 0.
TConsultaProdutosCompra MontarListaProdutosCompra(const TFiltroProdutosCompra& f)
{
    // Indexed by TTipoFornecedor, so the order must follow that enum. The SQL keeps a link when
    // its fpetipo occurs inside the chosen text: "PA" accepts both P and A, while "P" accepts P
    // alone.
    static const char* const kTipos[] = {"P", "A", "PA"};
    // The codes become one PostgreSQL array literal, such as {100,101}, bound as a single value.
    // An empty list gives {}, which matches no product, so "presente" stays a blank on each row.
    QStringList presentes;
    for (int p : f.Presentes)
        presentes << QString::number(p);
    // Sales fall into half-open months, from the first day up to but not including the next first
    // day, so no sale counts twice. The oldest month has only an upper limit (m2) in its own sum;
    // its lower limit is the m3 of the where clause, so widening that clause would swell qtant3.
    const QString m3 = InicioMes(3), m2 = InicioMes(2), m1 = InicioMes(1), m0 = InicioMes(0);

    // The nesting is needed because SQL can't use a column alias in the where clause of the same
    // select: qtsug and the for_ columns can be filtered only from outside. A link whose fpemult
    // is 0 or null counts as a package of 1, which keeps the divisions by it valid. Products
    // without sales or supplier row stay in the list through left joins, with zeros from coalesce.
    // A 0 or empty text switches its filter off inside the statement, and the final "where 1 = 1"
    // lets the later conditions start with "and".
    QString s = QStringLiteral(
        "select * from (\n"
        "select t.*,\n"
        "       case when t.dif > 0 then round(t.dif) else 0 end as qtsug,\n"
        "       case when t.dif < 0 then -t.dif else 0 end as qtexesso,\n"
        "       case when t.for_dif > 0 then round(t.for_dif) else 0 end as for_qtsug,\n"
        "       case when t.for_dif < 0 then -t.for_dif else 0 end as for_qtexesso\n"
        "  from (\n"
        "select case when e.est_pro_cod = any(cast(:presentes as integer[])) then 'S' else ' ' end as presente,\n"
        "       e.est_pro_cod, e.est_pro_des, e.est_uve_cod,\n"
        "       cast(left(cast(cast(round(p.fpemult) as integer) as text) || ' X ' || coalesce(e.est_uve_des, ''), 40)\n"
        "            as varchar(40)) as est_uve_des,\n"
        "       e.est_uve_un, e.est_uve_mult, e.est_dtultentr, e.est_qtultentr, e.est_vlultentr, e.est_qt,\n"
        "       e.est_qtdisp, e.est_girodia, e.est_duracao, e.est_duracaodisp, e.est_qtmin, e.est_qtcompra,\n"
        "       e.est_aprovcredicms, e.est_custoreal, e.est_custocompra,\n"
        "       coalesce(f.forpze, 0) as forpze, coalesce(f.formargsegest, 0) as formargsegest,\n"
        "       p.fpemult, p.fpecodproforn,\n       ")
        + NomeMes(3) + QStringLiteral(" as des_mes_ant3, ") + NomeMes(2) + QStringLiteral(" as des_mes_ant2, ")
        + NomeMes(1) + QStringLiteral(" as des_mes_ant1, ") + NomeMes(0) + QStringLiteral(" as des_mes_atual,\n")
        + QStringLiteral(
            "       q.qtant3, q.qtant2, q.qtant1, q.qtatual,\n"
            "       round(e.est_qtmin) + a.margem as qtideal,\n"
            "       round(e.est_qtmin) + a.margem - e.est_qtdisp - e.est_qtcompra as dif,\n"
            "       q.qtant3 / p.fpemult as for_qtant3, q.qtant2 / p.fpemult as for_qtant2,\n"
            "       q.qtant1 / p.fpemult as for_qtant1, q.qtatual / p.fpemult as for_qtatual,\n"
            "       e.est_girodia / p.fpemult as for_est_girodia, e.est_qtdisp / p.fpemult as for_est_qtdisp,\n"
            "       round(e.est_qtmin / p.fpemult) as for_est_qtmin,\n"
            "       round((e.est_qtmin + a.margem) / p.fpemult) as for_qtideal,\n"
            "       e.est_qtcompra / p.fpemult as for_est_qtcompra,\n"
            "       round((e.est_qtmin + a.margem) / p.fpemult) - (e.est_qtdisp + e.est_qtcompra) / p.fpemult as for_dif,\n"
            "       e.est_qtultentr / p.fpemult as for_est_qtultentr,\n"
            "       e.est_vlultentr * p.fpemult as for_est_vlultentr,\n"
            "       e.est_custocompra * p.fpemult as for_est_custocompra\n"
            "  from sd.vw_est e\n"
            "  join (select fpeprocod, coalesce(nullif(fpemult, 0), 1) as fpemult, fpecodproforn from fpe\n"
            "         where fpeempparcod = :emp and fpeforparcod = :forn and position(fpetipo in :tipos) > 0) p\n"
            "       on p.fpeprocod = e.est_pro_cod\n"
            "  left join forn f on f.forparcod = e.est_forn_cod\n"
            "  left join (select fat_pro_cod,\n"
            "                    sum(fat_qtmult) filter (where fat_nf_dtemi < ")
        + m2 + QStringLiteral(") as ant3,\n                    sum(fat_qtmult) filter (where fat_nf_dtemi >= ") + m2
        + QStringLiteral(" and fat_nf_dtemi < ") + m1
        + QStringLiteral(") as ant2,\n                    sum(fat_qtmult) filter (where fat_nf_dtemi >= ") + m1
        + QStringLiteral(" and fat_nf_dtemi < ") + m0
        + QStringLiteral(") as ant1,\n                    sum(fat_qtmult) filter (where fat_nf_dtemi >= ") + m0
        + QStringLiteral(") as atual\n"
                         "               from sd.vw_fat\n"
                         "              where fat_emp_cod = :emp and fat_opnftipo_cod in ('VE', 'VI', 'VV')\n"
                         "                and fat_nf_sta <> 'EX' and fat_nf_dtemi >= ")
        + m3
        + QStringLiteral(
            " and fat_nf_dtemi < current_date + 1\n"
            "              group by fat_pro_cod) v on v.fat_pro_cod = e.est_pro_cod\n"
            "  cross join lateral (select coalesce(v.ant3, 0) / e.est_uve_mult as qtant3,\n"
            "                             coalesce(v.ant2, 0) / e.est_uve_mult as qtant2,\n"
            "                             coalesce(v.ant1, 0) / e.est_uve_mult as qtant1,\n"
            "                             coalesce(v.atual, 0) / e.est_uve_mult as qtatual) q\n"
            "  cross join lateral (select coalesce(f.formargsegest, 0) * coalesce(e.est_girodia, 0) as margem) a\n"
            " where e.est_emp_cod = :emp and e.est_foralinha = 'N'\n"
            "   and (:busca = '' or cast(e.est_pro_cod as text) like '%' || :busca || '%'\n"
            "        or e.est_pro_des like '%' || :busca || '%' or e.est_uve_des like '%' || :busca || '%')\n"
            "   and (:depp = 0 or e.est_depp_cod = :depp) and (:secp = 0 or e.est_secp_cod = :secp)\n"
            "   and (:cat = 0 or e.est_cat_cod = :cat) and (:scat = 0 or e.est_scat_cod = :scat)\n"
            "   and (:pro = 0 or e.est_pro_cod = :pro)) t) l\n"
            " where 1 = 1");
    // Both conditions look at supplier packages, not units. for_qtsug is already rounded, so a
    // need of 0.4 package became 0 and drops out, while 0.6 became 1 and stays. for_qtexesso is
    // not rounded, so the floor demands at least one whole package too many: 0.9 drops out.
    if (f.Condicao == TFiltroProdutosCompra::ComSugestao)
        s += QStringLiteral(" and floor(l.for_qtsug) > 0");
    else if (f.Condicao == TFiltroProdutosCompra::ComExcesso)
        s += QStringLiteral(" and floor(l.for_qtexesso) > 0");
    // This text goes in as it stands, without binding, so it must be empty or start with " and",
    // and may name only columns that the select called l returns. It must never be given typed
    // text.
    s += f.FiltroMinimo;
    // Without an order chosen, by description.
    static const char* const kOrdens[] = {"est_pro_cod", "est_pro_des", "est_girodia"};
    // kOrdens is indexed by TOrdem and has no entry for SemOrdem, whose value 3 lies past its end,
    // so this test must come before the lookup. Decrescente has no effect without a chosen order.
    if (f.Ordem != TFiltroProdutosCompra::SemOrdem)
        s += QStringLiteral(" order by l.") + QLatin1String(kOrdens[f.Ordem])
             + (f.Decrescente ? QStringLiteral(" desc") : QString());
    else
        s += QStringLiteral(" order by l.est_pro_des");
    // The values by name, bound in the order the markers first appear.
    const QHash<QString, QVariant> valores{
        {QStringLiteral("emp"), f.Empresa},
        {QStringLiteral("forn"), f.Fornecedor},
        {QStringLiteral("tipos"), QLatin1String(kTipos[f.Tipo])},
        {QStringLiteral("presentes"), QLatin1Char('{') + presentes.join(QLatin1Char(',')) + QLatin1Char('}')},
        {QStringLiteral("busca"), f.Busca.trimmed()},
        {QStringLiteral("depp"), f.Departamento},
        {QStringLiteral("secp"), f.Secao},
        {QStringLiteral("cat"), f.Categoria},
        {QStringLiteral("scat"), f.SubCategoria},
        {QStringLiteral("pro"), f.Produto}};
    TConsultaProdutosCompra c{s, {}};
    const auto traduzido = TraduzirSQL(s); // held: a range over its member would outlive a temporary
    // A marker used several times, like :emp, gets one value. For the present text the values run
    // presentes, emp, forn, tipos, busca, depp, secp, cat, scat, pro. A name missing from the
    // table above would yield an invalid QVariant without an error, so a new marker needs its
    // entry there.
    for (const QString& nome : traduzido->nomes)
        c.Parametros << valores.value(nome);
    return c;
}

// Items are matched to their order by number and company together. The joins are inner ones, so an
// order appears only if it has the product, and twice if the product is on two of its lines. The
// earliest programmed date comes first, with the order number settling ties. Three packages with a
// multiplier of 12 show a qtdetotal of 36.
QString SQLPedidosAChegar()
{
    return QStringLiteral(
        "select pccod, pcforparcod, pardes, pcdtprog, pciqtde, pciuvemult, pciqtde * pciuvemult as qtdetotal "
        "from pc join par on parcod = pcforparcod "
        "join pci on pcipccod = pccod and pcipcempparcod = pcempparcod "
        "where pcsta = 'AA' and pcempparcod = :0 and pciprocod = :1 order by pcdtprog, pccod");
}

} // namespace tavoren
