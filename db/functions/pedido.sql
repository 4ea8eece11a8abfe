-- Routines of the sales orders: stock reservations, freight of an order, taxes of a line, interest of a title,
-- invoicing to individuals, copying an order, commissions and invoice numbers. The representatives' flexible
-- balance (f_calc_debcred) is in debcred.sql.

-- The order statuses that hold stock; an order of an operation of status 'C' holds none.
create or replace function f_status_reserva(p_pvsta char) returns boolean
language sql immutable as $$
    select p_pvsta in ('AA', 'FN', 'MT', 'MP', 'AB')
$$;

-- What a company's reserving orders hold per product: the attended quantity of each line in base units
-- (pviqtdeate x pviuvemult), the lines set apart by an alteration not yet saved (pvir) included, as they hold their
-- stock until the save deletes them; and the raw materials of its open production orders ('AA', 'SP'): the runs
-- still to make (ordered - produced - lost) times the raw material's quantity per run, in base units of its main
-- packaging; reprocessing rows ('N') draw on the reprocessing stock, which reserves nothing.
create or replace function f_reserva_pedidos(p_empparcod integer)
returns table (procod integer, qtde numeric)
language sql stable as $$
    with pedidos as (
        select pvcod, pvempparcod
          from pv
          left join opnf on opnfcod = pvopnfcod
         where pvempparcod = p_empparcod
           and f_status_reserva(pvsta)
           and coalesce(trim(opnfsta), '') <> 'C')
    select procod, sum(qtde)
      from (select pviprocod as procod, pviqtdeate * pviuvemult as qtde
              from pedidos
              join pvi on pvipvcod = pvcod and pvipvempparcod = pvempparcod
            union all
            select l.pviprocod, l.pviqtdeate * l.pviuvemult
              from pedidos
              join pvir on pvirpvcod = pvcod and pvirempparcod = pvempparcod
             cross join jsonb_populate_record(null::pvi, pvirlinha) l
            union all
            select m.opimpprocod, greatest(i.opiqtde - i.opiqtdeate - i.opiqtdeperda, 0) * m.opimpqtde
                   * coalesce(nullif((select u.uvemult from uve u where u.uveprocod = m.opimpprocod and u.uvetipo = 'P'
                                       order by u.uvecod limit 1), 0), 1)
              from op
              join opi i on i.opiopcod = opcod
              join opimp m on m.opimpopiopcod = i.opiopcod and m.opimpopiprocod = i.opiprocod
                          and m.opimpreprocesso <> 'N'
             where opempparcod = p_empparcod and opsta in ('AA', 'SP')) linhas
     group by procod
$$;

-- Brings est.estqtderes of a company's products back to what its reserving orders hold (f_reserva_pedidos). Saves
-- change estqtderes only by adding to it or subtracting from it, in the transaction that changes the lines, so a
-- committed state agrees with the orders but where something went wrong. One reading without locks finds the rows
-- that disagree (one statement: the stock rows and the orders as one commit left them); only those are locked, in
-- product order, and corrected from their orders totalled again in a statement of its own: a save still running
-- holds the rows it changed, and once it commits the orders read then include its lines; a save that starts later
-- waits for these rows and adds its change to the corrected value. The rows that agree are left alone, so the
-- refresh after a save waits on no other workstation's stock (an invoicing run holds every stock row of the
-- company to its commit). Each row corrected gets its movement row (estresmv). The number of rows corrected.
create or replace function f_tratar_reserva(p_empparcod integer) returns integer
language plpgsql volatile as $$
declare
    n       integer;
    diferem integer[];
begin
    select array_agg(e.estprocod order by e.estprocod)
      into diferem
      from est e
      left join f_reserva_pedidos(p_empparcod) r on r.procod = e.estprocod
     where e.estempparcod = p_empparcod and coalesce(e.estqtderes, 0) <> coalesce(r.qtde, 0);
    if diferem is null then
        return 0;
    end if;
    perform 1 from est where estempparcod = p_empparcod and estprocod = any(diferem) order by estprocod for update;
    -- Each correction is a movement of the reserved stock, so the reservation still equals its movements.
    select f_corrigir_quantidade_est('estqtderes', p_empparcod, array_agg(procod), array_agg(qtde),
                                     'CORRECAO DA RESERVA PELOS PEDIDOS', 'f_tratar_reserva', diferem)
      into n
      from f_reserva_pedidos(p_empparcod);
    return n;
