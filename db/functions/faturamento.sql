-- Invoiced lines of the sales invoices that are not cancelled: per client, representative and supplier of the
-- product (its main supplier in the invoice's company), with the exchange ('TR') and bonus ('BV') values apart, the
-- operation's type and the quantity in base units (fat_qtmult). New columns go at the end (the view is replaced).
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
       -- The main supplier read only by the readers that name it, and once per line even if two rows say 'P'.
       (select fpe.fpeforparcod from fpe where fpe.fpeempparcod = nf.nfempparcod and fpe.fpeprocod = nfi.nfiprocod
           and fpe.fpetipo = 'P' order by fpe.fpeforparcod limit 1)  as fat_forn_cod,
       nfi.nfiprocod                                             as fat_pro_cod,
       coalesce(nfi.nfivl, 0)                                    as fat_vl,
       case when opnf.opnftopnfcod = 'TR' then coalesce(nfi.nfivl, 0) else 0 end as fat_vl_tr,
       case when opnf.opnftopnfcod = 'BV' then coalesce(nfi.nfivl, 0) else 0 end as fat_vl_bo,
       nf.nfsta                                                  as fat_nf_sta,
       opnf.opnftopnfcod                                         as fat_opnftipo_cod,
       nf.nfopnfcod                                              as fat_opnf_cod,
       coalesce(nfi.nfiqtde, 0) * coalesce(nullif(nfi.nfiuvemult, 0), 1) as fat_qtmult,
       -- What the basket proposal's sales tabs group by: cost, place, plan, payment type and the product's tree.
       coalesce(nfi.nficustoreal, 0) * coalesce(nfi.nfiqtde, 0) * coalesce(nullif(nfi.nfiuvemult, 0), 1) as fat_custo,
       par.parfan                                                as fat_par_fan,
       cli.cliloccod                                             as fat_loc_cod,
       loc.locdes                                                as fat_loc_des,
       nf.nfplpgcod                                              as fat_plpg_cod,
       plpg.plpgdes                                              as fat_plpg_des,
       nf.nftccod                                                as fat_tc_cod,
       tc.tcdes                                                  as fat_tc_des,
       pro.prodeppcod                                            as fat_depp_cod,
       depp.deppdes                                              as fat_depp_des,
       pro.prosecpcod                                            as fat_secp_cod,
       secp.secpdes                                              as fat_secp_des,
       pro.procatcod                                             as fat_cat_cod,
       cat.catdes                                                as fat_cat_des,
       pro.proscatcod                                            as fat_scat_cod,
       scat.scatdes                                              as fat_scat_des,
       case when opnf.opnftopnfcod = 'DC' then coalesce(nfi.nfivl, 0) else 0 end as fat_vl_dc,
       nf.nfcadhorario                                           as fat_nf_cadhorario,
       -- The commission per representative: his name, supervisor, the line's commission percentage on a sale and
       -- on a return, and the return reason's penalty.
       coalesce(nullif(rp.parfan, ''), rp.pardes)                as fat_rca_fan,
       rca.rcasupparcod                                          as fat_sup_cod,
       coalesce(nfi.nfipcrceperccom, 0)                          as fat_rca_perccom,
       case when opnf.opnftopnfcod = 'DC' then coalesce(nfi.nfipcrceperccom, 0) else 0 end as fat_rca_perccom_dc,
       case when opnf.opnftopnfcod = 'DC' then coalesce(tdvnf.tdvnf_penalidade, 0) else 0 end as fat_penalidade_dc,
       par.pardes                                                as fat_par_despadrao,
       -- What the goals' indicators read: the representative's name, the table value and the costs of each kind of
       -- line apart (real cost and purchase cost as the cost of goods sold), a sale line's under the plain names.
       rp.pardes                                               as fat_rca_des,
       coalesce(nfi.nfivltab, 0) * coalesce(nfi.nfiqtde, 0)      as fat_vltab,
       case when opnf.opnftopnfcod = 'BV' then coalesce(nfi.nficustoreal, 0) * coalesce(nfi.nfiqtde, 0)
            * coalesce(nullif(nfi.nfiuvemult, 0), 1) else 0 end  as fat_custo_bo,
       case when opnf.opnftopnfcod = 'TR' then coalesce(nfi.nficustoreal, 0) * coalesce(nfi.nfiqtde, 0)
            * coalesce(nullif(nfi.nfiuvemult, 0), 1) else 0 end  as fat_custo_tr,
       case when opnf.opnftopnfcod = 'DC' then coalesce(nfi.nficustoreal, 0) * coalesce(nfi.nfiqtde, 0)
            * coalesce(nullif(nfi.nfiuvemult, 0), 1) else 0 end  as fat_custo_dc,
       case when opnf.opnftopnfcod in ('VE', 'VI', 'VV') then coalesce(nfi.nficustocompra, 0) * coalesce(nfi.nfiqtde, 0)
            * coalesce(nullif(nfi.nfiuvemult, 0), 1) else 0 end  as fat_cmv,
       case when opnf.opnftopnfcod = 'BV' then coalesce(nfi.nficustocompra, 0) * coalesce(nfi.nfiqtde, 0)
            * coalesce(nullif(nfi.nfiuvemult, 0), 1) else 0 end  as fat_cmv_bo,
       case when opnf.opnftopnfcod = 'TR' then coalesce(nfi.nficustocompra, 0) * coalesce(nfi.nfiqtde, 0)
            * coalesce(nullif(nfi.nfiuvemult, 0), 1) else 0 end  as fat_cmv_tr,
       case when opnf.opnftopnfcod = 'DC' then coalesce(nfi.nficustocompra, 0) * coalesce(nfi.nfiqtde, 0)
            * coalesce(nullif(nfi.nfiuvemult, 0), 1) else 0 end  as fat_cmv_dc
  from nf
  join nfi on nfi.nfinfcod = nf.nfcod
  join opnf on opnf.opnfcod = nf.nfopnfcod
  left join par on par.parcod = nf.nfparcod
  left join cli on cli.cliparcod = nf.nfparcod
  left join loc on loc.loccod = cli.cliloccod
  left join plpg on plpg.plpgcod = nf.nfplpgcod
  left join tc on tc.tccod = nf.nftccod
  left join pro on pro.procod = nfi.nfiprocod
  left join depp on depp.deppcod = pro.prodeppcod
  left join secp on secp.secpcod = pro.prosecpcod
  left join cat on cat.catcod = pro.procatcod
  left join scat on scat.scatcod = pro.proscatcod
  left join rca on rca.rcaparcod = nf.nfrcaparcod
  left join par rp on rp.parcod = nf.nfrcaparcod
  left join tdvnf on tdvnf.tdvnf_id = nf.nfmotivdevolnfcod
 where coalesce(nf.nfsta, '') <> 'EX';

-- One row per installment of an account entry (cpr, cprpg): its kind ('CRV' a voucher), company, debtor, due and
-- payment dates (null while open), status and value. Read by the commission report.
create or replace view sd.vw_cpr as
select cpr.cprcod                  as cpr_cod,
       cprpg.cprpgcod              as cpr_parcela,
       cpr.cprtipo                 as cpr_tipo,
       cpr.cprempparcod            as cpr_emp_cod,
       cpr.cprdevparcod            as cpr_dev_cod,
       cprpg.cprpgdvenc            as cpr_dtvenc,
       cprpg.cprpgdpag             as cpr_dtpag,
       cprpg.cprpgsta              as cpr_sta,
       coalesce(cprpg.cprpgv, 0)   as cpr_vl
  from cpr
  join cprpg on cprpg.cprpgcprempparcod = cpr.cprempparcod and cprpg.cprpgcprcod = cpr.cprcod;

-- Invoicing in the database: the refusals of an order, invoicing it (header, items with their taxes, totals, number)
-- and the postings of an invoice (status, NF-e record, stock, batches, receivable, the order's status). The postings
-- and the totals are separate functions so the workstation's invoicing, which builds its invoices itself, posts them
-- through the same ones. See docs/invoicing.md.
--
-- Locking: invoicing takes the number table el first (the workstation's path locks the whole table, this one in
-- EXCLUSIVE mode, which conflicts with it and with itself) and keeps it to the commit, then the order and its load,
-- then the client, then stock rows in product order, as an order's save does (order, client, stock): neither waits
-- for the other in reverse (docs/architecture.md). A run of several orders locks all their clients, in code order,
-- before its first invoice (f_travar_clientes_pedidos). Invoicing runs therefore take turns, numbers are
-- consecutive, and a run rolled back gives its numbers back (they are an update of el inside the run, not a
-- sequence).

-- The clients of a run's orders locked in code order, before any stock row of the run is touched.
create or replace function f_travar_clientes_pedidos(p_empresa integer, p_pedidos integer[]) returns void
language plpgsql volatile as $$
declare
    c record;
begin
    for c in select cliparcod from cli
              where cliparcod in (select pvcliparcod from pv where pvempparcod = p_empresa and pvcod = any(p_pedidos))
              order by cliparcod for update
    loop
    end loop;
end;
$$;

-- The next number and the series of an operation's numbering in a company (the print layout the operation uses),
-- advanced; no row when the operation has none.
create or replace function f_seqnf(p_empresa integer, p_opnfcod integer)
returns table (empresa integer, layout integer, numero integer, serie varchar)
language plpgsql volatile as $$
begin
    return query
    update el
       set elnfnum = elnfnum + 1
     where elempparcod = p_empresa
       and ellaycod = (select eollaycod from eol where eolempparcod = p_empresa and eolopnfcod = p_opnfcod)
    returning elempparcod, ellaycod, elnfnum, cast(trim(elnfserie) as varchar);
end;
$$;

-- A company's numbering of a print layout given the number and series its screen shows, under the row's lock as
-- f_seqnf and f_elseqserie take it: p_novo makes the row (refused when the company has one for the layout already,
-- or the layout does not exist); otherwise the row must still hold p_lido, the number the screen read, so that a
-- number another workstation drew meanwhile is never silently given out again.
create or replace function f_gravar_seqnf(p_empresa integer, p_layout integer, p_numero integer, p_serie text,
                                          p_novo boolean, p_lido integer)
returns void
language plpgsql volatile as $$
declare
    atual integer;
begin
    if coalesce(p_numero, -1) < 0 then
        raise exception 'Informe o número da sequência.';
    end if;
    if p_novo then
        if not exists (select 1 from lay where laycod = p_layout) then
            raise exception 'Layout % não cadastrado.', p_layout;
        end if;
        insert into el (elempparcod, ellaycod, elnfnum, elnfserie)
        values (p_empresa, p_layout, p_numero, coalesce(trim(p_serie), ''))
        on conflict do nothing;
        if not found then
            raise exception 'A empresa já possui a sequência do layout %.', p_layout;
        end if;
        return;
    end if;
    select elnfnum into atual from el where elempparcod = p_empresa and ellaycod = p_layout for update;
    if not found then
        raise exception 'Sequência do layout % não encontrada.', p_layout;
    end if;
    if atual is distinct from p_lido then
        raise exception 'A sequência do layout % foi alterada por outra estação (número atual: %). Busque-a novamente.',
            p_layout, atual;
    end if;
    update el set elnfnum = p_numero, elnfserie = coalesce(trim(p_serie), '')
     where elempparcod = p_empresa and ellaycod = p_layout;
end;
$$;

-- An invoice's freight type ("C" CIF, "F" FOB) from its order's freight mode, kept in the NF-e's codes (0 the
-- issuer's: CIF; 1 the recipient's: FOB; 2 and 9 have no letter and stay as they are); an order without one takes
-- the company's default (conf_tipo_frete_padrao 1 FOB, else CIF).
create or replace function f_tipo_frete_pedido(p_tipofrete text, p_empresa integer) returns text
language plpgsql stable as $$
begin
    return coalesce(case trim(p_tipofrete) when '0' then 'C' when '1' then 'F' when '' then null
                         else trim(p_tipofrete) end,
                    case (select conf_tipo_frete_padrao from conf where confempparcod = p_empresa)
                         when 1 then 'F' else 'C' end);
end;
$$;

-- Why an order cannot be invoiced, one row per reason; none when it can.
create or replace function f_validar_faturamento(p_empresa integer, p_pedido integer)
returns table (mensagem text)
language plpgsql stable as $$
declare
    p  pv;
    nf_existente integer;
begin
    select * into p from pv where pvcod = p_pedido and pvempparcod = p_empresa;
    if not found then
        return query select 'Pedido ' || p_pedido || ' não encontrado.';
        return;
    end if;
    select nfnum into nf_existente from nf
     where nfpvcod = p_pedido and nfempparcod = p_empresa and nfsta <> 'EX' limit 1;
    if p.pvsta = 'FT' or nf_existente is not null then
        return query select 'Pedido ' || p_pedido || ' já faturado'
                            || coalesce(': Nota Fiscal ' || nf_existente, '') || '.';
        return;
    end if;
    -- An order assembled on a load ("MT", the load by order screen) is invoiced with its load.
    if coalesce(p.pvsta, '') not in ('AA', 'MP', 'FN') and not (p.pvsta = 'MT' and p.pvcarcod is not null) then
        return query select 'Pedido ' || p_pedido || ' com status ' || coalesce(p.pvsta, '') ||
                            ' não pode ser faturado.';
    end if;
    if p.pvbloq = 'S' then
        return query select 'Pedido ' || p_pedido || ' bloqueado.';
    end if;
    if not exists (select 1 from pvi where pvipvcod = p_pedido and pvipvempparcod = p_empresa
                                       and pviqtdeatecar > 0) then
        return query select 'Pedido ' || p_pedido || ' sem itens carregados para faturar.';
    end if;
    if not exists (select 1 from opnf where opnfcod = p.pvopnfcod) then
        return query select 'Pedido ' || p_pedido || ' sem operação fiscal.';
    elsif not exists (select 1 from eol join el on elempparcod = eolempparcod and ellaycod = eollaycod
                       where eolempparcod = p_empresa and eolopnfcod = p.pvopnfcod) then
        return query select 'Operação ' || p.pvopnfcod || ' sem sequência de notas fiscais na empresa ' ||
                            p_empresa || ' (pedido ' || p_pedido || ').';
    end if;
    if not exists (select 1 from cli where cliparcod = p.pvcliparcod) then
        return query select 'Pedido ' || p_pedido || ': cliente ' || coalesce(p.pvcliparcod, 0) ||
                            ' não cadastrado.';
    end if;
end;
$$;

-- An invoice's totals from its items, after its freight, insurance and other expenses are spread over them: freight
-- and insurance by item value (the first item takes what rounding leaves), other expenses evenly; products, discount,
-- ICMS, ST, IPI, exempt and "outros" are the sums of the items' rounded amounts; weights and volume from the items'
-- packaging; the total; the ICMS retained on the freight for the destination state.
create or replace function f_totalizar_nota(p_nfcod integer, p_ufdest text)
returns void
language plpgsql volatile as $$
declare
    n     nf;
    r     record;
    vl    numeric;
    ret   record;
begin
    select * into n from nf where nfcod = p_nfcod for update;
    if coalesce(n.nfvlfrete, 0) <> 0 or coalesce(n.nfvlseguro, 0) <> 0 or coalesce(n.nfvloutrasdesp, 0) <> 0 then
        with itens as (
            select ctid as linha, nfivl,
                   row_number() over (order by nfiseq nulls last, nfiprocod) as ordem,
                   count(*) over () as quantos, sum(nfivl) over () as soma
              from nfi where nfinfcod = p_nfcod),
        partes as (
            select linha, ordem,
                   case when soma = 0 then 0 else f_arredondar_par(coalesce(n.nfvlfrete, 0) * nfivl / soma) end as frete,
                   case when soma = 0 then 0 else f_arredondar_par(coalesce(n.nfvlseguro, 0) * nfivl / soma) end as seguro,
                   trunc(coalesce(n.nfvloutrasdesp, 0) / quantos, 2) as desp
              from itens),
        restos as (
            select coalesce(n.nfvlfrete, 0) - sum(frete) as frete, coalesce(n.nfvlseguro, 0) - sum(seguro) as seguro,
                   coalesce(n.nfvloutrasdesp, 0) - sum(desp) as desp
              from partes)
        update nfi
           set nfivlfrete = p.frete + case when p.ordem = 1 then x.frete else 0 end,
               nfivlseguro = p.seguro + case when p.ordem = 1 then x.seguro else 0 end,
               nfivldesprat = p.desp + case when p.ordem = 1 then x.desp else 0 end
          from partes p, restos x
         where nfi.ctid = p.linha;
    end if;
    select coalesce(sum(nfivl), 0) as vp, coalesce(sum(nfivldesc), 0) as vdesc,
           coalesce(sum(nfibcicms), 0) as bc, coalesce(sum(nfivlicms), 0) as icms,
           coalesce(sum(nfibcicmsst), 0) as bcst, coalesce(sum(nfivlicmsst), 0) as st,
           coalesce(sum(nfivlipi), 0) as ipi, coalesce(sum(nfivlisento), 0) as isento,
           coalesce(sum(nfivloutros), 0) as outros, coalesce(sum(nfi_vvinculado), 0) as vinc,
           coalesce(sum(nfiqtde * uvepesobruto), 0) as pesob, coalesce(sum(nfiqtde * uvepesoliq), 0) as pesol,
           coalesce(sum(nfiqtde * uvevolume), 0) as vol
      into r
      from nfi
      left join uve on uvecod = f_embalagem_da_linha(nfiuvecod, nfiprocod, nfipuvessegcod, nfinfempparcod)
     where nfinfcod = p_nfcod;
    vl := r.vp + r.ipi + coalesce(n.nfvlfrete, 0) + coalesce(n.nfvlseguro, 0) + coalesce(n.nfvloutrasdesp, 0) + r.vinc
          + r.st - r.vdesc;
    select * into ret from f_calcular_frete_retido(n.nfempparcod, p_ufdest, vl);
    update nf
       set nfvlpro = r.vp, nfvldesc = r.vdesc, nfbcicms = r.bc, nfvlicms = r.icms, nfbcicmsst = r.bcst,
           nfvlicmsst = r.st, nfvlipi = r.ipi, nfvlisento = r.isento, nfvloutros = r.outros, nf_vvinculado = r.vinc,
           nfpesobruto = r.pesob, nfpesoliq = r.pesol, nfvol = r.vol, nfvl = vl,
           nf_freteret_cod = coalesce(ret.nf_freteret_cod, nf_freteret_cod), nf_freteret_valor = ret.nf_freteret_valor,
           nf_freteret_icms = ret.nf_freteret_icms
     where nfcod = p_nfcod;
end;
$$;

-- The payment term (pp) of a client: the client's own plan of that code (clipp) when it has one, else the plan's;
-- its type and its ';'-separated list of days. No row when the code names no plan.
create or replace function f_plano_cliente(p_cliente integer, p_ppcod integer, out tipo integer, out parcelas text)
returns record
language plpgsql stable as $$
begin
    select clipptipo, clippparc into tipo, parcelas from clipp
     where clippcliparcod = p_cliente and clippppcod = p_ppcod;
    if not found then
        select pptipo, ppparc into tipo, parcelas from pp where ppcod = p_ppcod;
        if not found then
            tipo := null;
            parcelas := null;
        end if;
    end if;
end;
$$;

-- The days of the installments of a client's invoice under a payment term (pp, the client's own plan first) or, when
-- it has none, a payment plan (plpg): a term of type 1 one installment per entry of its list, any other type none;
-- a plan its condition's days; neither, one installment at sight.
create or replace function f_dias_parcelas(p_cliente integer, p_ppcod integer, p_plpgcod integer)
returns integer[]
language plpgsql stable as $$
declare
    t    record;
    dias integer[];
