-- The client row with every column the client register reads and writes, the log of its management data, and
-- the tables its code lookups, description query and deletion guards read, with the columns read so far (their
-- own registers extend them). Tables and columns that another part may have created first are added only when
-- missing.

create table if not exists cli (
    cliparcod integer primary key references par (parcod)
);

alter table cli add column if not exists clista                       char(1);
alter table cli add column if not exists cliparcodm                   integer;
alter table cli add column if not exists clicontato                   varchar(40);
alter table cli add column if not exists cliruaent                    varchar(60);
alter table cli add column if not exists clibaient                    varchar(60);
alter table cli add column if not exists climuncodent                 integer;
alter table cli add column if not exists clicepent                    char(10);
alter table cli add column if not exists clifoneent                   varchar(15);
alter table cli add column if not exists clifaxent                    varchar(15);
alter table cli add column if not exists clicontent                   varchar(40);
alter table cli add column if not exists cliruacob                    varchar(60);
alter table cli add column if not exists clibaicob                    varchar(60);
alter table cli add column if not exists climuncodcob                 integer;
alter table cli add column if not exists clicepcob                    char(10);
alter table cli add column if not exists clifonecob                   varchar(15);
alter table cli add column if not exists clifaxcob                    varchar(15);
alter table cli add column if not exists clicontcob                   varchar(40);
alter table cli add column if not exists clidnasc                     date;
alter table cli add column if not exists cliracod                     integer;
alter table cli add column if not exists clibloq                      char(1) default 'S';
alter table cli add column if not exists clibloqd                     date;
alter table cli add column if not exists clilim                       numeric(15, 2) default 0;
alter table cli add column if not exists clilimd                      date;
alter table cli add column if not exists clilimdvenc                  date;
alter table cli add column if not exists cliemidup                    char(1);
alter table cli add column if not exists clipz                        integer;
alter table cli add column if not exists cliloccod                    integer;
alter table cli add column if not exists clitccod                     integer;
alter table cli add column if not exists clicontricms                 char(1);
alter table cli add column if not exists clibloqauto                  char(1) default 'S';
alter table cli add column if not exists cliodesp                     numeric(15, 4);
alter table cli add column if not exists clidespbol                   numeric(15, 4);
alter table cli add column if not exists clilpcod                     integer;
alter table cli add column if not exists clipromparcod                integer;
alter table cli add column if not exists clihoraent                   varchar(40);
alter table cli add column if not exists clientsab                    char(1) default 'N';
alter table cli add column if not exists cli_aceita_visita            char(1);
alter table cli add column if not exists cli_outra_atividade          varchar(254);
alter table cli add column if not exists clinegociacao                char(1) default 'N';
alter table cli add column if not exists cli_cabecas_gado             integer;
alter table cli add column if not exists cli_perc_desc_pontual_bol    numeric(15, 4);
alter table cli add column if not exists cli_valorminbol              numeric(15, 4);
alter table cli add column if not exists cli_plano_pagamento          integer;
alter table cli add column if not exists cli_av_codigo                integer;
alter table cli add column if not exists cli_cg_codigo                integer;
alter table cli add column if not exists clircaparcod                 integer;
alter table cli add column if not exists cli_ie_ent                   varchar(254);
alter table cli add column if not exists clirespabasfunparcod         integer;
alter table cli add column if not exists clirespabas                  integer;
alter table cli add column if not exists clicodcliimpor               integer;
alter table cli add column if not exists cli_valorminped              numeric(15, 4);
alter table cli add column if not exists cli_usa_juros_desc           char(1) default 'N';
alter table cli add column if not exists cli_pv_juros                 numeric(15, 4);
alter table cli add column if not exists cli_pv_desc                  numeric(15, 4);
alter table cli add column if not exists cli_fun_cad                  integer;
alter table cli add column if not exists cli_dt_cad                   date;
alter table cli add column if not exists cli_fun_alt                  integer;
alter table cli add column if not exists cli_dt_alt                   date;
alter table cli add column if not exists cli_ate_seg                  char(1) default 'N';
alter table cli add column if not exists cli_ate_ter                  char(1) default 'N';
alter table cli add column if not exists cli_ate_qua                  char(1) default 'N';
alter table cli add column if not exists cli_ate_qui                  char(1) default 'N';
alter table cli add column if not exists cli_ate_sex                  char(1) default 'N';
alter table cli add column if not exists cli_ate_sab                  char(1) default 'N';
alter table cli add column if not exists cli_ate_dom                  char(1) default 'N';
alter table cli add column if not exists cli_perc_bon_troca_pv        numeric(15, 4);
alter table cli add column if not exists cli_simplesnacional          char(1) default 'N';
alter table cli add column if not exists cli_tipo_visita              integer default 0;
alter table cli add column if not exists clicopiaendereco             char(1);
alter table cli add column if not exists clilatitude                  varchar(20);
alter table cli add column if not exists clilongitude                 varchar(20);
alter table cli add column if not exists clibenefcod                  integer;
alter table cli add column if not exists cliimprimeparcelasdanfe      char(1) default 'S';
alter table cli add column if not exists cliimprimedatahorasaidadanfe char(1) default 'S';
alter table cli add column if not exists clicalcdebcred               char(1) default 'N';
alter table cli add column if not exists cliclicartcod                integer;
alter table cli add column if not exists clisuframa                   varchar(10);
alter table cli add column if not exists cliemailcob                  varchar(254);
alter table cli add column if not exists cliobsnf                     varchar(254);
alter table cli add column if not exists cliopnfcod                   integer;
alter table cli add column if not exists cli_perc_fin                 numeric(15, 4);
alter table cli add column if not exists clicodcont                   char(20);
alter table cli add column if not exists clicodhistcont               integer;
alter table cli add column if not exists cliseqcont                   integer;
alter table cli add column if not exists clidiavenc                   integer;
alter table cli add column if not exists clidtnegociacao              date;
alter table cli add column if not exists cli_tipo_perc_fin            char(1);
alter table cli add column if not exists clinroent                    char(10);
alter table cli add column if not exists clinrocob                    char(10);
alter table cli add column if not exists cliqtdelicencas              integer;
alter table cli add column if not exists cliqtdercas                  integer;
-- Written by statements of their own, never by the row's update.
alter table cli add column if not exists clirefent                    text;
alter table cli add column if not exists clirefcob                    text;
alter table cli add column if not exists clibloqobs                   text;
alter table cli add column if not exists cliobs                       text;
-- Kept by the sales, invoicing, visit and credit routines.
alter table cli add column if not exists clidpcomp                    date;
alter table cli add column if not exists cliducomp                    date;
alter table cli add column if not exists cliultpvcod                  integer;
alter table cli add column if not exists cliultnfnum                  integer;
alter table cli add column if not exists cliultnfserie                varchar(3);
alter table cli add column if not exists cli_id_ult_visita            integer;
alter table cli add column if not exists clicred                      numeric(15, 4);
alter table cli add column if not exists cliavalparcod                integer;
alter table cli add column if not exists cli_satisfacao               integer;
-- The record-edit mark: the user altering the client, 0 when nobody is.
alter table cli add column if not exists cliusuparcodalterando        integer not null default 0;

