-- The coupon of an invoice issued on a fiscal printer: one row per invoice of series 'ECF', made when the invoice is
-- made, filled with the coupon number and the printer's serial number when the coupon closes.
create table if not exists nfecf (
    nfecfnfcod      integer primary key references nf (nfcod) on delete cascade,
    nfecfcupom      varchar(10),
    nfecfnumserie   varchar(30),
    nfecfalthorario timestamp
);
create index if not exists nfecf_cupom on nfecf (nfecfcupom, nfecfnumserie);

create or replace function f_nf_nfecf() returns trigger
language plpgsql as $$
begin
    if new.nfserie = 'ECF' then
        insert into nfecf (nfecfnfcod) values (new.nfcod) on conflict (nfecfnfcod) do nothing;
    end if;
    return null;
end;
$$;

drop trigger if exists nf_nfecf on nf;
create trigger nf_nfecf after insert on nf for each row execute function f_nf_nfecf();

-- Invoices of series 'ECF' made before this table existed get their row.
insert into nfecf (nfecfnfcod) select nfcod from nf where nfserie = 'ECF' on conflict do nothing;
