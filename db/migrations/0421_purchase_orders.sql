-- Purchase orders: the header (pc), one item per product (pci) and the installments (pcpg). Each table carries two
-- column sets in one row: the order screen's (pcvltotal, pcivl, pcpgvl ...) and the goods entry's (pcvt,
-- pciprcompra, pcpgvalor ...). The entry's set follows from the screen's at every save that writes the screen's
-- values (f_pc_segundo_conjunto and its siblings in db/functions/compras.sql): an order typed on the order screen
-- enters goods entry with its values, not with zeros. The entry's own columns (quantities entered, status, what it
-- stamps) are left to it.

create sequence if not exists pc_pccod_seq;

-- The order screen's set.
alter table pc add column if not exists pcsta           char(2) not null default 'AA';
alter table pc add column if not exists pcopnfcod       integer;
alter table pc add column if not exists pcplpgcod       integer;
alter table pc add column if not exists pctccod         integer;
alter table pc add column if not exists pcdtprog        date;
alter table pc add column if not exists pctipofrete     char(1) not null default 'F';
alter table pc add column if not exists pcvltotal       numeric(15, 2) not null default 0;
alter table pc add column if not exists pcvlfrete       numeric(15, 2) not null default 0;
alter table pc add column if not exists pcvlipi         numeric(15, 2) not null default 0;
alter table pc add column if not exists pcvlst          numeric(15, 2) not null default 0;
alter table pc add column if not exists pcvloutrasdesp  numeric(15, 2) not null default 0;
alter table pc add column if not exists pcvldespforn    numeric(15, 2) not null default 0;
alter table pc add column if not exists pcvldesc        numeric(15, 2) not null default 0;
alter table pc add column if not exists pcvlicms        numeric(15, 2) not null default 0;
alter table pc add column if not exists pcvlpiscofins   numeric(15, 2) not null default 0;
alter table pc add column if not exists pcqtdedias      numeric(15, 4);
alter table pc add column if not exists pccol           integer;
alter table pc add column if not exists pcobs           text;
alter table pc add column if not exists pcacao          text;
alter table pc add column if not exists pccadhorario    timestamp;
alter table pc add column if not exists pcalthorario    timestamp;
-- The goods entry's set.
alter table pc add column if not exists pcdlan                 timestamp;
alter table pc add column if not exists pcvt                   numeric(15, 2) not null default 0;
alter table pc add column if not exists pcgcefunparcod         integer;
alter table pc add column if not exists pcfunparcod            integer;
alter table pc add column if not exists pcstab                 char(2);
alter table pc add column if not exists pcpze                  integer;
alter table pc add column if not exists pcdpe                  date;
alter table pc add column if not exists pcqtdetitens           integer not null default 0;
alter table pc add column if not exists pcqtdetitensent        integer not null default 0;
alter table pc add column if not exists pcvtent                numeric(15, 2) not null default 0;
alter table pc add column if not exists pcqtdetitensb          integer not null default 0;
alter table pc add column if not exists pcqtdetitensentb       integer not null default 0;
alter table pc add column if not exists pcvtentb               numeric(15, 2) not null default 0;
alter table pc add column if not exists pcea                   char(1);
alter table pc add column if not exists pcdue                  date;
alter table pc add column if not exists pctranspparcod         integer;
alter table pc add column if not exists pcantecipa             char(1);
alter table pc add column if not exists pcppcod                integer;
alter table pc add column if not exists pcdentrega             date;
alter table pc add column if not exists pc_diasestoque         integer;
alter table pc add column if not exists pcdemi                 date;
alter table pc add column if not exists pctranspforparcod      integer;
alter table pc add column if not exists pcvt_bruto             numeric(15, 2) not null default 0;
alter table pc add column if not exists pcvt_custo_frete       numeric(15, 2) not null default 0;
alter table pc add column if not exists pcvt_custo_vipi        numeric(15, 2) not null default 0;
alter table pc add column if not exists pcvt_custo_outras_desp numeric(15, 2) not null default 0;
alter table pc add column if not exists pcvt_subtrib           numeric(15, 2) not null default 0;
alter table pc add column if not exists pc_opnfsta             varchar(2);
alter table pc add column if not exists pcvt_vbcicmsret        numeric(15, 2) not null default 0;
alter table pc add column if not exists pcvt_vbcicms           numeric(15, 2) not null default 0;
alter table pc add column if not exists pcvt_vicms             numeric(15, 2) not null default 0;
alter table pc add column if not exists pcvt_prcontabil        numeric(15, 2) not null default 0;
alter table pc add column if not exists pcvt_visento           numeric(15, 2) not null default 0;
alter table pc add column if not exists pcvt_voutros           numeric(15, 2) not null default 0;
alter table pc add column if not exists pcvt_vseguro           numeric(15, 2) not null default 0;
alter table pc add column if not exists pcvt_vdesc             numeric(15, 2) not null default 0;
alter table pc add column if not exists pc_pcsobs              text;
create index if not exists pc_aberto on pc (pcempparcod, pcsta);

