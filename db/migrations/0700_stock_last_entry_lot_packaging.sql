-- The last entry of a product as the goods entry against purchase orders keeps it (number, series, base quantity and
-- date), put back to the entry before it when that entry is deleted; the price and margin that entry reads for its
-- suggested price. Written by the stock functions only (db/functions/estoque.sql).
alter table est add column if not exists est_uenfnum   integer;
alter table est add column if not exists est_uenfserie varchar(4);
alter table est add column if not exists estqtdeue     numeric(15, 4) not null default 0;
alter table est add column if not exists estdue       date;
alter table est add column if not exists estpp         numeric(15, 4) not null default 0;
alter table est add column if not exists estmarg       numeric(15, 4) not null default 0;

-- A lot movement names the packaging of its document line, as the product's movements do.
alter table estlotemv add column if not exists estlotemvuvecod integer;
alter table estlotemv add column if not exists estlotemvuvedes varchar(60);
alter table estlotemv add column if not exists estlotemvuveun  char(2);
