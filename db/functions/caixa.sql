-- The cash movements as the closing counts them, for the statement and its summaries: posted ('B') movements with
-- an account, on their reconciliation day, signed by the account's kind ('R' and 'E' credit, any other debit). A
-- closed day's balance in these views is therefore its closing's cxfsaldo.

create or replace view sd.vw_cxmv_dados as
select m.cxmvcod                                                                  as id,
       m.cxmvempparcod                                                            as filial_id,
       m.cxmvcxcod                                                                as caixa_id,
       x.cxdes                                                                    as caixa,
       m.cxmvv                                                                    as vl,
       case when c.conta_tipo in ('R', 'E') then m.cxmvv else -m.cxmvv end        as vlnat,
       cast(case when c.conta_tipo in ('R', 'E') then 'CREDITO' else 'DEBITO' end as varchar(10)) as natureza,
       m.cxmv_d_conc                                                              as dtconc,
       m.cxmvdlanc                                                                as dtlan,
       tc.tcdes                                                                   as tipocobranca,
       m.cxmvtccod                                                                as cobranca_id,
       tc.tctdoc                                                                  as tipodocumento,
       d.docparc                                                                  as parc,
       m.cxmvnumdoc                                                               as numdocumento,
       d.doc_notafiscal                                                           as notafiscal,
       p.parcod                                                                   as parceiro_id,
       p.pardes                                                                   as parceiro,
       m.cxmv_conta_id                                                            as conta_id,
       c.conta_descricao                                                          as conta,
       c.conta_gc_id                                                              as grupoconta_id,
       g.gc_descricao                                                             as grupoconta,
       m.cxmv_cc_id                                                               as cc_id,
       cc.cc_descricao                                                            as cc,
       cast(m.cxmvobs as varchar(254))                                            as observacao,
       f.pardes                                                                   as funcionario,
       cast(t.tcxmvdes as varchar(30))                                            as tipo_movimento,
       m.cxmvcheckdt                                                              as checkdt,
       m.cxmvcheckusuparcod                                                       as chack_funcionario_id
  from cxmv m
  join conta c on c.conta_id = m.cxmv_conta_id
  join cx x on x.cxcod = m.cxmvcxcod
  left join tcxmv t on t.tcxmvcod = m.cxmvtcxmvcod
  -- a transfer's cxmvdoccod is its other movement, not a title
  left join doc d on d.docempparcod = m.cxmvempparcod and d.doccod = m.cxmvdoccod
                 and coalesce(t.tcxmvsigla, '') <> 'TR'
  left join tc on tc.tccod = m.cxmvtccod
  left join par p on p.parcod = coalesce(nullif(m.cxmvparcod, 0), d.docdevparcod)
  left join par f on f.parcod = m.cxmvfunparcod
  left join grupo_conta g on g.gc_id = c.conta_gc_id
  left join centro_custo cc on cc.cc_id = m.cxmv_cc_id
 where m.cxmvsta = 'B';

-- The net movement and the credits per desk and day of the movements sd.vw_cxmv_dados counts, read from the
-- movements and their accounts alone: the statement's opening balances need none of the names.
create or replace view sd.vw_cxmv_dia as
select m.cxmvcxcod                                                                 as caixa_id,
       m.cxmv_d_conc                                                               as dtmov,
       sum(case when c.conta_tipo in ('R', 'E') then m.cxmvv else -m.cxmvv end)    as vlmov,
       sum(case when c.conta_tipo in ('R', 'E') then m.cxmvv else 0 end)           as vlentrada
  from cxmv m
  join conta c on c.conta_id = m.cxmv_conta_id
  join cx x on x.cxcod = m.cxmvcxcod
 where m.cxmvsta = 'B' and m.cxmv_d_conc is not null
 group by m.cxmvcxcod, m.cxmv_d_conc;

-- The net movement per company, desk and day.
create or replace view sd.vw_fech_caixa as
select m.cxmvempparcod                                                             as cliente_id,
       m.cxmvempparcod                                                             as filial_id,
       e.pardes                                                                    as filial,
       e.parfan                                                                    as fantasiafilial,
       m.cxmv_d_conc                                                               as dtmov,
       m.cxmvcxcod                                                                 as caixa_id,
       sum(case when c.conta_tipo in ('R', 'E') then m.cxmvv else -m.cxmvv end)    as vlmov,
       sum(case when c.conta_tipo in ('R', 'E') then m.cxmvv else 0 end)           as vlentrada,
       sum(case when c.conta_tipo in ('R', 'E') then 0 else m.cxmvv end)           as vlsaida
  from cxmv m
  join conta c on c.conta_id = m.cxmv_conta_id
  left join par e on e.parcod = m.cxmvempparcod
 where m.cxmvsta = 'B' and m.cxmv_d_conc is not null
 group by m.cxmvempparcod, e.pardes, e.parfan, m.cxmv_d_conc, m.cxmvcxcod;

-- The statement's summaries: the movements under the names the summaries group by.
create or replace view sd.vw_cxmv as
select v.id as cxmv_cod, v.filial_id as cxmv_emp_cod, v.caixa_id as cxmv_cx_cod, v.caixa as cxmv_cx_des,
       v.vl as cxmv_vl, v.vlnat as cxmv_vlnat, v.natureza as cxmv_natureza, v.dtconc as cxmv_dtconc,
       v.dtlan as cxmv_dtlan, v.cobranca_id as cxmv_tc_cod, v.tipodocumento as cxmv_tc_tdoc, v.parc as cxmv_parc,
       v.numdocumento as cxmv_numdoc, v.parceiro_id as cxmv_par_cod, v.parceiro as cxmv_par_des,
       v.conta_id as cxmv_conta_cod, v.conta as cxmv_conta_des, v.grupoconta_id as cxmv_grupoconta_cod,
       v.grupoconta as cxmv_grupoconta_des, v.cc_id as cxmv_cc_cod, v.cc as cxmv_cc_desc, v.observacao as cxmv_obs,
       v.funcionario as cxmv_fun_des, v.tipo_movimento as cxmv_tcxmv_desc, v.natureza as cxmv_tipo,
       v.checkdt as cxmv_checkdt, v.chack_funcionario_id as cxmv_check_par_cod, v.notafiscal as cxmv_notafiscal
  from sd.vw_cxmv_dados v;

-- Balance of every cash desk before a day: what the closing counts on the earlier days. It only reads, so it is
-- parallel safe: a function left unmarked keeps the whole statement that calls it (the cash flow's sheets) on one
-- process.
drop function if exists f_retornar_saldo_anterior(date);
create or replace function f_retornar_saldo_anterior(p_data date)
returns table (fretsaldocxcod integer, fretsaldovlsaldo numeric, fretsaldodt date)
language sql stable parallel safe as $$
    select x.cxcod, coalesce(sum(f.vlmov), 0), p_data
      from cx x
      left join sd.vw_fech_caixa f on f.caixa_id = x.cxcod and f.dtmov < p_data
     group by x.cxcod
$$;
