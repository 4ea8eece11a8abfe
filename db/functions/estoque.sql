-- Stock movements: every change of a quantity of est (sale, accounting, reserved, blocked, pending, divergent and
-- reprocessing stock) goes through these functions, inside the caller's transaction, and leaves its movement row, so
-- that a product's stock equals its opening plus its movements at any moment. The program writes neither est's
-- quantities nor a movement row itself (scripts/check-owners). A movement locks the product's stock row (est) first,
-- so the stock before the movement that it records is the one it changed.
--
-- The operation's status says which stock moves: 'G' (management) the sale stock estqtde, 'C' (fiscal) the
-- accounting stock estqtdecont, 'GC' both; an empty status moves the sale stock. The movement row records the kind
-- it moved in estmvesp and the caller's origin text in estmvorigem.

-- The stock row of a product in a company, locked; made with zeros when the product has none yet.
create or replace function f_est_travar(p_empresa integer, p_produto integer) returns est
language plpgsql volatile as $$
declare
    e est;
begin
    select * into e from est where estempparcod = p_empresa and estprocod = p_produto for update;
    if not found then
        insert into est (estempparcod, estprocod, estqtde, estqtdecont, estqtderes, estqtdebloq, estqtdepend,
                         estqtdediverg)
        values (p_empresa, p_produto, 0, 0, 0, 0, 0, 0)
        on conflict do nothing;
        select * into e from est where estempparcod = p_empresa and estprocod = p_produto for update;
    end if;
    return e;
end;
$$;

-- Movements of the sale (and/or accounting) stock, given as parallel arrays, one element a movement: direction 'E'
-- adds, 'S' takes the quantity in packages times the multiplier. The products' stock rows are made when missing and
-- locked in (company, product) order before any is read; each movement records the stock before it, the earlier
-- movements of the list counted, so a list moves the stock exactly as one call per movement in the list's order
-- would. The movements' codes, in the list's order. Every movement of the program goes through here.
create or replace function f_insert_estmv_lista(p_empresas integer[], p_produtos integer[], p_uvecods integer[],
                                                p_uvedes text[], p_uveuns text[], p_mults numeric[],
                                                p_direcoes text[], p_opnfstas text[], p_qtdes numeric[],
                                                p_origem text, p_historicos text[], p_documentos integer[],
                                                p_usuarios integer[], p_parceiros integer[], p_opnfcods integer[],
                                                p_tipos_origem text[])
returns setof integer
language plpgsql volatile as $$
declare
    invalida text;
begin
    select d into invalida from unnest(p_direcoes) d where upper(trim(coalesce(d, ''))) not in ('E', 'S') limit 1;
    if found then
        raise exception 'Direção do movimento de estoque inválida: %', invalida;
    end if;
    insert into est (estempparcod, estprocod, estqtde, estqtdecont, estqtderes, estqtdebloq, estqtdepend,
                     estqtdediverg)
    select distinct m.empresa, m.produto, 0, 0, 0, 0, 0, 0
      from unnest(p_empresas, p_produtos) as m(empresa, produto)
     where not exists (select 1 from est where estempparcod = m.empresa and estprocod = m.produto)
    on conflict do nothing;
    perform 1
       from est
      where (estempparcod, estprocod) in (select * from unnest(p_empresas, p_produtos))
      order by estempparcod, estprocod
        for update;
    return query
    with m as (
        select x.*, upper(trim(x.direcao)) as natureza,
               case when upper(trim(x.direcao)) = 'E' then 1 else -1 end
                   * coalesce(x.qtde, 0) * coalesce(nullif(x.mult, 0), 1) as base,
               upper(coalesce(trim(x.status), '')) in ('', 'G', 'GC') as venda,
               upper(coalesce(trim(x.status), '')) in ('C', 'GC') as contab
          from unnest(p_empresas, p_produtos, p_uvedes, p_uveuns, p_mults, p_direcoes, p_opnfstas, p_qtdes,
                      p_historicos, p_documentos, p_usuarios, p_parceiros, p_opnfcods, p_tipos_origem)
               with ordinality as x(empresa, produto, uvedes, uveun, mult, direcao, status, qtde, historico,
                                    documento, usuario, parceiro, opnfcod, tipo_origem, n)
    ), antes as (
        select m.*,
               coalesce(sum(case when venda then base else 0 end) over w, 0) as antes_venda,
               coalesce(sum(case when contab then base else 0 end) over w, 0) as antes_contab
          from m
        window w as (partition by empresa, produto order by n rows between unbounded preceding and 1 preceding)
    ), movido as (
        update est e
           set estqtde = e.estqtde + t.venda, estqtdecont = coalesce(e.estqtdecont, 0) + t.contab
          from (select empresa, produto, sum(case when venda then base else 0 end) as venda,
                       sum(case when contab then base else 0 end) as contab
                  from m group by empresa, produto) t
         where e.estempparcod = t.empresa and e.estprocod = t.produto
        returning e.estempparcod, e.estprocod, coalesce(e.estqtde - t.venda, 0) as qtde,
                  coalesce(e.estqtdecont, 0) - t.contab as qtdecont
    ), gravado as (
        insert into estmv (estmvempparcod, estmvprocod, estmvuvedes, estmvuveun, estmvuvemult, estmvcadhorario,
                           estmvestqtde, estmvqtde, estmvnatcod, estmvhistorico, estmvdoccod, estmvcadusuparcod,
                           estmvesp, estmvorigem, estmvopnfcod, estmvrotina)
        select a.empresa, a.produto, left(a.uvedes, 60), left(a.uveun, 2), coalesce(nullif(a.mult, 0), 1), now(),
               case when a.venda then d.qtde + a.antes_venda else d.qtdecont + a.antes_contab end,
               coalesce(a.qtde, 0), a.natureza, left(a.historico, 120), a.documento, a.usuario,
               case when a.venda and a.contab then 'GC' when a.contab then 'C' when a.venda then 'G' end,
               left(a.tipo_origem, 60), a.opnfcod, left(p_origem, 120)
          from antes a join movido d on d.estempparcod = a.empresa and d.estprocod = a.produto
         order by a.n
        returning estmvcod
    )
    select estmvcod from gravado order by estmvcod;
