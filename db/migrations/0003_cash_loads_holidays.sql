-- What the shared query routines read: cash desks and their closings, the employee's cash desk, loads, payment
-- plans, the holiday tables and two switches of the company configuration. Later migrations extend these tables
-- with the columns of their own screens.

alter table conf add column confexccarmap    char(1) not null default 'N';
alter table conf add column conf_trab_sabado char(1) not null default 'N';

create table cx (
    cxcod integer primary key,
    cxdes varchar(40) not null default ''
);

-- One row per closing of a cash desk of a company.
create table cxf (
    cxfcod         serial primary key,
    cxfcxempparcod integer not null references emp (empparcod),
    cxfcxcod       integer not null references cx (cxcod),
    cxfdfech       timestamp not null
);
create index cxf_caixa on cxf (cxfcxempparcod, cxfcxcod, cxfdfech);

-- The employment of a party in a company.
create table fun (
    funparcod    integer not null references par (parcod),
    funempparcod integer not null references emp (empparcod),
    funcxcod     integer references cx (cxcod),
    primary key (funparcod, funempparcod)
);

create table car (
    carcod       integer not null,
    carempparcod integer not null references emp (empparcod),
    carsta       char(2) not null default '',
    primary key (carempparcod, carcod)
);

-- Payment plans; plpgnumparc holds the day counts of the installments, e.g. '30;60;90'.
create table plpg (
    plpgcod     integer primary key,
    plpgdes     varchar(40) not null default '',
    plpgnumparc varchar(254)
);

-- Holidays: fixed ones entered by the users (fer_fixo 'S', every year when fer_ano is null) and the movable feasts
-- the program computes (fer_fixo 'N', bound to their year). Day and month are written without leading zeros;
-- fer_dia '2D' marks the second Sunday of the month.
create sequence seq_feriados;

create table feriados (
    fer_id   integer primary key,
    fer_desc varchar(254),
    fer_fixo char(1) not null default 'S',
    fer_dia  varchar(2),
    fer_mes  varchar(2),
    fer_ano  varchar(4)
);
create index feriados_dia_mes on feriados (fer_mes, fer_dia);

-- Holidays bound to one date.
create table feriadosmv (
    fermv_id   serial primary key,
    fermv_data timestamp not null,
    fermv_desc varchar(254)
);
create index feriadosmv_data on feriadosmv (fermv_data);
