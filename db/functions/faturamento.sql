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
       fpe.fpeforparcod                                           as fat_forn_cod,
       nfi.nfiprocod                                             as fat_pro_cod,
       coalesce(nfi.nfivl, 0)                                    as fat_vl,
       case when opnf.opnftopnfcod = 'TR' then coalesce(nfi.nfivl, 0) else 0 end as fat_vl_tr,
       case when opnf.opnftopnfcod = 'BV' then coalesce(nfi.nfivl, 0) else 0 end as fat_vl_bo,
       nf.nfsta                                                  as fat_nf_sta,
       opnf.opnftopnfcod                                         as fat_opnftipo_cod,
       nf.nfopnfcod                                              as fat_opnf_cod,
       coalesce(nfi.nfiqtde, 0) * coalesce(nullif(nfi.nfiuvemult, 0), 1) as fat_qtmult
  from nf
  join nfi on nfi.nfinfcod = nf.nfcod
  join opnf on opnf.opnfcod = nf.nfopnfcod
  left join fpe on fpe.fpeempparcod = nf.nfempparcod and fpe.fpeprocod = nfi.nfiprocod and fpe.fpetipo = 'P'
  left join par on par.parcod = nf.nfparcod
 where coalesce(nf.nfsta, '') <> 'EX';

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

-- The installments of an invoice's receivable, as (number, due date, value, collection type): the order's own
-- installments scaled to the invoice total when it has them, else the payment plan's days from the issue date, else
-- one installment on the issue date; the first installment takes what rounding leaves.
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
    select array_agg(cast(d as integer) order by cast(d as integer)) into dias
      from plpg, regexp_split_to_table(coalesce(plpgcondicao, ''), '[^0-9]+') d
     where plpgcod = n.nfplpgcod and d <> '';
    if dias is null then
        dias := array[0];
    end if;
    qtde := array_length(dias, 1);
    return query
    select i, cast(n.nfdtemi as date) + dias[i],
           trunc(total / qtde, 2) + case when i = 1 then total - trunc(total / qtde, 2) * qtde else 0 end,
           n.nftccod
      from generate_series(1, qtde) i;
end;
$$;

-- The receivable of an invoice (an operation that makes one): an entry 'CRC' and its open installments, which the
-- finalisation later turns into titles. A collection type charged by bank slip without a bank, or one that may be
-- replaced at invoicing, gives way to the bank-slip type chosen for the run (`p_tcbol` above 0).
create or replace function f_lancar_receber_nota(p_nfcod integer, p_usuario integer, p_tcbol integer)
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
    conta := nextval(seq);
    insert into cpr (cprempparcod, cprcod, cprtipo, cprmodg, cprparcod, cprdevparcod, cprdocnum, cprdocserie,
                     cprnfcod, cprprev, cprdemi, cprdlan, cprvt, cprvtpg, cprobs, cprfunparcod, cprnat,
                     cprrcaparcod, cpr_conta_id, cpr_cc_id, cpr_d_competencia, cpr_notafiscal)
    values (n.nfempparcod, conta, 'CRC', 'NF', n.nfparcod, n.nfparcod, n.nfnum, n.nfserie, n.nfcod, 'N',
            n.nfdtemi, now(), n.nfvl, 0, 'Nota Fiscal ' || n.nfnum || '/' || coalesce(n.nfserie, ''), p_usuario,
            'C', n.nfrcaparcod, n.nf_conta_id, n.nf_cc_id, cast(n.nfdtemi as date), cast(n.nfnum as text));
    select count(*) into qtde from f_parcelas_nota(p_nfcod);
    insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgparc, cprpgdvenc, cprpgdvenco, cprpgv,
                       cprpgdescv, cprpgtccod, cprpgtccodo, cprpgsta, cprpgcodo, cprpgfunparcod, cprpgnumdoc,
                       cprpg_d_lanc, cprpg_d_competencia)
    select n.nfempparcod, conta, p.parcela, p.parcela || '/' || qtde, p.vencimento, p.vencimento, p.valor, 0,
           case when coalesce(p_tcbol, 0) > 0
                 and (tc.tc_per_alt_fat = 'S' or (tc.tctdoc = 'BO' and coalesce(tc.tcban, 0) = 0))
                then p_tcbol else p.tccod end,
           p.tccod, 'A', p.parcela - 1, p_usuario, n.nfnum || '-' || p.parcela, now(), cast(n.nfdtemi as date)
      from f_parcelas_nota(p_nfcod) p
      left join tc on tc.tccod = p.tccod;
    return conta;
end;
$$;

