-- Lots entered with an entry note: the units each lot received, and one lot per company, product and number (two
-- entries creating lot "A" of a product make one row).
alter table lote add column if not exists ltqtdeentrada numeric(15, 4) not null default 0;
create unique index if not exists lote_empresa_produto_numero on lote (ltempparcod, ltprocod, ltnumero);
