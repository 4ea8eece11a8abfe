-- The collector count by barcode: one row per collection of a user and one per scanned line (lines are only
-- inserted). Nothing else reads them; they change no stock.
create sequence if not exists contagem_contagcod_seq;
create table if not exists contagem (
    contagcod        integer primary key,
    contagempparcod  integer not null,
    contagusuparcod  integer not null,
    contaginihorario timestamp,
    contagfimhorario timestamp,
    contagsta        char(2) not null default 'AB' check (contagsta in ('AB', 'FE'))
);
create index if not exists contagem_usuario on contagem (contagusuparcod, contagempparcod, contagsta);

create table if not exists contagemi (
    contagicontagcod  integer not null references contagem (contagcod) on delete cascade,
    contagicodbar     text,
    contagiprocod     integer,
    contagiqtde       integer not null,
    contagicadhorario timestamp,
    contagiuvecod     integer,
    contagiuvedes     varchar(60),
    contagiuveun      varchar(10),
    contagiuvemult    numeric(15, 4)
);
create index if not exists contagemi_contagem on contagemi (contagicontagcod);

-- The disaggregation of an entry invoice: its time (null while it is still to be cut) and one row per cut made,
-- with the quantity that entered and its value at the main line's unit costs.
alter table nf add column if not exists nfdesaghorario timestamp;
alter table nf add column if not exists nfdesagusuparcod integer;
create table if not exists nfdesag (
    nfdesagnfcod        integer not null,
    nfdesagprincprocod  integer not null,
    nfdesagprocod       integer not null,
    nfdesagqtde         numeric(15, 4) not null,
    nfdesagcustocompra  numeric(15, 4) not null default 0,
    nfdesagcustoreal    numeric(15, 4) not null default 0,
    primary key (nfdesagnfcod, nfdesagprincprocod, nfdesagprocod)
);
-- The list of invoices still to cut reads the entries without a disaggregation time.
create index if not exists nf_sem_desagregacao on nf (nfdtemi, nfnum) where nfdesaghorario is null;