-- The postings of an invoice already written with its items (either path): its status row "FT"; its NF-e record
-- (fiscal operations); per item in product order, unless the operation moves no stock, the stock movement and the
-- batches (the item's own batch rows when it has them, else drawn from the batches with stock, earliest expiry
-- first); the receivable; the orders of its items set to "FT" with their history; the client's purchase dates for
-- a sale.
create or replace function f_lancar_nota(p_nfcod integer, p_usuario integer, p_tcbol integer default 0)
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
        for i in select nfiprocod, nfiuvecod, coalesce(nfiuvedes, '') as uvedes,
                        coalesce(nfiuveun, nfipuveun) as uveun, coalesce(nfiuvemult, nfipuvemult, 1) as mult,
                        nfiqtde, nfipuvessegcod, ctid
                   from nfi where nfinfcod = p_nfcod
                  order by nfiprocod, nfiseq
        loop
            perform f_insert_estmv(n.nfempparcod, i.nfiprocod, i.nfiuvecod, i.uvedes, i.uveun, i.mult, 'S',
                                   o.opnfsta, i.nfiqtde, 'Faturamento', hist, n.nfnum, p_usuario, n.nfparcod,
                                   n.nfopnfcod, 'NF');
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
    end if;

    perform f_lancar_receber_nota(p_nfcod, p_usuario, p_tcbol);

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
    return p_nfcod;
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
    o       opnf;
    c       record;
    recusa  text;
    ufdest  text;
    tc_nota integer;
    itens   integer;
    blocos  integer;
    numero  text;
    cod     integer;
    prim    integer;
    primnum integer;
    primser varchar;
    desp    numeric;
    parcs   integer;
    obs     text;
    livro   integer;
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
        select * into o from opnf where opnfcod = p.pvopnfcod;
        select * into c from cli join par on parcod = cliparcod where cliparcod = p.pvcliparcod;
        ufdest := f_uf_destino(p_empresa, p.pvcliparcod, p.pvopnfcod, p.pvufmf);
        livro := f_livro_do_cliente(p.pvcliparcod);
        tc_nota := p.pvtccod;
        if coalesce(p_tcbol, 0) > 0 and exists (select 1 from tc where tccod = p.pvtccod
                                                   and (tc_per_alt_fat = 'S'
                                                        or (tctdoc = 'BO' and coalesce(tcban, 0) = 0))) then
            tc_nota := p_tcbol;
        end if;
        -- bank-slip and other expenses of the client, per installment, on invoices that make a receivable
        desp := 0;
        if o.opnfcpr = 'S' then
            parcs := greatest(coalesce((select count(*) from pvplpg where pvplpgpvcod = p_pedido), 0), 0);
            if parcs = 0 then
                parcs := greatest(coalesce((select plpgnumparc from plpg where plpgcod = p.pvplpgcod), 1), 1);
            end if;
            desp := (case when (select tctdoc from tc where tccod = tc_nota) = 'BO'
                          then coalesce(c.clidespbol, 0) else 0 end + coalesce(c.cliodesp, 0)) * parcs;
        end if;
        select count(*) into itens from pvi
         where pvipvcod = p_pedido and pvipvempparcod = p_empresa and pviqtdeatecar > 0;
        blocos := greatest(ceil(itens / 990.0), 1);
        for b in 0 .. blocos - 1 loop
            numero := f_elseqserie(p_empresa, p.pvopnfcod);
            insert into nf (nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfopnfcod, nfespecie, nfmodelo,
                            nftipoemissao, nfdtemi, nfdtsai, nfhrsai, nfdtlan, nfhlan, nfcadusuparcod, nfcadhorario,
                            nfrcaparcod, nfrcaauxparcod, nfsupparcod, nf_av_codigo, nf_cg_codigo, nftranspcod,
                            nfveicod, nfmotparcod, nfpvcod, nfplpgcod, nfppcod, nftccod, nftipofrete, nfcarcod,
                            nfcarcodorig, nfvlfrete, nfvlseguro, nfvloutrasdesp, nf_tipo_venda, nf_qtde_cestas,
                            nf_cnpjcpf_ecf, nf_apelido, nf_numserieecf, nf_p_form, nfqtdediasp, nf_conta_id,
                            nf_cc_id, nfufsigla, nfmuncod)
            values (p_empresa, p.pvcliparcod, cast(split_part(numero, ';', 1) as integer),
                    split_part(numero, ';', 2), 'FT', p.pvopnfcod, o.opnfesp, '55', 'P', p_demi, p_dsai,
                    cast(p_dsai as time), now(), localtime, p_usuario, now(), p.pvrcaparcod, p.pvrcaauxparcod,
                    p.pvsupparcod, p.pv_av_codigo, p.pv_cg_codigo, nullif(p_transp, 0), nullif(p_veiculo, 0),
                    nullif(p_motorista, 0), p_pedido, p.pvplpgcod, p.pvppcod, tc_nota,
                    f_tipo_frete_pedido(p.pvtipofrete, p_empresa),
                    nullif(p.pvcarcod, 0), nullif(coalesce(p.pvcarcodorig, p.pvcarcod), 0),
                    case when b = 0 then coalesce(p.pvvlfrete, 0) else 0 end,
                    case when b = 0 then coalesce(p.pvvlseguro, 0) else 0 end,
                    case when b = 0 then desp else 0 end, p.pv_tipo_venda, p.pv_qtde_cestas, p.pv_cnpjcpf_ecf,
                    p.pv_apelido, p.pv_numserieecf,
                    case when trim(o.opnfsta) in ('C', 'GC') then 'S' else 'N' end, 0, o.opnf_conta_id, o.opnf_cc_id,
                    f_uf_empresa(p_empresa),
                    (select parmuncod from par where parcod = p_empresa))
            returning nf.nfcod into cod;

            insert into nfi (nfinfcod, nfinfempparcod, nfinfparcod, nfinfnum, nfinfserie, nficadusuparcod,
                             nficadhorario, nfiseq, nfippcod, nfiprocod, nfiuvecod, nfiuvedes, nfiuveun, nfiuvemult,
                             nfipuvessegcod, nfipuveun, nfipuvemult, nfiqtde, nfi_qtde_bon, nfivlunit, nfivltabunit,
                             nfivl, nfivldesc, nficustocompra, nficustoreal, nfiforparcod, nfivv, nficre, nfipvcfi,
                             nfipvcme, nfipvcmf, nfipvccb, nficecod, nfi_val_vendido, nfi_vvinculado,
                             nfipcrcecrcod, nfipcrceperccom, nfipcrcepercdesc, nfipcrcepercded, nfipcrcepercinter,
                             nfipcrcepercmin, nfipcrcecarencia, nfipaltcrcecrcod, nfipaltcrceperccom,
                             nfipaltcrcepercdesc, nfipaltcrcepercded, nfipaltcrcepercinter, nfipaltcrcepercmin,
                             nfipaltcrcecarencia, nfipcrtcperccom, nfipcrtcpercdesc, nfipcrtcpercded,
                             nfi_lpclp_perc_com, nfi_tp_perc_cred_extra, nfi_orig_uvessegcod, nfi_orig_uveun,
                             nfi_orig_uvemult, nfi_orig_qtde, nfi_orig_qtdeate, nfi_orig_qtdeatecar, nfi_orig_vv,
                             nfi_orig_vvate, nfi_cesta_id, nfiuvenf,
                             nfigtcod, nficfopcod, nficstcod, nficsosncod, nfigtmens, nfimodbcicms,
                             nfipercredbcicms, nfivlpautaicms, nfibcicms, nfialiqicms, nfivlicms, nfivlisento,
                             nfivloutros, nfivlipi, nficstipicod, nfialiqipi, nfialiqcredsn, nfivlcredicmssn,
                             nfimodbcicmsret, nfivlpautaicmsst, nfialiqiva, nfipercredbcicmsst, nfialiqicmsst,
                             nfibcicmsst, nfivlicmsst, nfipis, nfipis_cst, nfipis_aliqvalor, nfipis_percred,
                             nficofins, nficofins_cst, nficofins_aliqvalor, nficofins_percred, nficstpiscofinscod,
                             nfibcpis, nfivlpis, nfibccofins, nfivlcofins, nficcsa, nfiitem, nfialiqtare)
            select cod, p_empresa, p.pvcliparcod, cast(split_part(numero, ';', 1) as integer),
                   split_part(numero, ';', 2), p_usuario, now(), l.seq, p_pedido, l.pviprocod, l.pviuvecod,
                   l.pviuvedes, l.pviuveun, l.pviuvemult, l.pviuvessegcod, l.pviuveun, l.pviuvemult,
                   l.pviqtdeatecar, l.pvi_qtde_bon, l.pvivvate, l.pvivltab, t.nfivt, t.nfivdesc, l.pvicustocompra,
                   coalesce(l.pvicustoreal, l.estcustoreal), l.fornecedor, l.pvivv, l.pvivcre, l.pvivcfi,
                   l.pvivcme, l.pvivcmf, l.pvivccb, l.pvicecod, l.pvi_val_vendido,
                   f_arredondar_par(l.pviqtde * coalesce(l.pvi_vvinculado, 0)),
                   l.pvicrcecrcod, l.pvicrceperccom, l.pvicrcepercdesc, l.pvicrcepercded, l.pvicrcepercinter,
                   l.pvicrcepercmin, l.pvicrcecarencia, l.pvialtcrcecrcod, l.pvialtcrceperccom,
                   l.pvialtcrcepercdesc, l.pvialtcrcepercded, l.pvialtcrcepercinter, l.pvialtcrcepercmin,
                   l.pvialtcrcecarencia, l.pvicrtcperccom, l.pvicrtcpercdesc, l.pvicrtcpercded,
                   l.pvi_lpclp_perc_com,
                   (select tp_perc_cred_extra from tabelas_preco
                     where tp_lp_codigo = livro and tp_pro_codigo = l.pviprocod),
                   l.pvi_orig_uvessegcod, l.pvi_orig_uveun, l.pvi_orig_uvemult, l.pvi_orig_qtde,
                   l.pvi_orig_qtdeate, l.pvi_orig_qtdeatecar, l.pvi_orig_vv, l.pvi_orig_vvate, l.pvi_cesta_id,
                   'V',
                   t.nfigtcod, t.nfigtcfopcod, t.nfigtcst, t.nfigtcsosncod, t.nfigtmens, t.nfimodbcicms,
                   t.nfigtpercrbcicms, t.nfigtpauta, t.nfivbcicms, t.nfialiqicms, t.nfivlicms, t.nfivisento,
                   t.nfivoutros, t.nfivipi, t.nfiipi_cst, t.nfipercipi, t.nfipcredsn, t.nfivcredicmssn,
                   t.nfimodbcicmsret, t.nfigtpautaret, t.nfigtaliqiva, t.nfigtpercrbcicmsret, t.nfigtaliqicmsret,
                   t.nfivbcicmsret, t.nfivret, t.nfipis, t.nfipis_cst, t.nfipis_aliqvalor, t.nfipis_percred,
                   t.nficofins, t.nficofins_cst, t.nficofins_aliqvalor, t.nficofins_percred,
                   left(coalesce(t.nfipis_cst, t.nficofins_cst), 3), t.nfibcpis, t.nfivlpis, t.nfibccofins,
                   t.nfivlcofins, t.nficcsa, t.nfiitem, t.nfialiqtare
              from (select i.*, e.estcustoreal,
                           (select fpeforparcod from fpe where fpeempparcod = p_empresa and fpeprocod = i.pviprocod
                             order by fpetipo <> 'P', fpeforparcod limit 1) as fornecedor,
                           cast(row_number() over (order by i.pviprocod, i.pviseq) as integer) as seq
                      from pvi i
                      left join est e on e.estempparcod = i.pvipvempparcod and e.estprocod = i.pviprocod
                     where i.pvipvcod = p_pedido and i.pvipvempparcod = p_empresa and i.pviqtdeatecar > 0
                     order by i.pviprocod, i.pviseq
                     offset b * 990 limit 990) l
             cross join lateral f_grupo_tributacao_item(p_empresa, p.pvcliparcod, p.pvopnfcod, l.pviprocod,
                                                        ufdest) g
             cross join lateral f_calcular_impostos_item(p_empresa, p.pvcliparcod, p.pvopnfcod, l.pviprocod, ufdest,
                                                         g.nfigtcod, g.nfigtcfopcod,
                                                         l.pviqtdeatecar * coalesce(l.pvivvate, 0),
                                                         l.pviqtdeatecar) t;

            -- the tax groups' messages, then the order's observation (first invoice only)
            select string_agg(m, E'\r\n') into obs
              from (select distinct nfigtmens as m from nfi where nfinfcod = cod and coalesce(nfigtmens, '') <> '') x;
            if b = 0 and coalesce(p.pvobs, '') <> '' then
                obs := coalesce(obs || E'\r\n', '') || p.pvobs;
            end if;
            if obs is not null then
                update nf set nfobs = obs where nf.nfcod = cod;
            end if;

            perform f_totalizar_nota(cod, ufdest);
            perform f_lancar_nota(cod, p_usuario, p_tcbol);
            if prim is null then
                prim := cod;
                select n.nfnum, n.nfserie into primnum, primser from nf n where n.nfcod = cod;
            end if;
        end loop;

        -- the load is invoiced once every order on it is: an order left without its invoice (one with nothing
        -- loaded is taken off the load by the load invoicing first) keeps the load open
        if coalesce(p.pvcarcod, 0) > 0
           and not exists (select 1 from pv where pvcarcod = p.pvcarcod and pvempparcod = p_empresa
                                              and pvsta not in ('FT', 'EX')) then
            perform f_mudar_status_carga(p_empresa, p.pvcarcod, 'FT', 'Carregamento Faturado.', p_usuario);
        end if;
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