begin
    if coalesce(p_ppcod, 0) > 0 then
        select * into t from f_plano_cliente(p_cliente, p_ppcod);
        if t.tipo is not null then
            if t.tipo <> 1 then
                return '{}';
            end if;
            return array(select cast(d as integer)
                           from regexp_split_to_table(coalesce(t.parcelas, ''), '[^0-9]+') with ordinality x(d, i)
                          where d <> '' order by i);
        end if;
    end if;
    select array_agg(cast(d as integer) order by cast(d as integer)) into dias
      from plpg, regexp_split_to_table(coalesce(plpgcondicao, ''), '[^0-9]+') d
     where plpgcod = p_plpgcod and d <> '';
    return coalesce(dias, array[0]);
end;
$$;

-- How many installments an order's receivable has: its negotiated installments, else those of its payment term,
-- else its plan's number of installments (at least one).
create or replace function f_qtde_parcelas_pedido(p_pedido integer, p_empresa integer)
returns integer
language plpgsql stable as $$
declare
    p pv;
    n integer;
begin
    select * into p from pv where pvcod = p_pedido and pvempparcod = p_empresa;
    select count(*) into n from pvplpg where pvplpgpvcod = p_pedido;
    if n > 0 then
        return n;
    end if;
    if coalesce(p.pvppcod, 0) > 0 and (select tipo from f_plano_cliente(p.pvcliparcod, p.pvppcod)) is not null then
        return coalesce(array_length(f_dias_parcelas(p.pvcliparcod, p.pvppcod, p.pvplpgcod), 1), 0);
    end if;
    return greatest(coalesce((select plpgnumparc from plpg where plpgcod = p.pvplpgcod), 1), 1);
