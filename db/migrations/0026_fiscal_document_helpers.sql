-- What the fiscal document routines read and write: the invoice operation's columns, the operation of an order and
-- the status history of an invoice.
alter table opnf add column if not exists opnfcpr                char(1);
alter table opnf add column if not exists opnf_conta_id          integer;
alter table opnf add column if not exists opnfgt                 char(1);
alter table opnf add column if not exists opnfgtcode             integer;
alter table opnf add column if not exists opnfgtcodi             integer;
alter table opnf add column if not exists opnfcfop               char(1);
alter table opnf add column if not exists opnfcfopcode           integer;
alter table opnf add column if not exists opnfcfopcodi           integer;
alter table opnf add column if not exists opnfcfopcodincontricms integer;
alter table opnf add column if not exists opnfesp                varchar(2);
alter table opnf add column if not exists opnfcv                 char(1);
alter table opnf add column if not exists opnftrat               varchar(2);
alter table opnf add column if not exists opnfcped               char(1);
alter table opnf add column if not exists opnfpiscofins          char(1);
alter table opnf add column if not exists opnf_cc_id             integer;
alter table opnf add column if not exists opnftipoemissaonf      char(1);
alter table opnf add column if not exists opnfestpend            char(1);
alter table opnf add column if not exists opnf_nao_mov_est       char(1);
alter table opnf add column if not exists opnfbloqest            char(1);

alter table pv add column if not exists pvopnfcod integer;

-- An invoice's statuses, one entry per change; the current one has no end. One open entry per invoice.
create table if not exists nfs (
    nfsnfempparcod integer not null,
    nfsnfparcod    integer not null,
    nfsnfnum       integer not null,
    nfsnfserie     varchar(3) not null default '',
    nfsnfsta       varchar(2) not null default '',
    nfsdhi         timestamp not null,
    nfsdhf         timestamp,
    nfsobs         varchar(254),
    nfsparcod      integer
);
create unique index if not exists nfs_aberta on nfs (nfsnfempparcod, nfsnfparcod, nfsnfnum, nfsnfserie)
    where nfsdhf is null;
