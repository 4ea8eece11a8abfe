-- Stock counts: the header completed (opening, opener, last applied count, finalisation, the two count numbers'
-- holders), one row per product and per lot of a count, and at most one open count per company. Stock
-- adjustments: a header per adjustment and its lines.

alter table inventario add column if not exists inv_dt                   timestamp;
alter table inventario add column if not exists inv_usrid                integer;
alter table inventario add column if not exists inv_ultcont              integer not null default 0;
alter table inventario add column if not exists inv_usrfinid             integer;
alter table inventario add column if not exists inv_funparcod_contando_1 integer;
alter table inventario add column if not exists inv_funparcod_contando_2 integer;

-- Two workstations opening a count of one company at the same moment: the second insert fails here even if its
-- checks ran before the first committed.
create unique index if not exists inventario_um_aberto_empresa on inventario (inv_empparcod) where inv_sta = 'AB';

create table if not exists itens_inventario (
    i_inv_id           integer not null references inventario (inv_id),
    i_proid            integer not null,
    i_estempparcod     integer not null,
    i_qtde1            numeric(15, 4),
    i_usr1             integer,
    i_qtde2            numeric(15, 4),
    i_usr2             integer,
    i_qtdecont         numeric(15, 4),
    i_dif_estoque      numeric(15, 4),
    i_dif_estoque_cont numeric(15, 4),
    i_estqtde          numeric(15, 4),
    i_estqtderes       numeric(15, 4),
    i_estqtdebloq      numeric(15, 4),
    i_estqtdepend      numeric(15, 4),
    i_estqtdiverg      numeric(15, 4),
    i_estqtdecont      numeric(15, 4),
    primary key (i_inv_id, i_proid)
);

create table if not exists ilotes_inventario (
    ilinvcod       integer not null references inventario (inv_id),
    ilprocod       integer not null,
    illotecod      integer not null,
    ilestempparcod integer not null,
    ilqtde1        numeric(15, 4),
    ilqtde2        numeric(15, 4),
    ilqtdecont     numeric(15, 4),
    ildifestoque   numeric(15, 4),
    ilusr1         integer,
    ilusr2         integer,
    ilestqtde      numeric(15, 4),
    primary key (ilinvcod, ilprocod, illotecod)
);

create table if not exists ajusteest (
    ajusteestcod          serial primary key,
    ajusteestempparcod    integer not null,
    ajusteestcadusuparcod integer not null,
    ajusteestcadhorario   timestamp not null,
    ajusteestmotivo       varchar(254) not null,
    ajusteestesp          varchar(2) not null check (ajusteestesp in ('G', 'C', 'GC')),
    ajusteestacao         varchar(254)
);
create index if not exists ajusteest_empresa on ajusteest (ajusteestempparcod);

-- Keyed by packaging too: one adjustment may move a product in two of its packagings.
create table if not exists ajusteesti (
    ajusteestiajusteestcod integer not null references ajusteest (ajusteestcod),
    ajusteestiprocod       integer not null,
    ajusteestiuvecod       integer not null,
    ajusteestiuvedes       varchar(60) not null,
    ajusteestiuveun        varchar(10) not null,
    ajusteestiuvemult      numeric(15, 4) not null,
    ajusteestinatureza     char(1) not null check (ajusteestinatureza in ('E', 'S')),
    ajusteestiqtde         numeric(15, 4) not null check (ajusteestiqtde > 0),
    ajusteesticadusuparcod integer,
    ajusteesticadhorario   timestamp,
    ajusteestiacao         text,
    primary key (ajusteestiajusteestcod, ajusteestiprocod, ajusteestiuvecod)
);