end;
$$;

-- The client's expenses charged on an order's first invoice: the bank-slip expense when the invoice's collection
-- type is a bank slip and the other expense, each per installment, on operations that make a receivable.
create or replace function f_despesas_cliente_nota(p_pedido integer, p_empresa integer, p_tccod integer)
returns numeric
language plpgsql stable as $$
declare
    p pv;
begin
    select * into p from pv where pvcod = p_pedido and pvempparcod = p_empresa;
    if coalesce((select opnfcpr from opnf where opnfcod = p.pvopnfcod), 'N') <> 'S' then
        return 0;
    end if;
    return (select (case when (select tctdoc from tc where tccod = p_tccod) = 'BO' then coalesce(clidespbol, 0)
                         else 0 end + coalesce(cliodesp, 0)) * f_qtde_parcelas_pedido(p_pedido, p_empresa)
              from cli where cliparcod = p.pvcliparcod);
end;
$$;

-- The installments of an invoice's receivable, as (number, due date, value, collection type): the order's own
-- installments scaled to the invoice total when it has them; else the days of its payment term or plan
-- (f_dias_parcelas) counted from the issue date, or from the exit date when the company counts from it
-- (conffatdsaid), plus the invoice's extension days, each moved to the next working day when the company asks
-- (conf_parcdiasemana, holidays too with conf_parcferiado). The value cut to cents in equal parts, the first taking
-- what is left. A term of a type without installments gives none.
create or replace function f_parcelas_nota(p_nfcod integer)
returns table (parcela integer, vencimento date, valor numeric, tccod integer)
language plpgsql stable as $$
declare
    n       nf;
    pedido  integer;
    total   numeric;
    pedidos numeric;
    dias    integer[];
    qtde    integer;
    cf      conf;
    base    date;
begin
    select * into n from nf where nfcod = p_nfcod;
    total := coalesce(n.nfvl, 0);
    pedido := coalesce(nullif(n.nfpvcod, 0),
                       (select min(nfippcod) from nfi where nfinfcod = p_nfcod));
    select sum(pvplpgv) into pedidos from pvplpg where pvplpgpvcod = pedido;
    if coalesce(pedidos, 0) > 0 then
        return query
        with p as (select pvplpgparc, pvplpgdtvenc, pvplpgtccod,
                          trunc(total * pvplpgv / pedidos, 2) as v, row_number() over (order by pvplpgparc) as i
                     from pvplpg where pvplpgpvcod = pedido)
        select cast(p.i as integer), p.pvplpgdtvenc,
               p.v + case when p.i = 1 then total - (select sum(v) from p) else 0 end,
               coalesce(p.pvplpgtccod, n.nftccod)
          from p order by p.i;
        return;
    end if;
    dias := f_dias_parcelas(n.nfparcod, n.nfppcod, n.nfplpgcod);
    qtde := coalesce(array_length(dias, 1), 0);
    if qtde = 0 then
        return;
    end if;
    select * into cf from conf where confempparcod = n.nfempparcod;
    base := case when cf.conffatdsaid = 'S' then cast(coalesce(n.nfdtsai, n.nfdtemi) as date)
                 else cast(n.nfdtemi as date) end;
    return query
    select i,
           case when cf.conf_parcdiasemana = 'S'
                then f_proximo_dia_util(base + dias[i] + coalesce(n.nfqtdediasp, 0), cf.conf_parcferiado = 'S')
                else base + dias[i] + coalesce(n.nfqtdediasp, 0) end,
           trunc(total / qtde, 2) + case when i = 1 then total - trunc(total / qtde, 2) * qtde else 0 end,
           n.nftccod
      from generate_series(1, qtde) i;
end;
$$;

