-- The invoice forms read the returned invoice's number and series under the names the form layouts use. A trigger
-- keeps them equal to the return's own columns (plain columns rather than generated ones, so the screens' data
-- modules that write every column of an nf row keep working), and the rows there are now are filled once.
alter table nf add column if not exists nfdevnum integer;
alter table nf add column if not exists nfdevserie varchar(4);

create or replace function f_nf_devolucao_gemeas() returns trigger language plpgsql as $$
begin
    new.nfdevnum := new.nfdevolnum;
    new.nfdevserie := new.nfdevolserie;
    return new;
end $$;

drop trigger if exists tg_nf_devolucao_gemeas on nf;
create trigger tg_nf_devolucao_gemeas before insert or update of nfdevolnum, nfdevolserie, nfdevnum, nfdevserie on nf
    for each row execute function f_nf_devolucao_gemeas();

update nf set nfdevnum = nfdevolnum, nfdevserie = nfdevolserie
 where nfdevnum is distinct from nfdevolnum or nfdevserie is distinct from nfdevolserie;

-- The pre-printed invoice form of layout 23, offered by the layout register (TFormEL).
insert into lay (laycod, laydes) values (23, 'NOTA FISCAL FORMULARIO 23') on conflict do nothing;
