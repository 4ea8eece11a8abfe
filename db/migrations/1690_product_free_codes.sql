-- The free product codes, kept as products and stock rows come and go, so the register's list of free codes reads
-- them from an index instead of walking the used ones. A code from 1 up to the mark is in pro_codigo_livre exactly
-- when no product and no stock row of any company uses it; every used code is at or under the mark, so the codes
-- above it (up to seq_pro's last value) are all free and the list takes them from a series.
--
-- Sessions: a statement that uses a code above the mark locks the mark row to the commit and moves it, listing
-- the free codes of the gap it opens (a session using a code of that gap waits for it, then finds the mark above
-- its code); a code at or under the mark is taken or let go under an advisory lock of its own (class
-- hashtext('pro_codigo_livre'), the code), so a stock row deleted in one company and another inserted in another
-- company for the same code at once cannot both miss each other's change. A statement of many codes takes the
-- class's key 0 alone instead (every code's lock holds it shared), so a load of thousands of rows does not fill
-- the server's lock table.

create table if not exists pro_codigo_livre (
    codigo integer primary key
);

create table if not exists pro_codigo_livre_marca (
    ate integer not null
);

-- The locks of codes at or under the mark, to the commit.
create or replace function f_codigos_livres_travar(p_codigos integer[])
returns void
language plpgsql as $$
begin
    if cardinality(p_codigos) > 32 then
        perform pg_advisory_xact_lock(hashtext('pro_codigo_livre'), 0);
    elsif cardinality(p_codigos) > 0 then
        perform pg_advisory_xact_lock_shared(hashtext('pro_codigo_livre'), 0);
        perform pg_advisory_xact_lock(hashtext('pro_codigo_livre'), c)
           from (select distinct c from unnest(p_codigos) c order by c) s;
    end if;
end;
$$;

-- The codes used by the rows a statement wrote: those under the mark leave the list, those above it move the mark.
create or replace function f_codigos_livres_tomar(p_codigos integer[])
returns void
language plpgsql as $$
declare
    maior integer := (select max(c) from unnest(p_codigos) c);
    marca integer;
begin
    if maior is null then
        return;
    end if;
    select ate into marca from pro_codigo_livre_marca;
    if maior > marca then
        select ate into marca from pro_codigo_livre_marca for update;
        if maior > marca then
            insert into pro_codigo_livre (codigo)
            select g from generate_series(marca + 1, maior) g
             where not exists (select 1 from pro where procod = g)
               and not exists (select 1 from est where estprocod = g)
            on conflict do nothing;
            update pro_codigo_livre_marca set ate = maior;
        end if;
    end if;
    perform f_codigos_livres_travar(array(select c from unnest(p_codigos) c where c between 1 and marca));
    delete from pro_codigo_livre where codigo = any (p_codigos);
end;
$$;

-- The codes of the rows a statement deleted: each one no product and no stock row still uses is free again.
create or replace function f_codigos_livres_soltar(p_codigos integer[])
returns void
language plpgsql as $$
begin
    perform f_codigos_livres_travar(array(select c from unnest(p_codigos) c where c >= 1));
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
    marca := greatest(coalesce((select max(procod) from pro), 0), coalesce((select max(estprocod) from est), 0));
    delete from pro_codigo_livre;
    delete from pro_codigo_livre_marca;
    insert into pro_codigo_livre_marca (ate) values (marca);
    insert into pro_codigo_livre (codigo)
    select g from generate_series(1, marca) g
     where not exists (select 1 from pro where procod = g)
       and not exists (select 1 from est where estprocod = g);
end;
$$;

-- Statement triggers of pro and est; the argument names the table's code column.
create or replace function tg_codigos_livres()
returns trigger
language plpgsql as $$
declare
    codigos integer[];
begin
    if tg_op = 'TRUNCATE' then
        perform f_codigos_livres_refazer();
    elsif tg_op = 'INSERT' then
        execute format('select array(select %I from novos)', tg_argv[0]) into codigos;
        perform f_codigos_livres_tomar(codigos);
    else
        execute format('select array(select %I from velhos)', tg_argv[0]) into codigos;
        perform f_codigos_livres_soltar(codigos);
    end if;
    return null;
end;
$$;

-- A row whose code changes: the old code let go, the new one taken.
create or replace function tg_codigos_livres_troca()
returns trigger
language plpgsql as $$
begin
    if tg_table_name = 'pro' then
        perform f_codigos_livres_soltar(array[old.procod]);
        perform f_codigos_livres_tomar(array[new.procod]);
    else
        perform f_codigos_livres_soltar(array[old.estprocod]);
        perform f_codigos_livres_tomar(array[new.estprocod]);
    end if;
    return null;
end;
$$;

create trigger pro_codigos_livres_inclusao after insert on pro referencing new table as novos
    for each statement execute function tg_codigos_livres('procod');
create trigger pro_codigos_livres_exclusao after delete on pro referencing old table as velhos
    for each statement execute function tg_codigos_livres('procod');
create trigger pro_codigos_livres_troca after update of procod on pro
    for each row when (old.procod is distinct from new.procod) execute function tg_codigos_livres_troca();
create trigger pro_codigos_livres_truncate after truncate on pro
    for each statement execute function tg_codigos_livres('procod');
create trigger est_codigos_livres_inclusao after insert on est referencing new table as novos
    for each statement execute function tg_codigos_livres('estprocod');
create trigger est_codigos_livres_exclusao after delete on est referencing old table as velhos
    for each statement execute function tg_codigos_livres('estprocod');
create trigger est_codigos_livres_troca after update of estprocod on est
    for each row when (old.estprocod is distinct from new.estprocod) execute function tg_codigos_livres_troca();
create trigger est_codigos_livres_truncate after truncate on est
    for each statement execute function tg_codigos_livres('estprocod');

select f_codigos_livres_refazer();
