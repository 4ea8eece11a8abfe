-- The menu panel's routines and user-defined reports, the access history of the recent screens, and what the main
-- window and the menu bar read before their own subsystems exist: the configuration columns, the stock counts,
-- the internal messages' recipients and the stored report definitions.

create table menu (
    menucod      integer primary key,
    menudes      varchar(100) not null default '',
    menugrupo    integer not null,
    menuatalho   varchar(10) not null default '',
    menuform     varchar(60) not null default '',
    menuativo    char(1) not null default 'S',
    menu_secreto char(1) not null default 'N'
);
create index menu_menuform on menu (menuform);
create index menu_menugrupo on menu (menugrupo);

create table relatorio (
    relatoriocod integer primary key,
    relatoriodes varchar(100) not null default '',
    relatorioxml text
);

create table menurel (
    menucod          integer primary key,
    menudes          varchar(100) not null default '',
    menugrupo        integer,
    menuatalho       varchar(10) not null default '',
    menuform         varchar(60) not null default '',
    menuativo        char(1) not null default 'S',
    menu_secreto     char(1) not null default 'N',
    menurelatoriocod integer references relatorio (relatoriocod)
);
create index menurel_menuform on menurel (menuform);

-- One row per user and screen key.
create table hist_acesso (
    ha_usuparcod integer not null,
    ha_menuform  varchar(60) not null,
    ha_data      timestamp not null,
    primary key (ha_usuparcod, ha_menuform)
);

create table if not exists inventario (
    inv_id       serial primary key,
    inv_empparcod integer not null,
    inv_parcial  char(1) not null default 'N',
    inv_sta      char(2) not null default 'AB'
);
create index if not exists inventario_emp_sta on inventario (inv_empparcod, inv_sta);

create table if not exists mens_para (
    menspara_mens_cod integer not null,
    menspara_para     integer not null,
    menspara_dtreceb  timestamp,
    menspara_dtexc    timestamp
);
create index if not exists mens_para_para on mens_para (menspara_para);

alter table conf add column if not exists confmenu              integer not null default 0;
alter table conf add column if not exists confmappv             char(1) not null default 'N';
alter table conf add column if not exists conf_nivel_maximo_cc  integer not null default 0;
alter table conf add column if not exists conf_faturar_end_cad  char(1) not null default 'N';
alter table conf add column if not exists conf_parcdiasemana    char(1) not null default 'N';
alter table conf add column if not exists conf_parcferiado      char(1) not null default 'N';
alter table conf add column if not exists confefetivarauto      char(1) not null default 'N';
alter table conf add column if not exists conffatdsaid          char(1) not null default 'N';
alter table conf add column if not exists confdirlogoinicial    varchar(254) not null default '';
alter table conf add column if not exists confbloqclisemvenda   integer not null default 0;
alter table conf add column if not exists confexeexport         varchar(254) not null default '';
alter table conf add column if not exists confwebporta          varchar(10) not null default '';
alter table conf add column if not exists conf_usa_conf_cega    char(1) not null default 'N';

alter table cx add column if not exists cxsta char(1) not null default 'A';
alter table car add column if not exists car_conf_cega_liberado char(1) not null default 'N';
