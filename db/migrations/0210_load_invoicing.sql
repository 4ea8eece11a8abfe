-- Invoicing of loads: the load's carrier and the end of each of its history rows, the bank-slip layouts of the
-- collection types per company (the invoicing screens offer only the slip types configured for the company), and the
-- collection type's bank and its switch that lets the invoicing replace it.

alter table car add column if not exists cartranspparcod integer;
alter table cars add column if not exists carsdhf timestamp;
-- The open history rows of a load are closed when it is invoiced.
create index if not exists cars_aberta on cars (carscarempparcod, carscarcod) where carsdhf is null;

create table if not exists tbe (
    tbetccod     integer not null,
    tbeempparcod integer not null,
    tbebolcod    integer not null default 0,
    primary key (tbetccod, tbeempparcod)
);

alter table tc add column if not exists tcban          integer;
alter table tc add column if not exists tc_per_alt_fat char(1) not null default 'N';
