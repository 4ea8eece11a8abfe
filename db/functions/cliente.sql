-- Routines of the client register.

-- What a newly registered client receives from the installation's default client (confclipadrao and its price
-- books and collection types): the management values the client still lacks, the price book of each company it
-- has none in, and the collection types when it has none. A blocked new client stays blocked. One row with a
-- message of what was done; the register ignores it.
create or replace function f_inserir_cliente_padrao(p_cliparcod integer)
returns table (fccpmens text)
language plpgsql as $$
declare
    padrao confclipadrao%rowtype;
    uf     char(2);
    feitos text[] := '{}';
    n      integer;
begin
    select * into padrao from confclipadrao order by ccpcod limit 1;
    if not found then
        fccpmens := 'Cliente padrão não configurado.';
        return next;
        return;
    end if;
    if not exists (select 1 from cli where cliparcod = p_cliparcod) then
        fccpmens := 'Cliente não encontrado.';
        return next;
        return;
    end if;

    -- A value the default leaves empty keeps the client's own (a zero stays a zero).
    update cli
       set clilim              = case when coalesce(clilim, 0) = 0 then coalesce(padrao.ccpvllim, clilim) else clilim end,
           clilimd             = case when coalesce(clilim, 0) = 0 and padrao.ccpvllim is not null
                                      then current_date else clilimd end,
           clilimdvenc         = case when clilimdvenc is null and padrao.ccpdiasvenclim is not null
                                      then current_date + padrao.ccpdiasvenclim else clilimdvenc end,
           cli_plano_pagamento = coalesce(nullif(cli_plano_pagamento, 0), padrao.ccpplpgcod, cli_plano_pagamento),
           clipz               = coalesce(nullif(clipz, 0), padrao.ccppzmax, clipz),
           cli_valorminped     = coalesce(nullif(cli_valorminped, 0), padrao.ccpvlminped, cli_valorminped),
           cli_valorminbol     = coalesce(nullif(cli_valorminbol, 0), padrao.ccpvlminbol, cli_valorminbol),
           clidespbol          = coalesce(nullif(clidespbol, 0), padrao.ccpdespbol, clidespbol)
     where cliparcod = p_cliparcod;
    feitos := feitos || 'dados gerenciais'::text;

    -- The side tables belong to the register's side pages; they are filled once they exist.
    if to_regclass('clilp') is not null then
        select munufsigla into uf from par join mun on muncod = parmuncod where parcod = p_cliparcod;
        execute 'insert into clilp (clilpcliparcod, clilpempparcod, clilplpcod, clilpcadhorario)
                 select $1, ccplpempparcod, min(ccplplpcod), now()
                   from confclipadraolp
                  where (ccplpuf = $2 or ccplpuf = '''' or $2 is null)
                    and not exists (select 1 from clilp where clilpcliparcod = $1 and clilpempparcod = ccplpempparcod)
                  group by ccplpempparcod'
            using p_cliparcod, uf;
        get diagnostics n = row_count;
        if n > 0 then
            feitos := feitos || 'livros de preço'::text;
        end if;
    end if;
    if to_regclass('clitc') is not null then
        execute 'insert into clitc (clitccliparcod, clitctccod, clitcseq)
                 select $1, ccptctccod, row_number() over (order by ccptcseq, ccptctccod)
                   from confclipadraotc
                  where not exists (select 1 from clitc where clitccliparcod = $1)'
            using p_cliparcod;
        get diagnostics n = row_count;
        if n > 0 then
            feitos := feitos || 'tipos de cobrança'::text;
        end if;
    end if;

    fccpmens := 'Padrões aplicados: ' || array_to_string(feitos, ', ') || '.';
    return next;
end;
$$;

-- The credit still available to a party in a company: a client's limit less its open titles, the attended value of
-- its orders not yet invoiced (approved, blocked for separation, separating, on a load, finalised), its open
-- service orders and the receivable installments of its invoices not yet finalised into titles (an invoiced order
-- or service order owes its value until then); for a representative that is no client, its own limit less the
-- orders it sold so.
create or replace function f_calc_clilimdisp(p_empparcod integer, p_cliparcod integer)
returns numeric
language sql stable as $$
    select case when exists (select 1 from cli where cliparcod = p_cliparcod)
                then coalesce((select clilim from cli where cliparcod = p_cliparcod), 0)
                     - coalesce((select sum(docv) from doc where docdevparcod = p_cliparcod
                                    and docsta in ('LA', 'DD', 'DR', 'RE', 'EP', 'PT')), 0)
                     - coalesce((select sum(pvvltotalate) from pv where pvcliparcod = p_cliparcod
                                    and pvempparcod = p_empparcod and pvsta in ('AA', 'AB', 'MP', 'MT', 'FN')), 0)
                     - coalesce((select sum(servvltotal) from serv where servcliparcod = p_cliparcod
                                    and servempparcod = p_empparcod and servsta = 'AA'), 0)
                     - coalesce((select sum(cprpgv) from cprpg join cpr on cprcod = cprpgcprcod
                                    and cprempparcod = cprpgcprempparcod
                                  where cprparcod = p_cliparcod and cprempparcod = p_empparcod
                                    and cprtipo in ('CRC', 'CRO') and cprpgsta = 'A'), 0)
                else coalesce((select rcalim from rca where rcaparcod = p_cliparcod), 0)
                     - coalesce((select sum(pvvltotalate) from pv where pvrcaparcod = p_cliparcod
                                    and pvempparcod = p_empparcod and pvsta in ('AA', 'AB', 'MP', 'MT', 'FN')), 0)
           end::numeric
$$;

-- What takes each client's credit in a company, for a list of clients (its limit less this is f_calc_clilimdisp):
-- the open titles, the invoices' installments not yet finalised and the attended value of the orders holding stock,
-- summed per client in one pass each instead of
-- looked up client by client. Only clients with such titles or orders have a row.
create or replace function f_clilim_comprometido(p_empparcod integer)
returns table (cliente integer, valor numeric)
language sql stable as $$
    select cliente, sum(valor)::numeric
      from (select docdevparcod as cliente, docv as valor from doc
             where docsta in ('LA', 'DD', 'DR', 'RE', 'EP', 'PT')
            union all
            select pvcliparcod, pvvltotalate from pv
             where pvempparcod = p_empparcod and pvsta in ('AA', 'AB', 'MP', 'MT', 'FN')
            union all
            select servcliparcod, servvltotal from serv
             where servempparcod = p_empparcod and servsta = 'AA'
            union all
            select cprparcod, cprpgv from cprpg join cpr on cprcod = cprpgcprcod and cprempparcod = cprpgcprempparcod
             where cprempparcod = p_empparcod and cprtipo in ('CRC', 'CRO') and cprpgsta = 'A') c
     where cliente is not null
     group by cliente
$$;