end;
$$;

-- One movement (f_insert_estmv_lista of one element). The movement's code.
create or replace function f_insert_estmv(p_empresa integer, p_produto integer, p_uvecod integer, p_uvedes text,
                                          p_uveun text, p_mult numeric, p_direcao text, p_opnfsta text,
                                          p_qtde numeric, p_origem text, p_historico text, p_documento integer,
                                          p_usuario integer, p_parceiro integer, p_opnfcod integer,
                                          p_tipo_origem text)
returns integer
language sql volatile as $$
    select f_insert_estmv_lista(array[p_empresa], array[p_produto], array[p_uvecod], array[p_uvedes],
                                array[p_uveun], array[p_mult], array[p_direcao], array[p_opnfsta], array[p_qtde],
                                p_origem, array[p_historico], array[p_documento], array[p_usuario],
                                array[p_parceiro], array[p_opnfcod], array[p_tipo_origem]);
$$;

create or replace function f_insert_estmv(p_empresa integer, p_produto integer, p_uvecod integer, p_uvedes text,
                                          p_uveun text, p_mult numeric, p_direcao text, p_opnfsta text,
                                          p_qtde numeric, p_origem text, p_historico text, p_documento integer,
                                          p_usuario integer)
returns integer
language plpgsql volatile as $$
begin
    return f_insert_estmv(p_empresa, p_produto, p_uvecod, p_uvedes, p_uveun, p_mult, p_direcao, p_opnfsta, p_qtde,
                          p_origem, p_historico, p_documento, p_usuario, null, null, null);
end;
$$;

-- One movement of another quantity of est, in its own movement table: the reserved (estresmv), blocked (estbloqmv),
-- pending (estpendmv), divergent (estdivergmv) and reprocessing (estreprocessomv) stock. Direction 'E' adds, 'S'
-- takes the quantity in packages times the multiplier; the row records the quantity before it. The movement's code.
create or replace function f_mover_quantidade_est(p_coluna text, p_empresa integer, p_produto integer,
                                                  p_uvedes text, p_uveun text, p_mult numeric, p_direcao text,
                                                  p_opnfsta text, p_qtde numeric, p_origem text, p_historico text,
                                                  p_documento integer, p_usuario integer)
returns integer
language plpgsql volatile as $$
declare
    tabela text := case p_coluna when 'estqtderes' then 'estresmv'
                                 when 'estqtdebloq' then 'estbloqmv'
                                 when 'estqtdepend' then 'estpendmv'
                                 when 'estqtdediverg' then 'estdivergmv'
                                 when 'estqtdereprocesso' then 'estreprocessomv' end;
    sinal  numeric := case when upper(trim(p_direcao)) = 'E' then 1 else -1 end;
    base   numeric := coalesce(p_qtde, 0) * coalesce(nullif(p_mult, 0), 1);
    antes  numeric;
    codigo integer;
