-- The registers that classify products: brands, groupings, families, units, the hierarchy department > section >
-- category > sub-category, and lots. Each register's key sequence; unique indexes under the registers' uniqueness
-- checks; foreign keys under their deletion guards, so a row still in use cannot be deleted whatever screen or
-- statement tries (products point at every level of the hierarchy, not only the level below).

-- ---- brands, groupings, families, units --------------------------------------------------------------------------

create sequence if not exists seq_marcas;
select setval('seq_marcas', greatest((select max(marcascod) from marcas), 1), (select count(*) > 0 from marcas));
create unique index if not exists marcas_marcasdes_unica on marcas (marcasdes);

create sequence if not exists seq_agrupamento;
create table if not exists agrupamento (
    agr_id         integer primary key,
    agr_ref        varchar(254) not null,
    agr_prodes     varchar(254) not null,
    agr_embalagem  varchar(254) not null,
    agr_un         varchar(6) not null,
    agr_cod_barras varchar(254) not null
);
alter table est add column if not exists est_agrupamento integer;
alter table est add constraint est_agrupamento_fk foreign key (est_agrupamento) references agrupamento (agr_id);
create index if not exists est_est_agrupamento on est (est_agrupamento);

create sequence if not exists seq_fam;
select setval('seq_fam', greatest((select max(famcod) from fam), 1), (select count(*) > 0 from fam));
create index if not exists pro_profamcod on pro (profamcod);

-- unid orders the printed listing; the database fills it.
alter table unidade add column if not exists unid serial;
create unique index if not exists unidade_undes_unica on unidade (undes);
-- A new packaging is a unit ('UN') until the user says otherwise.
insert into unidade (uncod, undes) values ('UN', 'UNIDADE') on conflict do nothing;
update uve set uveun = null where trim(uveun) = '';
insert into unidade (uncod, undes)
select distinct uveun, 'UNIDADE ' || uveun from uve where uveun is not null on conflict do nothing;
alter table uve add constraint uve_uveun_fk foreign key (uveun) references unidade (uncod) on update cascade;
create index if not exists uve_uveun on uve (uveun);

-- ---- the hierarchy ---------------------------------------------------------------------------------------------

create sequence if not exists seq_depp;
select setval('seq_depp', greatest((select max(deppcod) from depp), 1), (select count(*) > 0 from depp));
alter table depp alter column deppdes type varchar(254);

create sequence if not exists seq_secp;
alter table secp alter column secpdes type varchar(254);
alter table secp add column if not exists secpdeppcod integer references depp (deppcod);
create index if not exists secp_secpdeppcod on secp (secpdeppcod);

create sequence if not exists seq_cat;
alter table cat alter column catdes type varchar(254);
alter table cat add column if not exists catsecpcod integer references secp (secpcod);
create index if not exists cat_catsecpcod on cat (catsecpcod);

create sequence if not exists seq_scat;
alter table scat alter column scatdes type varchar(254);
alter table scat alter column scatdes drop not null;
alter table scat add column if not exists scatcatcod integer references cat (catcod);
create index if not exists scat_scatcatcod on scat (scatcatcod);

create index if not exists pro_prodeppcod on pro (prodeppcod);
create index if not exists pro_prosecpcod on pro (prosecpcod);
create index if not exists pro_procatcod on pro (procatcod);
create index if not exists pro_proscatcod on pro (proscatcod);

-- The representatives of a supplier per company and category (party registers).
create table if not exists fcr (
    fcrforparcod integer,
    fcrempparcod integer,
    fcrcatcod    integer
);
alter table fcr add constraint fcr_fcrcatcod_fk foreign key (fcrcatcod) references cat (catcod);
create index if not exists fcr_fcrcatcod on fcr (fcrcatcod);

-- ---- lots --------------------------------------------------------------------------------------------------------

create table if not exists lote (
    lotecod     serial primary key,
    loteprocod  integer not null references pro (procod),
    lotepartida varchar(40) not null,
    lotedtfab   date not null,
    lotedtvenc  date,
    lotelab     varchar(80),
    lotedes     varchar(200) not null
);
create index if not exists lote_loteprocod on lote (loteprocod);

-- The lots an invoice item took out or brought in (invoicing).
create table if not exists nfilote (
    nfilotenfcod   integer,
    nfiloteprocod  integer,
    nfilotelotecod integer not null references lote (lotecod),
    nfiloteqtde    numeric(15, 4)
);
create index if not exists nfilote_lote on nfilote (nfilotelotecod);

-- The stock of each lot per company (stock).
create table if not exists estlote (
    estloteempparcod integer not null,
    estloteprocod    integer not null,
    estlotelotecod   integer not null references lote (lotecod),
    estloteqtde      numeric(15, 4) not null default 0,
    primary key (estloteempparcod, estloteprocod, estlotelotecod)
);

-- ---- stock movements (stock) -------------------------------------------------------------------------------------

create table if not exists opnf (
    opnfcod integer primary key
);
alter table opnf add column if not exists opnfdes varchar(60);

create table if not exists estmv (
    estmvcod serial primary key
);
alter table estmv add column if not exists estmvempparcod    integer;
alter table estmv add column if not exists estmvprocod       integer;
alter table estmv add column if not exists estmvuvedes       varchar(60);
alter table estmv add column if not exists estmvuveun        char(2);
alter table estmv add column if not exists estmvuvemult      numeric(15, 4) not null default 1;
alter table estmv add column if not exists estmvcadhorario   timestamp not null default now();
alter table estmv add column if not exists estmvestqtde      numeric(15, 4) not null default 0;
alter table estmv add column if not exists estmvqtde         numeric(15, 4) not null default 0;
alter table estmv add column if not exists estmvnatcod       char(1);
alter table estmv add column if not exists estmvhistorico    varchar(120);
alter table estmv add column if not exists estmvdoccod       integer;
alter table estmv add column if not exists estmvcadusuparcod integer;
alter table estmv add column if not exists estmvesp          varchar(2);
alter table estmv add column if not exists estmvopnfcod      integer;
alter table estmv add column if not exists estmvrotina       varchar(120);
-- The statement reads one product of one company over a period of time.
create index if not exists estmv_produto_periodo on estmv (estmvprocod, estmvempparcod, estmvcadhorario);
