-- Whether an invoice was a future sale is a fact of the invoice, fixed when it is written: an operation marked
-- "Entrega Futura" later does not make the sales it invoiced before into sales to deliver. Every path that writes an
-- invoice (the invoicing functions, the counter, the screens) goes through the one insert, so the mark is taken there
-- from the operation as it stands then. The invoices already written take their operation's present mark, the best
-- that is known of them.
alter table nf add column if not exists nfentregafutura char(1);

update nf set nfentregafutura = case when o.opnfusaentregafutura = 'S' then 'S' else 'N' end
  from opnf o
 where o.opnfcod = nf.nfopnfcod and nf.nfentregafutura is null;

create or replace function f_nf_entrega_futura() returns trigger
language plpgsql as $$
begin
    if new.nfentregafutura is null then
        select case when opnfusaentregafutura = 'S' then 'S' else 'N' end into new.nfentregafutura
          from opnf where opnfcod = new.nfopnfcod;
    end if;
    return new;
end;
$$;

drop trigger if exists nf_entrega_futura on nf;
create trigger nf_entrega_futura before insert on nf for each row execute function f_nf_entrega_futura();
