/*
 * Builds the statements behind the wholesale goal grids, saves a goal with its items, and prepares
 * the indicator query. A shape index from 0 to 2 selects the group and item kinds, the item
 * statement and the filter that an item code feeds. When saving, GravarMetaAtac validates first,
 * then writes the header to obtain the goal code, stores or clears the items and finally deletes
 * rows left without a target. For indicators, FiltroIndicadoresItem turns grid codes into a filter
 * and ValoresIndicadores lists it in the placeholder order of SQLIndicadoresMetaAtac. The
 * functions keep no changing state between calls.
 */
#include "UnMetaAtac.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/UnControleTransacao.h"

#include <QStringList>

namespace tavoren {

// Shapes 1 and 2 share the representative as their group, so the group kind alone does not
// identify a shape; the item kind from TipoItemFormato does.
int TipoGrupoFormato(int Formato)
{
    switch (Formato) {
    case 0: return int(TTipoGrupoMeta::Empresa);
    case 1:
    case 2: return int(TTipoGrupoMeta::Vendedor);
    }
    return -1;
}

// Must stay in step with FormatoDoItem, which maps the item kind's text back to the same index: 1
// is the distribution in both.
int TipoItemFormato(int Formato)
{
    switch (Formato) {
    case 0: return int(TTipoItemMeta::Vendedor);
    case 1: return int(TTipoItemMeta::Distribuicao);
    case 2: return int(TTipoItemMeta::Categoria);
    }
    return -1;
}

// The comparison is exact, with no trimming or case folding: "CATEGORIA" gives 2, while
// "categoria" or a padded text gives -1.
int FormatoDoItem(const QString& TipoItem)
{
    if (TipoItem == u"VENDEDOR")
        return 0;
    if (TipoItem == u"DISTRIBUICAO")
        return 1;
    if (TipoItem == u"CATEGORIA")
        return 2;
    return -1;
}

// Shape 0 reads a single company and is the only branch with a placeholder. Any other index, even
// one outside the shapes, gets the active representatives, so a caller cannot rely on an empty
// statement here as it can with SQLItensMetaAtac.
QString SQLGruposMetaAtac(int Formato)
{
    if (Formato == 0)
        return QStringLiteral("select parcod as grupocod, pardes as grupodes, 0 as qtdeItem from par where parcod = :0");
    return QStringLiteral("select parcod as grupocod, pardes as grupodes, 0 as qtdeItem \nfrom par\njoin rca on rcaparcod "
                          "= parcod \nwhere parsit ='A' order by pardes");
}

namespace {

// Target columns for a new goal, under the same names as in kGuardados so that both variants
// expose the same fields. The casts fix the column types: a bare '' would come back as text and a
// bare 0.0000 as a numeric without declared precision. Here numeric(14,4) leaves ten digits before
// the decimal point and four after it.
const char* const kZeros =
    "      ,cast('' as varchar(1)) as metaiobjvltipo \n"
    "      ,cast(0.0000 as numeric(14,4)) as metaiobjvl \n"
    "      ,cast(0.0000 as numeric(14,4)) as metaiobjvlpremio \n"
    "      ,cast('' as varchar(1)) as metaiobjposprotipo \n"
    "      ,cast(0.0000 as numeric(14,4)) as metaiobjpospro \n"
    "      ,cast(0.0000 as numeric(14,4)) as metaiobjpospropremio \n"
    "      ,cast('' as varchar(1)) as metaiobjposclitipo \n"
    "      ,cast(0.0000 as numeric(14,4)) as metaiobjposcli \n"
    "      ,cast(0.0000 as numeric(14,4)) as metaiobjposclipremio \n";
// Target columns read from metai. They are not coalesced, so an item without a stored row shows
// nulls here, unlike the zeros of a new goal. A target column added here also belongs in kZeros
// and in the insert, update and delete of GravarMetaAtac.
const char* const kGuardados =
    ",metaiobjvltipo \n,metaiobjvl \n,metaiobjvlpremio \n,metaiobjposprotipo \n,metaiobjpospro \n"
    ",metaiobjpospropremio \n,metaiobjposclitipo \n,metaiobjposcli \n,metaiobjposclipremio \n";

} // namespace

// Assembles the common head, the columns of the shape, the target columns and the joins. The
// pieces are simply concatenated, so the space or line break at the end of a piece, and the
// leading comma of the target columns, keep the SQL valid. With Novos the goal code is still a
// placeholder although no join reads it, which lets both variants take the same two values.
QString SQLItensMetaAtac(int Formato, bool Novos)
{
    const QString z = QString::fromLatin1(kZeros), s = QString::fromLatin1(kGuardados);
    // The goal (:0) and the company (:1) named once, at the head, for every shape.
    const QString p = QStringLiteral("with p as (select cast(:0 as integer) as meta, cast(:1 as integer) as emp) \n");
    switch (Formato) {
    // The company is the group on all rows, taken from the parameter and not from a table. In the
    // stored variant metai is left joined, so active representatives without a saved target still
    // appear, and their metaigrupocod of 0 tells them from stored rows.
    case 0:
        return Novos ? p + QStringLiteral("select p.emp as grupocod \n      ,rcaparcod as itemcod \n"
                                          "      ,cast(pardes as varchar(100)) as itemdes \n      ,0 as metaigrupocod \n") +
                           z +
                           QStringLiteral(" from p, rca \n  join par on rcaparcod = parcod and parsit ='A' \n"
                                          "order by pardes ")
                     : p + QStringLiteral("select p.emp as grupocod \n,coalesce(metaigrupocod, 0) as metaigrupocod \n"
                                          ",rcaparcod as itemcod \n,cast(pardes as varchar(100)) as itemdes \n") +
                           s +
                           QStringLiteral("from p cross join rca \njoin par on rcaparcod = parcod and parsit ='A' \n"
                                          "left join metai on metai.metaiitemcod = rcaparcod and metai.metaimetacod = "
                                          "p.meta and metai.metaigrupocod = p.emp\norder by pardes ");
    // Joining rca on 1=1 pairs every distribution with every representative, and the join to par
    // then drops those whose parsit is not 'A'. Two active representatives and three distributions
    // give six rows. The goal, group and item conditions sit in the ON clause of the left join;
    // moved to a WHERE they would remove the pairs that have no target yet.
    case 1:
        return Novos ? p + QStringLiteral("select rcaparcod as grupocod \n      ,distri_cod as itemcod \n"
                                          "      ,cast(distri_des as varchar(100)) as itemdes \n      ,0 as metaigrupocod \n") +
                           z +
                           QStringLiteral(" from p, distri \njoin rca on 1=1 \n  join par on rcaparcod = parcod and "
                                          "parsit ='A' \ngroup by rcaparcod,distri_cod \norder by rcaparcod,distri_des ")
                     : p + QStringLiteral("select rcaparcod as grupocod \n,coalesce(metaigrupocod, 0) as metaigrupocod \n"
                                          ",distri_cod as itemcod \n,cast(distri_des as varchar(100)) as itemdes \n") +
                           s +
                           QStringLiteral("from p cross join distri \njoin rca on 1=1 \njoin par on rcaparcod = parcod and "
                                          "parsit ='A' \nleft join metai on metai.metaiitemcod = distri_cod and "
                                          "metai.metaimetacod = p.meta and metai.metaigrupocod = rcaparcod\n"
                                          "order by rcaparcod,distri_des ");
    // Same pairing as shape 1, with categories as items. Ordering by representative first keeps
    // the rows of one group together, with its categories by description inside it.
    case 2:
        return Novos ? p + QStringLiteral("select rcaparcod as grupocod \n      ,catcod as itemcod \n"
                                          "      ,cast(catdes as varchar(100)) as itemdes \n      ,0 as metaigrupocod \n") +
                           z +
                           QStringLiteral(" from p, cat \njoin rca on 1=1 \n  join par on rcaparcod = parcod and "
                                          "parsit ='A' \ngroup by rcaparcod,catcod \norder by rcaparcod,catdes ")
                     : p + QStringLiteral("select rcaparcod as grupocod \n,coalesce(metaigrupocod, 0) as metaigrupocod \n"
                                          ",catcod as itemcod \n,cast(catdes as varchar(100)) as itemdes \n") +
                           s +
                           QStringLiteral("from p cross join cat \njoin rca on 1=1 \njoin par on rcaparcod = parcod and "
                                          "parsit ='A' \nleft join metai on metai.metaiitemcod = catcod and "
                                          "metai.metaimetacod = p.meta and metai.metaigrupocod = rcaparcod\n"
                                          "order by rcaparcod,catdes ");
    }
    // An index outside the shapes yields an empty statement, so the caller has to check for it
    // before running the result.
    return {};
}

// Stops at the first target without a type, in the order value, product, client. A type without a
// target passes, and so does a premium without one: only amounts above zero demand a type. A type
// made of blanks counts as missing, in line with texto, which would store it as null.
void ValidarValoresItemAtac(const TItemMetaAtac& Item)
{
    if (Item.Valor > 0 && Item.TipoValor.trimmed().isEmpty())
        throw EMeta(kInformeTipoValor);
    if (Item.PosProduto > 0 && Item.TipoPosProduto.trimmed().isEmpty())
        throw EMeta(kInformeTipoPosProduto);
    if (Item.PosCliente > 0 && Item.TipoPosCliente.trimmed().isEmpty())
        throw EMeta(kInformeTipoPosCliente);
}

namespace {
// Stores an absent target as null: 0 or a negative amount becomes null, 150.5 stays 150.5. The
// closing delete of GravarMetaAtac coalesces to 0, so it treats null and zero alike.
QVariant alvo(double v)
{
    return v > 0 ? QVariant(v) : QVariant();
}
// Normalises a type letter before storage: " v " becomes "V", and blank text becomes null instead
// of an empty string.
QVariant texto(const QString& t)
{
    return t.trimmed().isEmpty() ? QVariant() : QVariant(t.trimmed().toUpper());
}
} // namespace

// Validates all items before any write, so a refused item costs no database work. The premiums are
// written as given, without the null conversion applied to targets and types.
int GravarMetaAtac(TDatabase& Banco, const TMeta& Meta, const QList<TItemMetaAtac>& Itens, int Usuario)
{
    for (const TItemMetaAtac& i : Itens)
        ValidarValoresItemAtac(i);
    // A goal that starts and ends on the same day is accepted; only an end before the start is
    // refused.
    if (Meta.Fim < Meta.Inicio)
        throw EMeta(kDataInicioFim);
    // The header comes first because its code is the key under which the items are written. The
    // code is then handed back through the lambda's result.
    return TControleTransacao::Executar(Banco, [&] {
        const int codigo = GravarCabecalhoMeta(Banco, Meta, Usuario);
        for (const TItemMetaAtac& i : Itens) {
            // An item with at least one positive target is written whole: with a value of 500 and
            // no product target, metaiobjpospro becomes null even if it held a number before. The
            // conflict clause turns a repeated save into an update that names only these nine
            // columns, so metaiobjqt, metaiobjpeso and metaiobjlitro of an existing row keep their
            // values. An item holding only premiums has no target and takes the other branch.
            if (i.TemAlvo())
                ExecutarComando(
                    Banco,
                    QStringLiteral("INSERT INTO public.metai (metaimetacod, metaigrupocod, metaiitemcod, metaiobjvl, "
                                   "metaiobjvltipo, metaiobjvlpremio, metaiobjposprotipo, metaiobjpospro , "
                                   "metaiobjpospropremio, metaiobjposclitipo, metaiobjposcli, metaiobjposclipremio) "
                                   "VALUES(:0, :1, :2, :3, :4, :5, :6, :7, :8, :9, :10, :11)ON CONFLICT ON CONSTRAINT "
                                   "pk_metai DO UPDATE SET metaiobjvl = EXCLUDED.metaiobjvl, metaiobjvltipo = "
                                   "EXCLUDED.metaiobjvltipo, metaiobjvlpremio = EXCLUDED.metaiobjvlpremio, "
                                   "metaiobjposprotipo = EXCLUDED.metaiobjposprotipo, metaiobjpospro = "
                                   "EXCLUDED.metaiobjpospro, metaiobjpospropremio = EXCLUDED.metaiobjpospropremio, "
                                   "metaiobjposclitipo = EXCLUDED.metaiobjposclitipo, metaiobjposcli = "
                                   "EXCLUDED.metaiobjposcli, metaiobjposclipremio = EXCLUDED.metaiobjposclipremio"),
                    QVariantList{codigo, i.Grupo, i.Item, alvo(i.Valor), texto(i.TipoValor), i.PremioValor,
                                 texto(i.TipoPosProduto), alvo(i.PosProduto), i.PremioPosProduto,
                                 texto(i.TipoPosCliente), alvo(i.PosCliente), i.PremioPosCliente});
            else
                // Cleared here: this screen's targets go; the row goes below when no target of the other screen is left.
                ExecutarComando(Banco,
                                QStringLiteral("update metai set metaiobjvl = null, metaiobjvltipo = null, "
                                               "metaiobjvlpremio = null, metaiobjposprotipo = null, metaiobjpospro = "
                                               "null, metaiobjpospropremio = null, metaiobjposclitipo = null, "
                                               "metaiobjposcli = null, metaiobjposclipremio = null where metaimetacod = "
                                               ":0 and metaiitemcod = :1 and metaigrupocod in (:2, 0)"),
                                QVariantList{codigo, i.Item, i.Grupo});
        }
        // Runs once, after the loop, because only then are the cleared columns null. It covers the
        // whole goal, including rows absent from the list. A row with all six targets null or zero
        // goes, premiums included; one whose metaiobjqt is still 12 stays. A new kind of target
        // must be added to this condition, or rows holding only that target would be deleted.
        ExecutarComando(Banco,
                        QStringLiteral("delete from metai where metaimetacod = :0 and coalesce(metaiobjvl, 0) <= 0 "
                                       "and coalesce(metaiobjqt, 0) <= 0 and coalesce(metaiobjpeso, 0) <= 0 and "
                                       "coalesce(metaiobjlitro, 0) <= 0 and coalesce(metaiobjpospro, 0) <= 0 and "
                                       "coalesce(metaiobjposcli, 0) <= 0"),
                        codigo);
        return codigo;
    });
}

// The same grid codes change meaning with the shape. Shape 1 with group 7 and item 30 gives
// representative 7, distribution 30 and category 0; shape 0 with item 12 gives representative 12
// and leaves the group unused, since the company arrives in its own argument.
TFiltroIndicadores FiltroIndicadoresItem(int Formato, int Grupo, int Item, int Empresa, QDate Inicio, QDate Fim,
                                         QDate Hoje)
{
    TFiltroIndicadores f;
    f.Formato = Formato;
    f.Vendedor = Formato == 0 ? Item : Grupo;
    f.Distribuicao = Formato == 1 ? Item : 0;
    f.Categoria = Formato == 2 ? Item : 0;
    f.Empresa = Empresa;
    f.Inicio = Inicio;
    f.Fim = Fim;
    f.Hoje = Hoje;
    return f;
}

// The list is positional: its order must match :0 to :7 in the statement, which casts them to five
// integers and three dates. Swapping two codes would raise no error and filter by the wrong thing.
QVariantList ValoresIndicadores(const TFiltroIndicadores& f)
{
    return {f.Formato, f.Vendedor, f.Distribuicao, f.Categoria, f.Empresa, f.Inicio, f.Fim, f.Hoje};
}

// For a goal from 1 to 31 March with today on 15 March, v reads from 1 December up to but
// excluding 1 April, which keeps invoices stamped late on the last day. Block a then drives the
// result: an item without lines in its own window yields no row, even if t has figures for it.
// Lines without a distribution have a null code, hence "is not distinct from" when joining t.
// Ratios check their divisor first, and counts are cast to numeric because integer division would
// turn 3 of 4 clients into 0 instead of 75.00.
QString SQLIndicadoresMetaAtac()
{
    // One pass over the invoiced lines of the widest window (three months before the start to today), kept once
    // and aggregated per period; a code of 0 filters nothing.
    return QStringLiteral(R"(with p as (
  select cast(:0 as integer) as t, cast(:1 as integer) as r, cast(:2 as integer) as d, cast(:3 as integer) as c,
         cast(:4 as integer) as e, cast(:5 as date) as i, cast(:6 as date) as f, cast(:7 as date) as h),
v as materialized (
  select case p.t when 0 then fa.fat_rca_cod when 1 then di.distri_cod else fa.fat_cat_cod end as aprcod,
         cast(case p.t when 0 then fa.fat_rca_des when 1 then di.distri_des else fa.fat_cat_des end as varchar(100)) as aprdes,
         fa.fat_rca_cod, fa.fat_nf_cod, fa.fat_par_cod, fa.fat_pro_cod, cast(fa.fat_nf_dtemi as date) as dtemi,
         fa.fat_opnftipo_cod in ('VE','VI','VV') as venda,
         fa.fat_vl, fa.fat_vl_dc, fa.fat_vltab,
         fa.fat_custo + fa.fat_custo_bo + fa.fat_custo_tr - fa.fat_custo_dc as custo,
         fa.fat_cmv + fa.fat_cmv_bo + fa.fat_cmv_tr - fa.fat_cmv_dc as cmv,
         cast(pa.pardcad as date) as pardcad
    from p
    join sd.vw_fat fa on fa.fat_nf_dtemi >= least(p.i - interval '3 months', date_trunc('month', p.h))
                     and fa.fat_nf_dtemi < greatest(p.f, p.h) + 1
    join cli on cli.cliparcod = fa.fat_par_cod
    join par pa on pa.parcod = cli.cliparcod
    left join forn fo on fo.forparcod = fa.fat_forn_cod
    left join distri di on di.distri_cod = fo.forn_distri_cod
   where fa.fat_nf_sta <> 'EX' and fa.fat_opnftipo_cod in ('VE','VI','VV','BV','DC','TR')
     and case when p.e = 0 then true else fa.fat_emp_cod = p.e end
     and case when p.r = 0 then true else fa.fat_rca_cod = p.r end
     and case when p.d = 0 then true else di.distri_cod = p.d end
     and case when p.c = 0 then true else fa.fat_cat_cod = p.c end),
a as (
  select v.aprcod, v.aprdes, v.fat_rca_cod,
         sum(v.fat_vl) as fat_vl, sum(v.fat_vl) - sum(v.fat_vl_dc) as venliq_vl, sum(v.fat_vltab) as vltab,
         sum(v.custo) as custototal, sum(v.cmv) as cmvtotal,
         count(distinct v.fat_nf_cod) filter (where v.venda) as qt_ped,
         count(*) filter (where v.venda) as qt_pro_ped,
         count(distinct v.fat_par_cod) filter (where v.venda) as qt_cli_pos,
         count(distinct v.fat_pro_cod) filter (where v.venda) as qt_pro_pos,
         count(distinct v.fat_par_cod) filter (where v.venda and v.pardcad between p.i - interval '6 months' and p.f)
             as qt_cli_novo
    from v, p
   where v.dtemi between p.i - interval '1 month' and p.f - interval '1 month'
   group by v.aprcod, v.aprdes, v.fat_rca_cod),
t as (
  select v.aprcod,
         round(coalesce(sum(v.fat_vl) filter (where v.venda and v.dtemi between p.i - interval '3 months' and p.f), 0) / 3, 2)
             as med_trim,
         coalesce(sum(v.fat_vl) filter (where v.dtemi between date_trunc('month', p.h) and p.h), 0) as fat_vl_atual
    from v, p
   group by v.aprcod),
qc as (
  select r.fat_rca_cod,
         (select count(distinct cl.cliparcod) from cli cl join par cp on cp.parcod = cl.cliparcod and cp.parsit = 'A'
           where cl.clircaparcod = r.fat_rca_cod
             and exists (select 1 from nf where nf.nfparcod = cl.cliparcod
                          and coalesce(nf.nfcadhorario, nf.nfdtemi) >= p.i - interval '6 months'
                          and coalesce(nf.nfcadhorario, nf.nfdtemi) < p.f + 1)) as qt_cli
    from (select distinct fat_rca_cod from a) r, p),
qp as (
  select count(distinct es.estprocod) as qt_pro
    from p, est es
    join pro pr on pr.procod = es.estprocod
    join fpe on fpe.fpeprocod = es.estprocod and fpe.fpeempparcod = es.estempparcod and fpe.fpetipo = 'P'
    left join forn fo on fo.forparcod = fpe.fpeforparcod
   where es.estdispven = 'S' and es.estforalinha <> 'S'
     and case when p.e = 0 then true else es.estempparcod = p.e end
     and case when p.c = 0 then true else pr.procatcod = p.c end
     and case when p.d = 0 then true else fo.forn_distri_cod = p.d end
     and exists (select 1 from preco pc
                   join clilp cl on cl.clilplpcod = pc.precolpcod and cl.clilplpcod > 0
                   join cli c on c.cliparcod = cl.clilpcliparcod
                   join par cp on cp.parcod = c.cliparcod and cp.parsit = 'A'
                  where pc.precoprocod = es.estprocod and pc.precodisp = 'S'
                    and (p.r = 0 or c.clircaparcod = p.r
                         or exists (select 1 from clirca where clircacliparcod = c.cliparcod and clircarcaparcod = p.r)))
     and exists (select 1 from nfi where nfi.nfiprocod = es.estprocod
                    and nfi.nficadhorario >= p.i - interval '6 months' and nfi.nficadhorario < p.f + 1))
select a.aprcod, a.aprdes, a.fat_rca_cod,
       a.fat_vl, a.venliq_vl, a.vltab, a.custototal, a.cmvtotal, a.qt_ped, a.qt_pro_ped, a.qt_cli_pos, a.qt_pro_pos,
       a.qt_cli_novo,
       case when p.h - p.i <= 0 then round(a.fat_vl, 2)
            else round(a.fat_vl / (p.h - p.i) * (p.f - p.i), 2) end as proj_venda,
       m.vl_meta,
       case when m.vl_meta > 0 then round(a.fat_vl / m.vl_meta * 100, 2) else 0 end as cob_meta,
       qp.qt_pro, qc.qt_cli,
       case when qc.qt_cli > 0 then round(cast(a.qt_cli_pos as numeric) / qc.qt_cli * 100, 2) else 0 end as perc_cli_pos,
       case when qp.qt_pro > 0 then round(cast(a.qt_pro_pos as numeric) / qp.qt_pro * 100, 2) else 0 end as perc_pro_pos,
       case when a.vltab > 0 then round((1 - a.fat_vl / a.vltab) * 100, 2) else 0.00 end as desc_flex,
       case when a.custototal > 0 then round((a.venliq_vl - a.custototal) / a.custototal * 100, 2) else 0.0 end as markup,
       case when a.venliq_vl > 0 then round((a.venliq_vl - a.cmvtotal) / a.venliq_vl * 100, 2) else 0.0 end as margem,
       case when a.qt_ped > 0 then round(a.fat_vl / a.qt_ped, 2) else a.fat_vl end as tk_med,
       case when a.qt_ped > 0 then ceil(cast(a.qt_pro_ped as numeric) / a.qt_ped) else 0 end as med_itens,
       coalesce(t.med_trim, 0) as med_trim, coalesce(t.fat_vl_atual, 0) as fat_vl_atual
  from a
  cross join p
  cross join qp
  left join qc on qc.fat_rca_cod = a.fat_rca_cod
  left join t on t.aprcod is not distinct from a.aprcod
  left join lateral (select coalesce(avg(mi.metaiobjvl), 0) as vl_meta
                       from metai mi join meta me on me.metacod = mi.metaimetacod
                      where mi.metaiitemcod = a.aprcod and me.metadtini <= p.i and me.metadtfim >= p.f) m on true
 order by a.aprdes)");
}

} // namespace tavoren
