-- The supplier register: the supplier role's columns, supplier types and distributions, the supplier's side lists
-- (products with their entry tax group, representatives, reverse CFOP and situation codes), and the tables its
-- lookups, descriptions and deletion guards read, created only when missing with the columns read so far.

-- ---- lookups and guards of other subsystems ------------------------------------------------------------------------

create table if not exists zona (
    zonacod integer primary key,
    zonades varchar(60) not null default ''
);
create table if not exists conta (
    conta_id        integer primary key,
    conta_descricao varchar(254) not null default ''
);
create table if not exists centro_custo (
    cc_id        integer primary key,
    cc_descricao varchar(254) not null default '',
    cc_codigo    varchar(30),
    cc_nivel     integer not null default 1
);
alter table tc add column if not exists tcdispcompra char(1) not null default 'N';

create table if not exists gtentr (
    gtentrcod  integer primary key,
    gtentr_des varchar(100) not null default ''
);
create table if not exists cfop (
    cfopcod integer primary key,
    cfopdes varchar(500) not null default '',
    cfopnat char(1) not null default 'S'
);
create table if not exists cst_ipi (
    cst_ipicod varchar(2) primary key,
    cst_ipides varchar(254) not null default ''
);

create table if not exists pc (
    pccod integer primary key
);
alter table pc add column if not exists pcforparcod integer;
create index if not exists pc_pcforparcod on pc (pcforparcod);
create table if not exists nfod (
    nfodnfnum     integer not null,
    nfodforparcod integer
);
create index if not exists nfod_nfodforparcod on nfod (nfodforparcod);
create table if not exists nf (
    nfcod integer primary key
);
alter table nf add column if not exists nfnum    integer;
alter table nf add column if not exists nfparcod integer;
create index if not exists nf_nfparcod on nf (nfparcod);

alter table conf add column if not exists conf_usa_forncodfornimpor char(1) default 'N';

-- ---- supplier types and distributions ----------------------------------------------------------------------------

create table if not exists tforn (
    tforcod char(2) primary key,
    tfordes varchar(40) not null
);

create sequence if not exists seq_distri;
create table if not exists distri (
    distri_cod integer primary key,
    distri_des varchar(80) not null
);

-- ---- the supplier role ---------------------------------------------------------------------------------------------

create table if not exists forn (
    forparcod integer primary key references par (parcod)
);

alter table forn add column if not exists forpze                integer;
alter table forn add column if not exists forcn                 text;
alter table forn add column if not exists fortf                 char(1);
alter table forn add column if not exists fortforcod            char(2);
alter table forn add column if not exists forcpg                varchar(40);
alter table forn add column if not exists forcodcont            varchar(20);
alter table forn add column if not exists forn_mod_cob_armaz    integer;
alter table forn add column if not exists forncodfornimpor      integer;
alter table forn add column if not exists forbollocalpag        varchar(80);
alter table forn add column if not exists forboldesced          varchar(80);
alter table forn add column if not exists forbolagced           varchar(10);
alter table forn add column if not exists fornbolagceddes       varchar(254);
alter table forn add column if not exists forbolccced           varchar(10);
alter table forn add column if not exists forboldvag            integer;
alter table forn add column if not exists forboldvcc            integer;
alter table forn add column if not exists forn_distri_cod       integer;
alter table forn add column if not exists forn_simplesnacional  char(1) default 'N';
alter table forn add column if not exists fortccod              integer;
alter table forn add column if not exists fornvlminpedcompra    numeric(15, 4);
alter table forn add column if not exists formargsegest         integer;
alter table forn add column if not exists forcodhistcont        integer;
alter table forn add column if not exists forperccom            numeric(15, 4);
alter table forn add column if not exists forvcom               numeric(15, 4);
alter table forn add column if not exists forbancod             integer;
alter table forn add column if not exists foragencia            varchar(10);
alter table forn add column if not exists forcontacorrente      varchar(20);
alter table forn add column if not exists foroperacao           varchar(10);
alter table forn add column if not exists fortitularconta       varchar(120);
alter table forn add column if not exists fornzonacod           integer;
alter table forn add column if not exists forseqcont            integer;
alter table forn add column if not exists fornpix               varchar(50);
alter table forn add column if not exists forconta_id           integer;
alter table forn add column if not exists forcc_id              integer;

-- A type or a distribution that suppliers name stays: the database refuses its deletion.
alter table forn add constraint forn_fortforcod_fkey foreign key (fortforcod) references tforn (tforcod);
alter table forn add constraint forn_forn_distri_cod_fkey foreign key (forn_distri_cod) references distri (distri_cod);
create index if not exists forn_fortforcod on forn (fortforcod);
create index if not exists forn_forn_distri_cod on forn (forn_distri_cod);

-- ---- side lists -----------------------------------------------------------------------------------------------------

-- The entry tax group of each product of the supplier (kept when the supplier is deleted).
create table if not exists fpt (
    fptforparcod integer not null,
    fptprocod    integer not null,
    fptgtentrcod integer not null,
    primary key (fptforparcod, fptprocod, fptgtentrcod)
);

-- The supplier's representatives; removed with the supplier.
create table if not exists fornrep (
    fornrep_forparcod integer not null references forn (forparcod),
    fornrep_repparcod integer not null references rep (repparcod),
    primary key (fornrep_forparcod, fornrep_repparcod)
);
create index if not exists fornrep_repparcod on fornrep (fornrep_repparcod);

-- What the codes printed on the supplier's invoice become at the company's entry.
create table if not exists cfop_reverso (
    cfoprevempparcod      integer not null,
    cfoprevforparcod      integer not null,
    cfoprevcfopcod        integer not null,
    cfoprevcfopcodreverso integer not null,
    primary key (cfoprevempparcod, cfoprevforparcod, cfoprevcfopcod)
);
create table if not exists cst_reverso (
    cstrevempparcod  integer not null,
    cstrevforparcod  integer not null,
    cstrevcstcod     char(3) not null,
    cstrevcstreverso char(3) not null,
    primary key (cstrevempparcod, cstrevforparcod, cstrevcstcod)
);
create table if not exists cst_ipi_reverso (
    cst_ipi_rev_empparcod  integer not null,
    cst_ipi_rev_forparcod  integer not null,
    cst_ipi_rev_cstcod     varchar(2) not null,
    cst_ipi_rev_cstreverso varchar(2) not null,
    primary key (cst_ipi_rev_empparcod, cst_ipi_rev_forparcod, cst_ipi_rev_cstcod)
);
