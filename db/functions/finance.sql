-- Finance functions and the receivable titles view read by the consultations and the settlement screens.

-- Interest and late fee of a title due on `p_venc` at the reference date `p_ref`: the company's monthly rate
-- (conf_tx_juros) pro rata per whole day late, and its fee in percent (conf_mora) once late; each rounded to the cent,
-- halves away from zero. Mode 'J' gives the interest in the first column, 'M' the value with interest and fee.
-- Not late: nothing. The fee column is always the fee.
create or replace function f_calc_juros(p_empparcod integer, p_venc date, p_valor numeric, p_tipo text, p_ref date)
returns table (fcalcjurosvljuros numeric, fcalcjurosvlmora numeric)
language sql stable as $$
    select case when upper(p_tipo) = 'M' then v + juros + mora else juros end, mora
      from (select v,
                   case when atraso > 0 then round(v * taxa / 100 / 30 * atraso, 2) else 0 end as juros,
                   case when atraso > 0 then round(v * fee / 100, 2) else 0 end as mora
              from (select coalesce(p_ref, current_date) - p_venc as atraso, coalesce(p_valor, 0) as v,
                           coalesce(c.conf_tx_juros, 0) as taxa, coalesce(c.conf_mora, 0) as fee
                      from (select 1) um
                      left join conf c on c.confempparcod = p_empparcod) a) b
$$;

-- The same with the reference date as text: a date, or 'now()' (also empty) for today.
create or replace function f_calc_juros(p_empparcod integer, p_venc date, p_valor numeric, p_tipo text, p_ref text)
returns table (fcalcjurosvljuros numeric, fcalcjurosvlmora numeric)
language sql stable as $$
    select * from f_calc_juros(p_empparcod, p_venc, p_valor, p_tipo,
                               case when coalesce(lower(trim(p_ref)), '') in ('now()', 'now', '') then current_date
                                    else p_ref::date end)
$$;

-- One number to this day, for arithmetic in a select list: 'J' the interest alone (the fee is the row form's second
-- column), 'M' the value with interest and fee.
create or replace function f_calc_juros(p_empparcod integer, p_venc date, p_valor numeric, p_tipo text)
returns numeric
language sql stable as $$
    select fcalcjurosvljuros from f_calc_juros(p_empparcod, p_venc, p_valor, p_tipo, current_date)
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
       coalesce(j.juros, 0)                                 as creceb_vljuros,
       cast(coalesce(j.mora, d.docmultab) as numeric(15, 4)) as creceb_vlmulta,
       d.docv - d.docdescb + coalesce(j.juros, 0) + coalesce(j.mora, d.docmultab) as creceb_vlatual,
       f_atraso(d.docdbai, d.docdvenc, d.docdpag)           as creceb_atraso
  from doc d
  left join tc on tc.tccod = d.doctccod
  -- An open title's interest and fee to this day; a settled one keeps the fine its settlement applied.
  left join lateral (select f.fcalcjurosvljuros as juros, f.fcalcjurosvlmora as mora
                       from f_calc_juros(d.docempparcod, d.docdvenc, d.docv, 'J', current_date) f
                      where d.docdpag is null and d.docdbai is null) j on true
 where d.doctipo in ('CRC', 'CRO');

-- First and last day of the month of a date.
create or replace function f_data(p_data date, out fdtprimeirodiames date, out fdtultimodiames date)
language sql immutable as $$
    select date_trunc('month', p_data)::date, (date_trunc('month', p_data) + interval '1 month - 1 day')::date
$$;

-- Anticipating `p_valor` from `p_antecip` to its due date `p_venc` at `p_taxa` % a month: the days gained (none when
-- not before the due date) and the fee for them, compound ('C') or simple (otherwise), rounded once to the cent.
-- Both are single expressions, so a list that selects them for every row has them inlined into its statement
-- (a call per row of a function returning a row costs a hundred times more); the compound power is taken in double
-- precision, whose digits are far more than a fee rounded to the cent needs.
create or replace function f_dias_antecipacao(p_antecip date, p_venc date)
returns integer language sql immutable as $$
    select greatest(p_venc - p_antecip, 0)
$$;

create or replace function f_taxa_antecipacao(p_valor numeric, p_taxa numeric, p_antecip date, p_venc date,
                                              p_tipo text)
returns numeric language sql immutable as $$
    select case when p_venc - p_antecip <= 0 then cast(0 as numeric)
                when upper(p_tipo) = 'C'
                    then round(p_valor * cast(power(1 + cast(p_taxa as double precision) / 100,
                                                    (p_venc - p_antecip) / 30.0::double precision) - 1 as numeric), 2)
                else round(p_valor * p_taxa / 100 / 30 * (p_venc - p_antecip), 2) end
$$;

-- The two as one row, as the anticipation's callers of old read them.
create or replace function f_calcular_juros(p_valor numeric, p_taxa numeric, p_antecip date, p_venc date, p_tipo text,
                                            out fcalcjurosnumdias integer, out fcalcjurosvljuros numeric)