-- The receivable of an invoice (an operation that makes one): an entry 'CRC' and its open installments, which the
-- finalisation later turns into titles. A collection type charged by bank slip without a bank, or one that may be
-- replaced at invoicing, gives way to the bank-slip type chosen for the run (`p_tcbol` above 0). The debtor is the
-- party that owes the installments (the order's guarantor), the invoice's party when below 1.
drop function if exists f_lancar_receber_nota(integer, integer, integer);
create or replace function f_lancar_receber_nota(p_nfcod integer, p_usuario integer, p_tcbol integer,
                                                 p_devedor integer default 0)
returns integer
language plpgsql volatile as $$
declare
    n      nf;
    o      opnf;
    conta  integer;
    qtde   integer;
    seq    text;
begin
    select * into n from nf where nfcod = p_nfcod;
    select * into o from opnf where opnfcod = n.nfopnfcod;
    if coalesce(o.opnfcpr, 'N') <> 'S' or coalesce(n.nfvl, 0) <= 0 then
        return 0;
    end if;
    seq := 'seq_cpr' || n.nfempparcod;
    if to_regclass(seq) is null then
        execute format('create sequence if not exists %I', seq);
    end if;
    -- The installments worked out once for the receivable and its installments (twice they cost a sixth of the
    -- posting); a receivable without installments would be an open amount nothing can settle: then none is made.
    with p as materialized (select * from f_parcelas_nota(p_nfcod)),
    c as (
        insert into cpr (cprempparcod, cprcod, cprtipo, cprmodg, cprparcod, cprdevparcod, cprdocnum, cprdocserie,
                         cprnfcod, cprprev, cprdemi, cprdlan, cprvt, cprvtpg, cprobs, cprfunparcod, cprnat,
                         cprrcaparcod, cpr_conta_id, cpr_cc_id, cpr_d_competencia, cpr_notafiscal)
        select n.nfempparcod, nextval(seq), 'CRC', 'NF', n.nfparcod,
               case when coalesce(p_devedor, 0) >= 1 then p_devedor else n.nfparcod end, n.nfnum, n.nfserie, n.nfcod,
               'N', n.nfdtemi, now(), n.nfvl, 0, 'Nota Fiscal ' || n.nfnum || '/' || coalesce(n.nfserie, ''),
               p_usuario, 'C', n.nfrcaparcod, n.nf_conta_id, n.nf_cc_id, cast(n.nfdtemi as date), cast(n.nfnum as text)
         where exists (select 1 from p)
        returning cprcod
    ), g as (
        insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgparc, cprpgdvenc, cprpgdvenco, cprpgv,
                           cprpgdescv, cprpgtccod, cprpgtccodo, cprpgsta, cprpgcodo, cprpgfunparcod, cprpgnumdoc,
                           cprpg_d_lanc, cprpg_d_competencia)
        select n.nfempparcod, c.cprcod, p.parcela, p.parcela || '/' || (select count(*) from p), p.vencimento,
               p.vencimento, p.valor, 0,
               case when coalesce(p_tcbol, 0) > 0
                     and (tc.tc_per_alt_fat = 'S' or (tc.tctdoc = 'BO' and coalesce(tc.tcban, 0) = 0))
                    then p_tcbol else p.tccod end,
               p.tccod, 'A', p.parcela - 1, p_usuario, n.nfnum || '-' || p.parcela, now(), cast(n.nfdtemi as date)
          from p cross join c
          left join tc on tc.tccod = p.tccod
        returning 1
    )
    select (select cprcod from c), (select count(*) from g) into conta, qtde;
    return coalesce(conta, 0);
end;
$$;

-- The postings of an invoice already written with its items (either path): its status row "FT"; its NF-e record
-- (fiscal operations); per item in product order, unless the operation moves no stock, the stock movement and the
-- batches (the item's own batch rows when it has them, else drawn from the batches with stock, earliest expiry
-- first); the receivable; the orders of its items set to "FT" with their history; the client's purchase dates for
-- a sale. The receivable's debtor is `p_devedor` when at least 1, else the invoice's party.
drop function if exists f_lancar_nota(integer, integer, integer);
create or replace function f_lancar_nota(p_nfcod integer, p_usuario integer, p_tcbol integer default 0,
                                         p_devedor integer default 0)
returns integer
language plpgsql volatile as $$
declare
    n     nf;
    o     opnf;
    i     record;
    l     record;
    hist  text;
    base  numeric;
    -- the products whose batches the caller wrote (the workstation's path): their rows are posted once each
    proprios integer[];
begin
    select * into n from nf where nfcod = p_nfcod for update;
    if not found then
        raise exception 'Nota fiscal % não encontrada.', p_nfcod;
    end if;
    select * into o from opnf where opnfcod = n.nfopnfcod;
    hist := 'Nota Fiscal ' || n.nfnum || '/' || coalesce(trim(n.nfserie), '');

    update nfs set nfsdhf = now()
     where nfsnfempparcod = n.nfempparcod and nfsnfparcod = n.nfparcod and nfsnfnum = n.nfnum
       and nfsnfserie = n.nfserie and nfsdhf is null;
    insert into nfs (nfsnfempparcod, nfsnfparcod, nfsnfnum, nfsnfserie, nfsnfsta, nfsdhi, nfsparcod)
    values (n.nfempparcod, n.nfparcod, n.nfnum, coalesce(n.nfserie, ''), 'FT', now(), p_usuario);

    if coalesce(trim(o.opnfsta), '') <> 'G' and not exists (select 1 from nfe where nfe_nfcod = p_nfcod) then
        insert into nfe (nfe_nfcod, nfecadusuparcod, nfecadhorario, nfenfempparcod, nfenfparcod, nfenfnum,
                         nfenfserie)
        values (p_nfcod, p_usuario, now(), n.nfempparcod, n.nfparcod, n.nfnum, n.nfserie);
    end if;

    if coalesce(o.opnf_nao_mov_est, 'N') <> 'S' then
        proprios := array(select distinct nfiloteprocod from nfilote
                           where nfilotenfcod = p_nfcod and nfilotelotecod is not null);
        -- The items' stock movements in one call, in product and line order (a product's lines one after the
        -- other): a call per item cost a fifth of the posting, under the locks the typing of orders waits on.
        perform count(*)
           from (select array_agg(nfiprocod order by nfiprocod, nfiseq) as produtos,
                        array_agg(nfiuvecod order by nfiprocod, nfiseq) as uvecods,
                        array_agg(cast(coalesce(nfiuvedes, '') as text) order by nfiprocod, nfiseq) as uvedes,
                        array_agg(cast(coalesce(nfiuveun, nfipuveun) as text) order by nfiprocod, nfiseq) as uveuns,
                        array_agg(cast(coalesce(nfiuvemult, nfipuvemult, 1) as numeric) order by nfiprocod, nfiseq)
                            as mults,
                        array_agg(cast(nfiqtde as numeric) order by nfiprocod, nfiseq) as qtdes,
                        cast(count(*) as integer) as itens
                   from nfi where nfinfcod = p_nfcod) a
           cross join lateral f_insert_estmv_lista(
                array_fill(n.nfempparcod, array[a.itens]), a.produtos, a.uvecods, a.uvedes, a.uveuns, a.mults,
                array_fill(cast('S' as text), array[a.itens]), array_fill(cast(o.opnfsta as text), array[a.itens]),
                a.qtdes, 'Faturamento', array_fill(hist, array[a.itens]), array_fill(n.nfnum, array[a.itens]),
                array_fill(p_usuario, array[a.itens]), array_fill(n.nfparcod, array[a.itens]),
                array_fill(n.nfopnfcod, array[a.itens]), array_fill(cast('NF' as text), array[a.itens]))
          where a.itens > 0;
        for i in select nfiprocod, nfiuvecod, coalesce(nfiuvedes, '') as uvedes,
                        coalesce(nfiuveun, nfipuveun) as uveun, coalesce(nfiuvemult, nfipuvemult, 1) as mult,
                        nfiqtde, nfipuvessegcod, ctid
                   from nfi where nfinfcod = p_nfcod
                  order by nfiprocod, nfiseq
        loop
            -- items of one product each draw their own batches (two lines of a product never share rows)
            if not i.nfiprocod = any(proprios) then
                base := i.nfiqtde * i.mult;
                for l in select * from f_apontar_lote(n.nfempparcod, i.nfiprocod, base) where faploteqtdeate > 0
                loop
                    insert into nfilote (nfilotenfcod, nfilotenfempparcod, nfilotenfparcod, nfilotenfnum,
                                         nfilotenfserie, nfiloteprocod, nfiloteuvecod, nfiloteuvedes, nfiloteuveun,
                                         nfiloteuvemult, nfilotelotecod, nfiloteqtde, nfilotecadusuparcod,
                                         nfilotecadhorario, nfiltuvessegcod, nfiltuvemult, nfiltnumero,
                                         nfiltvalidade)
                    values (p_nfcod, n.nfempparcod, n.nfparcod, n.nfnum, n.nfserie, i.nfiprocod, i.nfiuvecod,
                            i.uvedes, i.uveun, i.mult, l.faplotecod, l.faploteqtdeate, p_usuario, now(),
                            i.nfipuvessegcod, 1, l.faplotepartida, l.faplotedtvenc);
                    perform f_insert_estlotemv(n.nfempparcod, i.nfiprocod, i.nfiuvecod, i.uvedes, i.uveun, 1,
                                               l.faplotecod, 'S', o.opnfsta, l.faploteqtdeate, 'Faturamento', hist,
                                               n.nfnum, p_usuario);
                end loop;
            end if;
        end loop;
        -- the batch rows the caller wrote, each posted once
        for l in select nfiloteprocod, nfiloteuvecod, coalesce(nfiloteuvedes, '') as uvedes, nfiloteuveun,
                        nfilotelotecod, nfiloteqtde
                   from nfilote
                  where nfilotenfcod = p_nfcod and nfiloteprocod = any(proprios) and nfilotelotecod is not null
                  order by nfiloteprocod, nfilotelotecod
        loop
            perform f_insert_estlotemv(n.nfempparcod, l.nfiloteprocod, l.nfiloteuvecod, l.uvedes, l.nfiloteuveun,
                                       1, l.nfilotelotecod, 'S', o.opnfsta, l.nfiloteqtde, 'Faturamento', hist,
                                       n.nfnum, p_usuario);
        end loop;
        -- what the order served of a loaded line and the invoice did not take stays apart as divergent stock
        -- (operations that hold stock for their orders)
        if trim(coalesce(o.opnfsta, '')) in ('G', 'GC') then
            for l in select x.pviprocod, x.pvipvcod,
                            sum((x.pviqtdeate - x.pviqtdeatecar) * coalesce(nullif(x.pviuvemult, 0), 1)) as qtde
                       from pvi x
                      where x.pvipvempparcod = n.nfempparcod and x.pviqtdeatecar > 0
                        and (x.pvipvcod, x.pviprocod) in (select nfippcod, nfiprocod from nfi where nfinfcod = p_nfcod)
                      group by x.pviprocod, x.pvipvcod
                     having sum((x.pviqtdeate - x.pviqtdeatecar) * coalesce(nullif(x.pviuvemult, 0), 1)) > 0
                      order by x.pviprocod
            loop
                perform f_mover_quantidade_est('estqtdediverg', n.nfempparcod, l.pviprocod, null, null, 1, 'E',
                                               o.opnfsta, l.qtde, 'Faturamento', hist, l.pvipvcod, p_usuario);
            end loop;
        end if;
    end if;

    perform f_lancar_receber_nota(p_nfcod, p_usuario, p_tcbol, p_devedor);

    for i in select distinct pvcod, pvempparcod, pvtccod, pvppcod from pv
              where pvempparcod = n.nfempparcod and pvsta <> 'FT'
                and (pvcod = n.nfpvcod
                     or pvcod in (select nfippcod from nfi where nfinfcod = p_nfcod and nfippcod is not null))
    loop
        update pvs set pvsdhf = now() where pvspvempparcod = i.pvempparcod and pvspvcod = i.pvcod and pvsdhf is null;
        insert into pvs (pvspvempparcod, pvspvcod, pvsparcod, pvspvsta, pvsdhi, pvsobs, pvspvtccod, pvspvppcod)
        values (i.pvempparcod, i.pvcod, p_usuario, 'FT', now(), 'Pedido Faturado pelo sistema.', i.pvtccod,
                i.pvppcod);
        update pv set pvsta = 'FT' where pvempparcod = i.pvempparcod and pvcod = i.pvcod;
    end loop;

    if trim(o.opnftopnfcod) in ('VE', 'VV') then
        update cli set clidpcomp = now() where cliparcod = n.nfparcod and clidpcomp is null;
        update cli set cliducomp = now(), cliultnfnum = n.nfnum, cliultnfserie = n.nfserie
         where cliparcod = n.nfparcod;
    end if;

    -- an order that ships with an accompanying invoice gets its simple shipment with the sale
    if trim(coalesce(o.opnftopnfcod, '')) <> 'AC'
       and exists (select 1 from pv
                    where pvempparcod = n.nfempparcod and pvacompanhamento = 'S'
                      and pvcod = coalesce(nullif(n.nfpvcod, 0), (select nfippcod from nfi where nfinfcod = p_nfcod
                                                                   order by nfiseq nulls last, nfiprocod limit 1)))
    then
        perform f_gerar_nota_simples_remessa(p_nfcod, p_usuario);
    end if;
    return p_nfcod;
