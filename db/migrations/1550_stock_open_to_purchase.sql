-- Whether a company buys a product (the producer invoice lists only the products open to purchase from the
-- supplier): open unless a register closes it.
alter table est add column if not exists estdispcomp char(1) not null default 'S';