begin
    if tabela is null then
        raise exception 'Quantidade de estoque sem movimento: %', p_coluna;
    end if;
    if upper(trim(p_direcao)) not in ('E', 'S') then
        raise exception 'Direção do movimento de estoque inválida: %', p_direcao;
    end if;
    perform f_est_travar(p_empresa, p_produto);
    -- One static statement for the five quantities (only the named one moves): its plan is kept by the session,
    -- where a statement built per call was parsed and planned again over the wide stock row every time.
    update est
       set estqtderes = coalesce(estqtderes, 0) + case when p_coluna = 'estqtderes' then sinal * base else 0 end,
           estqtdebloq = coalesce(estqtdebloq, 0) + case when p_coluna = 'estqtdebloq' then sinal * base else 0 end,
           estqtdepend = coalesce(estqtdepend, 0) + case when p_coluna = 'estqtdepend' then sinal * base else 0 end,
           estqtdediverg = coalesce(estqtdediverg, 0)
                           + case when p_coluna = 'estqtdediverg' then sinal * base else 0 end,
           estqtdereprocesso = coalesce(estqtdereprocesso, 0)
                               + case when p_coluna = 'estqtdereprocesso' then sinal * base else 0 end
     where estempparcod = p_empresa and estprocod = p_produto
    returning case p_coluna when 'estqtderes' then estqtderes when 'estqtdebloq' then estqtdebloq
                            when 'estqtdepend' then estqtdepend when 'estqtdediverg' then estqtdediverg
                            else estqtdereprocesso end - sinal * base
         into antes;
    execute format('insert into %I (estmvempparcod, estmvprocod, estmvuvedes, estmvuveun, estmvuvemult, '
                   'estmvcadhorario, estmvestqtde, estmvqtde, estmvnatcod, estmvhistorico, estmvdoccod, '
                   'estmvcadusuparcod, estmvesp, estmvrotina) '
                   'values ($1, $2, left($3, 60), left($4, 2), $5, now(), $6, $7, $8, left($9, 120), $10, $11, '
                   'left($12, 2), left($13, 120)) returning estmvcod', tabela)
       into codigo
      using p_empresa, p_produto, p_uvedes, p_uveun, coalesce(nullif(p_mult, 0), 1), coalesce(antes, 0),
            coalesce(p_qtde, 0), upper(trim(p_direcao)), p_historico, p_documento, p_usuario,
            nullif(upper(coalesce(trim(p_opnfsta), '')), ''), p_origem;
    return codigo;
end;
$$;

-- The pending (damaged) stock, the stock set aside for reprocessing, the reserved, blocked and divergent stock:
-- each with its own movement table (f_mover_quantidade_est), the same arguments as f_insert_estmv's short form.
create or replace function f_insert_estpendmv(p_empresa integer, p_produto integer, p_uvecod integer,
                                              p_uvedes text, p_uveun text, p_mult numeric, p_direcao text,
                                              p_opnfsta text, p_qtde numeric, p_origem text, p_historico text,
                                              p_documento integer, p_usuario integer)
returns integer
language sql volatile as $$
    select f_mover_quantidade_est('estqtdepend', p_empresa, p_produto, p_uvedes, p_uveun, p_mult, p_direcao,
                                  p_opnfsta, p_qtde, p_origem, p_historico, p_documento, p_usuario)
$$;

create or replace function f_insert_estreprocessomv(p_empresa integer, p_produto integer, p_uvecod integer,
                                                    p_uvedes text, p_uveun text, p_mult numeric, p_direcao text,
                                                    p_opnfsta text, p_qtde numeric, p_origem text, p_historico text,
                                                    p_documento integer, p_usuario integer)
returns integer
language sql volatile as $$
    select f_mover_quantidade_est('estqtdereprocesso', p_empresa, p_produto, p_uvedes, p_uveun, p_mult, p_direcao,
                                  p_opnfsta, p_qtde, p_origem, p_historico, p_documento, p_usuario)
$$;

create or replace function f_insert_estresmv(p_empresa integer, p_produto integer, p_uvecod integer,
                                             p_uvedes text, p_uveun text, p_mult numeric, p_direcao text,
                                             p_opnfsta text, p_qtde numeric, p_origem text, p_historico text,
                                             p_documento integer, p_usuario integer)
returns integer
language sql volatile as $$
    select f_mover_quantidade_est('estqtderes', p_empresa, p_produto, p_uvedes, p_uveun, p_mult, p_direcao,
                                  p_opnfsta, p_qtde, p_origem, p_historico, p_documento, p_usuario)
$$;

create or replace function f_insert_estbloqmv(p_empresa integer, p_produto integer, p_uvecod integer,
                                              p_uvedes text, p_uveun text, p_mult numeric, p_direcao text,
                                              p_opnfsta text, p_qtde numeric, p_origem text, p_historico text,
                                              p_documento integer, p_usuario integer)