end;
$$;

-- The simple-shipment invoice that accompanies a sale (orders with pvacompanhamento 'S'): operation 216 after a sale
-- of operation 214, 270 after any other, both of type 'AC'; numbered by its operation inside the caller's
-- transaction (under the lock of the numbers); the sale's header and items with the ICMS left out, the tax group
-- and CFOP of the shipment's operation for the client's state, and the text that names the sale. It moves no stock
-- and makes no receivable. Its code.
create or replace function f_gerar_nota_simples_remessa(p_nfcod integer, p_usuario integer)
returns integer
language plpgsql volatile as $$
declare
    n      nf;
    o      opnf;
    codop  integer;
    numero text;
    cod    integer;
    inter  boolean;
    g      record;
    cfop   integer;
    obs    text;
    valor  numeric;
begin
    select * into n from nf where nfcod = p_nfcod;
    codop := case when n.nfopnfcod = 214 then 216 else 270 end;
    select * into o from opnf where opnfcod = codop and trim(opnftopnfcod) = 'AC';
    if not found then
        raise exception 'Operação % de simples remessa (tipo AC) não cadastrada: a nota fiscal % não pode ser acompanhada.',
            codop, n.nfnum;
    end if;
    numero := f_elseqserie(n.nfempparcod, codop);
    if coalesce(numero, '') = '' then
        raise exception 'Operação % sem sequência de notas fiscais na empresa %.', codop, n.nfempparcod;
    end if;
    inter := f_uf_destino(n.nfempparcod, n.nfparcod, codop, null) is distinct from f_uf_empresa(n.nfempparcod);
    select gtcod, gtcst, gtcfopcod into g from gt
     where gtcod = case when inter then o.opnfgtcodi else o.opnfgtcode end;
    -- the operation's CFOP for the client's state, else its tax group's
    cfop := coalesce(case when not inter then o.opnfcfopcode
                          when (select clicontricms from cli where cliparcod = n.nfparcod) = 'S' then o.opnfcfopcodi
                          else o.opnfcfopcodincontricms end, g.gtcfopcod);
    obs := 'Nota Fiscal de Simples Remessa Referente a Nota Fiscal Tributada de Venda ' || E'\r\n' || 'No.: '
           || n.nfnum || ' Data: ' || to_char(n.nfdtemi, 'DD/MM/YYYY');
    valor := coalesce(n.nfvlpro, 0) + coalesce(n.nfvlfrete, 0) + coalesce(n.nfvlseguro, 0) - coalesce(n.nfvldesc, 0);
    cod := nextval('nf_nfcod_seq');
    perform f_inserir_json('nf', (select jsonb_strip_nulls(to_jsonb(x)) from (select
        cod as nfcod, n.nfempparcod as nfempparcod, n.nfparcod as nfparcod,
        cast(split_part(numero, ';', 1) as integer) as nfnum, split_part(numero, ';', 2) as nfserie, 'FT' as nfsta,
        n.nfdtemi as nfdtemi, n.nfdtemi as nfdtsai, n.nfdtemi as nfdtlan, n.nfhlan as nfhlan, codop as nfopnfcod,
        valor as nfvl, 0 as nfbcicms, 0 as nfvlicms, n.nfbcicmsst as nfbcicmsst, n.nfvlicmsst as nfvlicmsst,
        n.nfvlpro as nfvlpro, n.nfvlfrete as nfvlfrete, n.nfvlseguro as nfvlseguro,
        n.nfvloutrasdesp as nfvloutrasdesp, n.nfvlipi as nfvlipi, n.nfvlisento as nfvlisento, valor as nfvloutros,
        n.nftipofrete as nftipofrete, n.nfpesobruto as nfpesobruto, n.nfpesoliq as nfpesoliq, n.nfvol as nfvol,
        p_usuario as nfcadusuparcod, now() as nfcadhorario, n.nfvldesc as nfvldesc, 'NF' as nfespecie,
        n.nfcarcod as nfcarcod, obs as nfobs, n.nfrcaparcod as nfrcaparcod, n.nfrcaauxparcod as nfrcaauxparcod,
        n.nftranspcod as nftranspcod, n.nf_tipo_venda as nf_tipo_venda, n.nfconhecfretecod as nfconhecfretecod,
        n.nf_qtde_cestas as nf_qtde_cestas, n.nfppcod as nfppcod, n.nfveicod as nfveicod,
        n.nfmotparcod as nfmotparcod, 'S' as nf_p_form, n.nfsupparcod as nfsupparcod, n.nf_av_codigo as nf_av_codigo,
        n.nf_cg_codigo as nf_cg_codigo, n.nfhrsai as nfhrsai, '55' as nfmodelo, 'P' as nftipoemissao,
        o.opnf_conta_id as nf_conta_id, o.opnf_cc_id as nf_cc_id, n.nfufsigla as nfufsigla,
        n.nfmuncod as nfmuncod) x));
    -- the sale's items, both names of each twin column written
    perform f_inserir_json('nfi', (select coalesce(jsonb_agg(to_jsonb(i) || jsonb_build_object(
                'nfinfcod', cod, 'nfinfnum', cast(split_part(numero, ';', 1) as integer),
                'nfinfserie', split_part(numero, ';', 2), 'nfibcicms', 0, 'nfivbcicms', 0, 'nfialiqicms', 0,
                'nfivlicms', 0, 'nfivlisento', 0, 'nfivisento', 0, 'nfivloutros', i.nfivl, 'nfivoutros', i.nfivl,
                'nficstcod', g.gtcst, 'nfigtcst', g.gtcst, 'nfigtcod', g.gtcod, 'nficfopcod', cfop,
                'nfigtcfopcod', cfop, 'nfigtmens', obs, 'nficadusuparcod', p_usuario, 'nficadhorario', now())
                order by i.nfiseq nulls last, i.nfiprocod), '[]')
              from nfi i where i.nfinfcod = p_nfcod));
    insert into nfs (nfsnfempparcod, nfsnfparcod, nfsnfnum, nfsnfserie, nfsnfsta, nfsdhi, nfsparcod)
    select nfempparcod, nfparcod, nfnum, coalesce(nfserie, ''), 'FT', now(), n.nfcadusuparcod from nf where nfcod = cod;
    -- the NF-e issuer sends what has its record
    if coalesce(trim(o.opnfsta), '') <> 'G' then
        insert into nfe (nfe_nfcod, nfecadusuparcod, nfecadhorario, nfenfempparcod, nfenfparcod, nfenfnum, nfenfserie)
        select nfcod, p_usuario, now(), nfempparcod, nfparcod, nfnum, nfserie from nf where nfcod = cod;
    end if;
    return cod;
