-- Label layouts of the label printers: the layout (printer language, port, the view that supplies the label's data,
-- its columns) and its elements - texts, bar codes, lines and boxes - each under the layout's company and code. The
-- elements go with their layout: they are written in the layout's own transaction, so their key is checked at its
-- commit, and deleted with it.
create table if not exists layetiq (
    leempparcod    integer not null,
    lecod          integer not null,
    ledes          varchar(254) not null,
    letipo         integer default 0,
    leview         varchar(254) not null,
    lemodelo       integer default 0,
    leporta        varchar(254) not null,
    lecolunas      integer default 1,
    le_dif_colunas integer default 0,
    primary key (leempparcod, lecod)
);
create sequence if not exists seq_layetiq;

create table if not exists layetiq_it (
    itempparcod       integer not null,
    itlecod           integer not null,
    itcampo           varchar(254) not null,
    itorientacao      integer default 0,
    itfonte           integer default 0,
    itmultiplicadorh  integer default 0,
    itmultiplicadorv  integer default 0,
    itvertical        integer default 0,
    ithorizontal      integer default 0,
    itsubfonte        integer default 0,
    itimprimirreverso varchar(1) default 'N',
    primary key (itempparcod, itlecod, itcampo),
    foreign key (itempparcod, itlecod) references layetiq (leempparcod, lecod)
        on delete cascade deferrable initially deferred
);

create table if not exists layetiq_icb (
    icbempparcod         integer not null,
    icblecod             integer not null,
    icbcampo             varchar(254) not null,
    icborientacao        integer default 0,
    icbtipobarras        varchar(254),
    icblargurabarralarga integer default 0,
    icblargurabarrafina  integer default 0,
    icbvertical          integer default 0,
    icbhorizontal        integer default 0,
    icbalturacodbarras   integer default 0,
    icbexibecodigo       varchar(1) default 'S',
    primary key (icbempparcod, icblecod, icbcampo),
    foreign key (icbempparcod, icblecod) references layetiq (leempparcod, lecod)
        on delete cascade deferrable initially deferred
);

create table if not exists layetiq_icx (
    icxempparcod           integer not null,
    icxlecod               integer not null,
    icxnum                 integer not null,
    icxvertical            integer default 0,
    icxhorizontal          integer default 0,
    icxlargura             integer default 0,
    icxaltura              integer default 0,
    icxespessuravertical   integer default 0,
    icxespessurahorizontal integer default 0,
    primary key (icxempparcod, icxlecod, icxnum),
    foreign key (icxempparcod, icxlecod) references layetiq (leempparcod, lecod)
        on delete cascade deferrable initially deferred
);

-- Sheets of labels printed on an ordinary page printer; the company's configuration names the one in use
-- (conf.conflaycntuetiq). Measures in centimetres.
create table if not exists confgetiq (
    confgetiqid    serial primary key,
    confgetiqdes   varchar(254) not null,
    confgetiqimpr  varchar(254) not null,
    confgetiqpag   varchar(60) not null,
    confgetiqfonte varchar(254) not null,
    confgetiqms    double precision default 0,
    confgetiqme    double precision default 0,
    confgetiqew    double precision default 0,
    confgetiqeh    double precision default 0,
    confgetiqems   double precision default 0,
    confgetiqeme   double precision default 0,
    confgetiqeql   integer default 0,
    confgetiqecar  integer default 0,
    confgetiqle    integer default 0,
    confgetiqce    integer default 0,
    confgetiqusrid integer,
    confgetiqdt    timestamp
);
