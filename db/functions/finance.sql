-- Finance functions and the receivable titles view read by the consultations and the settlement screens.

-- Interest of a title due on `p_venc` ('J'), or its amount with interest ('M'), at today's date: the company's
-- monthly rate (conf_tx_juros) pro rata per day late plus its late fee in percent (conf_mora). Not late: no interest.
create or replace function f_calc_juros(p_empparcod integer, p_venc date, p_valor numeric, p_tipo text)
returns numeric
language sql stable as $$
    select case when upper(p_tipo) = 'M' then coalesce(p_valor, 0) + juros else juros end
      from (select case when current_date - p_venc > 0
                        then round(coalesce(p_valor, 0) * (coalesce(c.conf_tx_juros, 0) / 100 / 30
                                                           * (current_date - p_venc)
                                                           + coalesce(c.conf_mora, 0) / 100), 2)
                        else 0 end as juros
              from (select 1) um
              left join conf c on c.confempparcod = p_empparcod) j
$$;

-- Whole days a title was or is late: to its payment date, else its settlement date, else today; never negative.
create or replace function f_atraso(p_dbai date, p_venc date, p_dpag date)
returns integer
language sql stable as $$
    select greatest(coalesce(p_dpag, p_dbai, current_date) - p_venc, 0)
$$;

-- Receivable titles with their amounts to this day. A title awaiting compensation or in cheque custody is in
-- transit; the others are effective.
create or replace view sd.vw_creceb as
select d.doccod                                             as creceb_cod,
       d.docempparcod                                       as creceb_emp_cod,
       d.docdevparcod                                       as creceb_dev_cod,
       d.docrcaparcod                                       as creceb_rca_cod,
       d.docsta                                             as creceb_sta,
       d.doctipo                                            as creceb_tipo,
       case when d.docsta in ('AC', 'CS') then 'TRANSITO' else 'EFETIVADO' end as creceb_situacao,
       d.docdvenc                                           as creceb_dtvenc,
       d.docdlan                                            as creceb_dtlan,
       d.docdemi                                            as creceb_dtemi,
       d.docdbai                                            as creceb_dtbai,
       d.docdpag                                            as creceb_dtpag,
       d.docnum                                             as creceb_docnum,
       d.doc_notafiscal                                     as creceb_nfnum,
       d.docparc                                            as creceb_parc,
       d.docnn                                              as creceb_nn,
       d.docbancod                                          as creceb_bancod,
       d.docag                                              as creceb_ag,
       d.doccc                                              as creceb_cc,
       coalesce(d.docavalistaparcod, 0)                     as creceb_avalista,
       d.docobs                                             as creceb_obs,
       d.doctccod                                           as creceb_tc_cod,
       tc.tctdoc                                            as creceb_tc_tdoc,
       tc.tcdes                                             as creceb_tc_des,
       d.docv                                               as creceb_vlprinc,
       d.docv                                               as creceb_vl,
       d.docv - d.docdescb                                  as creceb_vlcomdesc,
       j.juros                                              as creceb_vljuros,
       d.docmultab                                          as creceb_vlmulta,
       d.docv - d.docdescb + j.juros + d.docmultab          as creceb_vlatual,
       f_atraso(d.docdbai, d.docdvenc, d.docdpag)           as creceb_atraso
  from doc d
  left join tc on tc.tccod = d.doctccod
  cross join lateral (select case when d.docdpag is null and d.docdbai is null
                                  then f_calc_juros(d.docempparcod, d.docdvenc, d.docv, 'J') else 0 end as juros) j
 where d.doctipo in ('CRC', 'CRO');
