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

-- A load moves to a status: the open history row closed (carsdhf), the status's row opened with its text and user,
-- and car.carsta set. Every writer of a load's status calls this; the time is the transaction's. A load whose open
-- row is already of that status stays as it is (the load invoiced by its last order's invoicing, then its index
-- companion's).
create or replace function f_mudar_status_carga(p_empresa integer, p_carga integer, p_status text, p_obs text,
                                                p_usuario integer)
returns void
language plpgsql volatile as $$
begin
    perform f_mudar_status_carga(p_empresa, p_carga, p_status, p_obs, p_usuario, now()::timestamp);
end;
$$;

-- The same at a given moment: a load built from invoices dates its first rows by the load's date the clerk gave.
create or replace function f_mudar_status_carga(p_empresa integer, p_carga integer, p_status text, p_obs text,
                                                p_usuario integer, p_momento timestamp)
returns void
language plpgsql volatile as $$
begin
    if exists (select 1 from cars where carscarempparcod = p_empresa and carscarcod = p_carga
                                    and carsdhf is null and carscarsta = p_status) then
        update car set carsta = p_status where carempparcod = p_empresa and carcod = p_carga;
        return;
    end if;
    update cars set carsdhf = p_momento
     where carscarempparcod = p_empresa and carscarcod = p_carga and carsdhf is null;
    insert into cars (carscarempparcod, carscarcod, carscarsta, carsdhi, carsobs, carsparcod)
    values (p_empresa, p_carga, p_status, p_momento, p_obs, p_usuario);
    update car set carsta = p_status where carempparcod = p_empresa and carcod = p_carga;
end;
$$;
