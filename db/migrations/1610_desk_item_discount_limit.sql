-- The desk's item entry: a user's own item-discount limit (0 or none: the price book's and the commission regions'
-- limits apply).
alter table usu add column if not exists usu_desconto numeric(15, 4) default 0;
