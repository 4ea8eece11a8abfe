-- Prices: rounding, the price of a packaging, the sale price of a book's products, the base prices, the book of a
-- client and the rebuilding of a derived book. The price functions are plain SQL, so the planner inlines them and
-- a caller's condition on product and packaging restricts the rows before anything is priced.

-- A value to `p_casas` decimals, a tie going to the even digit (as the program rounds prices and costs).
create or replace function f_arredondar(p_valor numeric, p_casas integer default 4)
returns numeric
language sql immutable as $$
    select case when abs(p_valor * 10::numeric ^ p_casas - trunc(p_valor * 10::numeric ^ p_casas)) = 0.5
                 and mod(trunc(p_valor * 10::numeric ^ p_casas), 2) = 0
                then round(trunc(p_valor * 10::numeric ^ p_casas) / 10::numeric ^ p_casas, p_casas)
                else round(p_valor, p_casas) end
$$;

-- The price of a packaging from the stock unit's price: times the packaging's multiplier (0 or none counts 1) and
-- its price difference in percent, to four decimals.
create or replace function f_preco_embalagem(p_preco numeric, p_mult numeric, p_percdif numeric)
returns numeric
language sql immutable as $$
    select f_arredondar(p_preco * coalesce(nullif(p_mult, 0), 1) * (1 + coalesce(p_percdif, 0) / 100), 4)
$$;

-- The sale price of each sales packaging of the products offered in a book, from the price in force
-- (precovlvendaatual). With a search text only the products it names are priced: the product code, a reference or
-- a barcode equal to it, or, when it holds '%' or '_', a description like it; at most `p_limite` products (none:
-- every one). The sale price is the table price, or the price of today's promotion (promocao) whose every condition
-- the sale (book, its company, representative and its supervisor, client with its locality, activity branch and
-- group, payment plan, collection type) and the product (department, section, category, sub-category; for a
-- promotion "Por Produto" the product listed, for its packaging or for any) meet; of several, the lowest price.
-- A percentage ('P', 'A') is taken off the table price; a fixed price ('F') is the price of the packaging listed, or
-- of the stock unit scaled to the packaging as the book's price is.
--   fprvltab, fprvlven   the packaging's price
--   fprpercdesctab       discount of the table (0)
--   fprpercdesc          discount the seller may give (precodesc); fprpercaumtab the increase (precoaum)
--   fprpromcod, fprmens  the promotion (0: none) and where the price comes from
--   fprindicest          the tax-substitution index of the product's tax group in the book's state
--   fprindiceipi         the IPI rate as a fraction of the price
--   fprstp               the sale price policy's total percentage: commission, freight, commercial and other
--                        selling expenses, effective ICMS, PIS, COFINS and fixed expense
create or replace function f_preco(p_lpcod integer, p_rcaparcod integer, p_cliparcod integer, p_plpgcod integer,
                                   p_tccod integer, p_texto text, p_limite integer)
returns table (fprprocod integer, fprembcod integer, fprvltab numeric, fprpercdesctab numeric,
               fprpercaumtab numeric, fprvlven numeric, fprpercdesc numeric, fprpromcod integer, fprmens text,
               fprindicest numeric, fprindiceipi numeric, fprstp numeric)
