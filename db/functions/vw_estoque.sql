-- The stock of a company's products per packaging, as the purchase screens read it: one row per stock row and
-- packaging available for entry. Quantities and costs are in the packaging's units (the stock record holds base
-- units: divided, or for costs multiplied, by uvemult). The daily turnover is the product's sales of the last 90 days
-- (sd.vw_fat: operations "VE", "VI", "VV") over 90; the minimum is the stock record's when above 0, else the lead
-- time of the product's main supplier times the turnover. New columns go at the end (the view is replaced).
create or replace view sd.vw_est as
with venda as (
    select fat_emp_cod, fat_pro_cod, sum(fat_qtmult) / 90.0 as girodia
      from sd.vw_fat
     where fat_opnftipo_cod in ('VE', 'VI', 'VV')
       and fat_nf_sta <> 'EX'
       and fat_nf_dtemi >= current_date - 90
     group by fat_emp_cod, fat_pro_cod
)
select e.estempparcod                                             as est_emp_cod,
       e.estprocod                                                as est_pro_cod,
       p.prodes                                                   as est_pro_des,
       u.uvecod                                                   as est_uve_cod,
       u.uvedes                                                   as est_uve_des,
       u.uveun                                                    as est_uve_un,
       m.mult                                                     as est_uve_mult,
       p.prodeppcod                                               as est_depp_cod,
       p.prosecpcod                                               as est_secp_cod,
       p.procatcod                                                as est_cat_cod,
       p.proscatcod                                               as est_scat_cod,
       e.estforalinha                                             as est_foralinha,
       fp.fpeforparcod                                            as est_forn_cod,
       e.estdtultentr                                             as est_dtultentr,
       e.estqtdeultentr / m.mult                                  as est_qtultentr,
       e.estvlnfultentr * m.mult                                  as est_vlultentr,
       e.estqtde / m.mult                                         as est_qt,
       q.disp / m.mult                                            as est_qtdisp,
       q.giro / m.mult                                            as est_girodia,
       case when q.giro > 0 then e.estqtde / q.giro else 0 end    as est_duracao,
       case when q.giro > 0 then q.disp / q.giro else 0 end       as est_duracaodisp,
       case when e.estqtdemin > 0 then e.estqtdemin
            else coalesce(f.forpze, 0) * q.giro end / m.mult      as est_qtmin,
       e.estqtdecompra / m.mult                                   as est_qtcompra,
       e.estaprovcredicms                                         as est_aprovcredicms,
       e.estcustoreal * m.mult                                    as est_custoreal,
       e.estcustocompra * m.mult                                  as est_custocompra
  from est e
  join pro p on p.procod = e.estprocod
  join uve u on u.uveprocod = e.estprocod and coalesce(u.uvedispentr, 'S') <> 'N'
  cross join lateral (select coalesce(nullif(u.uvemult, 0), 1) as mult) m
  left join fpe fp on fp.fpeempparcod = e.estempparcod and fp.fpeprocod = e.estprocod and fp.fpetipo = 'P'
  left join forn f on f.forparcod = fp.fpeforparcod
  left join venda v on v.fat_emp_cod = e.estempparcod and v.fat_pro_cod = e.estprocod
  cross join lateral (select e.estqtde - e.estqtderes - e.estqtdebloq - e.estqtdepend - e.estqtdediverg as disp,
                             coalesce(v.girodia, 0) as giro) q;