end;
$$;

-- A load invoiced once every order on it is: an order left without its invoice keeps the load open.
create or replace function f_fechar_carga_faturada(p_empresa integer, p_carga integer, p_usuario integer)
returns void
language plpgsql volatile as $$
begin
    if coalesce(p_carga, 0) > 0
       and not exists (select 1 from pv where pvcarcod = p_carga and pvempparcod = p_empresa
                                          and pvsta not in ('FT', 'EX')) then
        perform f_mudar_status_carga(p_empresa, p_carga, 'FT', 'Carregamento Faturado.', p_usuario);
    end if;
end;
$$;

-- The header of an order's invoice as the database's invoicing writes it, one object of nf's columns: from the
-- order, its fiscal operation and client, the number and series drawn (p_numero, "number;series"); the collection
-- type the run's bank-slip type replaces where the order's allows it. With p_despesas, the order's freight and
-- insurance and the client's expenses per installment on its first invoice (p_primeira); without, the workstation's
-- posting adds them itself. Both invoicing paths write their headers from it.
create or replace function f_nota_pedido_cabecalho(p_usuario integer, p_empresa integer, p_pedido integer,
                                                   p_tcbol integer, p_demi timestamp, p_dsai timestamp,
                                                   p_transp integer, p_veiculo integer, p_motorista integer,
                                                   p_numero text, p_primeira boolean, p_despesas boolean)
returns jsonb
language plpgsql stable as $$
declare
    p       pv;
    o       opnf;
    tc_nota integer;
    r       jsonb;
begin
    select * into p from pv where pvcod = p_pedido and pvempparcod = p_empresa;
    select * into o from opnf where opnfcod = p.pvopnfcod;
    tc_nota := p.pvtccod;
    if coalesce(p_tcbol, 0) > 0 and exists (select 1 from tc where tccod = p.pvtccod
                                               and (tc_per_alt_fat = 'S'
                                                    or (tctdoc = 'BO' and coalesce(tcban, 0) = 0))) then
        tc_nota := p_tcbol;
    end if;
    select to_jsonb(x) into r from (select
        p_empresa as nfempparcod,
        p.pvcliparcod as nfparcod,
        cast(split_part(p_numero, ';', 1) as integer) as nfnum,
        split_part(p_numero, ';', 2) as nfserie,
        'FT' as nfsta,
        p.pvopnfcod as nfopnfcod,
        o.opnfesp as nfespecie,
        '55' as nfmodelo,
        'P' as nftipoemissao,
        p_demi as nfdtemi,
        p_dsai as nfdtsai,
        cast(p_dsai as time) as nfhrsai,
        now() as nfdtlan,
        localtime as nfhlan,
        p_usuario as nfcadusuparcod,
        now() as nfcadhorario,
        p.pvrcaparcod as nfrcaparcod,
        p.pvrcaauxparcod as nfrcaauxparcod,
        p.pvsupparcod as nfsupparcod,
        p.pv_av_codigo as nf_av_codigo,
        p.pv_cg_codigo as nf_cg_codigo,
        nullif(p_transp, 0) as nftranspcod,
        nullif(p_veiculo, 0) as nfveicod,
        nullif(p_motorista, 0) as nfmotparcod,
        p_pedido as nfpvcod,
        p.pvplpgcod as nfplpgcod,
        p.pvppcod as nfppcod,
        tc_nota as nftccod,
        f_tipo_frete_pedido(p.pvtipofrete, p_empresa) as nftipofrete,
        nullif(p.pvcarcod, 0) as nfcarcod,
        nullif(coalesce(p.pvcarcodorig, p.pvcarcod), 0) as nfcarcodorig,
        case when p_primeira and p_despesas then coalesce(p.pvvlfrete, 0) else 0 end as nfvlfrete,
        case when p_primeira and p_despesas then coalesce(p.pvvlseguro, 0) else 0 end as nfvlseguro,
        case when p_primeira and p_despesas then f_despesas_cliente_nota(p.pvcod, p.pvempparcod, tc_nota) else 0 end as nfvloutrasdesp,
        p.pv_tipo_venda as nf_tipo_venda,
        p.pv_qtde_cestas as nf_qtde_cestas,
        p.pv_cnpjcpf_ecf as nf_cnpjcpf_ecf,
        p.pv_apelido as nf_apelido,
        p.pv_numserieecf as nf_numserieecf,
        case when trim(o.opnfsta) in ('C', 'GC') then 'S' else 'N' end as nf_p_form,
        0 as nfqtdediasp,
        o.opnf_conta_id as nf_conta_id,
        o.opnf_cc_id as nf_cc_id,
        f_uf_empresa(p_empresa) as nfufsigla,
        (select parmuncod from par where parcod = p_empresa) as nfmuncod) x;
    return r;
end;
$$;

-- The items of an order's invoice (block p_bloco of 990 lines, in product and line order) as the database's
-- invoicing writes them: an array of objects of nfi's columns, each line taxed by the tax rules
-- (f_grupo_tributacao_item, f_calcular_impostos_item). The invoice is named by its natural key; nfinfcod is the
-- caller's. Both invoicing paths write their items from it.
create or replace function f_nota_pedido_itens(p_empresa integer, p_pedido integer, p_usuario integer,
                                               p_numero text, p_bloco integer)
returns jsonb
language plpgsql stable as $$
declare
    p      pv;
    ufdest text;
    livro  integer;
    r      jsonb;
