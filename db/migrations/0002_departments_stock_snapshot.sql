-- Departments and their sections, supplier representatives, municipalities, the companies' stock rows and the
-- daily stock snapshot taken at start-up.

create sequence seq_depe;

create table depe (
    depecod integer primary key,
    depedes varchar(40) not null
);

-- Sections are numbered within their department.
create table sece (
    secedepecod integer not null references depe (depecod),
    sececod     integer not null,
    secedes     varchar(40) not null,
    primary key (secedepecod, sececod)
);

create table rep (
    repparcod integer primary key references par (parcod)
);

create table mun (
    muncod     integer primary key,
    mundes     varchar(40) not null default '',
    munufsigla char(2) not null default ''
);

-- The stock row of a product in a company.
create table est (
    estempparcod   integer not null references emp (empparcod),
    estprocod      integer not null,
    estqtde        numeric(15, 4) not null default 0,
    estqtdecont    numeric(15, 4) not null default 0,
    estqtdemin     numeric(15, 4) not null default 0,
    estcustocompra numeric(15, 4) not null default 0,
    estcustoreal   numeric(15, 4) not null default 0,
    primary key (estempparcod, estprocod)
);

-- A stock closing of a company and its products. The snapshot's insert into estfechi names no columns, so the
-- first six columns of estfechi keep this order.
create table estfech (
    estfechcod          serial primary key,
    estfechcadusuparcod integer,
    estfechcadhorario   timestamp not null,
    estfechacao         varchar(30) not null default '',
    estfechempparcod    integer not null references emp (empparcod),
    estfechdt           date,
    estfechsta          char(2) not null default ''
);
create index estfech_emp_dt on estfech (estfechempparcod, estfechdt);
-- One daily snapshot per company and day, whatever number of workstations start at once.
create unique index estfech_diario on estfech (estfechempparcod, (estfechcadhorario::date))
    where estfechacao = 'INSERT DIARIO';

create table estfechi (
    estfechiestfechcod  integer not null references estfech (estfechcod) on delete cascade,
    estfechiprocod      integer not null,
    estfechiqtde        numeric(15, 4),
    estfechiqtdecont    numeric(15, 4),
    estfechicustocompra numeric(15, 4),
    estfechicustoreal   numeric(15, 4),
    primary key (estfechiestfechcod, estfechiprocod)
);
