-- The free product codes, kept as products and stock rows come and go, so the register's list of free codes reads
-- them from an index instead of walking the used ones. A code from 1 up to the mark is in pro_codigo_livre exactly
-- when no product and no stock row of any company uses it. Above the mark the list looks each code up (codes there
-- are few: the mark follows the codes taken, up to a million at a time, so a code typed far above every other one
-- leaves it where it is instead of listing a billion free codes).
--
-- Sessions: a statement that uses a code above the mark locks the mark row to the commit and moves it, listing
-- the free codes of the gap it opens (a session using a code of that gap waits for it, then finds the mark above
-- its code); a code at or under the mark is taken or let go under an advisory lock of its own (class
-- 1886547820, the code), so a stock row deleted in one company and another inserted in another company for the same
-- code at once cannot both miss each other's change. A statement of many codes takes the class's key 0 alone
-- instead (every code's lock holds it shared), so a load of thousands of rows does not fill the server's lock table.

create table if not exists pro_codigo_livre (
    codigo integer primary key
);

create table if not exists pro_codigo_livre_marca (
    ate integer not null
);

-- The locks of codes at or under the mark, to the commit (class 1886547820).
create or replace function f_codigos_livres_travar(p_codigos integer[])
returns void
language plpgsql as $$
begin
    if cardinality(p_codigos) > 32 then
        perform pg_advisory_xact_lock(1886547820, 0);
    elsif cardinality(p_codigos) = 1 then
        if p_codigos[1] >= 1 then
            perform pg_advisory_xact_lock_shared(1886547820, 0), pg_advisory_xact_lock(1886547820, p_codigos[1]);
        end if;
    elsif cardinality(p_codigos) > 1 then
        perform pg_advisory_xact_lock_shared(1886547820, 0);
        perform pg_advisory_xact_lock(1886547820, c)
           from (select distinct c from unnest(p_codigos) c where c >= 1 order by c) s;
    end if;
end;
$$;

-- The codes used by the rows a statement wrote: those under the mark leave the list, those above it move the mark.
create or replace function f_codigos_livres_tomar(p_codigos integer[])
returns void
language plpgsql as $$
declare
    maior integer;
    marca integer;
begin
    select max(c), (select ate from pro_codigo_livre_marca) into maior, marca from unnest(p_codigos) c;
    if maior is null then
        return;
    end if;
    if maior > marca then
        select ate into marca from pro_codigo_livre_marca for update;
        if maior > marca and maior - marca <= 1000000 then
            insert into pro_codigo_livre (codigo)
            select g from generate_series(marca + 1, maior - 1) g
             where not exists (select 1 from pro where procod = g)
               and not exists (select 1 from est where estprocod = g)
            on conflict do nothing;
            update pro_codigo_livre_marca set ate = maior;
        end if;
        if maior > marca and cardinality(p_codigos) = 1 then
            return; -- above the mark (as it stood under the lock): the code was never listed
        end if;
    end if;
    perform f_codigos_livres_travar(p_codigos);
    delete from pro_codigo_livre where codigo = any (p_codigos);
end;
$$;

-- The codes of the rows a statement deleted: each one no product and no stock row still uses is free again.
create or replace function f_codigos_livres_soltar(p_codigos integer[])
returns void
language plpgsql as $$
begin
    perform f_codigos_livres_travar(p_codigos);
    insert into pro_codigo_livre (codigo)
    select distinct c from unnest(p_codigos) c
     where c between 1 and (select ate from pro_codigo_livre_marca)
       and not exists (select 1 from pro where procod = c)
       and not exists (select 1 from est where estprocod = c)
    on conflict do nothing;
end;
$$;

-- The list made anew from the products and stock rows (the fill, and after a truncate of either table).
create or replace function f_codigos_livres_refazer()
returns void
language plpgsql as $$
declare
    marca integer;
begin
    lock table pro_codigo_livre_marca in exclusive mode;
    marca := least(greatest(coalesce((select max(procod) from pro), 0), coalesce((select max(estprocod) from est), 0)),
                   (select greatest(last_value, 0) from seq_pro) + 1000000);
    delete from pro_codigo_livre;
    delete from pro_codigo_livre_marca;
    insert into pro_codigo_livre_marca (ate) values (marca);
    insert into pro_codigo_livre (codigo)
    select g from generate_series(1, marca) g
     where not exists (select 1 from pro where procod = g)
       and not exists (select 1 from est where estprocod = g);
end;
$$;

-- The triggers of pro and of est: a statement's inserted or deleted rows (transition tables), a row whose code
-- changes (the old code let go, the new one taken), a truncate.
create or replace function tg_codigos_livres()
returns trigger
language plpgsql as $$
declare
    tomados integer[];
    soltos  integer[];
begin
    if tg_op = 'TRUNCATE' then
        perform f_codigos_livres_refazer();
        return null;
    end if;
    -- Each branch is planned only for the table whose trigger runs it.
    if tg_table_name = 'pro' then
        if tg_op = 'INSERT' then tomados := array(select procod from novos);
        elsif tg_op = 'DELETE' then soltos := array(select procod from velhos);
        else soltos := array[old.procod]; tomados := array[new.procod];
        end if;
    else
        if tg_op = 'INSERT' then tomados := array(select estprocod from novos);
        elsif tg_op = 'DELETE' then soltos := array(select estprocod from velhos);
        else soltos := array[old.estprocod]; tomados := array[new.estprocod];
        end if;
    end if;
    if soltos is not null then
        perform f_codigos_livres_soltar(soltos);
    end if;
    if tomados is not null then
        perform f_codigos_livres_tomar(tomados);
    end if;
    return null;
end;
$$;

create trigger pro_codigos_livres_inclusao after insert on pro referencing new table as novos
    for each statement execute function tg_codigos_livres();
create trigger pro_codigos_livres_exclusao after delete on pro referencing old table as velhos
    for each statement execute function tg_codigos_livres();
create trigger pro_codigos_livres_troca after update of procod on pro
    for each row when (old.procod is distinct from new.procod) execute function tg_codigos_livres();
create trigger pro_codigos_livres_truncate after truncate on pro
    for each statement execute function tg_codigos_livres();
create trigger est_codigos_livres_inclusao after insert on est referencing new table as novos
    for each statement execute function tg_codigos_livres();
create trigger est_codigos_livres_exclusao after delete on est referencing old table as velhos
    for each statement execute function tg_codigos_livres();
create trigger est_codigos_livres_troca after update of estprocod on est
    for each row when (old.estprocod is distinct from new.estprocod) execute function tg_codigos_livres();
create trigger est_codigos_livres_truncate after truncate on est
    for each statement execute function tg_codigos_livres();

select f_codigos_livres_refazer();
