-- The after-sale service sheets and their products. A product stands once in a sheet; a sheet's products go with it.
create sequence if not exists seq_fa;
create table if not exists fa (
    facod              integer primary key,
    faempparcod        integer,
    facadusuparcod     integer,
    faprotocolo        varchar(40) not null,
    fadtlanc           date,
    fadtfech           date,
    facliparcod        integer not null,
    facfparcod         integer not null,
    fanfcod            integer,
    fanfnum            integer not null,
    fanfserie          varchar(3) not null,
    favl               numeric(15, 4),
    facanal            text not null,
    fadtencaminhamento date not null,
    fadepecod          integer not null,
    fareclamante       varchar(120) not null,
    fafinalizado       char(1) not null default 'N',
    fasta              varchar(2) not null default 'AA',
    faurl              varchar(254)
);
create table if not exists fai (
    faifacod   integer not null references fa (facod) on delete cascade,
    faiprocod  integer not null,
    faiprovl   numeric(15, 4) not null,
    faidefeito varchar(254) not null,
    faiobs     varchar(254),
    constraint pk_fai primary key (faifacod, faiprocod)
);
