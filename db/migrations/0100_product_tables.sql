-- The product record: the product shared by every company (pro), its packagings (uve), its suppliers per company
-- (fpe), further barcodes, basket items of the older layout, cuts and packaging conversions; the company's stock row
-- (est) grown to the columns the product registers keep. The registers a product points to, and the order, invoice
-- and purchase items that guard its deletion, are created with the columns used so far when no earlier migration
-- made them; their own subsystems extend them. Amounts, quantities, percentages, multipliers and weights are numeric
-- with four decimals.

-- ---- registers a product points to -----------------------------------------------------------------------------

create table if not exists marcas (
    marcascod integer primary key,
    marcasdes varchar(60) not null default ''
);
create table if not exists depp (
    deppcod integer primary key,
    deppdes varchar(60) not null default ''
);
create table if not exists secp (
    secpcod integer primary key,
    secpdes varchar(60) not null default ''
);
create table if not exists cat (
    catcod integer primary key,
    catdes varchar(60) not null default ''
);
create table if not exists scat (
    scatcod integer primary key,
    scatdes varchar(60) not null default ''
);
create table if not exists fam (
    famcod integer primary key,
    famdes varchar(60) not null default ''
);
create table if not exists unidade (
    uncod char(2) primary key,
    undes varchar(60) not null default ''
);

create sequence if not exists seq_app;
create table if not exists app (
    appcod integer primary key,
    appdes varchar(40) not null default '',
    appcom char(1)
);

-- Commission categories of products (sales).
create table if not exists ce (
    cecod integer primary key,
    cedes varchar(60) not null default ''
);

-- Tax regimes; a company's regime gives a new stock row its ICMS credit setting.
create table if not exists regtrib (
    regtribcod           integer primary key,
    regtribdes           varchar(60) not null default '',
    regtribaprovcredicms char(1) not null default 'N'
);
alter table emp add column if not exists empregtribcod         integer references regtrib (regtribcod);
alter table emp add column if not exists empaprovcredpiscofins char(1) not null default 'N';

-- A party is a supplier when it has this row.
create table if not exists forn (
    forparcod integer primary key references par (parcod)
);

-- ---- the product record ----------------------------------------------------------------------------------------

create sequence seq_pro;

create table pro (
    procod           integer primary key,
    prodes           varchar(254) not null,
    prodesreduzida   varchar(30),
    proref           varchar(20),
    proespecificacao varchar(250),
    promarcascod     integer not null references marcas (marcascod),
    prodeppcod       integer not null references depp (deppcod),
    prosecpcod       integer references secp (secpcod),
    procatcod        integer references cat (catcod),
    proscatcod       integer references scat (scatcod),
    profamcod        integer references fam (famcod),
    proembmaster     integer,
    propesoliq       numeric(15, 4),
    propesobruto     numeric(15, 4),
    proncm           varchar(254) not null,
    proncmex         varchar(2),
    procest          varchar(15),
    proobs           text,
    protipo          char(2) not null default 'PR',
    prouvenf         char(1),
    proarqfoto       varchar(120),
    probalanca       char(1) not null default 'N',
    proqtdiavenc     integer,
    procadusuparcod  integer,
    procadhorario    timestamp,
    proaltusuparcod  integer,
    proalthorario    timestamp,
    -- the older layout, written by goods entry and named by the wholesale register
    proemb           varchar(60),
    proun            varchar(6),
    prosegcod        integer,
    prossegcod       integer,
    prounem          varchar(6),
    proqem           numeric(15, 4),
    proqentrem       numeric(15, 4),
    proaliqipi       numeric(15, 4),
    prodescimport    varchar(254)
);
-- No two products share a trimmed description; the register refuses it with a message first.
create unique index pro_prodes_unica on pro (trim(prodes));
create index pro_prodesreduzida on pro (trim(prodesreduzida));
create index pro_prodes on pro (prodes);
create index pro_proref on pro (proref);

