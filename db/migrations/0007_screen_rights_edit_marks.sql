-- Screen rights of each login, and the record-edit marks of clients and sales orders: the employee party code of
-- the user altering the row, 0 when nobody is. The client and order tables are created with the columns the code
-- reads so far when no earlier migration made them; their registers extend them.

create table if not exists priv (
    privusulogin varchar(15) not null,
    privmenuform varchar(60) not null,
    priva        char(1) not null default 'N',
    privi        char(1) not null default 'N',
    prive        char(1) not null default 'N',
    primary key (privusulogin, privmenuform)
);

create table if not exists cli (
    cliparcod integer primary key references par (parcod)
);
alter table cli add column if not exists cliusuparcodalterando integer not null default 0;
alter table cli add column if not exists clista                char(1);
alter table cli add column if not exists cliparcodm            integer;
alter table cli add column if not exists clibloqobs            varchar(254);
-- What the main window's panels and the daily block of clients without purchases read.
alter table cli add column if not exists clibloq                char(1) not null default 'N';
alter table cli add column if not exists clitc                  integer;
alter table cli add column if not exists clilim                 numeric(15, 2);
alter table cli add column if not exists clilimd                timestamp;
alter table cli add column if not exists cli_plano_pagamento    integer;
alter table cli add column if not exists cliducomp              date;
alter table cli add column if not exists clircaparcod           integer;

create table if not exists pv (
    pvcod        integer primary key,
    pvempparcod  integer references emp (empparcod)
);
alter table pv add column if not exists pvusuparcodalterando integer not null default 0;
-- What the main window's order panels read.
alter table pv add column if not exists pvsta    char(2) not null default 'AP';
alter table pv add column if not exists pvbloq   char(1) not null default 'N';
alter table pv add column if not exists pvsit    varchar(20);
alter table pv add column if not exists pvdtprog timestamp;
