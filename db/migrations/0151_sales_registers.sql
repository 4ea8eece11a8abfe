-- The registers of the sales data module (regions, routes, squares, activity branches, sales areas, service
-- channels, campaigns, payment plans of two kinds, client plans, price columns, commission categories and rates) and
-- the tables its search data sets read (localities, client groups, representatives, drivers, vehicles, loads, tax
-- groups, exclusion reasons). Tables made earlier with fewer columns are completed.

-- ---- geography and sales structure ------------------------------------------------------------------------------

create sequence if not exists seq_reg;
create table if not exists reg (
    regcod       integer primary key,
    regfunparcod integer not null
);

create sequence if not exists seq_rota;
create table if not exists rota (
    rotacod integer primary key,
    rotades varchar(40) not null default ''
);

create sequence if not exists seq_prac;
create table if not exists prac (
    praccod integer primary key,
    pracdes varchar(40) not null default ''
);

create sequence if not exists seq_ra;
create table if not exists ra (
    racod integer primary key,
    rades varchar(40) not null default ''
);
alter table ra add column if not exists rauvepercdifvv numeric(15, 4);

create sequence if not exists seq_area_venda;
create table if not exists area_venda (
    av_codigo    integer primary key,
    av_descricao varchar(80)
);

create sequence if not exists seq_canal_atendimento;
create table if not exists canal_atendimento (
    ca_cod            integer primary key,
    ca_des            varchar(40) not null,
    ca_dt_vinc_inicio date not null,
    ca_dt_vinc_final  date,
    ca_ativo          char(1) not null default 'S'
);

create sequence if not exists seq_camp;
create table if not exists camp (
    campcod       integer primary key,
    campdes       varchar(40) not null,
    campsigla     char(1) not null,
    campdlanc     timestamp,
    campfunparcod integer,
    campdini      date,
    campdfim      date
);

-- Localities: kept by the locality register; the sales data module searches them.
create sequence if not exists seq_loc;
create table if not exists loc (
    loccod integer primary key,
    locdes varchar(40) not null default ''
);
alter table loc add column if not exists locpraccod integer;
alter table loc add column if not exists locmuncod  integer;
alter table loc add column if not exists locrotacod integer;
alter table loc add column if not exists loclpcod   integer;
alter table loc add column if not exists locseq     integer;
alter table loc add column if not exists locdist    integer;
create index if not exists loc_locrotacod on loc (locrotacod);
create index if not exists loc_locpraccod on loc (locpraccod);

alter table cliente_grupo add column if not exists cg_sigla varchar(10);
create index if not exists cli_cli_av_codigo on cli (cli_av_codigo);
alter table lp add column if not exists lppercfin numeric(15, 4);

-- ---- payment plans --------------------------------------------------------------------------------------------

-- plpg: the condition is the installments' day counts; the number of installments and the average term are derived
-- from it when a plan is saved. An earlier migration kept the day counts in plpgnumparc: they move to the condition
-- and plpgnumparc becomes the count.
create sequence if not exists plpg_plpgcod_seq;
select setval('plpg_plpgcod_seq', greatest((select coalesce(max(plpgcod), 0) from plpg), 1),
              (select coalesce(max(plpgcod), 0) from plpg) > 0);
alter table plpg alter column plpgdes type varchar(254);
alter table plpg add column if not exists plpgcondicao varchar(254);
do $$
begin
    if (select data_type from information_schema.columns
         where table_name = 'plpg' and column_name = 'plpgnumparc') <> 'integer' then
        update plpg set plpgcondicao = plpgnumparc where plpgcondicao is null and coalesce(plpgnumparc, '') <> '';
        alter table plpg alter column plpgnumparc type integer using
            case when coalesce(trim(plpgnumparc), '') = '' then 1
                 else array_length(regexp_split_to_array(regexp_replace(trim(plpgnumparc), ';+$', ''), ';'), 1) end;
    end if;
