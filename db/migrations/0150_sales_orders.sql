-- Sales orders: the header pv, its lines pvi, the negotiated installments pvplpg, the status history pvs and the log
-- of removed lines pvix. Money and quantities are numeric. Earlier migrations made pv and pvi with the few columns
-- they read; the rest are added here.

-- ---- the key ------------------------------------------------------------------------------------------------------

-- One source for every order's code: the order screens take nextval('pv_pvcod_seq') and copy it into pvnumped. The
-- per-company sequences seq_pv<company> draw codes from the same key space and would collide with these, so no order
-- code is taken from them.
create sequence if not exists pv_pvcod_seq;
select setval('pv_pvcod_seq', greatest((select coalesce(max(pvcod), 0) from pv), 1),
              (select coalesce(max(pvcod), 0) from pv) > 0);
alter table pv alter column pvcod set default nextval('pv_pvcod_seq');

-- ---- pv: the columns the order entry screen writes, in its order --------------------------------------------------

alter table pv add column if not exists pvcadusuparcod       integer;
alter table pv add column if not exists pvcadhorario         timestamp;
alter table pv add column if not exists pvaltusuparcod       integer;
alter table pv add column if not exists pvalthorario         timestamp;
alter table pv add column if not exists pvnumped             integer;
alter table pv add column if not exists pvcanal              char(2);
alter table pv add column if not exists pvcliparcod          integer;
alter table pv add column if not exists pvopnfcod            integer;
alter table pv add column if not exists pvplpgcod            integer;
alter table pv add column if not exists pvcol                integer not null default 0;
alter table pv add column if not exists pvtccod              integer;
alter table pv add column if not exists pvvltotal            numeric(15, 4) not null default 0;
alter table pv add column if not exists pvvltotalate         numeric(15, 4) not null default 0;
alter table pv add column if not exists pvvltotalatecar      numeric(15, 4) not null default 0;
alter table pv add column if not exists pvvldesc             numeric(15, 4) not null default 0;
alter table pv add column if not exists pvvlfrete            numeric(15, 4);
alter table pv add column if not exists pvvlseguro           numeric(15, 4);
alter table pv add column if not exists pvindice             numeric(15, 4);
alter table pv add column if not exists pvrcaparcod          integer;
alter table pv add column if not exists pvrcaauxparcod       integer;
alter table pv add column if not exists pvsupparcod          integer;
alter table pv add column if not exists pvpedcli             varchar(15);
alter table pv add column if not exists pvcarcod             integer;
alter table pv add column if not exists pvnomecliente        varchar(80);
alter table pv add column if not exists pvecfnumserie        varchar(30);
alter table pv add column if not exists pvecfcpf             varchar(14);
alter table pv add column if not exists pvfvcodrem           varchar(20);
alter table pv add column if not exists pvtmecod             integer;
alter table pv add column if not exists pvdescpvcod          integer not null default 0;
alter table pv add column if not exists pvtipofrete          char(1) not null default '0';
alter table pv add column if not exists pvcliendcod          integer;
alter table pv add column if not exists pvpropcod            integer;
alter table pv add column if not exists pvmetrocubico        numeric(15, 4);
alter table pv add column if not exists pvrefnfcod           integer;

-- Written by statements of their own.
alter table pv add column if not exists pvobsped             text;
alter table pv add column if not exists pvobsmapa            text;
alter table pv add column if not exists pvobsnf              text;
alter table pv add column if not exists pvbloqobs            text;
alter table pv add column if not exists pvrefpvcod           integer;
alter table pv add column if not exists pvacao               text;
alter table pv add column if not exists pvcbopcod            integer;
alter table pv add column if not exists pvcarcodorig         integer;
alter table pv add column if not exists pvfvenvio            text;
alter table pv add column if not exists pvfvresposta         text;

-- ---- pv: the second column set ----------------------------------------------------------------------------------

