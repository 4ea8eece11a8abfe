-- What the client consultations, the client analysis and the representative's activity tabs read: the title and
-- invoice columns they show, the client's credit movements and the products it keeps in stock. The views over
-- titles and invoices are in db/functions (finance.sql, faturamento.sql).

create schema if not exists sd;

create table if not exists doc (
    docempparcod integer not null,
    doccod       integer not null,
    primary key (docempparcod, doccod)
);

alter table doc add column if not exists docrcaparcod    integer;
alter table doc add column if not exists docdbai         date;
alter table doc add column if not exists docdemi         date;
alter table doc add column if not exists doc_notafiscal  varchar(20);
alter table doc add column if not exists docnum          varchar(20);
alter table doc add column if not exists docparc         varchar(5);
alter table doc add column if not exists docnn           varchar(30);
alter table doc add column if not exists doc_cart_codigo integer not null default 1;
alter table doc add column if not exists docdescb        numeric(15, 4) not null default 0;
alter table doc add column if not exists docmultab       numeric(15, 4) not null default 0;
alter table doc add column if not exists docobs          varchar(254);
create index if not exists doc_rca on doc (docempparcod, docrcaparcod);

-- The portfolio a title is kept in.
create table if not exists carteiras (
    cart_codigo    integer primary key,
    cart_descricao varchar(60) not null default ''
);

alter table nf add column if not exists nfrcaparcod integer;
alter table nf add column if not exists nftranspcod integer;
alter table nf add column if not exists nfdtlan     timestamp;
alter table nf add column if not exists nfdtsai     timestamp;
alter table nf add column if not exists nfvlfrete   numeric(15, 4);
alter table nf add column if not exists nfvlseguro  numeric(15, 4);

create table if not exists nfi (
    nfinfcod integer not null
);
-- An item names its invoice by the invoice's party, number, series and company besides its code.
alter table nfi add column if not exists nfinfparcod integer;
alter table nfi add column if not exists nfinfnum    integer;
alter table nfi add column if not exists nfinfserie  varchar(4);
alter table nfi add column if not exists nfiuvedes   varchar(60);
alter table nfi add column if not exists nfiuveun    varchar(10);
alter table nfi add column if not exists nfivlunit   numeric(15, 4);
create index if not exists nfi_nfinfcod on nfi (nfinfcod);

alter table opnf add column if not exists opnftopnfcod varchar(2) not null default '';
alter table opnf add column if not exists opnfsta      varchar(10) not null default '';

-- The client's credit movements ('C' credit, 'D' debit) and its balance.
create table if not exists clicred (
    clicredcod       serial primary key,
    clicredcliparcod integer not null references par (parcod),
    clicredv         numeric(15, 2) not null default 0,
    clicreddlanc     timestamp not null default now(),
    clicredfunparcod integer,
    clicredtipo      char(1) not null check (clicredtipo in ('C', 'D')),
    clicredobs       varchar(254),
    clicreddoccod    integer
);
create index if not exists clicred_cliente on clicred (clicredcliparcod);
alter table cli add column if not exists clicred numeric(15, 2) not null default 0;

-- The products a client keeps in stock, per packaging.
create table if not exists estcli (
    estcliparcod     integer not null references par (parcod),
    estcliprocod     integer not null,
    estcliuvessegcod integer not null,
    estcliestmin     numeric(15, 4) not null default 0,
    estcliest        numeric(15, 4) not null default 0,
    estclipercmax    numeric(15, 4) not null default 0,
    primary key (estcliparcod, estcliprocod, estcliuvessegcod)
);
