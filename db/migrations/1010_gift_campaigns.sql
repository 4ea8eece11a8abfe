-- Gift campaigns ("Brindes"): a required quantity of the listed required products gives a bonus quantity of the
-- listed bonus products between two dates. The creator's and last editor's party code is an integer (a user's
-- code, not a date). One row per product in each list.
create sequence if not exists seq_promo;
create table if not exists promo (
    promo_id        integer primary key,
    promo_des       varchar(254) not null default '',
    promo_dini      date,
    promo_dfim      date,
    promo_dcad      date,
    promo_funparcod integer,
    promo_qtdev     numeric(15, 4),
    promo_qtdeb     numeric(15, 4)
);
create table if not exists promoi (
    promoi_promo_id integer not null references promo (promo_id),
    promoi_procod   integer not null references pro (procod),
    primary key (promoi_promo_id, promoi_procod)
);
create table if not exists promob (
    promob_promo_id integer not null references promo (promo_id),
    promob_procod   integer not null references pro (procod),
    primary key (promob_promo_id, promob_procod)
);
create index if not exists promoi_procod on promoi (promoi_procod);
create index if not exists promob_procod on promob (promob_procod);
