-- Parties, companies, users and the company configuration row: what a new installation needs to log in.

create sequence seq_par;

create table par (
    parcod      integer primary key,
    pardes      varchar(80) not null default '',
    parcnpjcpf  varchar(18) not null default '',
    parierg     varchar(20) not null default '',
    parfan      varchar(80) not null default '',
    parrua      varchar(60),
    parbai      varchar(60),
    parmuncod   integer,
    parcep      varchar(10),
    parfone     varchar(15),
    parfax      varchar(15),
    parcel      varchar(15),
    paremail    varchar(50),
    parwww      varchar(50),
    pardcad     timestamp,
    pardua      timestamp,
    parsit      char(1) not null default 'A',
    pardianasc  integer,
    parmesnasc  integer,
    paranonasc  integer
);

create table emp (
    empparcod integer primary key references par (parcod)
);

create table usu (
    usuid                serial primary key,
    usulogin             varchar(15) not null unique,
    ususenha             varchar(32),
    usufunparcod         integer not null unique references par (parcod),
    usu_ger_cli          char(1),
    usu_pv_esp_sta       char(1),
    usu_ren_ef_juros     numeric(15, 4),
    usu_ren_ef_desc      numeric(15, 4),
    usu_usa_sala_diretor char(1) default 'N',
    usu_perfil           varchar(10)
);

create table usuemp (
    usuempfunparcod integer not null,
    usuempempparcod integer not null references emp (empparcod),
    primary key (usuempfunparcod, usuempempparcod)
);

create table usuonline (
    usuonlineempparcod integer not null,
    usuonlineusuparcod integer not null,
    usuonlineip        varchar(15) not null default '',
    usuonlinedt        timestamp
);
create index usuonline_emp_usu on usuonline (usuonlineempparcod, usuonlineusuparcod);

create table conf (
    confempparcod integer primary key references emp (empparcod),
    confrelease   integer not null default 0
);
