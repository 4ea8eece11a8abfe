-- The printed mark's history triggers take the invoice's row before they read its histories. Two writers of one
-- invoice's history that do not lock the invoice themselves could each read the other's change as not there yet:
-- one deleting the last printed row while another inserts one left the mark 'N' (the insert's trigger found the
-- committed 'S' and wrote nothing), and two deleting the invoice's last two printed rows left it 'S'. Now the second
-- writer waits on the invoice's row until the first ends, and reads the histories as they then stand (each
-- statement of the trigger sees what was committed before it began), so the mark is what the histories say
-- whatever the writers do. The lock is the one an update of the mark takes, held to the commit.
create or replace function f_nf_impressa_recalcular(empresa integer, parceiro integer, numero integer, serie varchar)
returns void
language plpgsql as $$
begin
    perform 1 from nf where nfempparcod = empresa and nfparcod = parceiro and nfnum = numero and nfserie = serie
        for no key update;
    update nf set nfimpressa = f_nf_impressa(nfempparcod, nfparcod, nfnum, nfserie)
     where nfempparcod = empresa and nfparcod = parceiro and nfnum = numero and nfserie = serie
       and nfimpressa is distinct from f_nf_impressa(nfempparcod, nfparcod, nfnum, nfserie);
end;
$$;

-- A printed row of a history written, changed or deleted: the marks of the invoices of its old and new keys.
create or replace function f_nfs_impressa() returns trigger
language plpgsql as $$
begin
    if tg_op <> 'INSERT' and old.nfsnfsta = 'IM' then
        perform f_nf_impressa_recalcular(old.nfsnfempparcod, old.nfsnfparcod, old.nfsnfnum, old.nfsnfserie);
    end if;
    if tg_op <> 'DELETE' and new.nfsnfsta = 'IM' then
        perform f_nf_impressa_recalcular(new.nfsnfempparcod, new.nfsnfparcod, new.nfsnfnum, new.nfsnfserie);
    end if;
    return null;
end;
$$;
