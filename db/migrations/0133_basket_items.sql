-- The items of a basket product (service orders and food baskets keep them; the product registers read them).
create table if not exists cbi (
    cbicbprocod   integer not null,
    cbiitemprocod integer not null,
    cbiqtde       numeric(15, 4)
);
create index if not exists cbi_cbicbprocod on cbi (cbicbprocod);
