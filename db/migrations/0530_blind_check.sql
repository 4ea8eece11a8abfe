-- The blind check of an entry invoice: one header per invoice and one row per invoice item, holding the invoice
-- quantity beside what the receiving clerk counts and refuses. The goods entry creates it when the company works
-- with blind entry; deleting the invoice deletes its header (and so its items).

create sequence if not exists entrcega_entrcegacodigo_seq;

create table if not exists entrcega (
    entrcegacodigo       integer primary key,
    entrceganfcod        integer not null check (entrceganfcod > 0),
    entrcegasta          char(2) not null default 'P',
    entrcegaacao         text,
    entrcegacadusuparcod integer,
    entrcegacadhorario   timestamp,
    entrcegaaltusuparcod integer,
    entrcegaalthorario   timestamp
);
create index if not exists entrcega_nf on entrcega (entrceganfcod);

create table if not exists entrcegai (
    entrcegaientrcegacodigo integer not null references entrcega (entrcegacodigo) on delete cascade,
    entrcegaiprocod         integer not null,
    entrcegaiuvecod         integer not null,
    entrcegaiqtdenf         double precision default 0,
    entrcegaiqtdeconfer     double precision default 0,
    entrcegaiqtdedevol      double precision default 0,
    entrcegaiobs            text,
    entrcegaicadusuparcod   integer,
    entrcegaicadhorario     timestamp,
    entrcegaialtusuparcod   integer,
    entrcegaialthorario     timestamp,
    -- an invoice may carry one product in two packagings: each is a row of its own
    primary key (entrcegaientrcegacodigo, entrcegaiprocod, entrcegaiuvecod)
);