begin
    select * into p from pv where pvcod = p_pedido and pvempparcod = p_empresa;
    ufdest := f_uf_destino(p_empresa, p.pvcliparcod, p.pvopnfcod, p.pvufmf);
    livro := f_livro_do_cliente(p.pvcliparcod);
    select coalesce(jsonb_agg(to_jsonb(x) order by x.nfiseq), '[]') into r from (select
           p_empresa as nfinfempparcod,
           p.pvcliparcod as nfinfparcod,
           cast(split_part(p_numero, ';', 1) as integer) as nfinfnum,
           split_part(p_numero, ';', 2) as nfinfserie,
           p_usuario as nficadusuparcod,
           now() as nficadhorario,
           l.seq as nfiseq,
           p_pedido as nfippcod,
           l.pviprocod as nfiprocod,
           -- A desk order's line names its packaging by the sub-segment only.
           f_embalagem_da_linha(l.pviuvecod, l.pviprocod, l.pviuvessegcod, p_empresa) as nfiuvecod,
           l.pviuvedes as nfiuvedes,
           l.pviuveun as nfiuveun,
           l.pviuvemult as nfiuvemult,
           l.pviuvessegcod as nfipuvessegcod,
           l.pviuveun as nfipuveun,
           l.pviuvemult as nfipuvemult,
           l.pviqtdeatecar as nfiqtde,
           l.pvi_qtde_bon as nfi_qtde_bon,
           l.pvivvate as nfivlunit,
           l.pvivltab as nfivltabunit,
           t.nfivt as nfivl,
           t.nfivdesc as nfivldesc,
           l.pvicustocompra as nficustocompra,
           coalesce(l.pvicustoreal, l.estcustoreal) as nficustoreal,
           l.fornecedor as nfiforparcod,
           l.pvivv as nfivv,
           l.pvivcre as nficre,
           l.pvivcfi as nfipvcfi,
           l.pvivcme as nfipvcme,
           l.pvivcmf as nfipvcmf,
           l.pvivccb as nfipvccb,
           l.pvicecod as nficecod,
           l.pvi_val_vendido as nfi_val_vendido,
           f_arredondar_par(l.pviqtde * coalesce(l.pvi_vvinculado, 0)) as nfi_vvinculado,
           l.pvicrcecrcod as nfipcrcecrcod,
           l.pvicrceperccom as nfipcrceperccom,
           l.pvicrcepercdesc as nfipcrcepercdesc,
           l.pvicrcepercded as nfipcrcepercded,
           l.pvicrcepercinter as nfipcrcepercinter,
           l.pvicrcepercmin as nfipcrcepercmin,
           l.pvicrcecarencia as nfipcrcecarencia,
           l.pvialtcrcecrcod as nfipaltcrcecrcod,
           l.pvialtcrceperccom as nfipaltcrceperccom,
           l.pvialtcrcepercdesc as nfipaltcrcepercdesc,
           l.pvialtcrcepercded as nfipaltcrcepercded,
           l.pvialtcrcepercinter as nfipaltcrcepercinter,
           l.pvialtcrcepercmin as nfipaltcrcepercmin,
           l.pvialtcrcecarencia as nfipaltcrcecarencia,
           l.pvicrtcperccom as nfipcrtcperccom,
           l.pvicrtcpercdesc as nfipcrtcpercdesc,
           l.pvicrtcpercded as nfipcrtcpercded,
           l.pvi_lpclp_perc_com as nfi_lpclp_perc_com,
           (select tp_perc_cred_extra from tabelas_preco
                     where tp_lp_codigo = livro and tp_pro_codigo = l.pviprocod) as nfi_tp_perc_cred_extra,
           l.pvi_orig_uvessegcod as nfi_orig_uvessegcod,
           l.pvi_orig_uveun as nfi_orig_uveun,
           l.pvi_orig_uvemult as nfi_orig_uvemult,
           l.pvi_orig_qtde as nfi_orig_qtde,
           l.pvi_orig_qtdeate as nfi_orig_qtdeate,
           l.pvi_orig_qtdeatecar as nfi_orig_qtdeatecar,
           l.pvi_orig_vv as nfi_orig_vv,
           l.pvi_orig_vvate as nfi_orig_vvate,
           l.pvi_cesta_id as nfi_cesta_id,
           'V' as nfiuvenf,
           t.nfigtcod as nfigtcod,
           t.nfigtcfopcod as nficfopcod,
           t.nfigtcst as nficstcod,
           t.nfigtcsosncod as nficsosncod,
           t.nfigtmens as nfigtmens,
           t.nfimodbcicms as nfimodbcicms,
           t.nfigtpercrbcicms as nfipercredbcicms,
           t.nfigtpauta as nfivlpautaicms,
           t.nfivbcicms as nfibcicms,
           t.nfialiqicms as nfialiqicms,
           t.nfivlicms as nfivlicms,
           t.nfivisento as nfivlisento,
           t.nfivoutros as nfivloutros,
           t.nfivipi as nfivlipi,
           t.nfiipi_cst as nficstipicod,
           t.nfipercipi as nfialiqipi,
           t.nfipcredsn as nfialiqcredsn,
           t.nfivcredicmssn as nfivlcredicmssn,
           t.nfimodbcicmsret as nfimodbcicmsret,
           t.nfigtpautaret as nfivlpautaicmsst,
           t.nfigtaliqiva as nfialiqiva,
           t.nfigtpercrbcicmsret as nfipercredbcicmsst,
           t.nfigtaliqicmsret as nfialiqicmsst,
           t.nfivbcicmsret as nfibcicmsst,
           t.nfivret as nfivlicmsst,
           t.nfipis as nfipis,
           t.nfipis_cst as nfipis_cst,
           t.nfipis_aliqvalor as nfipis_aliqvalor,
           t.nfipis_percred as nfipis_percred,
           t.nficofins as nficofins,
           t.nficofins_cst as nficofins_cst,
           t.nficofins_aliqvalor as nficofins_aliqvalor,
           t.nficofins_percred as nficofins_percred,
           left(coalesce(t.nfipis_cst, t.nficofins_cst), 3) as nficstpiscofinscod,
           t.nfibcpis as nfibcpis,
           t.nfivlpis as nfivlpis,
           t.nfibccofins as nfibccofins,
           t.nfivlcofins as nfivlcofins,
           t.nficcsa as nficcsa,
           t.nfiitem as nfiitem,
           t.nfialiqtare as nfialiqtare
            from (select i.*, e.estcustoreal,
                           (select fpeforparcod from fpe where fpeempparcod = p_empresa and fpeprocod = i.pviprocod
                             order by fpetipo <> 'P', fpeforparcod limit 1) as fornecedor,
                           cast(row_number() over (order by i.pviprocod, i.pviseq) as integer) as seq
                      from pvi i
                      left join est e on e.estempparcod = i.pvipvempparcod and e.estprocod = i.pviprocod
                     where i.pvipvcod = p_pedido and i.pvipvempparcod = p_empresa and i.pviqtdeatecar > 0
                     order by i.pviprocod, i.pviseq
                     offset p_bloco * 990 limit 990) l
             cross join lateral f_grupo_tributacao_item(p_empresa, p.pvcliparcod, p.pvopnfcod, l.pviprocod,
                                                        ufdest) g
             cross join lateral f_calcular_impostos_item(p_empresa, p.pvcliparcod, p.pvopnfcod, l.pviprocod, ufdest,
                                                         g.nfigtcod, g.nfigtcfopcod,
                                                         l.pviqtdeatecar * coalesce(l.pvivvate, 0),
                                                         l.pviqtdeatecar) t) x;
    return r;
end;
$$;

-- Rows of a table from objects of its columns (one object or an array of them, in order): only the columns the
-- objects name are written, so the others take their defaults. The table is the caller's own (a regclass).
create or replace function f_inserir_json(p_tabela regclass, p_linhas jsonb)
returns void
language plpgsql volatile as $$
declare
    linhas  jsonb := case when jsonb_typeof(p_linhas) = 'array' then p_linhas else jsonb_build_array(p_linhas) end;
    colunas text;
begin
    if jsonb_array_length(linhas) = 0 then
        return;
    end if;
    select string_agg(quote_ident(k), ', ' order by k) into colunas
      from (select distinct jsonb_object_keys(e) as k from jsonb_array_elements(linhas) e) c;
    execute format('insert into %s (%s) select %s from jsonb_populate_recordset(null::%s, $1)', p_tabela, colunas,
                   colunas, p_tabela)
      using linhas;
end;
$$;

-- The observation of an invoice of an order: its tax groups' messages, then the order's observation on the order's
-- first invoice.
create or replace function f_observacao_nota(p_nfcod integer, p_empresa integer, p_pedido integer,
                                             p_primeira boolean)
returns void
language plpgsql volatile as $$
declare
    obs text;
    o   text;
begin
    select string_agg(m, E'\r\n') into obs
      from (select distinct nfigtmens as m from nfi where nfinfcod = p_nfcod and coalesce(nfigtmens, '') <> '') x;
    select pvobs into o from pv where pvcod = p_pedido and pvempparcod = p_empresa;
    if p_primeira and coalesce(o, '') <> '' then
        obs := coalesce(obs || E'\r\n', '') || o;
    end if;
    if obs is not null then
        update nf set nfobs = obs where nf.nfcod = p_nfcod;
    end if;
end;
$$;