returns integer
language sql volatile as $$
    select f_mover_quantidade_est('estqtdebloq', p_empresa, p_produto, p_uvedes, p_uveun, p_mult, p_direcao,
                                  p_opnfsta, p_qtde, p_origem, p_historico, p_documento, p_usuario)
$$;

create or replace function f_insert_estdivergmv(p_empresa integer, p_produto integer, p_uvecod integer,
                                                p_uvedes text, p_uveun text, p_mult numeric, p_direcao text,
                                                p_opnfsta text, p_qtde numeric, p_origem text, p_historico text,
                                                p_documento integer, p_usuario integer)
returns integer
language sql volatile as $$
    select f_mover_quantidade_est('estqtdediverg', p_empresa, p_produto, p_uvedes, p_uveun, p_mult, p_direcao,
                                  p_opnfsta, p_qtde, p_origem, p_historico, p_documento, p_usuario)
$$;

-- The lines of entry invoices moved in one call (a JSON array, one object a line), each in the array's order as one
-- call per line would: its sale and/or accounting movement (f_insert_estmv) unless "estoque" is false, then its
-- pending movement (f_insert_estpendmv) when it holds "pendente" and its blocked one (f_insert_estbloqmv, in
-- "direcao_bloqueio") when it holds "bloqueada". A line that holds "ultima_numero" becomes the product's last entry
-- (est_uenfnum, est_uenfserie from "ultima_serie", estqtdeue its base quantity, estdue "ultima_data"); one that
-- holds "custo" makes it the product's entry cost (estcre), the cost it replaces kept in estcustoant. The caller
-- lists the lines in product order (the lock order). The number of lines.
create or replace function f_entrar_estoque_notas(p_linhas jsonb) returns integer
language plpgsql volatile as $$
declare
    l record;
    n integer := 0;
begin
    for l in select *
               from rows from (jsonb_to_recordset(p_linhas) as (
                        empresa integer, produto integer, embalagem integer, descricao text, unidade text,
                        multiplicador numeric, direcao text, status text, quantidade numeric, estoque boolean,
                        rotina text, historico text, documento integer, usuario integer, parceiro integer,
                        operacao integer, tipo_origem text, pendente numeric, historico_pendente text,
                        bloqueada numeric, direcao_bloqueio text, ultima_numero integer, ultima_serie text,
                        ultima_data date, custo numeric)) with ordinality as x
              order by x.ordinality
    loop
        if coalesce(l.estoque, true) then
            perform f_insert_estmv(l.empresa, l.produto, l.embalagem, l.descricao, l.unidade, l.multiplicador,
                                   l.direcao, l.status, l.quantidade, l.rotina, l.historico, l.documento, l.usuario,
                                   l.parceiro, l.operacao, l.tipo_origem);
        end if;
        if l.pendente is not null then
            perform f_insert_estpendmv(l.empresa, l.produto, l.embalagem, l.descricao, l.unidade, l.multiplicador,
                                       l.direcao, l.status, l.pendente, l.rotina,
                                       coalesce(l.historico_pendente, l.historico), l.documento, l.usuario);
        end if;
        if l.bloqueada is not null then
            perform f_insert_estbloqmv(l.empresa, l.produto, l.embalagem, l.descricao, l.unidade, l.multiplicador,
                                       l.direcao_bloqueio, l.status, l.bloqueada, l.rotina, l.historico, l.documento,
                                       l.usuario);
        end if;
        if l.ultima_numero is not null or l.custo is not null then
            perform f_est_travar(l.empresa, l.produto);
            update est
               set est_uenfnum = case when l.ultima_numero is null then est_uenfnum else l.ultima_numero end,
                   est_uenfserie = case when l.ultima_numero is null then est_uenfserie else left(l.ultima_serie, 4) end,
                   estqtdeue = case when l.ultima_numero is null then estqtdeue
                                    else coalesce(l.quantidade, 0) * coalesce(nullif(l.multiplicador, 0), 1) end,
                   estdue = case when l.ultima_numero is null then estdue else l.ultima_data end,
                   estcustoant = case when l.custo is null then estcustoant else estcre end,
                   estcre = coalesce(l.custo, estcre)
             where estempparcod = l.empresa and estprocod = l.produto;
        end if;
        n := n + 1;
    end loop;
    return n;
end;
$$;