-- Packagings, shared by every company; uvecod comes from uve_uvecod_seq.
create table uve (
    uvecod                     serial primary key,
    uveprocod                  integer not null references pro (procod),
    uvetipo                    char(1),
    uvedes                     varchar(60),
    uveun                      char(2),
    uvemult                    numeric(15, 4) default 1,
    uvedivunit                 numeric(15, 4) default 1,
    uvecodbar                  varchar(20),
    uvepesoliq                 numeric(15, 4) default 0,
    uvepesobruto               numeric(15, 4) default 0,
    uvevolume                  numeric(15, 4) default 0,
    uvelitro                   numeric(15, 4) default 0,
    uvealtura                  numeric(15, 4),
    uvelargura                 numeric(15, 4),
    uveprofundidade            numeric(15, 4),
    uvepercdifpreco            numeric(15, 4) default 0,
    uvedispven                 varchar(1) default 'S',
    uvedispfv                  char(1) default 'S',
    uvedispentr                varchar(1) default 'S',
    uvedispetiq                char(1) default 'S',
    uvepermitirvendafracionada char(1) default 'N',
    -- the older layout
    uveestempparcod            integer,
    uveestprocod               integer,
    uvessegcod                 integer,
    uvepesob                   numeric(15, 4),
    uvepesol                   numeric(15, 4),
    uvevol                     numeric(15, 4),
    uvediv                     numeric(15, 4),
    uvecom                     char(1),
    uve_cod_barras             varchar(20),
    uveseq                     integer,
    uve_conv_ssegcod           integer,
    uvepercdifvv               numeric(15, 4),
    uvedispb2b                 char(1)
);
create index uve_uveprocod on uve (uveprocod);
create unique index uve_descricao_unica on uve (uveprocod, uvedes);
create index uve_uvecodbar on uve (uvecodbar);
-- The automatic barcodes fill only the packagings still without one: this index finds them without reading the
-- others.
create index uve_sem_codbar on uve (uvecod) where uvecodbar is null or uvecodbar = '';

-- Suppliers of a product in a company: one main ('P'), any number of alternative ('A'). Cost rule kinds: 'P' a
-- percentage of the item's entry value, any other code a value per stock unit.
create table fpe (
    fpeempparcod               integer not null references emp (empparcod),
    fpeprocod                  integer not null references pro (procod),
    fpeforparcod               integer not null references forn (forparcod),
    fpetipo                    char(1) not null default 'P',
    fpecodproforn              varchar(50) not null default '',
    fpemult                    numeric(15, 4) not null default 1,
    fpeqtmaster                integer not null default 0,
    fpefrete                   numeric(15, 4) not null default 0,
    fpefretetipovalor          char(1),
    fpeipi                     numeric(15, 4) not null default 0,
    fpeipitipovalor            char(1),
    fpest                      numeric(15, 4) not null default 0,
    fpesttipovalor             char(1),
    fpeoutrasdesp              numeric(15, 4) not null default 0,
    fpeoutrasdesptipovalor     char(1),
    fpeoutrasdespforn          numeric(15, 4) not null default 0,
    fpeoutrasdespforntipovalor char(1),
    fpeprodes                  varchar(254),
    fpepercoutrasdespforn      numeric(15, 4),
    fpevloutrasdespforn        numeric(15, 4),
    primary key (fpeempparcod, fpeprocod, fpeforparcod)
);
create index fpe_fpeprocod on fpe (fpeprocod);
create index fpe_fpeforparcod on fpe (fpeforparcod);
-- One main supplier per product and company, also when two workstations save at once.
create unique index fpe_principal_unico on fpe (fpeempparcod, fpeprocod) where fpetipo = 'P';

-- Alternative suppliers kept by the database.
create table fae (
    faeempparcod  integer not null,
    faeprocod     integer not null,
    faeforparcod  integer not null,
    faecodproforn varchar(50),
    primary key (faeempparcod, faeprocod, faeforparcod)
);

-- Segments and sub-segments of the older layout, kept by the database.
create table seg (
    segcod     integer primary key,
    segdes     varchar(60) not null default '',
    segscatcod integer
);
create table sseg (
    ssegcod integer primary key,
    ssegdes varchar(60) not null default ''
);

-- Further barcodes of a product.
create table cb (
    cbcod    varchar(14) primary key,
    cbprocod integer not null references pro (procod),
    cbtcbdes varchar(10)
);
create index cb_cbprocod on cb (cbprocod);

-- Basket items of the older layout.
create table procb (
    procbcestaprocod integer not null references pro (procod),
    procbitemprocod  integer not null references pro (procod),
    procbqtde        numeric(15, 4),
    procbuvecod      integer,
    primary key (procbcestaprocod, procbitemprocod)
);
create index procb_item on procb (procbitemprocod);

-- Cuts: a main product broken down into item products.
create table procorte (
    procorteprincprocod integer not null references pro (procod),
    procorteitemprocod  integer not null references pro (procod),
    procortepercdesag   numeric(15, 4),
    primary key (procorteprincprocod, procorteitemprocod)
);
create index procorte_item on procorte (procorteitemprocod);

-- Packaging conversions between products.
create table proconvert (
    proconvertprocod       integer not null references pro (procod),
    proconvertmpprocod     integer not null references pro (procod),
    proconvertmult         integer,
    proconvertcadusuparcod integer,
    proconvertcadhorario   timestamp,
    proconvertaltusuparcod integer,
    proconvertalthorario   timestamp,
    primary key (proconvertprocod, proconvertmpprocod)
);
create index proconvert_mp on proconvert (proconvertmpprocod);

-- ---- the stock row of a product in a company -------------------------------------------------------------------

