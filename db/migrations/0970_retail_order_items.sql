-- The retail order's lines keep what its item entry computed: the line totals at table and sale value over the
-- attended quantity, the unit value of the packaging's divisor, the unit discount and its rate, the gross weight,
-- the channel, the seller who typed it and the product's description and reference as shown.
alter table pvi add column if not exists pvivt         numeric(15, 4);
alter table pvi add column if not exists pvivtate      numeric(15, 4);
alter table pvi add column if not exists pvivunit      numeric(15, 4);
alter table pvi add column if not exists pvivdesc      numeric(15, 4);
alter table pvi add column if not exists pvipercdesc   numeric(15, 4);
alter table pvi add column if not exists pvipesob      numeric(15, 4);
alter table pvi add column if not exists pvi_ca        char(2);
alter table pvi add column if not exists pvifunparcod  integer;
alter table pvi add column if not exists pviprodes     varchar(254);
alter table pvi add column if not exists pviproref     varchar(254);