-- The last entry and entry cost of a product put back as an entry invoice (nf.nfcod p_nota) leaves it, read while
-- that invoice is still among the company's entries: of the product's three latest entries that move cost (entry
-- operations of status 'G' or 'GC' other than adjustments, not excluded; latest issue first), when the invoice is
-- the latest, the next one becomes the last entry (est_uenfnum, est_uenfserie, estqtdeue, estdue) and, with
-- p_custo, its cost the entry cost (estcre) and the one after it the cost before (estcustoant); with no other entry
-- they are emptied. When the invoice is the second, only the cost before takes the third's. An older invoice
-- changes nothing. An entry missing counts as none: the leaving invoice's own values are never put back.
create or replace function f_est_estornar_ultima_entrada(p_empresa integer, p_produto integer, p_nota integer,
                                                         p_custo boolean)
returns void
language plpgsql volatile as $$
declare
    e record;
    n integer := 0;
    v_nota integer[] := '{}';
    v_numero integer[] := '{}';
    v_serie text[] := '{}';
    v_qtde numeric[] := '{}';
    v_data date[] := '{}';
    v_custo numeric[] := '{}';
begin
    for e in select nfcod, nfnum, nfserie,
                    coalesce(nfiqtde, 0) * coalesce(nullif(nfipuvemult, 0), nullif(nfiuvemult, 0), 1) as qtde,
                    cast(nfdemi as date) as emissao, coalesce(nficre, 0) as custo
               from nf
               join nfi on nfinfnum = nfnum and nfinfserie = nfserie and nfinfparcod = nfparcod
                       and nfinfempparcod = nfempparcod
               join opnf on opnfcod = nfopnfcod
              where opnfnat = 'E' and opnfcv = 'S' and coalesce(trim(opnftopnfcod), '') <> 'AJ'
                and trim(opnfsta) in ('G', 'GC') and coalesce(trim(nfsta), '') <> 'EX'
                and nfipprocod = p_produto and nfempparcod = p_empresa
              order by nfdemi desc, nfcod desc
              limit 3
    loop
        n := n + 1;
        v_nota := v_nota || e.nfcod;
        v_numero := v_numero || e.nfnum;
        v_serie := v_serie || cast(e.nfserie as text);
        v_qtde := v_qtde || e.qtde;
        v_data := v_data || e.emissao;
        v_custo := v_custo || e.custo;
    end loop;
    perform f_est_travar(p_empresa, p_produto);
    if n = 0 or v_nota[1] = p_nota then
        if n > 1 then
            update est
               set est_uenfnum = v_numero[2], est_uenfserie = left(v_serie[2], 4), estqtdeue = v_qtde[2],
                   estdue = v_data[2],
                   estcre = case when p_custo then v_custo[2] else estcre end,
                   estcustoant = case when p_custo then coalesce(v_custo[3], 0) else estcustoant end
             where estempparcod = p_empresa and estprocod = p_produto;
        else
            update est
               set est_uenfnum = null, est_uenfserie = null, estqtdeue = 0, estdue = null,
                   estcre = case when p_custo then 0 else estcre end,
                   estcustoant = case when p_custo then 0 else estcustoant end
             where estempparcod = p_empresa and estprocod = p_produto;
        end if;
    elsif n > 1 and v_nota[2] = p_nota and p_custo then
        update est set estcustoant = coalesce(v_custo[3], 0)
         where estempparcod = p_empresa and estprocod = p_produto;
    end if;
end;
$$;

-- The reservation of orders released, order by order and product by product (the stock rows locked in product
-- order first): each line's attended quantity in base units leaves the reserved stock, with its movement row
-- (document: the order); with p_divergente it becomes divergent stock, with its own (lines left off a load). With
-- p_fora_da_carga only the lines that did not go on the load (pviqtdeatecar 0 or empty). Orders of an operation of
-- status 'C' hold no stock and are skipped. The number of movements of the reservation.
create or replace function f_liberar_reserva_pedidos(p_empresa integer, p_pedidos integer[], p_fora_da_carga boolean,
                                                     p_divergente boolean, p_rotina text, p_historico text,
                                                     p_usuario integer)
returns integer
language plpgsql volatile as $$
declare
    l record;
    n integer := 0;
begin
    perform 1 from est
     where estempparcod = p_empresa
       and estprocod in (select pviprocod from pvi where pvipvempparcod = p_empresa and pvipvcod = any(p_pedidos))
     order by estprocod
       for update;
    for l in select pvcod, pviprocod, sum(pviqtdeate * pviuvemult) as qtde
               from pv
               join pvi on pvipvcod = pvcod and pvipvempparcod = pvempparcod
               left join opnf on opnfcod = pvopnfcod
              where pvempparcod = p_empresa
                and pvcod = any(p_pedidos)
                and coalesce(trim(opnfsta), '') <> 'C'
                and (not p_fora_da_carga or coalesce(pviqtdeatecar, 0) = 0)
              group by pvcod, pviprocod
             having sum(pviqtdeate * pviuvemult) <> 0
              order by pviprocod, pvcod
    loop
        perform f_mover_quantidade_est('estqtderes', p_empresa, l.pviprocod, null, null, 1,
                                       case when l.qtde > 0 then 'S' else 'E' end, null, abs(l.qtde), p_rotina,
                                       p_historico, l.pvcod, p_usuario);
        if p_divergente then
            perform f_mover_quantidade_est('estqtdediverg', p_empresa, l.pviprocod, null, null, 1,
                                           case when l.qtde > 0 then 'E' else 'S' end, null, abs(l.qtde), p_rotina,
                                           p_historico, l.pvcod, p_usuario);
        end if;
        n := n + 1;
    end loop;
    return n;
