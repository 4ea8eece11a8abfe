-- Blind checks. An entry invoice has one check: a second save refreshes it instead of opening another, so earlier
-- duplicates keep the first check made (the one the check screen always opened).
delete from entrcega d
 using entrcega k
 where k.entrceganfcod = d.entrceganfcod and k.entrcegacodigo < d.entrcegacodigo;
create unique index if not exists entrcega_nf_unica on entrcega (entrceganfcod);
drop index if exists entrcega_nf;

-- The check of a picked order or load: what the checker counted per product and packaging, beside nothing of the
-- picking list. "AA" open, "EX" deleted; the release flags live on the order and the load.
create sequence if not exists confcega_cccod_seq;

create table if not exists confcega (
    cccod             integer primary key,
    ccempparcod       integer not null,
    ccfunparcod       integer,
    cccarcod          integer not null default 0,
    ccpvcod           integer not null default 0,
    ccsta             varchar(254) not null default 'AA',
    ccdata            timestamp,
    cc_tipo_conf_cega integer not null default 0,
    cc_modo_produto   integer not null default 0,
    cccadusuparcod    integer,
    cccadhorario      timestamp,
    ccaltusuparcod    integer,
    ccalthorario      timestamp
);
-- One live check per order and per load of a company.
create unique index if not exists confcega_pedido_viva on confcega (ccempparcod, ccpvcod)
    where ccsta <> 'EX' and ccpvcod > 0;
create unique index if not exists confcega_carga_viva on confcega (ccempparcod, cccarcod)
    where ccsta <> 'EX' and cccarcod > 0;

create table if not exists cci (
    ccicccod        integer not null references confcega (cccod),
    cciccempparcod  integer not null,
    cciprocod       integer not null,
    cciuvecod       integer not null,
    cciqtde         double precision not null default 0,
    ccicadusuparcod integer,
    ccicadhorario   timestamp,
    ccialtusuparcod integer,
    ccialthorario   timestamp,
    -- one product picked in two packagings is counted in each
    primary key (ccicccod, cciprocod, cciuvecod)
);

-- The number of volumes of an order, typed at the release of its check.
alter table pv add column if not exists pvvol integer not null default 0;
-- The release writes "ATUALIZACAO DE VALOR TOTAL - " and the analysis screen's heading: longer than 60.
alter table pvi alter column pviacao type varchar(254);
alter table pvi add column if not exists pvialthorario timestamp;
