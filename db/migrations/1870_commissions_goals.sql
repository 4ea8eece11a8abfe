-- Commission rates per product category (comissao), the goal tables (meta, metai) and the client price book's
-- change marks. crce, which the order saves and the deletion guards read, is derived from comissao's active rows
-- in the same transaction by a trigger: nothing else writes it.

create table if not exists comissao (
    comisscod            serial primary key,
    comisscadusuparcod   integer,
    comisscadhorario     timestamp,
    comissaltusuparcod   integer,
    comissalthorario     timestamp,
    comisssta            char(1),
    comisstipo           varchar(10),
    comisscatcomcod      integer,
    comisscecod          integer,
    comissempparcod      integer,
    comissplpgcod        integer,
    comissgrupoclicod    integer,
    comissgrupoclisigla  varchar(10),
    comissperccom        double precision,
    comisspercdesc       double precision,
    comisspercinter      double precision,
    comisspercded        double precision,
    comisspercmin        double precision,
    comisspercmax        double precision
);
create index if not exists comissao_categoria on comissao (comisscatcomcod, comisscecod, comissempparcod);

create or replace function f_derivar_crce(emp integer, cr integer, ce integer) returns void language plpgsql as $$
begin
    if emp is null or cr is null or ce is null then
        return;
    end if;
    delete from crce where crceempparcod = emp and crcecrcod = cr and crcececod = ce;
    insert into crce (crceempparcod, crcecrcod, crcececod, crceperccom, crcepercdesc, crcepercded, crcepercinter,
                      crcepercmin, crcecarencia)
    select comissempparcod, comisscatcomcod, comisscecod, coalesce(comissperccom, 0), coalesce(comisspercdesc, 0),
           coalesce(comisspercded, 0), coalesce(comisspercinter, 0), coalesce(comisspercmin, 0), 0
      from comissao
     where comissempparcod = emp and comisscatcomcod = cr and comisscecod = ce and comisssta = 'A'
     order by comisscod desc
     limit 1;
end $$;

create or replace function f_comissao_crce() returns trigger language plpgsql as $$
begin
    if tg_op in ('UPDATE', 'DELETE') then
        perform f_derivar_crce(old.comissempparcod, old.comisscatcomcod, old.comisscecod);
    end if;
    if tg_op in ('UPDATE', 'INSERT') then
        perform f_derivar_crce(new.comissempparcod, new.comisscatcomcod, new.comisscecod);
    end if;
    return null;
end $$;

drop trigger if exists comissao_crce on comissao;
create trigger comissao_crce after insert or update or delete on comissao
    for each row execute function f_comissao_crce();

create sequence if not exists meta_metacod_seq;
create table if not exists meta (
    metacod        integer primary key,
    metausuparcod  integer,
    metahorario    timestamp,
    metades        varchar(254) not null,
    metasta        varchar(1) not null,
    metadtini      date,
    metadtfim      date,
    metanumdia     integer,
    metagrupo      varchar(60),
    metaitem       varchar(60),
    metatipopremio varchar(1),
    metavlpremio   double precision,
    check (metadtfim is null or metadtini is null or metadtfim >= metadtini)
);

create table if not exists metai (
    metaimetacod         integer not null references meta (metacod) on delete cascade,
    metaigrupocod        integer not null,
    metaiitemcod         integer not null,
    metaiobjvl           numeric(14, 4),
    metaiobjqt           numeric(14, 4),
    metaiobjpeso         numeric(14, 4),
    metaiobjlitro        numeric(14, 4),
    metaiobjvltipo       varchar(1),
    metaiobjvlpremio     numeric(14, 4),
    metaiobjposprotipo   varchar(1),
    metaiobjpospro       numeric(14, 4),
    metaiobjpospropremio numeric(14, 4),
    metaiobjposclitipo   varchar(1),
    metaiobjposcli       numeric(14, 4),
    metaiobjposclipremio numeric(14, 4),
    constraint pk_metai primary key (metaimetacod, metaigrupocod, metaiitemcod)
);

alter table clilp add column if not exists clilpaltusuparcod integer;
alter table clilp add column if not exists clilpalthorario   timestamp;