-- Invoices an order: checks it (f_validar_faturamento), takes the invoice number, writes the header and the items
-- with their taxes (one invoice per 990 items), totals and posts each invoice, and marks the order's load invoiced
-- once none of its orders is left. One row: the first invoice's code (0 when refused or failed), its number and
-- series, and a text for the log or the error. A failure gives back everything the call wrote, its numbers
-- included; the caller's transaction goes on (and is rolled back by the screens).
create or replace function f_realizar_faturamento(p_usuario integer, p_empresa integer, p_pedido integer,
                                                  p_tcbol integer, p_demi timestamp, p_dsai timestamp,
                                                  p_transp integer, p_veiculo integer, p_motorista integer)
returns table (nfcod integer, nfnum integer, nfserie varchar, mensagem text)
language plpgsql volatile as $$
#variable_conflict use_column
declare
    p       pv;
    recusa  text;
    ufdest  text;
    itens   integer;
    blocos  integer;
    numero  text;
    cod     integer;
    prim    integer;
    primnum integer;
    primser varchar;
begin
    lock table el in exclusive mode;
    select * into p from pv where pvcod = p_pedido and pvempparcod = p_empresa for update;
    if found and coalesce(p.pvcarcod, 0) > 0 then
        perform 1 from car where carcod = p.pvcarcod and carempparcod = p_empresa for update;
    end if;
    if p.pvcod is not null then
        perform 1 from cli where cliparcod = p.pvcliparcod for update;
    end if;
    select string_agg(v.mensagem, ' ') into recusa from f_validar_faturamento(p_empresa, p_pedido) v;
    if recusa is not null then
        return query select 0, 0, cast('' as varchar), recusa;
        return;
    end if;
    begin
        ufdest := f_uf_destino(p_empresa, p.pvcliparcod, p.pvopnfcod, p.pvufmf);
        select count(*) into itens from pvi
         where pvipvcod = p_pedido and pvipvempparcod = p_empresa and pviqtdeatecar > 0;
        blocos := greatest(ceil(itens / 990.0), 1);
        for b in 0 .. blocos - 1 loop
            numero := f_elseqserie(p_empresa, p.pvopnfcod);
            cod := nextval('nf_nfcod_seq');
            perform f_inserir_json('nf', f_nota_pedido_cabecalho(p_usuario, p_empresa, p_pedido, p_tcbol, p_demi,
                                                                 p_dsai, p_transp, p_veiculo, p_motorista, numero,
                                                                 b = 0, true)
                                         || jsonb_build_object('nfcod', cod));
            perform f_inserir_json('nfi', (select coalesce(jsonb_agg(e || jsonb_build_object('nfinfcod', cod)
                                                               order by i), '[]')
                                             from jsonb_array_elements(f_nota_pedido_itens(p_empresa, p_pedido,
                                                                                           p_usuario, numero, b))
                                                  with ordinality a(e, i)));
            -- the tax groups' messages, then the order's observation (first invoice only)
            perform f_observacao_nota(cod, p_empresa, p_pedido, b = 0);
            perform f_totalizar_nota(cod, ufdest);
            perform f_lancar_nota(cod, p_usuario, p_tcbol, coalesce(p.pvavalparcod, 0));
            if prim is null then
                prim := cod;
                select n.nfnum, n.nfserie into primnum, primser from nf n where n.nfcod = cod;
            end if;
        end loop;

        -- the load is invoiced once every order on it is: an order left without its invoice (one with nothing
        -- loaded is taken off the load by the load invoicing first) keeps the load open
        perform f_fechar_carga_faturada(p_empresa, p.pvcarcod, p_usuario);
    exception when others then
        return query select 0, 0, cast('' as varchar), 'Pedido ' || p_pedido || ': ' || sqlerrm;
        return;
    end;
    return query select prim, primnum, primser,
                        'Pedido ' || p_pedido || ' faturado - Nota Fiscal ' || primnum || '/' || primser ||
                        case when blocos > 1 then ' (' || blocos || ' notas)' else '' end;
end;
$$;

-- The companion order of an order with a price index (pvindice above 0): the same client, operation, plan and load,
-- its lines at the index's share of the attended value; made once (an existing companion is returned). 0 for an
-- order without index.
create or replace function f_gerar_pedido_indice(p_pedido integer) returns integer
language plpgsql volatile as $$
declare
    p      pv;
    novo   integer;
    marca  text := 'INSERT - PEDIDO INDICE DO PEDIDO ' || p_pedido;
begin
    select * into p from pv where pvcod = p_pedido;
    if not found or coalesce(p.pvindice, 0) <= 0 then
        return 0;
    end if;
    select pvcod into novo from pv where pvrefpvcod = p_pedido and pvacao = marca and pvsta <> 'EX' limit 1;
    if found then
        return novo;
    end if;
    novo := nextval('pv_pvcod_seq');
    insert into pv
    select (jsonb_populate_record(null::pv, to_jsonb(p) || jsonb_build_object(
               'pvcod', novo, 'pvnumped', novo, 'pvsta', 'AA', 'pvindice', 0, 'pv_indice', 0,
               'pvrefpvcod', p_pedido, 'pvacao', marca, 'pvcadhorario', now(), 'pvdlanc', now()))).*;
    insert into pvi
    select (jsonb_populate_record(null::pvi, to_jsonb(i) || jsonb_build_object(
               'pvipvcod', novo,
               'pvivvate', f_arredondar_par(coalesce(i.pvivvate, 0) * p.pvindice, 4),
               'pvivlven', f_arredondar_par(coalesce(i.pvivlven, 0) * p.pvindice, 4),
               'pvivv', f_arredondar_par(coalesce(i.pvivv, 0) * p.pvindice, 4)))).*
      from pvi i
     where i.pvipvcod = p_pedido and i.pvipvempparcod = p.pvempparcod;
    update pv
       set pvvtatecar = (select coalesce(sum(pviqtdeatecar * pvivvate), 0) from pvi
                          where pvipvcod = novo and pvipvempparcod = p.pvempparcod),
           pvvltotalatecar = (select coalesce(sum(pviqtdeatecar * pvivvate), 0) from pvi
                               where pvipvcod = novo and pvipvempparcod = p.pvempparcod)
     where pvcod = novo;
    return novo;
end;
$$;

-- ---- what the cancellation, return and copy paths call -----------------------------------------------------------

-- Cancels an invoice: status "EX" with its history row. The reversal of what the invoice posted (stock, batches,
-- receivable, the order) belongs to the cancellation and is added there.
create or replace function f_cancelar_nf(p_nfcod integer, p_usuario integer) returns integer
language plpgsql volatile as $$
declare
    n nf;
begin
    select * into n from nf where nfcod = p_nfcod for update;
    if not found then
        raise exception 'Nota fiscal % não encontrada.', p_nfcod;
    end if;
    if n.nfsta = 'EX' then
        raise exception 'Nota fiscal % já cancelada.', n.nfnum;
    end if;
    update nf set nfsta = 'EX', nfaltusuparcod = p_usuario, nfalthorario = now() where nfcod = p_nfcod;
    update nfs set nfsdhf = now()
     where nfsnfempparcod = n.nfempparcod and nfsnfparcod = n.nfparcod and nfsnfnum = n.nfnum
       and nfsnfserie = coalesce(n.nfserie, '') and nfsdhf is null;
    insert into nfs (nfsnfempparcod, nfsnfparcod, nfsnfnum, nfsnfserie, nfsnfsta, nfsdhi, nfsparcod)
    values (n.nfempparcod, n.nfparcod, n.nfnum, coalesce(n.nfserie, ''), 'EX', now(), p_usuario);
    return p_nfcod;
end;
$$;

-- A new sales order copied from the order of an invoice.
create or replace function f_nf_salvar_como(p_nfcod integer, p_usuario integer)
returns table (codigo integer, mens text)
language plpgsql volatile as $$
declare
    pedido integer := (select coalesce(nullif(nfpvcod, 0), (select min(nfippcod) from nfi where nfinfcod = nfcod))
                         from nf where nfcod = p_nfcod);
begin
    if pedido is null then
        return query select 0, 'Nota fiscal ' || p_nfcod || ' sem pedido.';
        return;
    end if;
    return query select * from f_pedido_salvar_como(pedido, p_usuario);
end;
$$;

-- The derived item columns of a saved invoice: quantity in the purchase packaging and the packaging flag. The
-- number of items.
create or replace function f_atualizar_nfidet(p_nfcod integer) returns integer
language plpgsql volatile as $$
declare
    n integer;
begin
    update nfi
       set nfipqtde = nfiqtde * coalesce(nullif(nfiuvemult, 0), 1),
           nfiuvenf = case when coalesce(nfipuvemult, nfiuvemult) is distinct from nfiuvemult then 'V' else 'P' end
     where nfinfcod = p_nfcod;
    get diagnostics n = row_count;
    return n;
end;
$$;

