-- The sales representative register: the representative role's columns and the tables its lookups read
-- (supervisors, commission categories), created only when missing with the columns read so far; the
-- representatives' current-account movements that their debit/credit balance adds up.

alter table par add column if not exists par_inscr_produtor varchar(30);

create table if not exists supervisor (
    supparcod integer primary key references par (parcod)
);
create table if not exists cr (
    crcod integer primary key,
    crdes varchar(60) not null default ''
);

alter table rca add column if not exists rcacrcod                integer;
alter table rca add column if not exists rcafili                 varchar(80);
alter table rca add column if not exists rcadnasc                date;
alter table rca add column if not exists rcabancod               integer;
alter table rca add column if not exists rcaag                   varchar(10);
alter table rca add column if not exists rcacc                   varchar(10);
alter table rca add column if not exists rcapis                  varchar(20);
alter table rca add column if not exists rcalim                  numeric(15, 4);
alter table rca add column if not exists rcaav                   char(1) default 'N';
alter table rca add column if not exists rca_cva_id              integer;
alter table rca add column if not exists rca_cv_id               integer;
alter table rca add column if not exists rca_d_debcred           date;
alter table rca add column if not exists rca_tipo_comissao       char(1) default 'P';
alter table rca add column if not exists rcasupparcod            integer;
alter table rca add column if not exists rca_debcred             numeric(15, 4);
alter table rca add column if not exists rcamargempedido         numeric(15, 4);
alter table rca add column if not exists rcaobs1                 varchar(254);
alter table rca add column if not exists rcaobs2                 varchar(254);
alter table rca add column if not exists rcaobs3                 varchar(254);
alter table rca add column if not exists rcalpcod                integer;
alter table rca add column if not exists rca_fv_empparcod        integer;
alter table rca add column if not exists rcaplat                 integer;
alter table rca add column if not exists rca_agdv                char(1);
alter table rca add column if not exists rca_ccdv                char(1);
alter table rca add column if not exists rca_usa_roterizacao     varchar(1) default 'N';
alter table rca add column if not exists rcausadebcred           char(1) default 'N';
alter table rca add column if not exists rcadclimite             numeric(15, 4);
alter table rca add column if not exists rcapix                  char(60);
alter table rca add column if not exists rca_usa_bonif_troca_dc  char(1) default 'N';
alter table rca add column if not exists rcacodcont              varchar(20);
alter table rca add column if not exists rcacodhistcont          integer;
alter table rca add column if not exists rcaseqcont              integer;
alter table rca add column if not exists rca_debcred_perc_bonus  numeric(15, 4);

-- The order margin is a percentage.
alter table rca add constraint rca_rcamargempedido_faixa check (rcamargempedido between 0 and 100);

create index if not exists cli_clircaparcod on cli (clircaparcod);
create index if not exists clirca_clircarcaparcod on clirca (clircarcaparcod);

-- The current account of the representatives: credits and debits of a company's representative.
create table if not exists rcamv (
    rcamvcod integer primary key
);
alter table rcamv add column if not exists rcamvempparcod integer;
alter table rcamv add column if not exists rcamvrcaparcod integer;
alter table rcamv add column if not exists rcamvsta       varchar(5) default 'A';
alter table rcamv add column if not exists rcamvdtlanc    date;
alter table rcamv add column if not exists rcamvvalor     numeric(15, 4);
alter table rcamv add column if not exists rcamvnatureza  char(1);
create index if not exists rcamv_rca on rcamv (rcamvrcaparcod, rcamvempparcod);