end;
$$;
alter table plpg add column if not exists plpgcol       integer;
alter table plpg add column if not exists plpgpercfin   numeric(15, 4) not null default 0;
alter table plpg add column if not exists plpgnegociado char(1) default 'N';
alter table plpg add column if not exists plpgdispfv    char(1) default 'N';
alter table plpg add column if not exists plpgpzmedio   integer;
alter table plpg add column if not exists plpgdisp      char(1) default 'S';
alter table plpg add column if not exists plpgtipo      char(1);
alter table cli add column if not exists cli_plano_pagamento integer;
create index if not exists cli_cli_plano_pagamento on cli (cli_plano_pagamento);

-- Price columns of the price books.
create sequence if not exists seq_clp;
create table if not exists clp (
    clpcod      integer primary key,
    clpdes      varchar(40) not null default '',
    clpqtdedias integer,
    clp_impr_lp char(1),
    clpcom      char(1),
    clpcomav    char(1)
);

-- pp: the payment plans of the approval screen, the checks and the invoice posting.
create sequence if not exists seq_pp;
create table if not exists pp (
    ppcod        integer primary key,
    ppdes        varchar(254) not null default '',
    pptipo       integer not null default 1,
    ppparc       varchar(254) not null default '',
    ppclpcod     integer not null default 1,
    ppcom        char(1),
    ppcomav      char(1),
    ppdispcompra char(1),
    ppnumparc    integer,
    pp_pz_medio  integer
);

create table if not exists clipp (
    clippcliparcod    integer not null,
    clippppcod        integer not null,
    clippclpcod       integer,
    clipppercfin      numeric(15, 4),
    clippdesc         numeric(15, 4),
    clippprorrog      integer,
    clipptipo         integer,
    clippparc         varchar(40),
    clipp_pp_pz_medio integer,
    primary key (clippcliparcod, clippppcod)
);

-- The columns of a price book (lpclp) are the price books' (0120).

-- ---- commissions --------------------------------------------------------------------------------------------

create sequence if not exists seq_cr;
create table if not exists cr (
    crcod integer primary key,
    crdes varchar(40) not null default ''
);
alter table cr add column if not exists crdesc  numeric(15, 4);
alter table cr add column if not exists crsigla varchar(2);

create sequence if not exists seq_ce;
create table if not exists ce (
    cecod integer primary key,
    cedes varchar(40) not null default ''
);
alter table ce add column if not exists cesigla char(1);

create table if not exists crtc (
    crtcempparcod integer not null,
    crtccrcod     integer not null,
    crtctccod     integer not null,
    crtcperccom   numeric(15, 4),
    crtcpercdesc  numeric(15, 4),
    crtcpercded   numeric(15, 4),
    primary key (crtcempparcod, crtccrcod, crtctccod)
);

create table if not exists crce (
    crceempparcod  integer not null,
    crcecrcod      integer not null,
    crcececod      integer not null,
    crceperccom    numeric(15, 4),
    crcepercded    numeric(15, 4),
    crcepercinter  numeric(15, 4),
    crcepercmin    numeric(15, 4),
    crcepercdesc   numeric(15, 4),
    crcecarencia   integer,
    primary key (crceempparcod, crcecrcod, crcececod)
);

-- ---- what the search data sets read ------------------------------------------------------------------------

-- The representatives' columns the search data set reads are the representative register's (0041).

alter table mot add column if not exists motcrcod    integer;
alter table mot add column if not exists motcnhcat   varchar(2);
alter table mot add column if not exists motcnhreg   varchar(20);
alter table mot add column if not exists motbloqauto char(1);

create table if not exists vei (
    veicod integer primary key
);
alter table vei add column if not exists veides         varchar(40);
alter table vei add column if not exists veiplaca       varchar(10);
alter table vei add column if not exists veimotcod      integer;
alter table vei add column if not exists vei_capacidade numeric(15, 4);
alter table vei add column if not exists vei_volume     numeric(15, 4);
alter table vei add column if not exists veiufplaca     varchar(2);
alter table vei add column if not exists vei_rntc       varchar(50);

