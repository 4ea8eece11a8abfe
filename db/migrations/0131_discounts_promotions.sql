-- Quantity discount policies with their bands, and promotions with their products; what their in-use tests read
-- of the sales orders, what a promotion's conditions name, and the internal messages that announce a promotion.

-- ---- what orders record of them (sales) ------------------------------------------------------------------------

alter table pv add column if not exists pvsta char(2) not null default 'AP';
alter table pvi add column if not exists pvidescqtdecod integer;
alter table pvi add column if not exists pvipromcod integer;
create index if not exists pvi_pvidescqtdecod on pvi (pvidescqtdecod) where pvidescqtdecod > 0;
create index if not exists pvi_pvipromcod on pvi (pvipromcod) where pvipromcod > 0;

-- ---- quantity discount policies ----------------------------------------------------------------------------------

create table if not exists prac (
    praccod integer primary key,
    pracdes varchar(60) not null default ''
);

create table descqtde (
    dqcod          serial primary key,
    dqdescricao    varchar(254),
    dqsta          char(1) not null default 'A',
    dqtipo         char(1) not null default 'A',
    dqdtini        date,
    dqdtfim        date,
    dqprocod       integer references pro (procod),
    dquvecod       integer references uve (uvecod),
    dqempparcod    integer,
    dqloccod       integer,
    dqplpgcod      integer,
    dqpraccod      integer,
    dqlpcod        integer,
    dqatepzmedio   integer,
    dqfv           char(1) not null default 'S',
    dqacao         text,
    dqcadusuparcod integer,
    dqcadhorario   timestamp,
    dqaltusuparcod integer,
    dqalthorario   timestamp
);
-- One active policy per product, packaging and book; no book is book 0, so two active policies without a book
-- conflict too.
create unique index descqtde_ativa_unica on descqtde (dqprocod, dquvecod, coalesce(dqlpcod, 0)) where dqsta = 'A';

create table descqtdei (
    dqidqcod integer not null references descqtde (dqcod) on delete cascade,
    dqiqtde  integer not null,
    dqiqtate integer not null,
    dqitaxa  float not null default 0,
    dqivl    float not null default 0,
    primary key (dqidqcod, dqiqtde, dqiqtate),
    constraint descqtdei_intervalo check (dqiqtate >= dqiqtde),
    constraint descqtdei_taxa_ou_valor check (not (dqitaxa > 0 and dqivl > 0))
);

-- ---- promotions --------------------------------------------------------------------------------------------------

create table if not exists supervisor (
    supparcod integer primary key references par (parcod)
);
alter table rca add column if not exists rcaav char(1) not null default 'N';
alter table rca add column if not exists rca_fv_empparcod integer;
alter table rca add column if not exists rcasupparcod integer;

create table promocao (
    promcod                     serial primary key,
    promdes                     varchar(100),
    promsta                     varchar(10) not null default 'A',
    promtipo                    char(1) not null default 'P',
    promtipovalor               char(1) not null default 'P',
    promvalor                   float not null default 0,
    promdtini                   date,
    promdtfim                   date,
    promempparcod               integer,
    promlivrocod                integer,
    promloccod                  integer,
    promsupparcod               integer,
    promrcaparcod               integer,
    promracod                   integer,
    promcliparcod               integer,
    promgrupoclicod             integer,
    promplpgcod                 integer,
    promtccod                   integer,
    promdeppcod                 integer,
    promsecpcod                 integer,
    promcatcod                  integer,
    promscatcod                 integer,
    promusuparcod               integer,
    promhorario                 timestamp,
    promplpgcondicao            char(1),
    promprocod                  integer,
    promautorizdescespusuparcod integer,
    promautorizdescesphorario   timestamp,
    prompvcod                   integer,
    constraint promocao_periodo check (promdtfim >= promdtini)
);
-- The price function looks for the promotions in force on a day.
create index promocao_vigentes on promocao (promdtini, promdtfim) where promsta = 'A';

-- A promotion's products go with it.
create table promocaoi (
    promipromcod    integer not null references promocao (promcod) on delete cascade,
    promiprocod     integer not null references pro (procod),
    promiuvecod     integer not null default 0,
    promivalor      float not null default 0,
    promivalortab   float,
    promivalorfinal float,
    primary key (promipromcod, promiprocod)
);
create index promocaoi_promiprocod on promocaoi (promiprocod);

-- ---- internal messages (application frame) -----------------------------------------------------------------------

create sequence if not exists mensagem_mens_cod_seq;
create table if not exists mensagem (
    mens_cod     integer primary key default nextval('mensagem_mens_cod_seq'),
    mens_dtlan   timestamp,
    mens_de      integer,
    mens_assunto varchar(254),
    mens_texto1  text
);
