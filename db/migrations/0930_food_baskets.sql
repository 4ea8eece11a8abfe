-- Food basket models: a basket and the products, packaging sub-segments and quantities one basket holds. The basket
-- dialog of the order screens reads them; an order line added from a basket names its model (pvi_cesta_id).
create table if not exists cesta (
    cesta_id        serial primary key,
    cesta_descricao varchar(100) not null default ''
);
create table if not exists cesta_item (
    ci_cesta_id integer not null references cesta (cesta_id) on delete cascade,
    ci_pro_id   integer not null,
    ci_sseg_id  integer not null,
    ci_qtde     numeric(15, 4) not null default 0 check (ci_qtde >= 0),
    primary key (ci_cesta_id, ci_pro_id, ci_sseg_id)
);
