-- The entry tax groups' settings (TFormGtEntr), the tax benefits' pricing reductions (TFormBenef) and the tax group
-- of a product under a benefit, per regime and states (TFormTribBenef).
create sequence if not exists seq_gtentr;
select setval('seq_gtentr', greatest((select coalesce(max(gtentrcod), 0) from gtentr), 1),
              (select count(*) > 0 from gtentr));
alter table gtentr alter column gtentr_des type varchar(254);
alter table gtentr add column if not exists gtentr_pauta                 numeric(15, 4) not null default 0;
alter table gtentr add column if not exists gtentr_aliqicms              numeric(15, 4) not null default 0;
alter table gtentr add column if not exists gtentr_percrbcicms           numeric(15, 4) not null default 0;
alter table gtentr add column if not exists gtentr_isento                char(1) not null default 'N';
alter table gtentr add column if not exists gtentr_cfopcod               integer;
alter table gtentr add column if not exists gtentr_cst                   varchar(4);
alter table gtentr add column if not exists gtentr_modbcicms             integer not null default 0;
alter table gtentr add column if not exists gtentr_aliqicmsret           numeric(15, 4) not null default 0;
alter table gtentr add column if not exists gtentr_aliqiva               numeric(15, 4) not null default 0;
alter table gtentr add column if not exists gtentr_percrbcicmsret        numeric(15, 4) not null default 0;
alter table gtentr add column if not exists gtentr_pautaret              numeric(15, 4) not null default 0;
alter table gtentr add column if not exists gtentr_modbcicmsret          integer not null default 0;
alter table gtentr add column if not exists gtentr_legenda               varchar(10);
alter table gtentr add column if not exists gtentr_perc_desconto_isencao numeric(15, 4) not null default 0;
alter table gtentr add column if not exists gtentr_mens                  varchar(250);
alter table gtentr add column if not exists gtentr_escrita               char(1);
alter table gtentr add column if not exists gtentr_aliqipi               numeric(15, 4) not null default 0;

create sequence if not exists benef_benefcod_seq;
select setval('benef_benefcod_seq', greatest((select coalesce(max(benefcod), 0) from benef), 1),
              (select count(*) > 0 from benef));
alter table benef add column if not exists benefredaliqentrada numeric(15, 4) not null default 0;
alter table benef add column if not exists benefredaliqsaida   numeric(15, 4) not null default 0;

-- One group per regime, origin, destination, product and benefit; only groups above 0 are stored.
create table if not exists tribbenef (
    tribbenefregtribcod integer not null references regtrib (regtribcod),
    tribbenefuforig     varchar(2) not null,
    tribbenefufdest     varchar(2) not null,
    tribbenefprocod     integer not null references pro (procod),
    tribbenefbenefcod   integer not null references benef (benefcod),
    tribbenefgtcod      integer not null references gt (gtcod) check (tribbenefgtcod > 0),
    primary key (tribbenefregtribcod, tribbenefuforig, tribbenefufdest, tribbenefprocod, tribbenefbenefcod)
);
create index if not exists tribbenef_benef on tribbenef (tribbenefbenefcod);
