-- Whether an invoice was ever printed is an 'IM' row of its status history (nfs, by the invoice's key); its status
-- 'IM' is overwritten by the ones that come after, so it cannot say so. The print screens ask it of every invoice
-- they list, and matching the history's printed rows against every invoice was most of their selection's time: the
-- answer is kept on the invoice itself, 'S' or 'N', by triggers on both tables, so that every writer of either keeps
-- it right without knowing of it, whichever of the two it writes first. The mark is never written by hand: on an
-- invoice it is always taken from the histories.
alter table nf add column if not exists nfimpressa char(1);

-- 'S' when the invoice of that key has a printed row in its history.
create or replace function f_nf_impressa(empresa integer, parceiro integer, numero integer, serie varchar)
returns char(1)
language sql stable as $$
    select case when exists (select 1 from nfs where nfsnfempparcod = empresa and nfsnfparcod = parceiro
                                                 and nfsnfnum = numero and nfsnfserie = serie and nfsnfsta = 'IM')
                then 'S' else 'N' end::char(1)
$$;

update nf set nfimpressa = f_nf_impressa(nfempparcod, nfparcod, nfnum, nfserie)
 where nfimpressa is distinct from f_nf_impressa(nfempparcod, nfparcod, nfnum, nfserie);

-- An invoice written, moved to another key or given a mark: the mark its key's history says (a history written
-- before its invoice counts).
create or replace function f_nf_impressa_nota() returns trigger
language plpgsql as $$
begin
    new.nfimpressa := f_nf_impressa(new.nfempparcod, new.nfparcod, new.nfnum, new.nfserie);
    return new;
end;
$$;

drop trigger if exists nf_impressa on nf;
create trigger nf_impressa before insert on nf for each row execute function f_nf_impressa_nota();
drop trigger if exists nf_impressa_chave on nf;
create trigger nf_impressa_chave before update on nf for each row
    when ((old.nfempparcod, old.nfparcod, old.nfnum, old.nfserie, old.nfimpressa)
          is distinct from (new.nfempparcod, new.nfparcod, new.nfnum, new.nfserie, new.nfimpressa))
    execute function f_nf_impressa_nota();

-- A printed row of a history written, changed or deleted: the marks of the invoices of its old and new keys. Only
-- printed rows are involved, so the invoicing's own history rows pass by the trigger's condition alone.
create or replace function f_nfs_impressa() returns trigger
language plpgsql as $$
begin
    if tg_op <> 'INSERT' and old.nfsnfsta = 'IM' then
        update nf set nfimpressa = f_nf_impressa(nfempparcod, nfparcod, nfnum, nfserie)
         where nfempparcod = old.nfsnfempparcod and nfparcod = old.nfsnfparcod and nfnum = old.nfsnfnum
           and nfserie = old.nfsnfserie
           and nfimpressa is distinct from f_nf_impressa(nfempparcod, nfparcod, nfnum, nfserie);
    end if;
    if tg_op <> 'DELETE' and new.nfsnfsta = 'IM' then
        update nf set nfimpressa = 'S'
         where nfempparcod = new.nfsnfempparcod and nfparcod = new.nfsnfparcod and nfnum = new.nfsnfnum
           and nfserie = new.nfsnfserie and nfimpressa is distinct from 'S';
    end if;
    return null;
end;
$$;

-- Emptied, the history leaves no invoice printed.
create or replace function f_nfs_impressa_esvaziada() returns trigger
language plpgsql as $$
begin
    update nf set nfimpressa = 'N' where nfimpressa is distinct from 'N';
    return null;
end;
$$;

drop trigger if exists nfs_impressa_inclusao on nfs;
create trigger nfs_impressa_inclusao after insert on nfs for each row when (new.nfsnfsta = 'IM')
    execute function f_nfs_impressa();
drop trigger if exists nfs_impressa_alteracao on nfs;
create trigger nfs_impressa_alteracao after update of nfsnfempparcod, nfsnfparcod, nfsnfnum, nfsnfserie, nfsnfsta on nfs
    for each row
    when ((old.nfsnfsta = 'IM' or new.nfsnfsta = 'IM')
          and (old.nfsnfempparcod, old.nfsnfparcod, old.nfsnfnum, old.nfsnfserie, old.nfsnfsta)
              is distinct from (new.nfsnfempparcod, new.nfsnfparcod, new.nfsnfnum, new.nfsnfserie, new.nfsnfsta))
    execute function f_nfs_impressa();
drop trigger if exists nfs_impressa_exclusao on nfs;
create trigger nfs_impressa_exclusao after delete on nfs for each row when (old.nfsnfsta = 'IM')
    execute function f_nfs_impressa();
drop trigger if exists nfs_impressa_esvaziada on nfs;
create trigger nfs_impressa_esvaziada after truncate on nfs for each statement
    execute function f_nfs_impressa_esvaziada();