end;
$$;

-- One movement of a batch's stock in a company (estlote) and of the batch's own count (lote.ltestoque, the batch of
-- that company); the pending flavour moves the batch's pending stock only. The movement names the document line's
-- packaging.
drop function if exists f_mover_lote(integer, integer, numeric, integer, text, numeric, text, text, integer, integer,
                                     boolean);
create or replace function f_mover_lote(p_empresa integer, p_produto integer, p_uvecod integer, p_uvedes text,
                                        p_uveun text, p_mult numeric, p_lote integer, p_direcao text, p_qtde numeric,
                                        p_origem text, p_historico text, p_documento integer, p_usuario integer,
                                        p_pendente boolean)
returns integer
language plpgsql volatile as $$
declare
    sinal  numeric := case when upper(trim(p_direcao)) = 'E' then 1 else -1 end;
    base   numeric := coalesce(p_qtde, 0) * coalesce(nullif(p_mult, 0), 1);
    antes  numeric;
    codigo integer;
begin
    insert into estlote (estloteempparcod, estloteprocod, estlotelotecod, estloteqtde)
    values (p_empresa, p_produto, p_lote, 0)
    on conflict do nothing;
    select case when p_pendente then estloteqtdepend else estloteqtde end into antes
      from estlote
     where estloteempparcod = p_empresa and estloteprocod = p_produto and estlotelotecod = p_lote
       for update;
    if p_pendente then
        update estlote set estloteqtdepend = estloteqtdepend + sinal * base
         where estloteempparcod = p_empresa and estloteprocod = p_produto and estlotelotecod = p_lote;
    else
        update estlote set estloteqtde = estloteqtde + sinal * base
         where estloteempparcod = p_empresa and estloteprocod = p_produto and estlotelotecod = p_lote;
        update lote set ltestoque = ltestoque + sinal * base
         where lotecod = p_lote and coalesce(ltempparcod, p_empresa) = p_empresa;
    end if;
    insert into estlotemv (estlotemvempparcod, estlotemvprocod, estlotemvlotecod, estlotemvcadhorario,
                           estlotemvnatcod, estlotemvuvecod, estlotemvuvedes, estlotemvuveun, estlotemvuvemult,
                           estlotemvqtde, estlotemvqtdelote, estlotemvrotina, estlotemvhistorico, estlotemvdoccod,
                           estlotemvcadusuparcod, estlotemvpendente)
    values (p_empresa, p_produto, p_lote, now(), upper(trim(p_direcao)), p_uvecod, left(p_uvedes, 60),
            left(p_uveun, 2), coalesce(nullif(p_mult, 0), 1), coalesce(p_qtde, 0), antes, p_origem, p_historico,
            p_documento, p_usuario, case when p_pendente then 'S' else 'N' end)
    returning estlotemvcod into codigo;
    return codigo;
end;
$$;

create or replace function f_insert_estlotemv(p_empresa integer, p_produto integer, p_uvecod integer, p_uvedes text,
                                              p_uveun text, p_mult numeric, p_lote integer, p_direcao text,
                                              p_opnfsta text, p_qtde numeric, p_origem text, p_historico text,
                                              p_documento integer, p_usuario integer)
returns integer
language plpgsql volatile as $$
begin
    return f_mover_lote(p_empresa, p_produto, p_uvecod, p_uvedes, p_uveun, p_mult, p_lote, p_direcao, p_qtde,
                        p_origem, p_historico, p_documento, p_usuario, false);
end;
$$;

create or replace function f_insert_estlotependmv(p_empresa integer, p_produto integer, p_uvecod integer,
                                                  p_uvedes text, p_uveun text, p_mult numeric, p_lote integer,
                                                  p_direcao text, p_opnfsta text, p_qtde numeric, p_origem text,
                                                  p_historico text, p_documento integer, p_usuario integer)