language sql immutable as $$
    select f_dias_antecipacao(p_antecip, p_venc), f_taxa_antecipacao(p_valor, p_taxa, p_antecip, p_venc, p_tipo)
$$;

-- Called with each payable title just created (the payables screen's save, the approval of a pending installment),
-- inside the caller's transaction, after the title, its history row, its link and the apportionment update. The
-- callers rely on nothing it returns or does: they read no row back, and an error raised here rolls back the
-- caller's step (no title, the installment as it was). What it does: the entries the title belongs to, with their
-- total brought to the sum of their live installments (neither 'D' nor 'X').
create or replace function f_tratar_cpr(p_doccod integer)
returns table (fcprempparcod integer, fcprcod integer)
language sql as $$
    with entradas as (
        select distinct c.cdecprpgcprempparcod as emp, c.cdecprpgcprcod as cod
          from cde c join doc d on d.doccod = c.cdedoccod and d.docempparcod = c.cdecprpgcprempparcod
         where c.cdedoccod = p_doccod
    ), ajuste as (
        update cpr set cprvt = t.total
          from (select e.emp, e.cod, sum(p.cprpgv) as total
                  from entradas e join cprpg p on p.cprpgcprempparcod = e.emp and p.cprpgcprcod = e.cod
                 where coalesce(p.cprpgsta, '') not in ('D', 'X')
                 group by e.emp, e.cod) t
         where cpr.cprempparcod = t.emp and cpr.cprcod = t.cod and cpr.cprvt is distinct from t.total
    )
    select emp, cod from entradas
$$;

-- The cash flow: what moved (posted movements by their day, by account) and what is due (open titles by due
-- date, by payment type; advanced titles and cheques in custody have moved already); receivables already overdue
-- apart, as ENTRADA_INADIMPLENTE.
create or replace view sd.vw_fluxo_caixa as
select coalesce(m.cxmv_d_conc, m.cxmvdlanc::date)                      as dt,
       case m.cxmvtipo when 'C' then 'ENTRADA' else 'SAIDA' end         as tipo,
       cast(coalesce(c.conta_descricao, 'SEM CONTA') as varchar(254))  as descricao,
       m.cxmvv                                                          as vl
  from cxmv m
  left join conta c on c.conta_id = m.cxmv_conta_id
 where m.cxmvsta = 'B'
union all
select d.docdvenc,
       case when d.doctipo in ('CPF', 'CPO', 'CPC', 'CPV') then 'SAIDA'
            when d.docdvenc < current_date then 'ENTRADA_INADIMPLENTE'
            else 'ENTRADA' end,
       cast(case when d.doctipo in ('CPF', 'CPO', 'CPC', 'CPV') then 'A PAGAR - ' else 'A RECEBER - ' end
            || coalesce(tc.tcdes, 'SEM COBRANCA') as varchar(254)),
       d.docv - d.docdescb
  from doc d
  left join tc on tc.tccod = d.doctccod
 where d.docsta in ('AC', 'DD', 'DR', 'EP', 'LA', 'NE', 'PT', 'RE');

-- The months a payroll may still be created for: from 2000 (a payroll of an earlier year typed late) to next year,
-- 1 to 12 and the two 13th-salary payrolls, less those that have one.
create or replace view vw_folhasdisponiveis as
select a.ano, m.mescod, cast(m.mesdes as varchar(20)) as mesdes
  from generate_series(2000, extract(year from current_date)::integer + 1) as a (ano)
 cross join (values (1, 'Janeiro'), (2, 'Fevereiro'), (3, 'Março'), (4, 'Abril'), (5, 'Maio'), (6, 'Junho'),
                    (7, 'Julho'), (8, 'Agosto'), (9, 'Setembro'), (10, 'Outubro'), (11, 'Novembro'),
                    (12, 'Dezembro'), (13, '13º Novembro'), (14, '13º Dezembro')) as m (mescod, mesdes)
 where not exists (select 1 from folha f where f.folhaano = a.ano and f.folhames = m.mescod);

-- The account a default of the data files (db/seed) books on, on a database that may hold the distributor's own
-- accounts under the default's code: the account p_codigo when it is the default's (its description), else an
-- active account of that description; else the default made at p_codigo when that is free, or after the last
-- account and the file's last code p_ultimo when a different account has it.
create or replace function f_conta_padrao(p_codigo integer, p_descricao varchar, p_tipo char, p_ultimo integer)
returns integer
language plpgsql as $$
declare
    v_conta integer;
begin
    select conta_id into v_conta from conta where conta_id = p_codigo and conta_descricao = p_descricao;
    if v_conta is null then
        select min(conta_id) into v_conta from conta where conta_descricao = p_descricao and conta_status = 'A';
    end if;
    if v_conta is null then
        v_conta := case when exists (select 1 from conta where conta_id = p_codigo)
                        then (select greatest(max(conta_id), p_ultimo) + 1 from conta) else p_codigo end;
        insert into conta (conta_id, conta_descricao, conta_tipo) values (v_conta, p_descricao, p_tipo);
    end if;
    return v_conta;
end $$;
