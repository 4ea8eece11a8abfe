-- Finalisation of sales documents: the invoice's return credit and finalisation stamp, the service notes and
-- transport documents whose installments are finalised too, the authorisation protocols the finalisation screen
-- checks, the customer-credit ledger's sequence and the collection types every user may choose.

alter table nf add column if not exists nfvlcreddevol   numeric(15, 4) not null default 0;
alter table nf add column if not exists nfefetusuparcod integer;
alter table nf add column if not exists nfefetdt        timestamp;
alter table nf add column if not exists nfservcod       integer;
alter table nf add column if not exists nfctecod        integer;
create index if not exists nf_carregamento on nf (nfcarcod);

create table if not exists serv (
    servcod integer primary key
);
alter table serv add column if not exists servempparcod     integer;
alter table serv add column if not exists servnfnum         integer;
alter table serv add column if not exists servsta           char(2);
alter table serv add column if not exists servcadhorario    timestamp;
alter table serv add column if not exists servvltotal       numeric(15, 4) not null default 0;
alter table serv add column if not exists servopnfcod       integer;
alter table serv add column if not exists servcliparcod     integer;
alter table serv add column if not exists servplpgcod       integer;
alter table serv add column if not exists servtccod         integer;
alter table serv add column if not exists servefetusuparcod integer;
alter table serv add column if not exists servefetdt        timestamp;

create table if not exists cte (
    ctecod integer primary key
);
alter table cte add column if not exists cteempparcod     integer;
alter table cte add column if not exists ctenum           integer;
alter table cte add column if not exists ctesta           char(2);
alter table cte add column if not exists ctecadhorario    timestamp;
alter table cte add column if not exists ctevl            numeric(15, 4) not null default 0;
alter table cte add column if not exists cteopnfcod       integer;
alter table cte add column if not exists ctedestparcod    integer;
alter table cte add column if not exists cteplpgcod       integer;
alter table cte add column if not exists ctetccod         integer;
alter table cte add column if not exists cteefetusuparcod integer;
alter table cte add column if not exists cteefetdt        timestamp;

-- Authorisation protocols of the electronic documents (an empty protocol: not yet sent); the invoice's row is the
-- one the main window's count of unsent NF-e reads (nfe_nfcod, the issue kind).
create table if not exists nfe (
    nfe_nfcod integer primary key
);
alter table nfe add column if not exists nfe_infprot_nprot  varchar(20);
alter table nfe add column if not exists nfe_infinut_nprot  varchar(20);
alter table nfe add column if not exists nfe_infdeneg_nprot varchar(20);
alter table nf add column if not exists nftipoemissao char(1) not null default 'P';
create table if not exists nfeserv (
    nfeservservcod integer primary key
);
alter table nfeserv add column if not exists nfeserv_infprot_nprot varchar(20);
create table if not exists ctexml (
    ctexmlctecod integer primary key
);
alter table ctexml add column if not exists ctexml_infprot_nprot varchar(20);

-- Entries found from their source document (the entry's own migration adds these columns where missing too).
alter table cpr add column if not exists cprnfcod   integer;
alter table cpr add column if not exists cprservcod integer;
alter table cpr add column if not exists cprctecod  integer;
create index if not exists cpr_nota on cpr (cprnfcod);
create index if not exists cpr_servico on cpr (cprservcod);
create index if not exists cpr_cte on cpr (cprctecod);

-- The customer-credit ledger takes its keys from seq_clicred, past the rows already there.
create sequence if not exists seq_clicred;
select setval('seq_clicred', greatest((select max(clicredcod) from clicred), 1),
              (select max(clicredcod) from clicred) is not null);
alter table clicred alter column clicredcod set default nextval('seq_clicred');
alter table clicred alter column clicredv type numeric(15, 4);

alter table tc add column if not exists tcpublica char(1) not null default 'S';
