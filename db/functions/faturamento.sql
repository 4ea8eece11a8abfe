-- Invoiced lines of the sales invoices that are not cancelled: per client, representative and supplier of the
-- product (its main supplier in the invoice's company), with the exchange ('TR') and bonus ('BV') values apart.
create or replace view sd.vw_fat as
select nf.nfcod                                                  as fat_nf_cod,
       nf.nfnum                                                  as fat_nf_num,
       nf.nfserie                                                as fat_nf_serie,
       nf.nfparcod                                               as fat_par_cod,
       par.pardes                                                as fat_par_des,
       nf.nfempparcod                                            as fat_emp_cod,
       nf.nfrcaparcod                                            as fat_rca_cod,
       nf.nfdtemi                                                as fat_nf_dtemi,
       nf.nfdtlan                                                as fat_nf_dtlan,
       nf.nfdtsai                                                as fat_nf_dtsai,
       opnf.opnftopnfcod                                         as fat_opnf_tipo,
       fpe.fpeforparcod                                           as fat_forn_cod,
       nfi.nfiprocod                                             as fat_pro_cod,
       coalesce(nfi.nfivl, 0)                                    as fat_vl,
       case when opnf.opnftopnfcod = 'TR' then coalesce(nfi.nfivl, 0) else 0 end as fat_vl_tr,
       case when opnf.opnftopnfcod = 'BV' then coalesce(nfi.nfivl, 0) else 0 end as fat_vl_bo
  from nf
  join nfi on nfi.nfinfcod = nf.nfcod
  join opnf on opnf.opnfcod = nf.nfopnfcod
  left join fpe on fpe.fpeempparcod = nf.nfempparcod and fpe.fpeprocod = nfi.nfiprocod and fpe.fpetipo = 'P'
  left join par on par.parcod = nf.nfparcod
 where coalesce(nf.nfsta, '') <> 'EX';
