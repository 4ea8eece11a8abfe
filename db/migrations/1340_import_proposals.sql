-- Import proposals in full: the header's exchange rates, fees and running totals, the items' cost composition with
-- their tax codes and clearance data, the expenses of the process (piod) and the three tables the proposal screen
-- reads (expense types, freight bands, Siscomex fees). Amounts are numeric, so a saved proposal adds up exactly.

alter table pi alter column pinum type varchar(30) using pinum::text;
alter table pi
    add column if not exists pinumproc       varchar(30),
    add column if not exists pialtusuparcod  integer,
    add column if not exists pialthorario    timestamp,
    add column if not exists pivldolar       numeric(15, 4),
    add column if not exists pivldolarfrete  numeric(15, 4) default 0,
    add column if not exists piptax          numeric(15, 4) default 0,
    add column if not exists pidolarptax     numeric(15, 4) default 0,
    add column if not exists pitaxafuel      numeric(15, 4) default 0,
    add column if not exists piadicao        integer default 0,
    add column if not exists pitaxaforn      numeric(15, 4) default 0,
    add column if not exists pitaxaorigem    numeric(15, 4) default 0,
    add column if not exists pivlpro         numeric(15, 4) default 0,
    add column if not exists pibcicms        numeric(15, 4) default 0,
    add column if not exists pivlicms        numeric(15, 4) default 0,
    add column if not exists pivlfrete       numeric(15, 4) default 0,
    add column if not exists pivldesc        numeric(15, 4) default 0,
    add column if not exists pivlisento      numeric(15, 4) default 0,
    add column if not exists pivlipi         numeric(15, 4) default 0,
    add column if not exists pivloutrasdesp  numeric(15, 4) default 0,
    add column if not exists pibcicmsst      numeric(15, 4) default 0,
    add column if not exists pivlicmsst      numeric(15, 4) default 0,
    add column if not exists pivlseguro      numeric(15, 4) default 0,
    add column if not exists pivloutros      numeric(15, 4) default 0,
    add column if not exists pivol           numeric(15, 4) default 0,
    add column if not exists pinumvol        numeric(15, 4) default 0,
    add column if not exists pitipofrete     char(1),
    add column if not exists pipesobruto     numeric(15, 4) default 0,
    add column if not exists pipesoliq       numeric(15, 4) default 0,
    -- Raised by every save: a save refuses a proposal whose number moved since it was loaded.
    add column if not exists piversao        integer not null default 0;

create sequence if not exists pi_picod_seq;
select setval('pi_picod_seq', greatest(coalesce(max(picod), 0), 1), max(picod) is not null) from pi;

