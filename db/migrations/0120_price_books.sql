-- Price books and the price of each product in each book: the book grown to its register's columns, the price
-- record, the book's price columns, and the tax rows and company percentages a price is formed with (created with
-- the columns read so far when no earlier migration made them).
-- Rows that use a book refer to it by foreign key, so a book still in use cannot be deleted; the register names
-- the use from the referring table.

-- ---- the price book ---------------------------------------------------------------------------------------------

alter table lp alter column lpdes type varchar(80);
alter table lp add column if not exists lppercfrete          numeric(15, 4) not null default 0;
alter table lp add column if not exists lplpcod              integer;
alter table lp add column if not exists lplpperc             numeric(15, 4) not null default 0;
alter table lp add column if not exists lpaplicmgideallpbase char(1) not null default 'N';
alter table lp add column if not exists lpaplicdesclpbase    char(1) not null default 'N';
alter table lp add column if not exists lpaplicaumlpbase     char(1) not null default 'N';

-- A derived book names another book as its base (none: null); never itself.
update lp set lplpcod = null where lplpcod = lpcod or not exists (select 1 from lp b where b.lpcod = lp.lplpcod);
alter table lp add constraint lp_lplpcod_fkey foreign key (lplpcod) references lp (lpcod);
alter table lp add constraint lp_base_outro check (lplpcod is null or lplpcod <> lpcod);
create index if not exists lp_lplpcod on lp (lplpcod);

-- The company that owns the book.
update lp set lpempparcod = null where not exists (select 1 from emp where empparcod = lpempparcod);
alter table lp add constraint lp_lpempparcod_fkey foreign key (lpempparcod) references emp (empparcod);

create sequence if not exists lp_lpcod_seq owned by lp.lpcod;
select setval('lp_lpcod_seq', greatest((select max(lpcod) from lp), 0) + 1, false);

-- ---- what else points at a book ---------------------------------------------------------------------------------

alter table loc add column if not exists loclpcod integer;
create index if not exists loc_loclpcod on loc (loclpcod);
create index if not exists cli_clilpcod on cli (clilpcod);
create index if not exists clilp_clilplpcod on clilp (clilplpcod);

-- The company's default book.
update conf set conflpcod = null where conflpcod is not null and not exists (select 1 from lp where lpcod = conflpcod);
alter table conf add constraint conf_conflpcod_fkey foreign key (conflpcod) references lp (lpcod);

-- The price columns of a book (payment terms priced with their own percentage, discount and term extension).
create table if not exists lpclp (
    lpclplpcod    integer not null,
    lpclpclpcod   integer not null,
    lpclppercfin  numeric(15, 4) not null default 0,
    lpclpdesc     numeric(15, 4) not null default 0,
    lpclpprorrog  integer not null default 0,
    primary key (lpclplpcod, lpclpclpcod)
);
alter table lpclp add constraint lpclp_lpclplpcod_fkey foreign key (lpclplpcod) references lp (lpcod);

-- ---- the price of a product in a book ---------------------------------------------------------------------------

-- The first fourteen columns keep this order: two writers insert rows by position. Prices and percentages have
-- four decimals. A null fixed expense means the company's (emppercdespfixa).
create table preco (
    precocadusuparcod        integer,
    precocadhorario          timestamp,
    precoaltusuparcod        integer,
    precoalthorario          timestamp,
    acao                     varchar(100),
    precolpcod               integer not null references lp (lpcod),
    precoprocod              integer not null references pro (procod),
    precodisp                char(1) not null default 'S' check (precodisp in ('S', 'N')),
    precoperccom             numeric(15, 4) not null default 0,
    precomargideal           numeric(15, 4) not null default 0,
    precovlvendafuturo       numeric(15, 4) not null default 0,
    precovlvendaatual        numeric(15, 4) not null default 0,
    precodesc                numeric(15, 4) not null default 0,
    precoaum                 numeric(15, 4) not null default 0,
    precoperccomercial       numeric(15, 4) not null default 0,
    precopercdespfixa        numeric(15, 4),
    precopercoutrasdespvenda numeric(15, 4) not null default 0,
    precopercncontr          numeric(15, 4) not null default 0,
    precomarkupideal         numeric(15, 4) not null default 0,
    precoanthorario          timestamp,
    precoantvlvenda          numeric(15, 4),
    primary key (precolpcod, precoprocod)
);
create index preco_precoprocod on preco (precoprocod);

-- ---- what a price is formed with --------------------------------------------------------------------------------

alter table emp add column if not exists emppercdespfixa numeric(15, 4) not null default 0;
alter table emp add column if not exists emppercirpj     numeric(15, 4) not null default 0;
alter table emp add column if not exists empperccsll     numeric(15, 4) not null default 0;

-- Tax groups, the tax rules of an NCM and of one product (the product's rule comes first), and the PIS/COFINS
-- situations per regime.
create table if not exists gt (
    gtcod integer primary key,
    gtdes varchar(150) not null default ''
);
alter table gt add column if not exists gtaliqicms           numeric(15, 4) not null default 0;
alter table gt add column if not exists gtaliqefet           numeric(15, 4) not null default 0;
alter table gt add column if not exists gtpercredbc          numeric(15, 4) not null default 0;
alter table gt add column if not exists gtstiva              numeric(15, 4) not null default 0;
alter table gt add column if not exists gtstaliqicms         numeric(15, 4) not null default 0;
alter table gt add column if not exists gtstpercredbc        numeric(15, 4) not null default 0;
alter table gt add column if not exists gtperccredicmsbenef  numeric(15, 4) not null default 0;
alter table gt add column if not exists gtbenefredaliqsaida   numeric(15, 4) not null default 0;
alter table gt add column if not exists gtbenefredaliqentrada numeric(15, 4) not null default 0;

create table if not exists trib (
    tribncm        varchar(254) not null,
    tribregtribcod integer not null,
    tribuforig     char(2) not null,
    tribufdest     char(2) not null,
    tribgtcod      integer not null references gt (gtcod),
    primary key (tribregtribcod, tribuforig, tribufdest, tribncm)
);

create table if not exists tribpro (
    tribproprocod     integer not null,
    tribproregtribcod integer not null,
    tribprouforig     char(2) not null,
    tribproufdest     char(2) not null,
    tribprogtcod      integer not null references gt (gtcod),
    primary key (tribproprocod, tribproregtribcod, tribprouforig, tribproufdest)
);

create table if not exists cstpiscofins (
    cstpiscofins_cod        varchar(4) not null,
    cstpiscofins_regtribcod integer not null,
    cstpiscofins_descricao  varchar(254) not null default '',
    cstpiscofins_nat        char(1),
    cstpiscofins_aliq_pis    numeric(15, 4) not null default 0,
    cstpiscofins_aliq_cofins numeric(15, 4) not null default 0,
    primary key (cstpiscofins_cod, cstpiscofins_regtribcod)
);

-- Descriptions typed anywhere in them find a product at the price function's search.
create index if not exists pro_prodes_trgm on pro using gin (prodes gin_trgm_ops);
