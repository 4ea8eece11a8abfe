-- Cash desks with every column of their register, closings with their balance and author (one per company, desk and
-- day), the history of reversed closings, bank statement lines, and the finance registers the finance data module
-- keeps (collection, payoff, bonus and cheque-return types, portfolios, accounts, account groups, balance-sheet
-- accounts, cost centres, invoice return reasons).

-- ---- cash desks ---------------------------------------------------------------------------------------------------
alter table cx add column if not exists cxseqret          integer;
alter table cx add column if not exists cxseqretdesc      integer;
alter table cx add column if not exists cxusaseq          char(1) not null default 'N';
alter table cx add column if not exists cxcontrato        integer;
alter table cx add column if not exists cxusaofx          char(1) not null default 'N';
alter table cx add column if not exists cx_conta_contabil varchar(50);
alter table cx add column if not exists cxcodhistcont     integer;
alter table cx add column if not exists cxsaldo           numeric(15, 4);
alter table cx add column if not exists cxmvsaldo         numeric(15, 4);

-- ---- closings -----------------------------------------------------------------------------------------------------
alter table cxf add column if not exists cxfdlanc     timestamp;
alter table cxf add column if not exists cxfsaldo     numeric(15, 4);
alter table cxf add column if not exists cxffunparcod integer;
-- One closing per company, desk and day; of earlier repeats the last written stays.
delete from cxf a using cxf b
 where a.cxfcxempparcod = b.cxfcxempparcod and a.cxfcxcod = b.cxfcxcod
   and a.cxfdfech::date = b.cxfdfech::date and a.cxfcod < b.cxfcod;
create unique index if not exists cxf_dia on cxf (cxfcxempparcod, cxfcxcod, (cxfdfech::date));
-- The desk register writes a new desk's starting closing in the save that creates the desk, before the desk's row.
alter table cxf alter constraint cxf_cxfcxcod_fkey deferrable initially deferred;

create sequence if not exists seq_hcxf;
create table if not exists hcxf (
    hcxfid           integer primary key default nextval('seq_hcxf'),
    hcxfcxempparcod  integer,
    hcxfcxcod        integer,
    hcxfdlanc        timestamp,
    hcxfdfech        timestamp,
    hcxfsaldo        numeric(15, 4),
    hcxffunparcod    integer,
    hcxffun_estornou integer,
    hcxfdata_estorno timestamp
);
create index if not exists hcxf_caixa on hcxf (hcxfcxcod, hcxfdfech);

-- ---- bank statement lines (filled by an import outside the program) ------------------------------------------------
create table if not exists cxmvofx (
    cxmvofxcod       integer primary key,
    cxmvofxempparcod integer,
    cxmvofxcxcod     integer,
    cxmvofxdtposted  timestamp,
    cxmvofxtrntype   varchar(60),
    cxmvofxtrnamt    numeric(15, 4),
    cxmvofxchecknum  varchar(60),
    cxmvofxmemo      text
);
create index if not exists cxmvofx_caixa on cxmvofx (cxmvofxcxcod, cxmvofxdtposted);
create index if not exists cxmv_conciliacao on cxmv (cxmv_d_conc, cxmvcod);

-- ---- finance registers --------------------------------------------------------------------------------------------
-- Document kinds of four letters ("CHDV", "POSC"): the receivables view reading the column is made again with the
-- functions.
drop view if exists sd.vw_creceb;
alter table tc alter column tctdoc type varchar(4);
alter table tc add column if not exists tcstaac             char(1) not null default 'N';
alter table tc add column if not exists tctransf            char(1) not null default 'N';
alter table tc add column if not exists tc_per_alt_fat      char(1) not null default 'N';
alter table tc add column if not exists tcdisppdv           char(1) not null default 'N';
alter table tc add column if not exists tcantecipavel       char(1) not null default 'N';
alter table tc add column if not exists tclancvlliquido     char(1) not null default 'N';
alter table tc add column if not exists tc_usa_cod_operacao char(1);
alter table tc add column if not exists tcban               integer;
alter table tc add column if not exists tcparcod            integer;
alter table tc add column if not exists tccxcod             integer;
alter table tc add column if not exists tc_boleto_id        integer;

create sequence if not exists seq_tb;
create table if not exists tb (
    tbcod integer primary key,
    tbdes varchar(40) not null
);
create sequence if not exists seq_tbon;
create table if not exists tbon (
    tboncod       integer primary key,
    tbondes       varchar(40) not null,
    tbonpp        char(1) not null default 'N',
    tbon_conta_id integer
);
create sequence if not exists seq_tdvch;
create table if not exists tdvch (
    tdvchcod    integer primary key,
    tdvchdes    varchar(40) not null,
    tdvchsigla  char(2),
    tdvchalinea integer,
    tdvchmotivo varchar(60)
);
create table if not exists contabalgerenc (
    contabalgerenccod       integer primary key,
    contabalgerencdescricao varchar(254) not null default '',
    contabalgerencgrupo     char(1)
);
create sequence if not exists seq_tdvnf;
create table if not exists tdvnf (
    tdvnf_id          integer primary key,
    tdvnf_descricao   varchar(254),
    tdvnf_penalidade  numeric(15, 4),
    tdvnf_trataavaria char(1) not null default 'N'
);
create table if not exists tbe (
    tbeempparcod integer not null,
    tbetccod     integer not null,
    tbebolcod    integer,
    primary key (tbeempparcod, tbetccod)
);

alter table conta add column if not exists conta_tipo_conta            char(1);
alter table conta add column if not exists conta_orcado_mes            numeric(15, 4);
alter table conta add column if not exists conta_showtela_opnf         char(1) not null default 'S';
alter table conta add column if not exists conta_showtela_cxmv         char(1) not null default 'S';
alter table conta add column if not exists conta_showtela_estorno      char(1) not null default 'S';
alter table conta add column if not exists conta_showtela_antecipacao  char(1) not null default 'S';
alter table conta add column if not exists conta_showtela_renegociacao char(1) not null default 'S';
alter table conta add column if not exists conta_contabalgerenccod     integer;
alter table conta add column if not exists contaapresentafluxocaixa    char(1) not null default 'S';
alter table conta add column if not exists contaclassif                varchar(40);
alter table conta add column if not exists contanatureza               varchar(10);
alter table centro_custo add column if not exists cc_pai_id integer not null default 0;

-- Keys from sequences started past the rows already there. The account groups take one sequence, seq_gc, whoever
-- inserts.
create sequence if not exists seq_tc;
create sequence if not exists seq_carteira;
create sequence if not exists seq_conta;
create sequence if not exists seq_cc;
create sequence if not exists seq_gc;
select setval('seq_tc', greatest((select max(tccod) from tc), 1), (select max(tccod) from tc) is not null);
select setval('seq_carteira', greatest((select max(cart_codigo) from carteiras), 1),
              (select max(cart_codigo) from carteiras) is not null);
select setval('seq_conta', greatest((select max(conta_id) from conta), 1), (select max(conta_id) from conta) is not null);
select setval('seq_cc', greatest((select max(cc_id) from centro_custo), 1), (select max(cc_id) from centro_custo) is not null);
select setval('seq_gc', greatest((select max(gc_id) from grupo_conta), 1), (select max(gc_id) from grupo_conta) is not null);
select setval('seq_tme', greatest((select max(tmecod) from tme), 1), (select max(tmecod) from tme) is not null);