-- quantities
alter table est add column if not exists estqtderes      numeric(15, 4) not null default 0;
alter table est add column if not exists estqtdebloq     numeric(15, 4) not null default 0;
alter table est add column if not exists estqtdepend     numeric(15, 4) not null default 0;
alter table est add column if not exists estqtdediverg   numeric(15, 4) not null default 0;
alter table est add column if not exists estqtdecompra   numeric(15, 4) not null default 0;
alter table est add column if not exists estqtdepontoped numeric(15, 4) not null default 0;
-- classification
alter table est add column if not exists estappcod        integer references app (appcod);
alter table est add column if not exists estcecod         integer references ce (cecod);
alter table est add column if not exists est_agrupamento  integer;
alter table est add column if not exists estgenero        char(2);
alter table est add column if not exists estrenasem       varchar(254);
alter table est add column if not exists estclassiffiscal varchar(15);
-- flags
alter table est add column if not exists estdispven         char(1) not null default 'S';
alter table est add column if not exists estdispfv          char(1) not null default 'S';
alter table est add column if not exists estdisppdv         char(1) not null default 'S';
alter table est add column if not exists estdispb2b         char(1) not null default 'N';
alter table est add column if not exists estdisplp          char(1) not null default 'S';
alter table est add column if not exists estforalinha       char(1) not null default 'N';
alter table est add column if not exists estusacontrolelote char(1) not null default 'N';
alter table est add column if not exists estaprovcredicms   char(1) not null default 'N';
alter table est add column if not exists estaprovcredipi    char(1) not null default 'N';
alter table est add column if not exists estcalcdebcred     char(1) not null default 'N';
-- warehouse address
alter table est add column if not exists estendresumido varchar(40);
alter table est add column if not exists estenddeposito integer;
alter table est add column if not exists estendrua      integer;
alter table est add column if not exists estendpredio   integer;
alter table est add column if not exists estendnivel    integer;
alter table est add column if not exists estendapto     integer;
-- taxes
alter table est add column if not exists estcstpiscofinscod     varchar(4);
alter table est add column if not exists estnatreceita          varchar(4);
alter table est add column if not exists estcstipicod           varchar(4);
alter table est add column if not exists estaliqipi             numeric(15, 4) not null default 0;
alter table est add column if not exists estvlpautaicms         numeric(15, 4) not null default 0;
alter table est add column if not exists estvlpautast           numeric(15, 4) not null default 0;
alter table est add column if not exists estvlpautaicmsncontrib numeric(15, 4) not null default 0;
alter table est add column if not exists estvlpautapis          numeric(15, 4) not null default 0;
alter table est add column if not exists estvlpautacofins       numeric(15, 4) not null default 0;
alter table est add column if not exists estvlpautaipi          numeric(15, 4) not null default 0;
-- costs
alter table est add column if not exists estcustocompramedio numeric(15, 4) not null default 0;
alter table est add column if not exists estcre              numeric(15, 4) not null default 0;
-- last entry
alter table est add column if not exists estdtultentr                 timestamp;
alter table est add column if not exists estqtdeultentr               numeric(15, 4) not null default 0;
alter table est add column if not exists estnfultentr                 integer;
alter table est add column if not exists estserieultentr              varchar(4);
alter table est add column if not exists estforparcodultentr          integer;
alter table est add column if not exists estvlnfultentr               numeric(15, 4) not null default 0;
alter table est add column if not exists estvlfreteultentr            numeric(15, 4) not null default 0;
alter table est add column if not exists estvlipiultentr              numeric(15, 4) not null default 0;
alter table est add column if not exists estvlstultentr               numeric(15, 4) not null default 0;
alter table est add column if not exists estvloutrosultentr           numeric(15, 4) not null default 0;
alter table est add column if not exists estvloutrosdespfornultentr   numeric(15, 4) not null default 0;
alter table est add column if not exists estvldescultentr             numeric(15, 4) not null default 0;
alter table est add column if not exists estvlcredicmsultentr         numeric(15, 4) not null default 0;
alter table est add column if not exists estperccredicmsultentr       numeric(15, 4) not null default 0;
alter table est add column if not exists estvlcredicmsefetultentr     numeric(15, 4) not null default 0;
alter table est add column if not exists estperccredicmsefetultentr   numeric(15, 4) not null default 0;
alter table est add column if not exists estvlcredpiscofinsultentr    numeric(15, 4) not null default 0;
alter table est add column if not exists estperccredpiscofinsultentr  numeric(15, 4) not null default 0;
alter table est add column if not exists estvlcredipiultentr          numeric(15, 4) not null default 0;
alter table est add column if not exists estperccredipiultentr        numeric(15, 4) not null default 0;
-- last import entry
alter table est add column if not exists estvlsiscomexultentr         numeric(15, 4) not null default 0;
alter table est add column if not exists estvlmarmercultentr          numeric(15, 4) not null default 0;
alter table est add column if not exists estvliiultentr               numeric(15, 4) not null default 0;
alter table est add column if not exists estvlcredpisultentr          numeric(15, 4) not null default 0;
alter table est add column if not exists estvlcredcofinsultentr       numeric(15, 4) not null default 0;
alter table est add column if not exists estvlicmsultentr             numeric(15, 4) not null default 0;
alter table est add column if not exists estvlfreteportoultentr       numeric(15, 4) not null default 0;
alter table est add column if not exists estvlfreteclienteultentr     numeric(15, 4) not null default 0;
alter table est add column if not exists estvlseguroultentr           numeric(15, 4) not null default 0;
alter table est add column if not exists estvlarmazenagemultentr      numeric(15, 4) not null default 0;
alter table est add column if not exists estvlassessoriaultentr       numeric(15, 4) not null default 0;
alter table est add column if not exists estvltaxadestbrultentr       numeric(15, 4) not null default 0;
alter table est add column if not exists estvltaxadestusdultentr      numeric(15, 4) not null default 0;
alter table est add column if not exists estvltaxabancultentr         numeric(15, 4) not null default 0;
alter table est add column if not exists estvltaxanimmbtriultentr     numeric(15, 4) not null default 0;
alter table est add column if not exists estvltaxanimmbmenultentr     numeric(15, 4) not null default 0;
-- last purchase
alter table est add column if not exists estdtultcompra        timestamp;
alter table est add column if not exists estqtdeultcompra      numeric(15, 4) not null default 0;
alter table est add column if not exists estforparcodultcompra integer;

