-- Releasing entry invoices into stock: the average accounting cost beside the average purchase cost, the price
-- suggestions of an entry's lines, and one third-party invoice per company, supplier, number and series.
alter table est add column if not exists estcustorealmedio numeric(15, 4) not null default 0;

create table if not exists nfisugpr (
    nfisugprnfcod          integer not null,
    nfisugprseq            integer,
    nfisugprprocod         integer not null,
    nfisugpruvecod         integer,
    nfisugprcustocompraant numeric(15, 4) not null default 0,
    nfisugprstp            numeric(15, 4) not null default 0,
    nfisugprmargatual      numeric(15, 4) not null default 0,
    nfisugprvlvendasug     numeric(15, 4) not null default 0,
    nfisugprvlvendaatual   numeric(15, 4) not null default 0,
    nfisugprcustorealant   numeric(15, 4) not null default 0
);
create index if not exists nfisugpr_nota on nfisugpr (nfisugprnfcod, nfisugprprocod, nfisugpruvecod);

-- Two clerks entering the same supplier invoice at once both pass the screen's duplicate test; the key refuses
-- the second save. Excluded invoices free their number.
create unique index if not exists nf_entrada_terceiros on nf (nfempparcod, nfparcod, nfnum, nfserie)
    where nftipoemissao = 'T' and coalesce(nfsta, '') <> 'EX';