alter table pv add column if not exists pvca                 char(2);
alter table pv add column if not exists pvdlanc              timestamp;
alter table pv add column if not exists pvdprog              date;
alter table pv add column if not exists pvparcod             integer;
alter table pv add column if not exists pvrcaaltparcod       integer;
alter table pv add column if not exists pvppcod              integer;
alter table pv add column if not exists pvclpcod             integer;
alter table pv add column if not exists pvclpcodate          integer;
alter table pv add column if not exists pvclippprorrog       integer;
alter table pv add column if not exists pvvt                 numeric(15, 4) not null default 0;
alter table pv add column if not exists pvvtate              numeric(15, 4) not null default 0;
alter table pv add column if not exists pvvtatecar           numeric(15, 4) not null default 0;
alter table pv add column if not exists pvqtdetitens         numeric(15, 4) not null default 0;
alter table pv add column if not exists pvqtdetitensate      numeric(15, 4) not null default 0;
alter table pv add column if not exists pvdesc               numeric(15, 4) not null default 0;
alter table pv add column if not exists pvfrete              numeric(15, 4);
alter table pv add column if not exists pv_seguro            numeric(15, 4);
alter table pv add column if not exists pv_indice            numeric(15, 4);
alter table pv add column if not exists pvobs                text;
alter table pv add column if not exists pvcodrem             varchar(20);
alter table pv add column if not exists pvufmf               char(2);
alter table pv add column if not exists pvacompanhamento     char(1);
alter table pv add column if not exists pv_qtde_cestas       integer;
alter table pv add column if not exists pv_av_codigo         integer;
alter table pv add column if not exists pv_cg_codigo         integer;
alter table pv add column if not exists pvretornofv          text;
alter table pv add column if not exists pv_apelido           varchar(80);
alter table pv add column if not exists pv_sta_emb           char(1);
alter table pv add column if not exists pv_cnpjcpf_ecf       varchar(14);
alter table pv add column if not exists pv_numserieecf       varchar(30);

create index if not exists pv_digitando on pv (pvempparcod, pvcadusuparcod, pvcod) where pvsit = 'DIGITANDO';
create index if not exists pv_pvplpgcod on pv (pvplpgcod);
create index if not exists pv_pvrcaparcod on pv (pvrcaparcod);
create index if not exists pv_pvcarcod on pv (pvcarcod);
create index if not exists pv_pvcadhorario on pv (pvcadhorario);

-- ---- pvi --------------------------------------------------------------------------------------------------------

alter table pvi add column if not exists pvicadusuparcod      integer;
alter table pvi add column if not exists pvicadhorario        timestamp;
alter table pvi add column if not exists pvialtusuparcod      integer;
alter table pvi add column if not exists pvialthorario        timestamp;
alter table pvi add column if not exists pvicanal             char(2);
alter table pvi add column if not exists pviuvedes            varchar(60);
alter table pvi add column if not exists pviuveun             varchar(10);
alter table pvi add column if not exists pviuvemult           numeric(15, 4) not null default 1;
alter table pvi add column if not exists pviqtde              numeric(15, 4) not null default 0;
alter table pvi add column if not exists pviqtdeate           numeric(15, 4) not null default 0;
alter table pvi add column if not exists pviqtdeatecar        numeric(15, 4) not null default 0;
alter table pvi add column if not exists pvivltab             numeric(15, 4) not null default 0;
alter table pvi add column if not exists pvivlven             numeric(15, 4);
alter table pvi add column if not exists pvivltotal           numeric(15, 4) not null default 0;
alter table pvi add column if not exists pvicustocompra       numeric(15, 4);
alter table pvi add column if not exists pvicustoreal         numeric(15, 4);
alter table pvi add column if not exists pvipromcod           integer;
alter table pvi add column if not exists pvidescqtdecod       integer;
alter table pvi add column if not exists pvivlst              numeric(15, 4) not null default 0;
alter table pvi add column if not exists pvivlipi             numeric(15, 4) not null default 0;
alter table pvi add column if not exists pviseq               integer;
alter table pvi add column if not exists pvibasedebcred       numeric(15, 4);
alter table pvi add column if not exists pvidescflex          numeric(15, 4);
alter table pvi add column if not exists pviinfadprod         varchar(254);
alter table pvi add column if not exists pvipedcli            integer;
alter table pvi add column if not exists pvimetrocubico       numeric(15, 4);
-- The order's freight spread over its lines (f_ratear_frete_pedido).
alter table pvi add column if not exists pvivlfrete           numeric(15, 4) not null default 0;
-- The second column set.
alter table pvi add column if not exists pviuvessegcod        integer;
alter table pvi add column if not exists pvivv                numeric(15, 4);
alter table pvi add column if not exists pvivvate             numeric(15, 4);
alter table pvi add column if not exists pvi_val_vendido      numeric(15, 4);
alter table pvi add column if not exists pvi_cesta_id         integer;
alter table pvi add column if not exists pvivcre              numeric(15, 4);
alter table pvi add column if not exists pvivcfi              numeric(15, 4);
alter table pvi add column if not exists pvivcme              numeric(15, 4);
alter table pvi add column if not exists pvivcmf              numeric(15, 4);
alter table pvi add column if not exists pvivccb              numeric(15, 4);
alter table pvi add column if not exists pvicecod             integer;
alter table pvi add column if not exists pvicrcecrcod         integer;
alter table pvi add column if not exists pvicrceperccom       numeric(15, 4);
alter table pvi add column if not exists pvicrcepercdesc      numeric(15, 4);
alter table pvi add column if not exists pvicrcepercded       numeric(15, 4);
alter table pvi add column if not exists pvicrcepercinter     numeric(15, 4);
alter table pvi add column if not exists pvicrcepercmin       numeric(15, 4);
alter table pvi add column if not exists pvicrcecarencia      integer;
alter table pvi add column if not exists pvi_orig_uvessegcod  integer;
alter table pvi add column if not exists pvi_orig_uveun       varchar(10);
alter table pvi add column if not exists pvi_orig_uvemult     numeric(15, 4);
alter table pvi add column if not exists pvi_orig_qtde        numeric(15, 4);
alter table pvi add column if not exists pvi_orig_qtdeate     numeric(15, 4);
alter table pvi add column if not exists pvi_orig_qtdeatecar  numeric(15, 4);
alter table pvi add column if not exists pvi_orig_vv          numeric(15, 4);
alter table pvi add column if not exists pvi_orig_vvate       numeric(15, 4);

