-- The invoice consultation: the operation types it filters by, the correction letters it shows (their texts one row
-- each), and the indexes of its usual searches (a company's invoices of a day by launch, issue or exit date).

create table if not exists topnf (
    topnfcod varchar(2) primary key,
    topnfdes varchar(60)
);
insert into topnf (topnfcod, topnfdes)
select distinct trim(opnftopnfcod), trim(opnftopnfcod) from opnf where coalesce(trim(opnftopnfcod), '') <> ''
on conflict do nothing;

create sequence if not exists nfcce_nfccecod_seq;
create table if not exists nfcce (
    nfccecod          integer primary key default nextval('nfcce_nfccecod_seq'),
    nfccenfcod        integer not null,
    nfcceseq          integer,
    nfccetpamb        integer,
    nfcceveraplic     varchar(20),
    nfccecstat        integer,
    nfccexmotivo      varchar(255),
    nfccedhregevento  timestamp,
    nfccenprot        varchar(20),
    nfcceid           varchar(60),
    nfccecadusuparcod integer,
    nfccecadhorario   timestamp
);
create index if not exists nfcce_nota on nfcce (nfccenfcod);

create table if not exists nfccei (
    nfcceicod       serial primary key,
    nfcceinfccecod  integer not null,
    nfcceidescricao text
);
create index if not exists nfccei_carta on nfccei (nfcceinfccecod);

create index if not exists nf_empresa_lancamento on nf (nfempparcod, (cast(nfcadhorario as date)));
create index if not exists nf_empresa_emissao on nf (nfempparcod, (cast(nfdtemi as date)));
create index if not exists nf_empresa_saida on nf (nfempparcod, (cast(nfdtsai as date)));
