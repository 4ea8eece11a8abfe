-- What the invoicing reads and writes of its neighbours: the tax tables and columns of the item taxes, the product's
-- PIS/COFINS and ECF tax groups, the collection type's bank and the bank-slip layouts, the order's and the client's
-- columns the invoices copy, and the pending and reprocessing stock the stock movements keep apart.

-- ---- taxes -------------------------------------------------------------------------------------------------------

alter table gt add column if not exists gtcsosncod              integer;
alter table gt add column if not exists gtmens                  varchar(250);
alter table gt add column if not exists gtpcredsn               numeric(15, 4);
alter table gt add column if not exists gt_ben_id               integer;
alter table gt add column if not exists gtpercipi               numeric(15, 4);
alter table gt add column if not exists gtpercipincontricms     numeric(15, 4);
alter table gt add column if not exists gtipi_cst               varchar(3);
alter table gt add column if not exists gtipi_cstncontricms     varchar(3);
alter table gt add column if not exists gt_formula_st           integer;
alter table gt add column if not exists gt_formula_stncontr     integer;
alter table gt add column if not exists gtpautancontricms       numeric(15, 4);

alter table est add column if not exists estgtcodme          integer;
alter table est add column if not exists estgtcodmi          integer;
alter table est add column if not exists estgtcodecf         integer;
alter table est add column if not exists estitem             varchar(4);
alter table est add column if not exists estpis              numeric(15, 4);
alter table est add column if not exists estcofins           numeric(15, 4);
alter table est add column if not exists estpis_cst          varchar(4);
alter table est add column if not exists estpis_aliqvalor    numeric(15, 4);
alter table est add column if not exists estpis_percred      numeric(15, 4);
alter table est add column if not exists estcofins_cst       varchar(4);
alter table est add column if not exists estcofins_aliqvalor numeric(15, 4);
alter table est add column if not exists estcofins_percred   numeric(15, 4);
alter table est add column if not exists estccsa             varchar(2);
alter table est add column if not exists estqtdereprocesso   numeric(15, 4) not null default 0;

alter table opnf add column if not exists opnfpis            numeric(15, 4);
alter table opnf add column if not exists opnfpis_cst        varchar(4);
alter table opnf add column if not exists opnfpis_aliqvalor  numeric(15, 4);
alter table opnf add column if not exists opnfpis_percred    numeric(15, 4);
alter table opnf add column if not exists opnfcofins         numeric(15, 4);
alter table opnf add column if not exists opnfcofins_cst     varchar(4);
alter table opnf add column if not exists opnfcofins_aliqvalor numeric(15, 4);
alter table opnf add column if not exists opnfcofins_percred numeric(15, 4);
alter table opnf add column if not exists opnfipi            char(1);
alter table opnf add column if not exists opnfaliqipi        numeric(15, 4);
alter table opnf add column if not exists opnfcstipi         varchar(3);

create table if not exists beneficios (
    ben_id      integer primary key,
    ben_des     varchar(254),
    ben_cbenef  varchar(10)
);
create table if not exists ben_trib (
    ben_trib_pro_id   integer not null,
    ben_trib_ben_id   integer not null,
    ben_trib_gtest    integer,
    ben_trib_gtinter  integer,
    primary key (ben_trib_pro_id, ben_trib_ben_id)
);
create table if not exists tare_df (
    tare_df_item              varchar(4) primary key,
    tare_df_aliq_icms_tare_e  numeric(15, 4),
    tare_df_aliq_icms_tare_i  numeric(15, 4)
);
create table if not exists freteret (
    freteretcod     integer primary key,
    freteret_uforig char(2) not null,
    freteret_ufdest char(2) not null,
    freteret_percbc numeric(15, 4),
    freteret_aliq   numeric(15, 4)
);
create unique index if not exists freteret_rota on freteret (freteret_uforig, freteret_ufdest);

alter table cli add column if not exists clibeneficio integer;

-- ---- collection types ------------------------------------------------------------------------------------------

alter table tc add column if not exists tcban          integer;
alter table tc add column if not exists tc_per_alt_fat char(1) not null default 'N';
create table if not exists tbe (
    tbetccod     integer not null,
    tbeempparcod integer not null,
    tbebolcod    integer,
    primary key (tbetccod, tbeempparcod)
);

-- ---- orders ------------------------------------------------------------------------------------------------------

alter table pv  add column if not exists pv_tipo_venda         char(1);
alter table pv  add column if not exists pv_conf_cega_liberado char(1) not null default 'N';
alter table pvi add column if not exists pvi_qtde_bon          numeric(15, 4);
alter table pvi add column if not exists pvi_vvinculado        numeric(15, 4);
alter table pvi add column if not exists pvi_lpclp_perc_com    numeric(15, 4);
create index if not exists nf_pedido_ativo on nf (nfpvcod) where nfsta <> 'EX';

-- ---- stock movements apart from the sale stock ----------------------------------------------------------------

-- Pending (damaged) and reprocessing stock move in tables of their own, so the product's statement of its sale
-- stock (estmv) is not mixed with them.
create table if not exists estpendmv (like estmv including defaults);
alter table estpendmv add primary key (estmvcod);
create table if not exists estreprocessomv (like estmv including defaults);
alter table estreprocessomv add primary key (estmvcod);
alter table estlote add column if not exists estloteqtdepend numeric(15, 4) not null default 0;
alter table estlotemv add column if not exists estlotemvpendente char(1) not null default 'N';

-- ---- loads -------------------------------------------------------------------------------------------------------

-- A load's status rows end when the next begins.
alter table cars add column if not exists carsdhf timestamp;