returns integer
language plpgsql volatile as $$
begin
    return f_mover_lote(p_empresa, p_produto, p_uvecod, p_uvedes, p_uveun, p_mult, p_lote, p_direcao, p_qtde,
                        p_origem, p_historico, p_documento, p_usuario, true);
end;
$$;

-- The batches to take a quantity (base units) of a product from, earliest expiry first, then batch number: the
-- batches of the company with stock, each taking what it has until the quantity is placed. The batches are locked,
-- so two invoicings drawing on one batch take turns and the second sees what the first left.
create or replace function f_apontar_lote(p_empresa integer, p_produto integer, p_qtde numeric)
returns table (faploteempparcod integer, faploteprocod integer, faplotecod integer, faplotedes varchar,
               faplotepartida varchar, faplotedtfab date, faplotedtvenc date, faplotelab varchar,
               faploteqtdeped numeric, faploteqtdedisp numeric, faploteqtdeate numeric)
language plpgsql volatile as $$
declare
    l     record;
    falta numeric := coalesce(p_qtde, 0);
begin
    for l in select * from lote
              where ltprocod = p_produto and ltempparcod = p_empresa and ltestoque > 0
              order by ltvalidade nulls last, ltnumero, lotecod
                for update
    loop
        faploteempparcod := p_empresa;
        faploteprocod := p_produto;
        faplotecod := l.lotecod;
        faplotedes := l.lotedes;
        faplotepartida := l.lotepartida;
        faplotedtfab := l.lotedtfab;
        faplotedtvenc := l.lotedtvenc;
        faplotelab := l.lotelab;
        faploteqtdeped := p_qtde;
        faploteqtdedisp := l.ltestoque;
        faploteqtdeate := least(l.ltestoque, greatest(falta, 0));
        falta := falta - faploteqtdeate;
        return next;
    end loop;
end;
$$;

-- ---- recomputations ------------------------------------------------------------------------------------------------
-- Each locks the stock rows it corrects first, in product order as every movement takes them, and then totals its
-- documents in a statement of its own: a save that committed while the lock was awaited is counted.

-- A quantity of a company's stock rows brought to what its documents hold: `p_produtos` and `p_quantidades` pair
-- each product with its right quantity (a product left out holds none); every row that differs is set, and each
-- correction is a movement of the quantity's own table. `p_alcance`: only the rows of these products (null: every
-- row of the company). The number of rows corrected. The caller has locked those rows.
create or replace function f_corrigir_quantidade_est(p_coluna text, p_empresa integer, p_produtos integer[],
                                                     p_quantidades numeric[], p_historico text, p_rotina text,
                                                     p_alcance integer[])
returns integer
language plpgsql volatile as $$
declare
    tabela text := case p_coluna when 'estqtderes' then 'estresmv' when 'estqtdebloq' then 'estbloqmv' end;
    n      integer;
begin
    if tabela is null then
        raise exception 'Quantidade de estoque sem correção: %', p_coluna;
    end if;
    execute format(
        'with alvo as (select * from unnest($3, $4) as a(procod, qtde)), '
        'correto as (select e.estprocod, coalesce(e.%1$I, 0) as antes, coalesce(a.qtde, 0) as qtde '
        '              from est e left join alvo a on a.procod = e.estprocod '
        '             where e.estempparcod = $1 and coalesce(e.%1$I, 0) <> coalesce(a.qtde, 0) '
        '               and ($6::integer[] is null or e.estprocod = any($6))), '
        'corrigido as (update est set %1$I = c.qtde from correto c '
        '               where est.estempparcod = $1 and est.estprocod = c.estprocod returning est.estprocod) '
        'insert into %2$I (estmvempparcod, estmvprocod, estmvuvemult, estmvcadhorario, estmvestqtde, estmvqtde, '
        '                  estmvnatcod, estmvhistorico, estmvrotina) '
        'select $1, c.estprocod, 1, now(), c.antes, abs(c.qtde - c.antes), '
        '       case when c.qtde > c.antes then ''E'' else ''S'' end, $2, $5 '
        '  from correto c join corrigido k on k.estprocod = c.estprocod', p_coluna, tabela)
    using p_empresa, p_historico, p_produtos, p_quantidades, p_rotina, p_alcance;
    get diagnostics n = row_count;
    return n;
end;
$$;

create or replace function f_corrigir_quantidade_est(p_coluna text, p_empresa integer, p_produtos integer[],
                                                     p_quantidades numeric[], p_historico text, p_rotina text)
returns integer
language sql volatile as $$
    select f_corrigir_quantidade_est(p_coluna, p_empresa, p_produtos, p_quantidades, p_historico, p_rotina, null)
$$;