alter table car add column if not exists carveicod    integer;
alter table car add column if not exists carparcod    integer;
alter table car add column if not exists carmotparcod integer;
create table if not exists cars (
    carscarempparcod integer not null,
    carscarcod       integer not null,
    carscarsta       char(2) not null,
    carsdhi          timestamp,
    carsobs          varchar(254),
    carsparcod       integer
);
create index if not exists cars_carga on cars (carscarempparcod, carscarcod);

create sequence if not exists seq_tme;
create table if not exists tme (
    tmecod  integer primary key,
    tmedes  varchar(40) not null default '',
    tmettme char(1) not null default 'P'
);

-- Tax groups: the columns of the search data set.
alter table gt add column if not exists gtcfopcod                integer;
alter table gt add column if not exists gtisento                 char(1);
alter table gt add column if not exists gtpauta                  numeric(15, 4);
alter table gt add column if not exists gtpercrbcicms            numeric(15, 4);
alter table gt add column if not exists gtpautaret               numeric(15, 4);
alter table gt add column if not exists gtaliqicmsret            numeric(15, 4);
alter table gt add column if not exists gtaliqiva                numeric(15, 4);
alter table gt add column if not exists gtcst                    varchar(4);
alter table gt add column if not exists gtpercrbcicmsret         numeric(15, 4);
alter table gt add column if not exists gtpautancontricms        numeric(15, 4);
alter table gt add column if not exists gtpercrbcicmsncontricms  numeric(15, 4);
alter table gt add column if not exists gtaliqicmsncontricms     numeric(15, 4);
alter table gt add column if not exists gtlegenda                varchar(10);
alter table gt add column if not exists gtcstncontricms          varchar(4);
alter table gt add column if not exists gt_perc_desconto_isencao numeric(15, 4);
alter table gt add column if not exists gtcfopncontricms         integer;
alter table gt add column if not exists gtmodbcicms              integer;
alter table gt add column if not exists gtmodbcicmsncontr        integer;
alter table gt add column if not exists gtmodbcicmsret           integer;
alter table gt add column if not exists gtpautaretncontr         numeric(15, 4);
alter table gt add column if not exists gtaliqicmsretncontr      numeric(15, 4);
alter table gt add column if not exists gtpercrbcicmsretncontr   numeric(15, 4);
alter table gt add column if not exists gtaliqivancontr          numeric(15, 4);
alter table gt add column if not exists gtmodbcicmsretncontr     integer;
alter table gt add column if not exists gtisentoncontricms       char(1);

-- Tax groups of a product by origin and destination state.
create table if not exists estgt (
    estgtestempparcod integer not null,
    estgtestprocod    integer not null,
    estgtufsiglaorig  char(2) not null,
    estgtufsigladest  char(2) not null,
    estgtgtcod        integer,
    primary key (estgtestempparcod, estgtestprocod, estgtufsiglaorig, estgtufsigladest)
);

-- ---- commissions, goals and restrictions the order rules read --------------------------------------------------

create table if not exists rcapro (
    rcaprorcaparcod  integer not null,
    rcaproprocod     integer not null,
    rcaprouvessegcod integer
);
create index if not exists rcapro_rca on rcapro (rcaprorcaparcod, rcaproprocod);

create table if not exists restrvenda (
    restrvendaempparcod integer not null,
    restrvendaprocod    integer not null,
    restrvendauvecod    integer,
    restrvendaqtde      numeric(15, 4),
    restrvendadias      integer
);
create index if not exists restrvenda_produto on restrvenda (restrvendaempparcod, restrvendaprocod);

create table if not exists tm (
    tmcod integer primary key,
    tmdes varchar(40) not null default ''
);
create table if not exists tmav (
    tmavavcod    integer not null,
    tmavtmcod    integer not null,
    tmavdi       date,
    tmavdf       date,
    tmavmetav    numeric(15, 4),
    tmavmetaperc numeric(15, 4),
    tmavpontos   numeric(15, 4)
);
alter table func add column if not exists funcsigla varchar(4);