-- A line is one sequence of one order of one company.
create unique index if not exists pvi_linha on pvi (pvipvempparcod, pvipvcod, pviseq);
create index if not exists pvi_pedido on pvi (pvipvcod);

-- ---- negotiated installments, status history, removed lines -----------------------------------------------------

create table if not exists pvplpg (
    pvplpgpvcod  integer not null,
    pvplpgparc   integer not null,
    pvplpgtccod  integer,
    pvplpgv      numeric(15, 4) not null default 0,
    pvplpgdtvenc date,
    primary key (pvplpgpvcod, pvplpgparc)
);

create table if not exists pvs (
    pvscod        bigserial primary key,
    pvspvempparcod integer not null,
    pvspvcod      integer not null,
    pvsparcod     integer,
    pvspvsta      char(2) not null,
    pvsdhi        timestamp not null default now(),
    pvsdhf        timestamp,
    pvsobs        varchar(254),
    pvspvtccod    integer,
    pvspvppcod    integer
);
create index if not exists pvs_pedido on pvs (pvspvempparcod, pvspvcod);

-- Written positionally ("insert into pvix values (:0 .. :7)"): the column order is part of the interface.
create table if not exists pvix (
    pvixempparcod  integer not null,
    pvixpvcod      integer not null,
    pvixprocod     integer not null,
    pvixuvessegcod integer,
    pvixqtde       numeric(15, 4),
    pvixvv         numeric(15, 4),
    pvixparcod     integer,
    pvixdh         timestamp
);
create index if not exists pvix_pedido on pvix (pvixempparcod, pvixpvcod);

-- ---- the twin columns -------------------------------------------------------------------------------------------

