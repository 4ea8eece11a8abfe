-- Standing goals per client, representative and support seller, the representatives' monthly goals per business
-- line with their daily split, and the sales quotas. The positional inserts of the business-line goals rely on the
-- column order of metarcadistri and meta_dia.

create table if not exists meta_cliente (
    mc_cliparcod   integer primary key,
    mc_valor       numeric(14, 4),
    mc_mix         integer,
    mc_bonus_valor numeric(14, 4),
    mc_bonus_mix   numeric(14, 4)
);

create table if not exists meta_rca (
    mr_rcaparcod   integer primary key,
    mr_valor       numeric(14, 4),
    mr_mix         integer,
    mr_bonus_valor numeric(14, 4),
    mr_bonus_mix   numeric(14, 4)
);

create table if not exists meta_vendedor_apoio (
    mva_rcaparcod           integer primary key,
    mva_valor_ativo         numeric(14, 4),
    mva_valor_passivo       numeric(14, 4),
    mva_mix_ativo           integer,
    mva_mix_passivo         integer,
    mva_bonus_valor_ativo   numeric(14, 4),
    mva_bonus_valor_passivo numeric(14, 4),
    mva_bonus_mix_ativo     numeric(14, 4),
    mva_bonus_mix_passivo   numeric(14, 4)
);

create table if not exists metarcadistri (
    mrd_rcaparcod       integer not null,
    mrd_mestre_cod      integer not null,
    mrd_tipo_meta       integer not null,
    mrd_mes             integer not null check (mrd_mes between 1 and 12),
    mrd_ano             integer not null,
    mrd_qtde_diasuteis  integer,
    mrd_fat_valor       numeric(14, 2),
    mrd_fat_tipo_premio varchar(1),
    mrd_fat_premio      numeric(14, 4),
    mrd_mix_valor       numeric(14, 2),
    mrd_mix_tipo_premio varchar(1),
    mrd_mix_premio      numeric(14, 4),
    primary key (mrd_rcaparcod, mrd_mestre_cod, mrd_tipo_meta, mrd_mes, mrd_ano)
);

-- One row a day per representative, business line and kind: a second save of the month replaces, never doubles.
create table if not exists meta_dia (
    md_rcaparcod       integer not null,
    md_mestre_cod      integer not null,
    md_tipo_meta       integer not null,
    md_data            timestamp not null,
    md_fat_valor       numeric(14, 2),
    md_fat_tipo_premio varchar(1),
    md_fat_premio      numeric(14, 4),
    md_mix_valor       numeric(14, 2),
    md_mix_tipo_premio varchar(1),
    md_mix_premio      numeric(14, 4),
    constraint uk_meta_dia unique (md_rcaparcod, md_mestre_cod, md_tipo_meta, md_data)
);

create table if not exists cota_venda (
    cv_ven_id integer not null,
    cv_pro_id integer not null,
    cv_qtde   integer,
    constraint pk_cota_venda primary key (cv_ven_id, cv_pro_id)
);