-- Items: values per supplier package and per packaging unit, four places.
alter table pci add column if not exists pcipccod               integer;
alter table pci add column if not exists pcipcempparcod         integer;
alter table pci add column if not exists pciuvecod              integer;
alter table pci add column if not exists pciuvedes              varchar(60);
alter table pci add column if not exists pciuveun               varchar(10);
alter table pci add column if not exists pciuvemult             numeric(15, 4) not null default 1;
alter table pci add column if not exists pcimultentr            numeric(15, 4) not null default 1;
alter table pci add column if not exists pciqtde                numeric(15, 4) not null default 0;
alter table pci add column if not exists pcivl                  numeric(15, 4) not null default 0;
alter table pci add column if not exists pcivlun                numeric(15, 4) not null default 0;
alter table pci add column if not exists pcipercdesc            numeric(15, 4) not null default 0;
alter table pci add column if not exists pcivlundesc            numeric(15, 4) not null default 0;
alter table pci add column if not exists pcivldesc              numeric(15, 4) not null default 0;
alter table pci add column if not exists pcipercipi             numeric(15, 4) not null default 0;
alter table pci add column if not exists pcivlunipi             numeric(15, 4) not null default 0;
alter table pci add column if not exists pcivlipi               numeric(15, 4) not null default 0;
alter table pci add column if not exists pcipercst              numeric(15, 4) not null default 0;
alter table pci add column if not exists pcivlunst              numeric(15, 4) not null default 0;
alter table pci add column if not exists pcivlst                numeric(15, 4) not null default 0;
alter table pci add column if not exists pcipercfrete           numeric(15, 4) not null default 0;
alter table pci add column if not exists pcivlunfrete           numeric(15, 4) not null default 0;
alter table pci add column if not exists pcivlfrete             numeric(15, 4) not null default 0;
alter table pci add column if not exists pcipercoutrasdesp      numeric(15, 4) not null default 0;
alter table pci add column if not exists pcivlunoutrasdesp      numeric(15, 4) not null default 0;
alter table pci add column if not exists pcivloutrasdesp        numeric(15, 4) not null default 0;
alter table pci add column if not exists pcipercoutrasdespforn  numeric(15, 4) not null default 0;
alter table pci add column if not exists pcivlunoutrasdespforn  numeric(15, 4) not null default 0;
alter table pci add column if not exists pcivloutrasdespforn    numeric(15, 4) not null default 0;
alter table pci add column if not exists pciperccredicms        numeric(15, 4) not null default 0;
alter table pci add column if not exists pcivluncredicms        numeric(15, 4) not null default 0;
alter table pci add column if not exists pcivlcredicms          numeric(15, 4) not null default 0;
alter table pci add column if not exists pciperccredpiscofins   numeric(15, 4) not null default 0;
alter table pci add column if not exists pcivluncredpiscofins   numeric(15, 4) not null default 0;
alter table pci add column if not exists pcivlcredpiscofins     numeric(15, 4) not null default 0;
alter table pci add column if not exists pcicustocompra         numeric(15, 4) not null default 0;
alter table pci add column if not exists pcicustoreal           numeric(15, 4) not null default 0;
alter table pci add column if not exists pcivlvensug            numeric(15, 4) not null default 0;
alter table pci add column if not exists pciacao                text;
alter table pci add column if not exists pcicadusuparcod        integer;
alter table pci add column if not exists pcicadhorario          timestamp;
alter table pci add column if not exists pcialtusuparcod        integer;
alter table pci add column if not exists pcialthorario          timestamp;
-- The goods entry's set of the item.
alter table pci add column if not exists pciuvessegcod              integer;
alter table pci add column if not exists pciprcompra                numeric(15, 4) not null default 0;
alter table pci add column if not exists pciprcompraun              numeric(15, 4) not null default 0;
alter table pci add column if not exists pciprbruto                 numeric(15, 4) not null default 0;
alter table pci add column if not exists pciqtdeent                 numeric(15, 4) not null default 0;
alter table pci add column if not exists pcidue                     date;
alter table pci add column if not exists pcipcsta                   char(2);
alter table pci add column if not exists pcivendor                  numeric(15, 4) not null default 0;
alter table pci add column if not exists pcialiqicms                numeric(15, 4) not null default 0;
alter table pci add column if not exists pcivicms                   numeric(15, 4) not null default 0;
alter table pci add column if not exists pcigtcst                   varchar(3);
alter table pci add column if not exists pcigtcfopcod               integer;
alter table pci add column if not exists pcigtcsosncod              varchar(3);
alter table pci add column if not exists pcigtpauta                 numeric(15, 4) not null default 0;
alter table pci add column if not exists pcigtpautaret              numeric(15, 4) not null default 0;
alter table pci add column if not exists pciipi_cst                 varchar(2);
alter table pci add column if not exists pcipis                     numeric(15, 4) not null default 0;
alter table pci add column if not exists pcipis_cst                 varchar(2);
alter table pci add column if not exists pcipis_aliqvalor           numeric(15, 4) not null default 0;
alter table pci add column if not exists pcipis_percred             numeric(15, 4) not null default 0;
alter table pci add column if not exists pcicofins                  numeric(15, 4) not null default 0;
alter table pci add column if not exists pcicofins_cst              varchar(2);
alter table pci add column if not exists pcicofins_aliqvalor        numeric(15, 4) not null default 0;
alter table pci add column if not exists pcicofins_percred          numeric(15, 4) not null default 0;
alter table pci add column if not exists pci_opnfsta                varchar(2);
alter table pci add column if not exists pci_credicms_perc          numeric(15, 4) not null default 0;
alter table pci add column if not exists pci_credicms               numeric(15, 4) not null default 0;
alter table pci add column if not exists pci_custo_frete            numeric(15, 4) not null default 0;
alter table pci add column if not exists pci_custo_vipi             numeric(15, 4) not null default 0;
alter table pci add column if not exists pci_custo_outras_desp      numeric(15, 4) not null default 0;
alter table pci add column if not exists pci_custoadic_desp_fin     numeric(15, 4) not null default 0;
alter table pci add column if not exists pci_custoadic_bon_prod     numeric(15, 4) not null default 0;
alter table pci add column if not exists pci_custoadic_bon_valor    numeric(15, 4) not null default 0;
alter table pci add column if not exists pci_subtrib_subtrib        numeric(15, 4) not null default 0;
alter table pci add column if not exists pci_subtrib_perc_iva       numeric(15, 4) not null default 0;
alter table pci add column if not exists pci_subtrib_perc_subtrib   numeric(15, 4) not null default 0;
alter table pci add column if not exists pci_perc_desc              numeric(15, 4) not null default 0;
alter table pci add column if not exists pci_valor_seguro           numeric(15, 4) not null default 0;
alter table pci add column if not exists pci_valor_vbcicms          numeric(15, 4) not null default 0;
alter table pci add column if not exists pci_valor_visento          numeric(15, 4) not null default 0;
alter table pci add column if not exists pci_valor_voutros          numeric(15, 4) not null default 0;
alter table pci add column if not exists pci_valor_vbcicmsret       numeric(15, 4) not null default 0;
alter table pci add column if not exists pci_valor_vdesc            numeric(15, 4) not null default 0;
alter table pci add column if not exists pci_valor_gtpercrbcicms    numeric(15, 4) not null default 0;
alter table pci add column if not exists pci_valor_gtpercrbcicmsret numeric(15, 4) not null default 0;
-- One row per product of an order: the dialog finds an item by its product.
create unique index if not exists pci_pedido_produto on pci (pcipccod, pciprocod);

