-- Divergences, item exchange and picking confirmation of loads: the lots of an order line, and the columns of pvi
-- that an exchange of items writes or copies from the line it replaces.

alter table pvi add column if not exists pviqtdest            numeric(15, 4) not null default 0;
alter table pvi add column if not exists pviprocodst          integer;
alter table pvi add column if not exists pviuvessegcodst      integer;
alter table pvi add column if not exists pviacao              varchar(60);
alter table pvi add column if not exists pvivtab              numeric(15, 4);
alter table pvi add column if not exists pviavperccom         numeric(15, 4);
alter table pvi add column if not exists pviavvcom            numeric(15, 4);
alter table pvi add column if not exists pviestperccom        numeric(15, 4);
alter table pvi add column if not exists pviestvcom           numeric(15, 4);
alter table pvi add column if not exists pviforperccom        numeric(15, 4);
alter table pvi add column if not exists pviforvcom           numeric(15, 4);
alter table pvi add column if not exists pviqtdeatecar_backup numeric(15, 4);

-- The lots a line of an order leaves from, with the share that goes on the load.
create table if not exists pvilote (
    pvilotepvipvcod     integer not null,
    pvilotepvempparcod  integer not null,
    pviloteprocod       integer not null,
    pviloteuvecod       integer not null,
    pvilotelotecod      integer not null references lote (lotecod),
    pviloteqtde         numeric(15, 4) not null default 0,
    pviloteqtdeatecar   numeric(15, 4) not null default 0,
    pvilotealtusuparcod integer,
    pvilotealthorario   timestamp,
    primary key (pvilotepvipvcod, pvilotepvempparcod, pviloteprocod, pviloteuvecod, pvilotelotecod)
);

-- Who last moved an order by hand, and when (the picking confirmation).
alter table pv add column if not exists pvusuparcod   integer;
alter table pv add column if not exists pvhorarioacao timestamp;