-- The blocked stock of a company from the entry invoices that hold it: the lines (base units) of entries of a stock
-- operation ('G', 'GC') waiting for release ('NA'), and of those released on an operation that keeps its stock
-- blocked ('S' in opnfbloqest) other than bonuses ('BO'); adjustments ('AJ') and 'PA' entries block nothing. Each
-- correction is a movement of the blocked stock. `p_produtos`: only these products, their rows alone locked (null:
-- every product of the company). The number of products corrected.
create or replace function f_tratar_bloqueada(p_empresa integer, p_produtos integer[]) returns integer
language plpgsql volatile as $$
declare
    n integer;
begin
    perform 1 from est where estempparcod = p_empresa and (p_produtos is null or estprocod = any(p_produtos))
      order by estprocod for update;
    with bloqueado as (
        select i.nfiprocod as procod, sum(coalesce(i.nfiqtde, 0) * coalesce(nullif(i.nfiuvemult, 0), 1)) as qtde
          from nf
          join opnf o on o.opnfcod = nf.nfopnfcod
          join nfi i on i.nfinfcod = nf.nfcod
         where nf.nfempparcod = p_empresa
           and (p_produtos is null or i.nfiprocod = any(p_produtos))
           and o.opnfnat = 'E'
           and trim(o.opnfsta) in ('G', 'GC')
           and coalesce(trim(o.opnftopnfcod), '') not in ('AJ', 'PA')
           and (trim(nf.nfsta) = 'NA'
                or (trim(nf.nfsta) = 'SA' and o.opnfbloqest = 'S' and coalesce(trim(o.opnftopnfcod), '') <> 'BO'))
         group by i.nfiprocod)
    select f_corrigir_quantidade_est('estqtdebloq', p_empresa, array_agg(procod), array_agg(qtde),
                                     'CORRECAO DO ESTOQUE BLOQUEADO PELAS NOTAS DE ENTRADA', 'f_tratar_bloqueada',
                                     p_produtos)
      into n
      from bloqueado;
    return n;
end;
$$;

create or replace function f_tratar_bloqueada(p_empresa integer) returns integer
language sql volatile as $$
    select f_tratar_bloqueada(p_empresa, null)
$$;

create or replace function f_corrige_bloq(p_empresa integer) returns integer
language plpgsql volatile as $$
begin
    return f_tratar_bloqueada(p_empresa);
end;
$$;

-- The reserved stock recomputed from the orders: the same as f_tratar_reserva.
-- (plpgsql: its body is bound at the call, after pedido.sql has made f_tratar_reserva.)
create or replace function f_corrige_res(p_empresa integer) returns integer
language plpgsql volatile as $$
begin
    return f_tratar_reserva(p_empresa);
end;
$$;

-- The stock on order of a company (estqtdecompra) from its open purchase orders ('AA'): each item's quantity in
-- supplier packages times the packaging units per package (pciuvemult) times the packaging's multiplier, in base
-- units. Products ordered without a stock row get one. The number of products whose stock on order changed.
create or replace function f_tratar_estoquecompra(p_empresa integer) returns integer
language plpgsql volatile as $$
declare
    n integer;
begin
    insert into est (estempparcod, estprocod, estqtde, estqtdecont, estqtderes, estqtdebloq, estqtdepend,
                     estqtdediverg)
    select distinct p_empresa, i.pciprocod, 0, 0, 0, 0, 0, 0
      from pc
      join pci i on i.pcipccod = pc.pccod
     where pc.pcempparcod = p_empresa and pc.pcsta = 'AA' and i.pciprocod is not null
       and not exists (select 1 from est where estempparcod = p_empresa and estprocod = i.pciprocod)
    on conflict do nothing;
    perform 1 from est where estempparcod = p_empresa order by estprocod for update;
    with compra as (
        select i.pciprocod as procod,
               sum(coalesce(i.pciqtde, 0) * coalesce(nullif(i.pciuvemult, 0), 1)
                   * coalesce(nullif(u.uvemult, 0), 1)) as qtde
          from pc
          join pci i on i.pcipccod = pc.pccod
          left join uve u on u.uvecod = i.pciuvecod and u.uveprocod = i.pciprocod
         where pc.pcempparcod = p_empresa
           and pc.pcsta = 'AA'
         group by i.pciprocod),
    correto as (
        select e.estprocod, coalesce(c.qtde, 0) as qtde
          from est e
          left join compra c on c.procod = e.estprocod
         where e.estempparcod = p_empresa
           and e.estqtdecompra is distinct from coalesce(c.qtde, 0))
    update est
       set estqtdecompra = c.qtde
      from correto c
     where est.estempparcod = p_empresa
       and est.estprocod = c.estprocod;
    get diagnostics n = row_count;
    return n;
end;
$$;