end;
$$;

-- Spreads the order's freight over its lines in proportion to their values (quantity x sale value), to the cent;
-- the first line takes what rounding leaves over. Lines of an order without value carry no freight. The number of
-- lines.
create or replace function f_ratear_frete_pedido(p_pvcod integer) returns integer
language plpgsql volatile as $$
declare
    emp   integer;
    frete numeric;
    total numeric;
    n     integer;
begin
    select pvempparcod, coalesce(pvvlfrete, 0) into emp, frete from pv where pvcod = p_pvcod;
    if not found then
        return 0;
    end if;
    select coalesce(sum(pviqtde * coalesce(pvivlven, 0)), 0) into total
      from pvi where pvipvcod = p_pvcod and pvipvempparcod = emp;
    if total = 0 or frete = 0 then
        -- Nothing to spread: only the lines still carrying freight are written (most saves have none).
        update pvi set pvivlfrete = 0 where pvipvcod = p_pvcod and pvipvempparcod = emp and pvivlfrete <> 0;
        select count(*) into n from pvi where pvipvcod = p_pvcod and pvipvempparcod = emp;
        return n;
    end if;
    update pvi set pvivlfrete = round(frete * pviqtde * coalesce(pvivlven, 0) / total, 2)
     where pvipvcod = p_pvcod and pvipvempparcod = emp;
    get diagnostics n = row_count;
    update pvi
       set pvivlfrete = pvivlfrete + frete - (select sum(pvivlfrete) from pvi where pvipvcod = p_pvcod
                                                                               and pvipvempparcod = emp)
     where pvipvcod = p_pvcod and pvipvempparcod = emp
       and pviseq = (select min(pviseq) from pvi where pvipvcod = p_pvcod and pvipvempparcod = emp);
    return n;
end;
$$;

-- The tax-substitution value of a line: the product's tax group for the company's tax regime from the company's
-- state to the price book's (by product, else by NCM); with an added-value margin and an ST rate, the ICMS on the
-- value raised by the margin less the ICMS of the sale itself, never below 0.
create or replace function f_retornar_st(p_empparcod integer, p_lpcod integer, p_procod integer, p_valor numeric,
                                         p_qtde numeric)
returns table (frrstvlst numeric)
language sql stable as $$
    with origem as (
        select e.empregtribcod as regtrib, m.munufsigla as uforig, (select lpuf from lp where lpcod = p_lpcod) as ufdest
          from emp e join par on parcod = e.empparcod left join mun m on m.muncod = parmuncod
         where e.empparcod = p_empparcod),
    grupo as (
        select coalesce(
                   (select tribprogtcod from tribpro, origem
                     where tribproprocod = p_procod and tribproregtribcod = regtrib
                       and tribprouforig = uforig and tribproufdest = ufdest),
                   (select tribgtcod from trib, origem, pro
                     where procod = p_procod and tribncm = proncm and tribregtribcod = regtrib
                       and tribuforig = uforig and tribufdest = ufdest)) as gtcod)
    select coalesce((
        select greatest(round(coalesce(p_valor, 0) * (1 + gtaliqiva / 100) * gtaliqicmsret / 100
                              - coalesce(p_valor, 0) * gtaliqicms / 100, 2), 0)
          from gt join grupo on gt.gtcod = grupo.gtcod
         where coalesce(gtaliqiva, 0) > 0 and coalesce(gtaliqicmsret, 0) > 0), 0)::numeric
$$;