create table if not exists pcpg (
    pcpgpccod integer not null,
    pcpgcod   integer not null,
    primary key (pcpgpccod, pcpgcod)
);
alter table pcpg add column if not exists pcpgpcempparcod integer;
alter table pcpg add column if not exists pcpgtccod       integer;
alter table pcpg add column if not exists pcpgvl          numeric(15, 2) not null default 0;
alter table pcpg add column if not exists pcpgdtvenc      date;
-- The goods entry's set of the installment.
alter table pcpg add column if not exists pcpgpz          integer not null default 0;
alter table pcpg add column if not exists pcpgperc        numeric(15, 6) not null default 0;
alter table pcpg add column if not exists pcpgvalor       numeric(15, 2) not null default 0;
alter table pcpg add column if not exists pcpgdvenc       date;

-- The entry's set follows from the screen's: the bodies live in db/functions/compras.sql (applied after the
-- migrations); these stand until then.
create or replace function f_pc_conjunto_entrada() returns trigger language plpgsql as $$ begin return new; end; $$;
create or replace function f_pci_conjunto_entrada() returns trigger language plpgsql as $$ begin return new; end; $$;
create or replace function f_pcpg_conjunto_entrada() returns trigger language plpgsql as $$ begin return new; end; $$;
drop trigger if exists pc_conjunto_entrada on pc;
create trigger pc_conjunto_entrada before insert or update on pc for each row execute function f_pc_conjunto_entrada();
drop trigger if exists pci_conjunto_entrada on pci;
create trigger pci_conjunto_entrada before insert or update on pci for each row
    execute function f_pci_conjunto_entrada();
drop trigger if exists pcpg_conjunto_entrada on pcpg;
create trigger pcpg_conjunto_entrada before insert or update on pcpg for each row
    execute function f_pcpg_conjunto_entrada();
