-- The program's CT-e records: the transport document (cte), its electronic record (ctexml: access key and the tax
-- authority's protocols), its installments (cteplpg) and the per-company CT-e settings (confcte). Money in numeric.
-- The finalisation migration made cte and ctexml with the columns it reads; this completes them.

create sequence if not exists cte_ctecod_seq;
select setval('cte_ctecod_seq', greatest((select max(ctecod) from cte), 1), (select max(ctecod) from cte) is not null);
alter table cte alter column ctecod set default nextval('cte_ctecod_seq');
alter sequence cte_ctecod_seq owned by cte.ctecod;

alter table cte add column if not exists ctecadusuparcod  integer;
alter table cte add column if not exists ctealtusuparcod  integer;
alter table cte add column if not exists ctealthorario    timestamp;
alter table cte add column if not exists cteserie         varchar(4);
alter table cte add column if not exists ctedtemi         date;
alter table cte add column if not exists ctedtsai         date;
alter table cte add column if not exists ctehrsai         time;
alter table cte add column if not exists ctetipoemissao   char(1);
alter table cte add column if not exists ctemodelo        varchar(10);
alter table cte add column if not exists cteobs           varchar(254);
alter table cte add column if not exists ctecstcod        integer;
alter table cte add column if not exists ctepercredbcicms numeric(15, 4) not null default 0;
alter table cte add column if not exists ctevlicms        numeric(15, 4) not null default 0;
alter table cte add column if not exists ctebcicms        numeric(15, 4) not null default 0;
alter table cte add column if not exists ctealiqicms      numeric(15, 4) not null default 0;
alter table cte add column if not exists ctecfopcod       integer;
alter table cte add column if not exists ctesegparcod     integer;
alter table cte add column if not exists cterespseguro    integer;
alter table cte add column if not exists ctevlmerc        numeric(15, 4) not null default 0;

update cte set ctenum = 0 where ctenum is null;
update cte set cteserie = '0' where cteserie is null;
update cte set ctesta = 'AA' where ctesta is null;
update cte set ctemodelo = '57' where ctemodelo is null;
alter table cte alter column ctenum set default 0;
alter table cte alter column ctenum set not null;
alter table cte alter column cteserie set default '0';
alter table cte alter column cteserie set not null;
alter table cte alter column ctesta set default 'AA';
alter table cte alter column ctesta set not null;
alter table cte alter column ctemodelo set default '57';
alter table cte alter column ctecadhorario set default now();
alter table cte drop constraint if exists cte_status;
alter table cte add constraint cte_status check (ctesta in ('AA', 'FT', 'EX'));
alter table cte drop constraint if exists cte_responsavel_seguro;
alter table cte add constraint cte_responsavel_seguro check (cterespseguro between 0 and 5);

-- A number is given once per company and series; a CT-e not numbered yet holds 0.
create unique index if not exists cte_numero on cte (cteempparcod, cteserie, ctenum) where ctenum > 0;
create index if not exists cte_destinatario on cte (ctedestparcod);
create index if not exists nf_cte on nf (nfctecod);

-- The access key and the protocols; at most one row a CT-e.
alter table ctexml alter column ctexml_infprot_nprot type varchar(254);
alter table ctexml add column if not exists ctexmlcadusuparcod       integer;
alter table ctexml add column if not exists ctexmlcadhorario         timestamp;
alter table ctexml add column if not exists ctexmlaltusuparcod       integer;
alter table ctexml add column if not exists ctexmlalthorario         timestamp;
alter table ctexml add column if not exists ctexmlchave              varchar(254);
alter table ctexml add column if not exists ctexml_xml_id            varchar(254);
alter table ctexml add column if not exists ctexml_infprot_id        varchar(254);
alter table ctexml add column if not exists ctexml_infprot_dhrecbto  varchar(254);
alter table ctexml add column if not exists ctexml_infprot_msg       varchar(254);
alter table ctexml add column if not exists ctexml_infprot_tpamb     varchar(10);
alter table ctexml add column if not exists ctexml_infprot_veraplic  varchar(30);
alter table ctexml add column if not exists ctexml_infprot_digval    varchar(50);
alter table ctexml add column if not exists ctexml_infprot_cstat     varchar(10);
alter table ctexml add column if not exists ctexml_infprot_recibo    varchar(254);
alter table ctexml add column if not exists ctexml_infcanc_nprot     varchar(254);
alter table ctexml add column if not exists ctexml_infcanc_dhrecbto  varchar(254);
alter table ctexml add column if not exists ctexml_infcanc_msg       varchar(254);
alter table ctexml add column if not exists ctexml_infinut_nprot     varchar(254);
alter table ctexml add column if not exists ctexml_infinut_dhrecbto  varchar(254);
alter table ctexml add column if not exists ctexml_infinut_msg       varchar(254);
alter table ctexml add column if not exists ctexml_infdeneg_nprot    varchar(254);
alter table ctexml add column if not exists ctexml_infdeneg_dhrecbto varchar(254);
alter table ctexml add column if not exists ctexml_infdeneg_msg      varchar(254);

alter table ctexml drop constraint if exists ctexml_cte;
alter table ctexml add constraint ctexml_cte foreign key (ctexmlctecod) references cte (ctecod) on delete cascade not valid;

-- The installments: one CT-e's installment numbered from 1, each addressed by both key columns.
create table if not exists cteplpg (
    cteplpgctecod integer not null references cte (ctecod) on delete cascade,
    cteplpgparc   integer not null check (cteplpgparc >= 1),
    cteplpgtccod  integer references tc (tccod),
    cteplpgv      numeric(15, 4) not null default 0,
    cteplpgdtvenc date,
    primary key (cteplpgctecod, cteplpgparc)
);

-- The CT-e settings of each company.
create table if not exists confcte (
    confcteempparcod       integer primary key references emp (empparcod),
    confcte_dir_arq_xml    varchar(100),
    confcte_dir_arq_pdf    varchar(100),
    confcte_cert_num_serie varchar(50),
    confcte_nfe_uf         varchar(2),
    confcte_ambiente       integer check (confcte_ambiente in (1, 2)),
    confcte_dir_schemas    varchar(100)
);
