-- Production: the compositions of the products a company makes (finished quantity per run, raw materials and cost
-- items per run), the cost-item register, and the production orders with their items, raw materials, cost items,
-- lots and one movement row per item and production entry. Quantities of an order count runs of the composition.

create sequence if not exists seq_icp;
create table if not exists icp (
    icpcod integer primary key default nextval('seq_icp'),
    icpdes varchar(40)
);

create table if not exists proacabado (
    proacabprocod integer primary key references pro (procod),
    proacabqtde   numeric(15, 6) not null default 1 check (proacabqtde > 0)
);

create table if not exists promp (
    prompprocod  integer not null references pro (procod),
    prompmpcod   integer not null references pro (procod),
    prompmpqtde  numeric(15, 6) not null default 0,
    primary key (prompprocod, prompmpcod)
);

create table if not exists proicp (
    proicpprocod integer not null references pro (procod),
    proicpicpcod integer not null references icp (icpcod),
    proicpv      numeric(15, 4) not null default 0,
    primary key (proicpprocod, proicpicpcod)
);
create index if not exists proicp_icp on proicp (proicpicpcod);

create sequence if not exists op_opcod_seq;
create table if not exists op (
    opcod          integer primary key,
    opempparcod    integer not null,
    opsta          char(2) not null default 'AA' check (opsta in ('AA', 'SP', 'PD', 'EX')),
    opcadusuparcod integer,
    opcadhorario   timestamp,
    opaltusuparcod integer,
    opalthorario   timestamp,
    opacao         text,
    opobs          text,
    opobsentrada   text,
    opcbpropcod    integer
);
create index if not exists op_empresa_status on op (opempparcod, opsta);

create table if not exists opi (
    opiopcod            integer not null references op (opcod),
    opiprocod           integer not null references pro (procod),
    opiqtde             numeric(15, 4) not null default 0,
    opiqtdeate          numeric(15, 4) not null default 0,
    opiqtdeperda        numeric(15, 4) not null default 0,
    opiproacabqtde      numeric(15, 6) not null default 1,
    opicustocompra      numeric(15, 4) not null default 0,
    opicustoreal        numeric(15, 4) not null default 0,
    opicustomediocompra numeric(15, 4) not null default 0,
    opicustomedioreal   numeric(15, 4) not null default 0,
    opiopempparcod      integer,
    opiuvessegcod       integer,
    primary key (opiopcod, opiprocod)
);

create table if not exists opimp (
    opimpopiopcod         integer not null,
    opimpopiprocod        integer not null,
    opimpprocod           integer not null references pro (procod),
    opimpqtde             numeric(15, 6) not null default 0,
    opimpreprocesso       char(1) not null default 'S',
    opimpvl               numeric(15, 4),
    opimppercdesc         numeric(15, 4),
    opimpvlven            numeric(15, 4),
    opimpcustocompra      numeric(15, 4) not null default 0,
    opimpcustoreal        numeric(15, 4) not null default 0,
    opimpcustomediocompra numeric(15, 4) not null default 0,
    opimpcustomedioreal   numeric(15, 4) not null default 0,
    opimpopiopempparcod   integer,
    opimpmpcod            integer,
    opimpmpqtde           numeric(15, 6),
    opimpopissegcod       integer,
    primary key (opimpopiopcod, opimpopiprocod, opimpprocod),
    foreign key (opimpopiopcod, opimpopiprocod) references opi (opiopcod, opiprocod) on delete cascade
);
-- The reservation totals the raw materials of a company's open orders.
create index if not exists opimp_mp on opimp (opimpprocod);

create table if not exists opiicp (
    opiicpopiopcod  integer not null,
    opiicpopiprocod integer not null,
    opiicpicpcod    integer not null references icp (icpcod),
    opiicpicpv      numeric(15, 4) not null default 0,
    primary key (opiicpopiopcod, opiicpopiprocod, opiicpicpcod)
);

create table if not exists opilote (
    opilotecadusuparcod integer,
    opilotecadhorario   timestamp,
    opilotealtusuparcod integer,
    opilotealthorario   timestamp,
    opiloteopempparcod  integer not null,
    opiloteopcod        integer not null references op (opcod),
    opiloteprocod       integer not null,
    opiloteuvecod       integer not null,
    opiloteuvedes       varchar(60),
    opiloteuveun        varchar(10),
    opiloteuvemult      numeric(15, 4),
    opilotelotecod      integer not null,
    opiloteqtde         numeric(15, 4) not null default 0,
    primary key (opiloteopcod, opiloteprocod, opiloteuvecod, opilotelotecod)
);

-- One row per item and production entry. A reversal moves the stock of the rows it undoes back and marks them, so
-- a later reversal of the reopened order undoes only what entered after it.
create table if not exists opmv (
    opmvcod          serial primary key,
    opmvcadusuparcod integer,
    opmvcadhorario   timestamp,
    opmvopcod        integer not null references op (opcod),
    opmvprocod       integer not null,
    opmvqtde         numeric(15, 4) not null default 0,
    opmvqtdeperda    numeric(15, 4) not null default 0,
    opmvperdaentrada numeric(15, 4) not null default 0,
    opmvestornado    char(1) not null default 'N'
);
create index if not exists opmv_op on opmv (opmvopcod);

-- The lots each entry put into stock, so that its reversal takes them out again.
create table if not exists opmvlote (
    opmvlotemvcod   integer not null references opmv (opmvcod),
    opmvlotelotecod integer not null,
    opmvloteuvecod  integer not null,
    opmvloteqtde    numeric(15, 4) not null,
    primary key (opmvlotemvcod, opmvlotelotecod, opmvloteuvecod)
);
