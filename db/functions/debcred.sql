-- The sales representatives' debit and credit (flexible balance). The rule is written out in docs/debcred.md.

-- One row per representative (only `p_rca` when given) over the company `p_empresa` (every company when null):
-- for orders, invoiced, returned, bonus and exchange, the table value, the sold value, the debit/credit (sold less
-- table) and its percentage of the table value; the current account's credits less debits; the bonuses on the
-- positive debit/credit of orders and invoices; and the balance. The last three arguments are null at every
-- caller and are not read.
create or replace function f_calc_debcred(p_empresa integer, p_rca integer, p_reservado1 text, p_reservado2 text,
                                          p_reservado3 text)
returns table (
    dc_rca_cod           integer,
    dc_pv_vltab          numeric, dc_pv_vl    numeric, dc_pv_vldebcred    numeric, dc_pv_percdebcred    numeric,
    dc_fat_vltab         numeric, dc_fat_vl   numeric, dc_fat_vldebcred   numeric, dc_fat_percdebcred   numeric,
    dc_devol_vltab       numeric, dc_devol_vl numeric, dc_devol_vldebcred numeric, dc_devol_percdebcred numeric,
    dc_bonif_vltab       numeric, dc_bonif_vl numeric, dc_bonif_vldebcred numeric, dc_bonif_percdebcred numeric,
    dc_troca_vltab       numeric, dc_troca_vl numeric, dc_troca_vldebcred numeric, dc_troca_percdebcred numeric,
    dc_saldo             numeric,
    dc_vlextra           numeric,
    dc_bonus_pv_vl       numeric,
    dc_bonus_nf_vl       numeric)
language sql stable as $$
    with grupos as (
        -- The sales documents' table and sold values since the representative's definition date. No sales
        -- document carries item values yet: every group is 0 until they do.
        select r.rcaparcod,
               0::numeric as pv_tab, 0::numeric as pv_vl, 0::numeric as fat_tab, 0::numeric as fat_vl,
               0::numeric as devol_tab, 0::numeric as devol_vl, 0::numeric as bonif_tab, 0::numeric as bonif_vl,
               0::numeric as troca_tab, 0::numeric as troca_vl
          from rca r
         where p_rca is null or r.rcaparcod = p_rca
    ),
    conta as (
        select r.rcaparcod,
               coalesce(sum(case when m.rcamvnatureza = 'C' then m.rcamvvalor
                                 when m.rcamvnatureza = 'D' then -m.rcamvvalor end), 0) as extra
          from rca r
          left join rcamv m on m.rcamvrcaparcod = r.rcaparcod
                           and coalesce(m.rcamvsta, 'A') = 'A'
                           and (p_empresa is null or m.rcamvempparcod = p_empresa)
                           and (r.rca_d_debcred is null or m.rcamvdtlanc >= r.rca_d_debcred::date)
         where p_rca is null or r.rcaparcod = p_rca
         group by r.rcaparcod
    ),
    valores as (
        select g.*, c.extra,
               coalesce(r.rcadclimite, 0) as limite,
               coalesce(r.rca_debcred_perc_bonus, 0) / 100 as bonus,
               coalesce(r.rca_usa_bonif_troca_dc, 'N') = 'S' as bonif_troca
          from rca r
          join grupos g on g.rcaparcod = r.rcaparcod
          join conta c on c.rcaparcod = r.rcaparcod
    ),
    calculo as (
        select v.*,
               v.pv_vl - v.pv_tab as pv_dc, v.fat_vl - v.fat_tab as fat_dc, v.devol_vl - v.devol_tab as devol_dc,
               v.bonif_vl - v.bonif_tab as bonif_dc, v.troca_vl - v.troca_tab as troca_dc,
               round(v.bonus * greatest(v.pv_vl - v.pv_tab, 0), 2) as bonus_pv,
               round(v.bonus * greatest(v.fat_vl - v.fat_tab, 0), 2) as bonus_nf
          from valores v
    )
    select c.rcaparcod,
           c.pv_tab, c.pv_vl, c.pv_dc, case when c.pv_tab = 0 then 0 else round(c.pv_dc / c.pv_tab * 100, 2) end,
           c.fat_tab, c.fat_vl, c.fat_dc, case when c.fat_tab = 0 then 0 else round(c.fat_dc / c.fat_tab * 100, 2) end,
           c.devol_tab, c.devol_vl, c.devol_dc,
           case when c.devol_tab = 0 then 0 else round(c.devol_dc / c.devol_tab * 100, 2) end,
           c.bonif_tab, c.bonif_vl, c.bonif_dc,
           case when c.bonif_tab = 0 then 0 else round(c.bonif_dc / c.bonif_tab * 100, 2) end,
           c.troca_tab, c.troca_vl, c.troca_dc,
           case when c.troca_tab = 0 then 0 else round(c.troca_dc / c.troca_tab * 100, 2) end,
           c.limite + c.fat_dc - c.devol_dc
               + case when c.bonif_troca then c.bonif_dc + c.troca_dc else 0 end
               + c.extra + c.bonus_pv + c.bonus_nf,
           c.extra, c.bonus_pv, c.bonus_nf
      from calculo c
     order by c.rcaparcod
$$;

-- One figure of a representative in a company: 'FCC' the balance (dc_saldo); 'DCP' the debit/credit of the
-- orders not yet invoiced; 'PDC' and 'PCC' the balance foreseen once those orders are invoiced, which an order's
-- own debit/credit must not take below zero. Any other kind, or an unknown representative, gives 0.
create or replace function f_calc_debcred(p_empresa integer, p_rca integer, p_tipo text)
returns numeric
language sql stable as $$
    select coalesce((select case upper(p_tipo)
                                when 'FCC' then d.dc_saldo
                                when 'DCP' then d.dc_pv_vldebcred
                                when 'PDC' then d.dc_saldo + d.dc_pv_vldebcred
                                when 'PCC' then d.dc_saldo + d.dc_pv_vldebcred
                                else 0 end
                       from f_calc_debcred(p_empresa, p_rca, null, null, null) d
                      where d.dc_rca_cod = p_rca), 0)
$$;
