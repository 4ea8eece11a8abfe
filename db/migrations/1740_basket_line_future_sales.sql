-- The basket sales order's one line (pvicb): the basket product (or, exceptionally, another product) with its
-- quantity and prices, expanded into ordinary order items at every save. Values are numeric: the sale price keeps
-- six places, so that after an order discount the first row's corrected price times its quantity brings the rows to
-- the order total at the cent.
create table if not exists pvicb (
    pvipvempparcod   integer        not null,
    pvipvcod         integer        not null references pv (pvcod) on delete cascade,
    pviprocod        integer        not null references pro (procod),
    pviuvecod        integer        not null,
    pviuvedes        varchar(60),
    pviuveun         varchar(10),
    pviuvemult       numeric(15, 4) not null default 1,
    pviqtde          numeric(15, 4) not null default 0 check (pviqtde >= 0),
    pviqtdeate       numeric(15, 4) not null default 0,
    pviqtdeatecar    numeric(15, 4) not null default 0,
    pvivltab         numeric(15, 4) not null default 0,
    pvivlven         numeric(18, 6) not null default 0,
    pvivltotal       numeric(15, 4) not null default 0,
    pvicustocompra   numeric(15, 4),
    pvicustoreal     numeric(15, 4),
    pvipromcod       integer,
    pvicanal         char(2),
    pvicadusuparcod  integer,
    pvicadhorario    timestamp,
    pvialtusuparcod  integer,
    pvialthorario    timestamp,
    primary key (pvipvempparcod, pvipvcod, pviprocod, pviuvecod)
);
create index if not exists pvicb_produto on pvicb (pviprocod);

-- The order items a basket line derives carry the line's product.
alter table pvi add column if not exists pvicbprocod integer;

-- The future-sale link of a delivery invoice: the sale it draws from, with the sale's number and series. Every
-- remaining quantity of a sale is read through the deliveries naming it.
alter table nf add column if not exists nfvendfutnfcod integer;
alter table nf add column if not exists nfvendfutnum   integer;
alter table nf add column if not exists nfvendfutserie varchar(4);
create index if not exists nf_venda_futura on nf (nfvendfutnfcod) where nfvendfutnfcod is not null;