language sql stable as $$
    select procod, uvecod,
           tabela.vltab,
           0::numeric,
           precoaum,
           coalesce(promo.preco, tabela.vltab),
           precodesc,
           coalesce(promo.promcod, 0),
           coalesce('PROMOÇÃO ' || promo.promdes, 'PREÇO DO LIVRO ' || lpcod),
           case when coalesce(gtstaliqicms, 0) > 0
                then (((100 - gtstpercredbc) + (100 - gtstpercredbc) * gtstiva / 100) / 100 * gtstaliqicms
                      - gtaliqicms) / 100
                else 0 end,
           coalesce(estaliqipi, 0) / 100,
           precoperccom + lppercfrete + precoperccomercial + precopercoutrasdespvenda + coalesce(gtaliqefet, 0)
             + coalesce(cstpiscofins_aliq_pis, 0) + coalesce(cstpiscofins_aliq_cofins, 0)
             + coalesce(precopercdespfixa, emppercdespfixa, 0)
      from lp
      join preco on precolpcod = lpcod and precodisp = 'S'
      join pro on procod = precoprocod
      join uve on uveprocod = procod and uvedispven = 'S'
      cross join lateral (select f_preco_embalagem(precovlvendaatual, uvemult, uvepercdifpreco) as vltab) tabela
      left join emp on empparcod = lpempparcod
      left join par empresa on empresa.parcod = lpempparcod
      left join mun origem on origem.muncod = empresa.parmuncod
      left join est on estempparcod = lpempparcod and estprocod = procod
      left join tribpro on tribproprocod = procod and tribproregtribcod = coalesce(empregtribcod, 1)
                       and tribprouforig = origem.munufsigla and tribproufdest = lpuf
      left join trib on tribncm = proncm and tribregtribcod = coalesce(empregtribcod, 1)
                    and tribuforig = origem.munufsigla and tribufdest = lpuf
      left join gt on gtcod = coalesce(tribprogtcod, tribgtcod)
      left join cstpiscofins on cstpiscofins_cod = estcstpiscofinscod
                            and cstpiscofins_regtribcod = coalesce(empregtribcod, 1)
      -- Today's promotion whose conditions the sale meets and that gives the lowest price.
      left join lateral (
          select p.promcod, p.promdes, p.preco
            from (select promcod, promdes,
                         f_arredondar(case when promtipovalor = 'F'
                                           then case when coalesce(promiuvecod, 0) = uvecod
                                                     then valor
                                                     else f_preco_embalagem(valor, uvemult, uvepercdifpreco) end
                                           else tabela.vltab * (1 - valor / 100) end) as preco
                    from (select promocao.*, promiuvecod,
                                 case when promtipo = 'G' then promvalor else promivalor end::numeric as valor
                            from promocao
                            left join promocaoi on promtipo = 'P' and promipromcod = promcod
                                               and promiprocod = procod and promiuvecod in (0, uvecod)
                           where promsta = 'A'
                             and current_date between promdtini and promdtfim
                             and (promtipo = 'G' or promiprocod is not null)
                             and coalesce(promempparcod, 0) in (0, coalesce(lpempparcod, 0))
                             and coalesce(promlivrocod, 0) in (0, p_lpcod)
                             and coalesce(promrcaparcod, 0) in (0, coalesce(p_rcaparcod, 0))
                             and coalesce(promcliparcod, 0) in (0, coalesce(p_cliparcod, 0))
                             and coalesce(promplpgcod, 0) in (0, coalesce(p_plpgcod, 0))
                             and coalesce(promtccod, 0) in (0, coalesce(p_tccod, 0))
                             and coalesce(promdeppcod, 0) in (0, pro.prodeppcod)
                             and coalesce(promsecpcod, 0) in (0, coalesce(pro.prosecpcod, 0))
                             and coalesce(promcatcod, 0) in (0, coalesce(pro.procatcod, 0))
                             and coalesce(promscatcod, 0) in (0, coalesce(pro.proscatcod, 0))
                             and (coalesce(promloccod, 0) = 0
                                  or promloccod = (select cliloccod from cli where cliparcod = p_cliparcod))
                             and (coalesce(promracod, 0) = 0
                                  or promracod = (select cliracod from cli where cliparcod = p_cliparcod))
                             and (coalesce(promgrupoclicod, 0) = 0
                                  or promgrupoclicod = (select cli_cg_codigo from cli where cliparcod = p_cliparcod))
                             and (coalesce(promsupparcod, 0) = 0
                                  or promsupparcod = (select rcasupparcod from rca where rcaparcod = p_rcaparcod))
                         ) aplicavel
                 ) p
           order by p.preco, p.promcod desc
           limit 1) promo on true
     where lpcod = p_lpcod
       and (p_texto is null
            or procod in (select achado.procod
                            from (select pro.procod from pro
                                   where pro.procod = case when p_texto ~ '^[0-9]{1,9}$' then p_texto::integer end
                                  union
                                  select pro.procod from pro where pro.proref = p_texto
                                  union
                                  select uveprocod from uve where uvecodbar = p_texto
                                  union
                                  select pro.procod from pro where p_texto ~ '[%_]' and pro.prodes ilike p_texto) achado
                           limit p_limite))
