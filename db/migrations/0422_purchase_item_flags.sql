-- What the purchase order's item dialog reads beside the order: a product barred from purchasing, and the CST of
-- PIS/COFINS whose rates a purchase under a sale CST credits.
alter table pro add column if not exists pronaocompra char(1) not null default 'N';
alter table cstpiscofins add column if not exists cstpiscofins_cstcompra varchar(4);
