-- Load numbers: a company's loads are numbered 1, 2, ... (car.carnum; the key car_numero refuses a repeat). Every
-- path that makes a load takes its number here, under the company's load-numbering lock: a transaction-scoped
-- advisory lock (class 4142, the company), held to the commit. It is a numbering lock, so it is taken before any
-- order, client or stock row (after the invoice numbering el where a path takes both): see docs/architecture.md.

-- The company's load numbering held by this transaction (a second call in it returns at once).
create or replace function f_travar_numeracao_carga(p_empresa integer) returns void
language plpgsql volatile as $$
begin
    perform pg_advisory_xact_lock(4142, p_empresa);
end;
$$;

-- The company's next load number, its numbering held to the end of the transaction: the highest plus 1, 1 for
-- the company's first load.
create or replace function f_proximo_numero_carga(p_empresa integer) returns integer
language plpgsql volatile as $$
begin
    perform f_travar_numeracao_carga(p_empresa);
    return coalesce((select max(carnum) from car where carempparcod = p_empresa), 0) + 1;
end;
$$;