create index if not exists cli_cliparcodm on cli (cliparcodm) where clista = 'F';

-- One row per save that changed a client's management data; written without a column list, in this order.
create table if not exists clidglog (
    clidglogempparcod   integer not null,
    clidglogcliparcod   integer not null,
    clidglogdthr        timestamp not null,
    clidglogusuparcod   integer not null,
    clidgloglim         numeric(15, 2),
    clidglogbloq        char(1),
    clidglognegociacao  char(1),
    clidglogplpgcod     integer,
    clidglogtc          char(1),
    clidglogpvdesc      numeric(15, 4),
    clidglogpercbontroca numeric(15, 4)
);
create index if not exists clidglog_cli on clidglog (clidglogcliparcod);

-- Settings the client register reads.
alter table conf add column if not exists conf_clidtnasc_required  char(1) default 'N';
alter table conf add column if not exists conf_usa_abastecimento   char(1) default 'N';
alter table conf add column if not exists conf_usa_clicodcliimpor  char(1) default 'N';
alter table conf add column if not exists conf_usa_clicabecas_gado char(1) default 'N';

-- Payment plans: availability, kind and average term.
alter table plpg add column if not exists plpgdisp    char(1) default 'S';
alter table plpg add column if not exists plpgtipo    char(1);
alter table plpg add column if not exists plpgpzmedio integer;

-- Tables the register reads, as far as it reads them.
create table if not exists pais (
    paiscod integer primary key,
    paisdes varchar(60) not null default ''
);
create table if not exists ra (
    racod integer primary key,
    rades varchar(60) not null default ''
);
create table if not exists loc (
    loccod integer primary key,
    locdes varchar(60) not null default ''
);
create table if not exists rota (
    rotacod integer primary key,
    rotades varchar(60) not null default ''
);
create table if not exists area_venda (
    av_codigo    integer primary key,
    av_descricao varchar(60) not null default ''
);
create table if not exists cliente_grupo (
    cg_codigo    integer primary key,
    cg_descricao varchar(60) not null default ''
);
create table if not exists rca (
    rcaparcod integer primary key references par (parcod)
);
create table if not exists prom (
    promparcod integer primary key references par (parcod)
);
create table if not exists mot (
    motparcod integer primary key references par (parcod)
);
create table if not exists benef (
    benefcod integer primary key,
    benefdes varchar(254) not null default ''
);
create table if not exists clicart (
    clicartcod integer primary key,
    clicartdes varchar(254) not null default ''
);
create table if not exists ban (
    bancod integer primary key,
    bandes varchar(60) not null default ''
);
create table if not exists pcred (
    pcredcod integer primary key,
    pcreddes varchar(60) not null default ''
);
create table if not exists opnf (
    opnfcod      integer primary key,
    opnfdes      varchar(60) not null default '',
    opnfsta      varchar(10) not null default '',
    opnfsit      char(1) not null default 'A',
    opnfnat      char(1) not null default 'S',
    opnftopnfcod varchar(2) not null default ''
);
create table if not exists eol (
    eolempparcod integer not null,
    eolopnfcod   integer not null,
    primary key (eolempparcod, eolopnfcod)
);

-- What the deletion guards look for.
create table if not exists pv (
    pvcod       integer primary key,
    pvempparcod integer references emp (empparcod)
);
alter table pv add column if not exists pvcliparcod integer;
create index if not exists pv_pvcliparcod on pv (pvcliparcod);

create table if not exists cpr (
    cprcod integer primary key
);
alter table cpr add column if not exists cprparcod integer;
create index if not exists cpr_cprparcod on cpr (cprparcod);