-- The share, in percent, of the company's invoicing of the current month that went to individuals (a CPF, eleven
-- digits or fewer) once a sale of `p_valor` to an individual is added.
create or replace function f_perc_fatcpf(p_empparcod integer, p_valor numeric) returns numeric
language sql stable as $$
    select case when total + coalesce(p_valor, 0) = 0 then 0
                else round((cpf + coalesce(p_valor, 0)) * 100 / (total + coalesce(p_valor, 0)), 4) end
      from (select coalesce(sum(nfvl) filter (where length(regexp_replace(parcnpjcpf, '[^0-9]', '', 'g')) <= 11), 0)
                       as cpf,
                   coalesce(sum(nfvl), 0) as total
              from nf join par on parcod = nfparcod
             where nfempparcod = p_empparcod and coalesce(nfsta, '') <> 'EX'
               and nfdtemi >= date_trunc('month', current_date)
               and nfdtemi < date_trunc('month', current_date) + interval '1 month') f
$$;

-- Copies an order into a new one: the header and its lines under a new code (pv_pvcod_seq, also the order number),
-- created now by `p_usuario`, in the status a new order takes (conf_usa_pv_orc), referring to the original, on no
-- load and with nothing attended yet. The new code and a text; 0 when there is no such order.
create or replace function f_pedido_salvar_como(p_pvcod integer, p_usuario integer)
returns table (codigo integer, mens text)
language plpgsql volatile as $$
declare
    original pv%rowtype;
    novo     integer;
    status   char(2);
begin
    select * into original from pv where pvcod = p_pvcod;
    if not found then
        return query select 0, 'Pedido ' || p_pvcod || ' não encontrado.';
        return;
    end if;
    novo := nextval('pv_pvcod_seq');
    status := case when (select conf_usa_pv_orc from conf where confempparcod = original.pvempparcod) = 'S'
                   then 'AP' else 'AA' end;
    insert into pv
    select (jsonb_populate_record(null::pv, to_jsonb(original) || jsonb_build_object(
               'pvcod', novo, 'pvnumped', novo, 'pvsta', status, 'pvsit', 'APROVADO',
               'pvcadusuparcod', p_usuario, 'pvcadhorario', now(), 'pvdlanc', now(),
               'pvaltusuparcod', null, 'pvalthorario', null, 'pvusuparcodalterando', 0, 'pvsessaoalterando', 0,
               'pvcarcod', null, 'pvcarcodorig', null, 'pvtmecod', null, 'pvacao', null, 'pvdescpvcod', 0,
               'pvbloq', 'N', 'pvrefpvcod', p_pvcod,
               'pvvltotalate', coalesce(original.pvvlfrete, 0), 'pvvltotalatecar', coalesce(original.pvvlfrete, 0),
               'pvvtate', 0, 'pvvtatecar', 0, 'pvqtdetitensate', 0))).*;
    insert into pvi
    select (jsonb_populate_record(null::pvi, to_jsonb(i) || jsonb_build_object(
               'pvipvcod', novo, 'pviqtdeate', 0, 'pviqtdeatecar', 0, 'pvivltotal', 0,
               'pvicadusuparcod', p_usuario, 'pvicadhorario', now(), 'pvialtusuparcod', null,
               'pvialthorario', null))).*
      from pvi i
     where i.pvipvcod = p_pvcod and i.pvipvempparcod = original.pvempparcod;
    return query select novo, 'Pedido ' || p_pvcod || ' copiado.';
end;
$$;

-- Stamps again the commission rates of a company's orders entered in a period and of its invoices launched in it:
-- the representative's category (rca.rcacrcod; the invoice's own representative, nfrcaparcod) against the product's
-- commission class (est.estcecod) in crce. Orders excluded, refused or rejected and cancelled invoices are left as
-- they are. Code 1 and a text with the counts; code 0 and the reason when the period or the company is refused,
-- nothing written.
create or replace function f_recalcular_comissao(p_empparcod integer, p_inicio date, p_fim date)
returns table (codigo integer, mens text)
language plpgsql volatile as $$
declare
    itens   integer;
    pedidos integer;
    linhas  integer;
    notas   integer;
