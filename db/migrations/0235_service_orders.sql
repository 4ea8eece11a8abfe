-- Service orders as the service NF-e reads and writes them: the order's columns (serv), its items with their tax
-- columns (servi), its negotiated installments (servplpg), the key sequence, and the tax regime's kind the note's
-- CRT is taken from. The order's NF-e record (nfeserv) is one row per order and company.

create sequence if not exists serv_servcod_seq;
select setval('serv_servcod_seq', greatest((select max(servcod) from serv), 1),
              (select max(servcod) from serv) is not null);
alter table serv alter column servcod set default nextval('serv_servcod_seq');

alter table serv add column if not exists servnfserie        varchar(4);
alter table serv add column if not exists servtranspcod      integer;
alter table serv add column if not exists servveicod         integer;
alter table serv add column if not exists servtipofrete      char(1) not null default '0';
alter table serv add column if not exists servobs            text;
alter table serv add column if not exists servacao           text;
alter table serv add column if not exists servvldesc         numeric(15, 4);
alter table serv add column if not exists servnumped         integer;
alter table serv add column if not exists servdtlanc         date;
alter table serv add column if not exists servdtemi          date;
alter table serv add column if not exists servcadusuparcod   integer;
alter table serv add column if not exists servaltusuparcod   integer;
alter table serv add column if not exists servalthorario     timestamp;
create index if not exists serv_empresa_status on serv (servempparcod, servsta);

alter table servi add column if not exists serviservcod         integer;
alter table servi add column if not exists serviservempparcod   integer;
alter table servi add column if not exists serviqtde            numeric(15, 4) not null default 0;
alter table servi add column if not exists servivltotal         numeric(15, 4) not null default 0;
alter table servi add column if not exists serviobs             text;
alter table servi add column if not exists servicfopcod         integer;
alter table servi add column if not exists servibasecalc        numeric(15, 4);
alter table servi add column if not exists servialiqissqn       numeric(15, 4);
alter table servi add column if not exists servivlissqn         numeric(15, 4);
alter table servi add column if not exists servicstpiscofinscod varchar(2);
alter table servi add column if not exists servialiqpis         numeric(15, 4);
alter table servi add column if not exists servivlpautapis      numeric(15, 4);
alter table servi add column if not exists servivlpis           numeric(15, 4);
alter table servi add column if not exists servialiqcofins      numeric(15, 4);
alter table servi add column if not exists servivlpautacofins   numeric(15, 4);
alter table servi add column if not exists servivlcofins        numeric(15, 4);
alter table servi add column if not exists servicadusuparcod    integer;
alter table servi add column if not exists servicadhorario      timestamp;
alter table servi add column if not exists servialtusuparcod    integer;
alter table servi add column if not exists servialthorario      timestamp;
create index if not exists servi_servico on servi (serviservcod);

create table if not exists servplpg (
    servplpgpvcod  integer not null,
    servplpgparc   integer not null,
    servplpgtccod  integer,
    servplpgv      numeric(15, 4) not null default 0,
    servplpgdtvenc date,
    primary key (servplpgpvcod, servplpgparc)
);

-- "SN" (Simples Nacional) gives the service note CRT 1; anything else the normal regime.
alter table regtrib add column if not exists regtribtipo varchar(2);