$$;

-- The same for every product offered in the book: callers join it on product and packaging.
create or replace function f_preco(p_lpcod integer, p_rcaparcod integer, p_cliparcod integer, p_plpgcod integer,
                                   p_tccod integer)
returns table (fprprocod integer, fprembcod integer, fprvltab numeric, fprpercdesctab numeric,
               fprpercaumtab numeric, fprvlven numeric, fprpercdesc numeric, fprpromcod integer, fprmens text,
               fprindicest numeric, fprindiceipi numeric, fprstp numeric)
language sql stable as $$
    select * from f_preco(p_lpcod, p_rcaparcod, p_cliparcod, p_plpgcod, p_tccod, null, null)
$$;

-- The base price of each sales packaging of each product offered in each book: the price in force per packaging.
create or replace function f_preco_base()
returns table (fprbaseprocod integer, fprbaselpcod integer, fprbaseembcod integer, fprbasevl1 numeric)
language sql stable as $$
    select precoprocod, precolpcod, uvecod, f_preco_embalagem(precovlvendaatual, uvemult, uvepercdifpreco)
      from preco
      join uve on uveprocod = precoprocod and uvedispven = 'S'
     where precodisp = 'S'
$$;

-- The price checker's answer (TFormConsultaPrecoProduto): the base prices, in each company's default book, of the
-- packaging whose bar code is p_codigo; when no packaging carries it, of the packagings of the products whose code,
-- reference or description matches p_padrao (the typed text escaped for LIKE between two '%'), case ignored. At most
-- 50 rows, in no stated order. PL/pgSQL keeps the two statements' plans for the session: a scan plans nothing.
create or replace function f_consulta_preco_produto(p_codigo text, p_padrao text)
returns table (procod integer, proref varchar, prodes varchar, prodesreduzida varchar, uvecodbar varchar,
               uvedes varchar, uveun varchar, uvemult numeric, uvedispven varchar, vlbase numeric, vlunit numeric)
language plpgsql stable as $$
begin
    return query
    select p.procod, p.proref::varchar, p.prodes::varchar, p.prodesreduzida::varchar, u.uvecodbar::varchar,
           u.uvedes::varchar, u.uveun::varchar, u.uvemult, u.uvedispven::varchar, b.fprbasevl1,
           b.fprbasevl1 / coalesce(nullif(u.uvemult, 0), 1)
      from uve u
      join f_preco_base() b on b.fprbaseembcod = u.uvecod
      join lp on lp.lpcod = b.fprbaselpcod
      join conf on conf.confempparcod = lp.lpempparcod and conf.conflpcod = b.fprbaselpcod
      join pro p on p.procod = b.fprbaseprocod
     where u.uvecodbar = p_codigo
     limit 50;
    if found then
        return;
    end if;
    return query
    select p.procod, p.proref::varchar, p.prodes::varchar, p.prodesreduzida::varchar, u.uvecodbar::varchar,
           u.uvedes::varchar, u.uveun::varchar, u.uvemult, u.uvedispven::varchar, b.fprbasevl1,
           b.fprbasevl1 / coalesce(nullif(u.uvemult, 0), 1)
      from f_preco_base() b
      join lp on lp.lpcod = b.fprbaselpcod
      join conf on conf.confempparcod = lp.lpempparcod and conf.conflpcod = b.fprbaselpcod
      join pro p on p.procod = b.fprbaseprocod
      join uve u on u.uveprocod = p.procod and u.uvecod = b.fprbaseembcod
     where p.procod in (select x.procod from pro x
                         where cast(x.procod as text) like p_padrao or x.proref ilike p_padrao
                            or x.prodes ilike p_padrao)
     limit 50;
