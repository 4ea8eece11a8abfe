/*
 * Lists a representative's monthly goals per business line and stores them together with their
 * daily split. SQLMetasRcaDistri builds the reading statement for one kind. On saving,
 * GravarMetasRcaDistri takes a lock, then replaces the monthly row of each line it is given and
 * rebuilds that line's daily rows from MetasDiarias, which divides the amounts with
 * DividirMetaDias. The lock, deletes and inserts share one transaction, and the order matters:
 * lock first, and delete before insert.
 */
#include "UnMetaRcaDistri.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/UnControleTransacao.h"

#include <QStringList>

namespace tavoren {

// Picks the select, source and order fragments by the same index, so the three lists must keep the
// same order of kinds. The filters on representative, month, year and kind complete the ON clause
// of the left join, so a business line without a goal is still listed, with null mrd_ columns.
QString SQLMetasRcaDistri(int TipoMeta)
{
    QStringList primeira{QStringLiteral("select distinct empparcod as codigo_mestre,pardes as descricao_mestre,"),
                         QStringLiteral("select distinct deppcod as codigo_mestre,deppdes as descricao_mestre,"),
                         QStringLiteral("select distinct distri_cod as codigo_mestre,distri_des as descricao_mestre,")};
    // The last fragment of each source ends in "and " because the shared filter line follows it
    // directly. In the third source, joining forn repeats a distribution once per supplier; the
    // "distinct" in the select folds the copies back into one.
    QList<QStringList> origem{
        {QStringLiteral("from emp"), QStringLiteral("     join par on parcod = empparcod"),
         QStringLiteral("     left join metarcadistri  on empparcod = mrd_mestre_cod and ")},
        {QStringLiteral("from depp"), QStringLiteral("     left join metarcadistri on  mrd_mestre_cod = deppcod and ")},
        {QStringLiteral("from distri"), QStringLiteral("     join forn on forn_distri_cod = distri_cod"),
         QStringLiteral("     left join metarcadistri on distri_cod = mrd_mestre_cod and ")}};
    QStringList ordem{QStringLiteral("order by pardes"), QStringLiteral("order by deppdes"),
                      QStringLiteral("order by descricao_mestre")};
    // This check has to precede the indexing below, since an index outside the lists would be an
    // invalid access.
    if (TipoMeta < 0 || TipoMeta > 2)
        return {};
    QStringList l{primeira[TipoMeta]};
    l << QStringLiteral("       mrd_rcaparcod, mrd_mestre_cod, mrd_tipo_meta, mrd_mes,mrd_ano,")
      << QStringLiteral("       mrd_qtde_diasuteis, mrd_fat_valor, mrd_fat_tipo_premio,mrd_fat_premio,")
      << QStringLiteral("       mrd_mix_valor, mrd_mix_tipo_premio, mrd_mix_premio,")
      << QStringLiteral("       cast(")
      << QStringLiteral("            case when mrd_fat_tipo_premio = 'P' then 'Percentual'  else")
      << QStringLiteral("            case when mrd_fat_tipo_premio = 'V' then 'Valor' else '' end end as varchar(20)) as "
                        "fat_tipo_premio_des,")
      << QStringLiteral("       cast(")
      << QStringLiteral("            case when mrd_mix_tipo_premio = 'P' then 'Percentual'  else")
      << QStringLiteral("            case when mrd_mix_tipo_premio = 'V' then 'Valor' end end as varchar(20)) as "
                        "mix_tipo_premio_des");
    l << origem[TipoMeta];
    l << QStringLiteral("               mrd_rcaparcod =:0 and mrd_mes =:1 and mrd_ano =:2 and mrd_tipo_meta =:3 ");
    l << ordem[TipoMeta];
    return l.join(u'\n');
}

// For 20,00 over 6 days the parts come as 3,35 followed by five of 3,33; reversing them leaves
// 3,35 on the last day.
QList<TDecimal> DividirMetaDias(TDecimal Total, int Dias)
{
    // RatearValor gives the remainder to the first part; the month's last day takes it here.
    QList<TDecimal> partes = RatearValor(Dias, Total);
    std::reverse(partes.begin(), partes.end());
    return partes;
}

// The lists run in parallel with DiasUteis, which holds day numbers within the month. The
// remainder goes to the last entry, so the days must be in ascending order for it to fall on the
// last working day. Over 20 days, a premium of 2 with type "P" is 2 on each day, while 200 with
// type "V" becomes 10 a day; an empty type is split as well.
QList<TMetaDiaria> MetasDiarias(const TMetaNegocio& Meta, int Ano, int Mes, const QList<int>& DiasUteis)
{
    const int n = int(DiasUteis.size());
    const QList<TDecimal> fat = DividirMetaDias(Meta.FatValor, n), mix = DividirMetaDias(Meta.MixValor, n);
    const QList<TDecimal> fatPremio = DividirMetaDias(Meta.FatPremio, n),
                          mixPremio = DividirMetaDias(Meta.MixPremio, n);
    QList<TMetaDiaria> dias;
    for (int i = 0; i < n; ++i)
        dias << TMetaDiaria{QDate(Ano, Mes, DiasUteis[i]), fat[i],
                            Meta.FatTipoPremio == u"P" ? Meta.FatPremio : fatPremio[i], mix[i],
                            Meta.MixTipoPremio == u"P" ? Meta.MixPremio : mixPremio[i]};
    return dias;
}

void GravarMetasRcaDistri(TDatabase& Banco, int Rca, int Mes, int Ano, int TipoMeta, int DiasUteisMostrados,
                          const QList<TMetaNegocio>& Metas, const QList<int>& DiasUteis)
{
    const QDate inicio(Ano, Mes, 1);
    // Stepping a month ahead and one day back finds the last day whatever the month's length,
    // across the year end too: 1 December goes to 1 January and back to 31 December.
    const QDate fim = inicio.addMonths(1).addDays(-1);
    // The lock key holds the representative but not the month, so saves of two different months
    // for one representative also wait for each other. PostgreSQL frees it when the transaction
    // ends, so it must be taken inside the one that writes. The cast matches the two-integer form
    // of the lock function.
    TControleTransacao::Executar(Banco, [&] {
        // The representative's month, whatever the kind: one save at a time.
        ExecutarSQL(Banco, QStringLiteral("select pg_advisory_xact_lock(hashtext('metarcadistri'), cast(:0 as integer))"),
                    {Rca});
        // Only the lines in the list are replaced; other master codes keep their rows, and an
        // empty list writes nothing.
        for (const TMetaNegocio& m : Metas) {
            ExecutarComando(Banco,
                            QStringLiteral("delete from metarcadistri where  mrd_rcaparcod =:0 and        mrd_mestre_cod "
                                           "=:1 and        mrd_tipo_meta =:2 and        mrd_mes =:3 and        mrd_ano =:4 "),
                            QVariantList{Rca, m.Mestre, TipoMeta, Mes, Ano});
            // The insert names no columns, so the values rely on the physical column order of
            // metarcadistri. The insert into meta_dia below has the same dependency; a change to
            // either table has to be checked against these lists.
            ExecutarComando(Banco, QStringLiteral("insert into metarcadistri values (:0,:1,:2,:3,:4,:5,:6,:7,:8,:9,:10,:11)"),
                            QVariantList{Rca, m.Mestre, TipoMeta, Mes, Ano, DiasUteisMostrados, m.FatValor.Texto(),
                                         m.FatTipoPremio, m.FatPremio.Texto(), m.MixValor.Texto(), m.MixTipoPremio,
                                         m.MixPremio.Texto()});
            // Only this kind's days: another kind's rows of the same master code stay.
            ExecutarComando(Banco,
                            QStringLiteral("delete from meta_dia where md_rcaparcod =:0 and       md_mestre_cod =:1 and "
                                           "      md_tipo_meta =:2 and       (Cast(md_data as date) between :3 and :4) "),
                            QVariantList{Rca, m.Mestre, TipoMeta, inicio, fim});
            // The whole month was cleared just above, so a day that has stopped being a working
            // day leaves no stale row. With no working days the monthly definition is still
            // stored, without daily rows.
            for (const TMetaDiaria& d : MetasDiarias(m, Ano, Mes, DiasUteis))
                ExecutarComando(Banco, QStringLiteral("insert into meta_dia values (:0,:1,:2,:3,:4,:5,:6,:7,:8,:9)"),
                                QVariantList{Rca, m.Mestre, TipoMeta, QDateTime(d.Data, QTime(0, 0)), d.FatValor.Texto(),
                                             m.FatTipoPremio, d.FatPremio.Texto(), d.MixValor.Texto(), m.MixTipoPremio,
                                             d.MixPremio.Texto()});
        }
    });
}

} // namespace tavoren
