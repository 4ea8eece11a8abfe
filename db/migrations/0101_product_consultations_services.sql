-- What the product registers' consultations and the service items register read and keep.

-- Fiscal registers the product record points to: the NCM codes, the CEST codes and the genres of goods.
create table if not exists ncm (
    ncmnum varchar(254) primary key,
    ncmdes text not null default ''
);
create table if not exists cest (
    cestnum varchar(15) primary key,
    cestdes text not null default ''
);
create table if not exists genero (
    gencod char(2) primary key,
    gendes text not null default ''
);

-- The ICMS situation of a tax group, listed beside its rate (the tax groups as the price books make them).
create table if not exists gt (
    gtcod integer primary key,
    gtdes varchar(150) not null default ''
);
alter table gt add column if not exists gtcstcod varchar(3);

-- When an invoice was recorded (the lot statement lists in that order).
alter table nf add column if not exists nfcadhorario timestamp;

-- Lot movements (stock writes them; the product register lists them).
create table if not exists estlotemv (
    estlotemvcod serial primary key,
    estlotemvempparcod integer not null,
    estlotemvprocod integer not null,
    estlotemvlotecod integer not null,
    estlotemvcadhorario timestamp not null default now(),
    estlotemvnatcod char(1),
    estlotemvesp varchar(10),
    estlotemvuvemult numeric(15, 4),
    estlotemvqtde numeric(15, 4),
    estlotemvqtdelote numeric(15, 4),
    estlotemvrotina text,
    estlotemvhistorico text,
    estlotemvdoccod integer,
    estlotemvcadusuparcod integer
);
create index if not exists estlotemv_lote on estlotemv (estlotemvempparcod, estlotemvprocod, estlotemvlotecod);

-- Service items and the service invoice items that charge them (goods entry owns servi).
create table if not exists proserv (
    proservcod serial primary key,
    proservdes varchar(120) not null,
    proservun varchar(10),
    proservref varchar(20),
    proservncm varchar(40),
    proservvl numeric(15, 4) not null check (proservvl > 0),
    proservobs text,
    proservcadusuparcod integer,
    proservcadhorario timestamp,
    proservaltusuparcod integer,
    proservalthorario timestamp
);
-- Two items never share a description, blanks around it aside, whoever saves them.
create unique index if not exists proserv_descricao_unica on proserv (trim(proservdes));

create table if not exists servi (
    servinfcod integer,
    serviproservcod integer references proserv (proservcod)
);
create index if not exists servi_proserv on servi (serviproservcod);