end;
$$;

-- The book a client buys from, 0 when none. In a company: the client's book in that company (clilp), else the
-- client's own book, else its locality's (each only when the book belongs to that company or to none), else the
-- company's default book. Without a company: the client's own book, else its locality's.
create or replace function f_livro_do_cliente(p_cliparcod integer, p_empparcod integer)
returns integer
language sql stable as $$
    select coalesce(
        (select clilplpcod from clilp where clilpcliparcod = p_cliparcod and clilpempparcod = p_empparcod),
        (select lpcod from cli join lp on lpcod = clilpcod
          where cliparcod = p_cliparcod and coalesce(lpempparcod, p_empparcod) = p_empparcod),
        (select lpcod from cli join loc on loccod = cliloccod join lp on lpcod = loclpcod
          where cliparcod = p_cliparcod and coalesce(lpempparcod, p_empparcod) = p_empparcod),
        (select lpcod from conf join lp on lpcod = conflpcod where confempparcod = p_empparcod),
        0)
$$;

create or replace function f_livro_do_cliente(p_cliparcod integer)
returns integer
language sql stable as $$
    select coalesce(
        (select lpcod from cli join lp on lpcod = clilpcod where cliparcod = p_cliparcod),
        (select lpcod from cli join loc on loccod = cliloccod join lp on lpcod = loclpcod where cliparcod = p_cliparcod),
        0)
$$;