-- Where the two column sets of pv and pvi name one fact in one unit, both columns are kept: each reader and writer
-- uses the name its screen gives, and this trigger copies whichever twin a statement wrote into the other. On insert
-- a twin left empty takes the other's value; on update the twin that changed is copied over the one that did not
-- (a statement that writes both keeps what it wrote). The pairs, once:
--   pv  pvcanal       <-> pvca            channel: TL <-> TA, OP <-> TP, BL <-> BL (other codes are not copied)
--   pv  pvcadhorario  <-> pvdlanc         when the order was entered
--   pv  pvdtprog      <-> pvdprog         programmed date (pvdtprog carries a time, pvdprog the date alone)
--   pv  pvrcaparcod   <-> pvparcod        sales representative
--   pv  pvrcaauxparcod<-> pvrcaaltparcod  auxiliary (alternative) representative
--   pv  pvvlfrete     <-> pvfrete         freight
--   pv  pvvlseguro    <-> pv_seguro       insurance
--   pv  pvindice      <-> pv_indice       price index
--   pv  pvobsnf       <-> pvobs           invoice observation
--   pv  pvfvcodrem    <-> pvcodrem        the order's code in the sales-force program
--   pv  pvfvresposta  <-> pvretornofv     the sales-force program's answer
--   pv  pvecfcpf      <-> pv_cnpjcpf_ecf  final consumer's document on the coupon
--   pv  pvecfnumserie <-> pv_numserieecf  serial number of the fiscal printer
--   pvi pvivlven      <-> pvivv           sale value of one packaging
-- Not twins: pvvltotal/pvvt and the attended totals (the first set's carry freight and insurance), pvvldesc/pvdesc
-- (the table-price discount of the lines against an order discount), pvplpgcod/pvppcod (plans of two tables).

-- The channel: the codes of the two sets differ; a code the other set has none for is not copied.
create or replace function f_pv_canal() returns trigger
language plpgsql as $$
declare
    ca    char(2) := case new.pvcanal when 'TL' then 'TA' when 'OP' then 'TP' when 'BL' then 'BL' end;
    canal char(2) := case new.pvca when 'TA' then 'TL' when 'TP' then 'OP' when 'BL' then 'BL' end;
begin
    if tg_op = 'INSERT' then
        if new.pvca is null then new.pvca := ca;
        elsif new.pvcanal is null then new.pvcanal := canal; end if;
    elsif new.pvcanal is distinct from old.pvcanal and new.pvca is not distinct from old.pvca then
        new.pvca := coalesce(ca, new.pvca);
    elsif new.pvca is distinct from old.pvca and new.pvcanal is not distinct from old.pvcanal then
        new.pvcanal := coalesce(canal, new.pvcanal);
    end if;
    return new;
end;
$$;

-- The other pairs, given to the trigger as its arguments (column, twin, column, twin ...), each value converted to
-- its twin's type.
create or replace function f_gemeas() returns trigger
language plpgsql as $$
declare
    novo    jsonb := to_jsonb(new);
    antigo  jsonb := case when tg_op = 'UPDATE' then to_jsonb(old) end;
    copia   jsonb := '{}';
    a       text;
    b       text;
begin
    for i in 0 .. tg_nargs - 2 by 2 loop
        a := tg_argv[i];
        b := tg_argv[i + 1];
        if tg_op = 'INSERT' then
            if novo -> b = 'null' and novo -> a <> 'null' then
                copia := copia || jsonb_build_object(b, novo -> a);
            elsif novo -> a = 'null' and novo -> b <> 'null' then
                copia := copia || jsonb_build_object(a, novo -> b);
            end if;
        elsif novo -> a is distinct from antigo -> a and novo -> b is not distinct from antigo -> b then
            copia := copia || jsonb_build_object(b, novo -> a);
        elsif novo -> b is distinct from antigo -> b and novo -> a is not distinct from antigo -> a then
            copia := copia || jsonb_build_object(a, novo -> b);
        end if;
    end loop;
    if copia <> '{}' then
        new := jsonb_populate_record(new, copia);
    end if;
    return new;
end;
$$;

drop trigger if exists pv_canal on pv;
create trigger pv_canal before insert or update on pv for each row execute function f_pv_canal();
drop trigger if exists pv_gemeas on pv;
create trigger pv_gemeas before insert or update on pv for each row execute function f_gemeas(
    'pvcadhorario', 'pvdlanc', 'pvdtprog', 'pvdprog', 'pvrcaparcod', 'pvparcod', 'pvrcaauxparcod', 'pvrcaaltparcod',
    'pvvlfrete', 'pvfrete', 'pvvlseguro', 'pv_seguro', 'pvindice', 'pv_indice', 'pvobsnf', 'pvobs',
    'pvfvcodrem', 'pvcodrem', 'pvfvresposta', 'pvretornofv', 'pvecfcpf', 'pv_cnpjcpf_ecf',
    'pvecfnumserie', 'pv_numserieecf');
drop trigger if exists pvi_gemeas on pvi;
create trigger pvi_gemeas before insert or update on pvi for each row execute function f_gemeas('pvivlven', 'pvivv');

-- ---- what the order screen reads of other subsystems --------------------------------------------------------------

-- Discount authorisation requests: the order screen reads an order's pending request and deletes the requests of an
-- order given up.
create table if not exists descpv (
    descpvcod               serial primary key
);
alter table descpv add column if not exists descpvtipo             char(1);
alter table descpv add column if not exists descpvpvcod            integer;
alter table descpv add column if not exists descpvpviprocod        integer;
alter table descpv add column if not exists descpvpviseq           integer;
alter table descpv add column if not exists descpvparecerusuparcod integer;
alter table descpv add column if not exists descpvparecer          char(1);
alter table descpv add column if not exists descpvdesctab          numeric(15, 4);
alter table descpv add column if not exists descpvdescsolicitado   numeric(15, 4);
create index if not exists descpv_pedido on descpv (descpvpvcod);

-- Titles: the client statement of the order screen.
create table if not exists doc (
    docempparcod integer not null,
    doccod       integer not null,
    primary key (docempparcod, doccod)
);
alter table doc add column if not exists doctipo            varchar(3);
alter table doc add column if not exists docsta             char(2);
alter table doc add column if not exists docdevparcod       integer;
alter table doc add column if not exists docdlan            timestamp;
alter table doc add column if not exists docdvenc           date;
alter table doc add column if not exists docdvenco          date;
alter table doc add column if not exists docdpag            date;
alter table doc add column if not exists docv               numeric(15, 4) not null default 0;
alter table doc add column if not exists doctccod           integer;
alter table doc add column if not exists docbancod          integer;
alter table doc add column if not exists docag              varchar(10);
alter table doc add column if not exists doccc              varchar(15);
alter table doc add column if not exists docavalistaparcod   integer;
create index if not exists doc_devedor on doc (docdevparcod, docsta);

alter table tc add column if not exists tctdoc       char(2);
alter table tc add column if not exists tcpzmediomin integer;
alter table tc add column if not exists tcpzmediomax integer;

-- Invoices: the client's purchase history and the loads' totals.
alter table nf add column if not exists nfpvcod    integer;
alter table nf add column if not exists nfserie    varchar(4);
alter table nf add column if not exists nfdtemi    timestamp;
alter table nf add column if not exists nfvl       numeric(15, 4);
alter table nf add column if not exists nfvc       numeric(15, 4);
alter table nf add column if not exists nfplpgcod  integer;
alter table nf add column if not exists nftccod    integer;
alter table nf add column if not exists nfcarcod   integer;
alter table nf add column if not exists nfpvcarcod integer;
alter table nf add column if not exists nfpesob    numeric(15, 4);
alter table nf add column if not exists nfvol      numeric(15, 4);
create index if not exists nf_nfpvcod on nf (nfpvcod);
create index if not exists nf_nfparcod on nf (nfparcod);
create index if not exists nf_carga on nf (nfpvcarcod, nfempparcod);

alter table opnf add column if not exists opnfesp varchar(2);
-- The table value of an invoiced unit, beside its sold value (nfivl / nfiqtde).
alter table nfi add column if not exists nfivltab numeric(15, 4);

-- The sales-force program's transmission area: the answer it gave to an order.
create schema if not exists zarvel;
create table if not exists zarvel.ped (
    ped_codigo     integer primary key,
    ped_rcacod     integer,
    ped_obsretorno text
);

-- Invoice number sequences per company and print layout, and the layout of each operation.
create table if not exists el (
    elempparcod integer not null,
    ellaycod    integer not null,
    elnfnum     integer not null default 0,
    elnfserie   varchar(4) not null default '',
    elserie     varchar(4),
    elimp       varchar(254),
    elqinf      integer,
    primary key (elempparcod, ellaycod)
);
alter table eol add column if not exists eollaycod integer;