create index if not exists est_estprocod on est (estprocod);

-- ---- what guards a product's deletion and what its cost is read from -------------------------------------------

-- Sales-order items.
create table if not exists pvi (
    pvipvcod       integer not null,
    pvipvempparcod integer
);
alter table pvi add column if not exists pviprocod integer;
alter table pvi add column if not exists pviuvecod integer;
create index if not exists pvi_produto on pvi (pviprocod, pviuvecod);

-- Purchase-order items.
create table if not exists pci (
    pciprocod integer
);
create index if not exists pci_pciprocod on pci (pciprocod);

-- Invoices and their items: the supplier of an entry and the values its items' cost is computed from; number,
-- operation and status as the main window's panel of entries to update counts them.
create table if not exists nf (
    nfcod integer primary key
);
alter table nf add column if not exists nfempparcod integer;
alter table nf add column if not exists nfparcod    integer;
alter table nf add column if not exists nfvlpro     numeric(15, 4);
alter table nf add column if not exists nfnum       integer;
alter table nf add column if not exists nfopnfcod   integer;
alter table nf add column if not exists nfsta       char(2);

create table if not exists nfi (
    nfinfcod integer not null
);
alter table nfi add column if not exists nfinfempparcod        integer;
alter table nfi add column if not exists nfiprocod             integer;
alter table nfi add column if not exists nfiuvecod             integer;
alter table nfi add column if not exists nfiuvemult            numeric(15, 4);
alter table nfi add column if not exists nfiqtde               numeric(15, 4);
alter table nfi add column if not exists nfivl                 numeric(15, 4);
alter table nfi add column if not exists nfivlfrete            numeric(15, 4);
alter table nfi add column if not exists nfivlseguro           numeric(15, 4);
alter table nfi add column if not exists nfivldesc             numeric(15, 4);
alter table nfi add column if not exists nfivlipi              numeric(15, 4);
alter table nfi add column if not exists nfivloutrasdesp       numeric(15, 4);
alter table nfi add column if not exists nfivldespnrat         numeric(15, 4);
alter table nfi add column if not exists nfivlicmsst           numeric(15, 4);
alter table nfi add column if not exists nfivlicms             numeric(15, 4);
alter table nfi add column if not exists nfivlicmsefet         numeric(15, 4);
alter table nfi add column if not exists nfivlpis              numeric(15, 4);
alter table nfi add column if not exists nfivlcofins           numeric(15, 4);
alter table nfi add column if not exists nfivlfreteconhecfrete numeric(15, 4);
alter table nfi add column if not exists nfivloutrasdespforn   numeric(15, 4);
alter table nfi add column if not exists nfialiqicms           numeric(15, 4);
alter table nfi add column if not exists nfibcicms             numeric(15, 4);
alter table nfi add column if not exists nfiaprovcredicms      char(1);
alter table nfi add column if not exists nfiaprovcredpiscofins char(1);
alter table nfi add column if not exists nfiaprovcredipi       char(1);
alter table nfi add column if not exists nficustocompra        numeric(15, 4);
alter table nfi add column if not exists nficustoreal          numeric(15, 4);
create index if not exists nfi_nfinfcod on nfi (nfinfcod);
create index if not exists nfi_produto on nfi (nfiprocod, nfiuvecod);
