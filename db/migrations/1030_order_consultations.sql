-- The order consultations and the daily sales summary: the sales-force transmission area as the order consultation
-- reads it (the header's further columns and its items), and the indexes of their usual searches.

-- The transmission header (zarvel.ped, begun with the answer the sales-force program gives an order): the order as
-- the device sent it. ped_numped is the device's order number, which the order keeps in pvfvcodrem.
alter table zarvel.ped add column if not exists ped_numped     integer;
alter table zarvel.ped add column if not exists ped_dtlan      timestamp;
alter table zarvel.ped add column if not exists ped_importado  char(1);
alter table zarvel.ped add column if not exists ped_clicod     integer;
alter table zarvel.ped add column if not exists ped_filcod     integer;
alter table zarvel.ped add column if not exists ped_cobcod     integer;
alter table zarvel.ped add column if not exists ped_plpgcod    integer;
alter table zarvel.ped add column if not exists ped_tvcod      integer;
alter table zarvel.ped add column if not exists ped_numpedcli  text;
alter table zarvel.ped add column if not exists ped_obs        text;
alter table zarvel.ped add column if not exists ped_vltotal    numeric(15, 4);
alter table zarvel.ped add column if not exists ped_staretorno varchar(10);
create index if not exists ped_pedido_rca on zarvel.ped (ped_numped, ped_rcacod);

-- Its items. pedi_procod packs product and packaging into one number: the last four digits are the packaging
-- (uve.uvecod), the digits before them the product.
create table if not exists zarvel.pedi (
    pedi_codigo      integer primary key,
    pedi_ped_codigo  integer not null,
    pedi_ped_numped  integer,
    pedi_ped_rcacod  integer,
    pedi_ped_clicod  integer,
    pedi_procod      bigint,
    pedi_qt          numeric(15, 4),
    pedi_vltotal     numeric(15, 4),
    pedi_staretorno  varchar(10),
    pedi_obsretorno  text
);
create index if not exists pedi_transmissao on zarvel.pedi (pedi_ped_codigo, pedi_ped_rcacod);

-- A company's orders of a period by their creation, and its invoices by their issue day (the daily summary).
create index if not exists pv_empresa_lancamento on pv (pvempparcod, pvdlanc);
create index if not exists nf_empresa_demi on nf (nfempparcod, nfdemi);
