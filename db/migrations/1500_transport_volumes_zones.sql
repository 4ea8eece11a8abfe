-- The transport data of orders and invoices kept before loading and after invoicing: the order's carrier, delivery
-- freight and date; the lot of each invoice item; freight zones numbered by their own sequence with a full-length
-- description.

alter table pv add column if not exists pvtranspparcod integer;
alter table pv add column if not exists pvvlfreteentrega numeric(15, 4);
alter table pv add column if not exists pvdtentrega date;

alter table nfi add column if not exists nfi_lote varchar(254);

alter table zona alter column zonades type varchar(254);
create sequence if not exists seq_zona;
select setval('seq_zona', greatest(coalesce((select max(zonacod) from zona), 0), 1),
              coalesce((select max(zonacod) from zona), 0) > 0);