begin
    if p_inicio is null or p_fim is null or p_inicio > p_fim then
        return query select 0, 'Período inválido: a data inicial é posterior à final.';
        return;
    end if;
    if not exists (select 1 from emp where empparcod = p_empparcod) then
        return query select 0, 'Empresa ' || coalesce(p_empparcod::text, '') || ' não cadastrada.';
        return;
    end if;
    update pvi
       set pvicecod = c.crcececod, pvicrcecrcod = c.crcecrcod, pvicrceperccom = c.crceperccom,
           pvicrcepercdesc = c.crcepercdesc, pvicrcepercded = c.crcepercded, pvicrcepercinter = c.crcepercinter,
           pvicrcepercmin = c.crcepercmin, pvicrcecarencia = c.crcecarencia
      from pv, rca, est, crce c
     where pvcod = pvipvcod and pvempparcod = pvipvempparcod
       and pvempparcod = p_empparcod
       and pvcadhorario::date between p_inicio and p_fim
       and pvsta not in ('EX', 'RJ', 'RE')
       and rcaparcod = pvrcaparcod
       and estprocod = pviprocod and estempparcod = pvempparcod
       and c.crceempparcod = pvempparcod and c.crcecrcod = rcacrcod and c.crcececod = estcecod;
    get diagnostics itens = row_count;
    select count(distinct pvcod) into pedidos
      from pv
     where pvempparcod = p_empparcod and pvcadhorario::date between p_inicio and p_fim
       and pvsta not in ('EX', 'RJ', 'RE');
    update nfi
       set nficecod = c.crcececod, nfipcrcecrcod = c.crcecrcod, nfipcrceperccom = c.crceperccom,
           nfipcrcepercdesc = c.crcepercdesc, nfipcrcepercded = c.crcepercded, nfipcrcepercinter = c.crcepercinter,
           nfipcrcepercmin = c.crcepercmin, nfipcrcecarencia = c.crcecarencia
      from nf, rca, est, crce c
     where nfinfcod = nfcod
       and nfempparcod = p_empparcod
       and nfdlan between p_inicio and p_fim
       and nfsta <> 'EX'
       and rcaparcod = nfrcaparcod
       and estprocod = nfipprocod and estempparcod = nfempparcod
       and c.crceempparcod = nfempparcod and c.crcecrcod = rcacrcod and c.crcececod = estcecod;
    get diagnostics linhas = row_count;
    select count(*) into notas
      from nf
     where nfempparcod = p_empparcod and nfdlan between p_inicio and p_fim and nfsta <> 'EX';
    return query select 1, 'Comissão recalculada: ' || itens || ' item(ns) de ' || pedidos || ' pedido(s), '
                           || linhas || ' item(ns) de ' || notas || ' nota(s) fiscal(is).';
end;
$$;

-- The next invoice number of an operation in a company and the series, as "number;series": the numbering of the
-- print layout the operation uses (eol), advanced. The caller holds "LOCK TABLE el IN ACCESS EXCLUSIVE MODE".
create or replace function f_elseqserie(p_empparcod integer, p_opnfcod integer) returns text
language plpgsql volatile as $$
declare
    numero integer;
    serie  text;
begin
    update el
       set elnfnum = elnfnum + 1
     where elempparcod = p_empparcod
       and ellaycod = (select eollaycod from eol where eolempparcod = p_empparcod and eolopnfcod = p_opnfcod)
    returning elnfnum, elnfserie into numero, serie;
    if not found then
        raise exception 'Sequência de notas fiscais não encontrada para a operação % da empresa %.', p_opnfcod,
            p_empparcod;
    end if;
    return numero || ';' || coalesce(trim(serie), '');
end;
$$;

-- The price book an order of a representative for a client is priced in: the representative's own book when he has
-- one, else the client's (f_livro_do_cliente, in the company when one is given); 0 when none.
create or replace function f_retorna_livro(p_rcaparcod integer, p_cliparcod integer, p_empparcod integer default null)
returns integer
language plpgsql stable as $$
begin
    return coalesce(
        (select lpcod from rca join lp on lpcod = rcalpcod
          where rcaparcod = p_rcaparcod and (p_empparcod is null or coalesce(lpempparcod, p_empparcod) = p_empparcod)),
        case when p_empparcod is null then f_livro_do_cliente(coalesce(p_cliparcod, 0))
             else f_livro_do_cliente(coalesce(p_cliparcod, 0), p_empparcod) end,
        0);
end;
$$;