-- The company's default book (conf.conflpcod) of that company while it has no state takes the company's state
-- (its party's municipality): a new installation's book is the company's, of its state, once the company's address
-- is saved. A book of another state, or a company still without a municipality, is left as it is. The rows written.
create or replace function f_livro_padrao_uf_empresa(p_empparcod integer)
returns integer
language plpgsql volatile as $$
declare
    uf    text := nullif(trim(coalesce(f_uf_empresa(p_empparcod), '')), '');
    feitos integer;
begin
    if uf is null then
        return 0;
    end if;
    update lp set lpuf = uf
      from conf
     where confempparcod = p_empparcod and lpcod = conflpcod and lpempparcod = p_empparcod
       and trim(coalesce(lpuf, '')) = '';
    get diagnostics feitos = row_count;
    return feitos;
end;
$$;

-- Rebuilds a derived book from its base book: every price row of the base gets its future and current prices
-- raised by the book's lplpperc percent (four decimals, a tie to the even digit); the ideal margin, discount and
-- increase are the base's when the book's apply flags say so. A row the book lacks is inserted with the base's
-- percentages; a row whose current price changes keeps the one it replaces as its previous price. Rows of the
-- book that the base lacks stay. Returns the rows written; 0 for a book without a base.
create or replace function f_copiar_livro(p_lpcod integer)
returns integer
language plpgsql as $$
declare
    livro lp%rowtype;
    fator numeric;
    n     integer;
begin
    select * into livro from lp where lpcod = p_lpcod;
    if not found or coalesce(livro.lplpcod, 0) <= 0 then
        return 0;
    end if;
    fator := 1 + coalesce(livro.lplpperc, 0) / 100;
    insert into preco as p (precocadhorario, acao, precolpcod, precoprocod, precodisp, precoperccom,
                            precomargideal, precovlvendafuturo, precovlvendaatual, precodesc, precoaum,
                            precoperccomercial, precopercdespfixa, precopercoutrasdespvenda, precopercncontr,
                            precomarkupideal)
    select now(), 'PRECIFICAÇÃO - CÓPIA DE LIVRO', p_lpcod, b.precoprocod, b.precodisp, b.precoperccom,
           case when livro.lpaplicmgideallpbase = 'S' then b.precomargideal else 0 end,
           f_arredondar(b.precovlvendafuturo * fator, 4), f_arredondar(b.precovlvendaatual * fator, 4),
           case when livro.lpaplicdesclpbase = 'S' then b.precodesc else 0 end,
           case when livro.lpaplicaumlpbase = 'S' then b.precoaum else 0 end,
           b.precoperccomercial, b.precopercdespfixa, b.precopercoutrasdespvenda, b.precopercncontr,
           b.precomarkupideal
      from preco b
     where b.precolpcod = livro.lplpcod
    on conflict (precolpcod, precoprocod) do update
       set precovlvendafuturo = excluded.precovlvendafuturo,
           precovlvendaatual  = excluded.precovlvendaatual,
           precomargideal     = case when livro.lpaplicmgideallpbase = 'S' then excluded.precomargideal
                                     else p.precomargideal end,
           precodesc          = case when livro.lpaplicdesclpbase = 'S' then excluded.precodesc else p.precodesc end,
           precoaum           = case when livro.lpaplicaumlpbase = 'S' then excluded.precoaum else p.precoaum end,
           precoanthorario    = case when p.precovlvendaatual <> excluded.precovlvendaatual then now()
                                     else p.precoanthorario end,
           precoantvlvenda    = case when p.precovlvendaatual <> excluded.precovlvendaatual then p.precovlvendaatual
                                     else p.precoantvlvenda end,
           precoalthorario    = now(),
           acao               = excluded.acao
     where p.precovlvendafuturo <> excluded.precovlvendafuturo
        or p.precovlvendaatual <> excluded.precovlvendaatual
        or (livro.lpaplicmgideallpbase = 'S' and p.precomargideal <> excluded.precomargideal)
        or (livro.lpaplicdesclpbase = 'S' and p.precodesc <> excluded.precodesc)
        or (livro.lpaplicaumlpbase = 'S' and p.precoaum <> excluded.precoaum);
    get diagnostics n = row_count;
    return n;
end;
$$;

-- A price column's price in every channel column-price table (tp_cl_<code>, numeric as the others), so that no
-- statement pricing by the column names a missing one. Run in the save of a new column; a table not made yet is
-- skipped.
create or replace function f_criar_coluna_preco(p_clpcod integer)
returns void
language plpgsql as $$
declare
    tabela text;
begin
    if p_clpcod is null or p_clpcod < 0 then
        return;
    end if;
    foreach tabela in array array['tp_tl', 'tp_op', 'tp_bl', 'tp_fv', 'tp_av',
                                  'tp_tl_ncontr', 'tp_op_ncontr', 'tp_bl_ncontr', 'tp_fv_ncontr', 'tp_av_ncontr']
    loop
        if to_regclass(tabela) is not null then
            execute format('alter table %I add column if not exists %I numeric(15, 4)', tabela,
                           'tp_cl_' || p_clpcod);
        end if;
    end loop;
end;
$$;

-- The sale price of a product in the packaging of a sub-segment, as the text picking maps show it: from the
-- client's book in the company (f_livro_do_cliente; for client 0 the company's default book), the representative,
-- client, payment plan and collection type picking the promotion as f_preco does. `p_origem` is kept for the
-- callers' 'LP' (the price book); no other origin is known. The packaging is the product's sales packaging of that
-- sub-segment (several: the lowest code). No book, packaging or price: 0.
create or replace function f_vv(p_empparcod integer, p_procod integer, p_ssegcod integer, p_origem text,
                                p_rcaparcod integer, p_cliparcod integer, p_plpgcod integer, p_tccod integer)
returns numeric
language sql stable as $$
    select coalesce((
        select fprvlven
          from (select uvecod from uve
                 where uveprocod = p_procod and uvessegcod = p_ssegcod and uvedispven = 'S'
                 order by uvecod limit 1) embalagem
          join f_preco(f_livro_do_cliente(p_cliparcod, p_empparcod), p_rcaparcod, p_cliparcod, p_plpgcod, p_tccod)
            on fprprocod = p_procod and fprembcod = uvecod
         limit 1), 0)
$$;