-- One row per product and packaging; the position is only the order shown, renumbered after a deletion.
alter table pii drop constraint if exists pii_pkey;
alter table pii
    add column if not exists piiuvecod              integer not null default 0,
    add column if not exists piipiparcod            integer,
    add column if not exists piicadusuparcod        integer,
    add column if not exists piicadhorario          timestamp,
    add column if not exists piialtusuparcod        integer,
    add column if not exists piialthorario          timestamp,
    add column if not exists piiuvedes              varchar(60),
    add column if not exists piiuveun               varchar(6),
    add column if not exists piiuvemult             numeric(15, 4) default 1,
    add column if not exists piiforparcod           integer,
    add column if not exists piivlunit              numeric(15, 4) default 0,
    add column if not exists piivltabunit           numeric(15, 4) default 0,
    add column if not exists piivlfrete             numeric(15, 4) default 0,
    add column if not exists piialiqfrete           numeric(15, 4) default 0,
    add column if not exists piivlmarinhamerc       numeric(15, 4) default 0,
    add column if not exists piitaxaforn            numeric(15, 4) default 0,
    add column if not exists piitaxaorigem          numeric(15, 4) default 0,
    add column if not exists piivlseguro            numeric(15, 4) default 0,
    add column if not exists piiimpaliqii           numeric(15, 4) default 0,
    add column if not exists piiimpbcii             numeric(15, 4) default 0,
    add column if not exists piiimpvlii             numeric(15, 4) default 0,
    add column if not exists piiimpvlsiscomex       numeric(15, 4) default 0,
    add column if not exists piialiqipi             numeric(15, 4) default 0,
    add column if not exists piibcipi               numeric(15, 4) default 0,
    add column if not exists piivlipi               numeric(15, 4) default 0,
    add column if not exists piialiqpis             numeric(15, 4) default 0,
    add column if not exists piibcpis               numeric(15, 4) default 0,
    add column if not exists piivlpis               numeric(15, 4) default 0,
    add column if not exists piialiqcofins          numeric(15, 4) default 0,
    add column if not exists piibccofins            numeric(15, 4) default 0,
    add column if not exists piivlcofins            numeric(15, 4) default 0,
    add column if not exists piialiqicms            numeric(15, 4) default 0,
    add column if not exists piibcicms              numeric(15, 4) default 0,
    add column if not exists piivlicms              numeric(15, 4) default 0,
    add column if not exists piivlisento            numeric(15, 4) default 0,
    add column if not exists piivloutros            numeric(15, 4) default 0,
    add column if not exists piivloutrasdesp        numeric(15, 4) default 0,
    add column if not exists piivldespnrat          numeric(15, 4) default 0,
    add column if not exists piivloutrasdespforn    numeric(15, 4) default 0,
    add column if not exists piivldesc              numeric(15, 4) default 0,
    -- The discount of one package: the item's discount is derived from it at each save, never from itself.
    add column if not exists piivldescunit          numeric(15, 4),
    add column if not exists piiaprovcredicms       char(1),
    add column if not exists piiaprovcredipi        char(1),
    add column if not exists piiaprovcredpiscofins  char(1),
    add column if not exists piivlarmazenagem       numeric(15, 4) default 0,
    add column if not exists pii_periodo_armazenagem integer default 0,
    add column if not exists piitaxadestbrl         numeric(15, 4) default 0,
    add column if not exists piiasstecnica          numeric(15, 4) default 0,
    add column if not exists piivlfreteporto        numeric(15, 4) default 0,
    add column if not exists piivlfretecliente      numeric(15, 4) default 0,
    add column if not exists piitaxabancaria        numeric(15, 4) default 0,
    add column if not exists piivlpautaicms         numeric(15, 4) default 0,
    add column if not exists piipercredbcicms       numeric(15, 4) default 0,
    add column if not exists piibcicmsst            numeric(15, 4) default 0,
    add column if not exists piivlpautaicmsst       numeric(15, 4) default 0,
    add column if not exists piipercredbcicmsst     numeric(15, 4) default 0,
    add column if not exists piialiqicmsst          numeric(15, 4) default 0,
    add column if not exists piivlicmsst            numeric(15, 4) default 0,
    add column if not exists piivlpautaipi          numeric(15, 4) default 0,
    add column if not exists piivlpautapis          numeric(15, 4) default 0,
    add column if not exists piivlpautacofins       numeric(15, 4) default 0,
    add column if not exists piibcqtpis             numeric(15, 4) default 0,
    add column if not exists piibcqtcofins          numeric(15, 4) default 0,
    add column if not exists piivldesprat           numeric(15, 4) default 0,
    add column if not exists piivlfreteconhecfrete  numeric(15, 4) default 0,
    add column if not exists piiimpvliof            numeric(15, 4) default 0,
    add column if not exists piivldespaduaneira     numeric(15, 4) default 0,
    add column if not exists piiimpnumadicao        integer,
    add column if not exists piialiqiva             numeric(15, 4) default 0,
    add column if not exists piicstcod              varchar(3),
    add column if not exists piicfopcod             integer,
    add column if not exists piicstipicod           varchar(3),
    add column if not exists piicstpiscofinscod     varchar(3),
    add column if not exists piiimpcodexportador    varchar(60),
    add column if not exists piiimpufdesembaraco    varchar(2),
    add column if not exists piiimplocaldesembaraco varchar(60),
    add column if not exists piiimpdtdesembaraco    date,
    add column if not exists piicustocompra         numeric(15, 4) default 0,
    add column if not exists piicustoreal           numeric(15, 4) default 0,
    add column if not exists piivlvensug            numeric(15, 4) default 0,
    add column if not exists piicsosncod            varchar(3),
    add column if not exists piialiqcredsn          numeric(15, 4) default 0,
    add column if not exists piivlcredicmssn        numeric(15, 4) default 0;
-- Rows stored before the packaging was known: a product's first packaging, and a product entered twice in one
-- proposal kept apart by its position (negative, naming no packaging) rather than lost.
update pii set piiuvecod = coalesce((select min(uvecod) from uve where uveprocod = piiprocod), 0) where piiuvecod = 0;
update pii p set piiuvecod = -p.piiseq
 where exists (select 1 from pii q where q.piipicod = p.piipicod and q.piiprocod = p.piiprocod
                                     and q.piiuvecod = p.piiuvecod and q.piiseq < p.piiseq);
alter table pii add primary key (piipicod, piiprocod, piiuvecod);

-- The expense types of an import, the freight of a zone by weight band and the Siscomex fee by additions: kept by
-- the distributor's staff in the database, read by the proposal screen.
create table if not exists pitop (
    pitopcod                  integer primary key,
    pitopdes                  varchar(60) not null,
    pitoptipo                 varchar(20) not null default '',
    pitopperc                 numeric(15, 4) default 0,
    pitoppercpeso             numeric(15, 4) default 0,
    pitopvlmin                numeric(15, 4) default 0,
    pitop_periodo_armazenagem integer default 0
);

create table if not exists zona_frete (
    zona_fretezonacod integer not null,
    zona_fretecod     integer not null,
    zona_fretepesoini numeric(15, 4) not null default 0,
    zona_fretepesofim numeric(15, 4) not null default 0,
    zona_fretevalor   numeric(15, 4) default 0,
    primary key (zona_fretezonacod, zona_fretecod)
);

create table if not exists siscomex (
    sisadicao integer primary key,
    sisvalor  numeric(15, 4) not null default 0
);

-- One row per expense type in a proposal, numbered within it.
create table if not exists piod (
    piodpicod       integer not null references pi (picod),
    piodcod         integer not null,
    piodpiempparcod integer not null,
    pioddlan        timestamp,
    piodtopcod      integer not null references pitop (pitopcod),
    piodvldolar     numeric(15, 4) default 0,
    piodvc          numeric(15, 4) not null default 0,
    piodforparcod   integer,
    piodpiparcod    integer,
    piodopnfcod     integer,
    pioddvenc       date,
    piodtccod       integer,
    piodobs         text,
    primary key (piodpicod, piodcod),
    unique (piodpicod, piodtopcod)
);
