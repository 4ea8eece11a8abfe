-- The gatehouse: its services, the occurrences (trips that are no load) and one visit record per trip, exit and
-- entry together; the fleet's service types and the services launched on the vehicles.

create table if not exists servicoportaria (
    servportcod serial primary key,
    servportdes varchar(200) not null,
    servportvl  double precision not null default 0
);

create table if not exists portariaocorr (
    portocorrcod          serial primary key,
    portocorrcadusuparcod integer,
    portocorrcadhorario   timestamp,
    portocorraltusuparcod integer,
    portocorralthorario   timestamp,
    portocorrempparcod    integer,
    portocorrdes          varchar(254) not null,
    portocorrsta          char(1) not null default 'A',
    portocorrveicod       integer not null,
    portocorrmotparcod    integer not null,
    portocorrservportcod  integer,
    portocorrservportvl   double precision,
    portocorracao         text,
    portocorrobs          text
);

create table if not exists portaria (
    portcod               serial primary key,
    portcadusuparcod      integer,
    portcadhorario        timestamp,
    portaltusuparcod      integer,
    portalthorario        timestamp,
    portempparcod         integer,
    portdes               varchar(120),
    portsta               char(1),
    porttipooper          char(1) not null check (porttipooper in ('C', 'S')),
    portcarcod            integer,
    portportocorrcod      integer,
    portveicod            integer,
    portmotparcod         integer,
    portsaidahorariolan   timestamp,
    portsaidahorario      timestamp,
    portsaidausuparcod    integer,
    portsaidakm           integer,
    portsaidaobs          text,
    portentradahorariolan timestamp,
    portentradahorario    timestamp,
    portentradausuparcod  integer,
    portentradakm         integer,
    portentradaobs        text
);
-- One visit a trip: two workstations registering one exit write one record.
create unique index if not exists portaria_carregamento on portaria (portcarcod) where portcarcod is not null;
create unique index if not exists portaria_ocorrencia on portaria (portportocorrcod) where portportocorrcod is not null;

-- The load's gatehouse times follow its visit record; the load lookup of the gatehouse reads them.
alter table car add column if not exists carportariasaidahorariolan   timestamp;
alter table car add column if not exists carportariaentradahorariolan timestamp;

create or replace function f_portaria_carregamento() returns trigger language plpgsql as $$
begin
    if tg_op in ('UPDATE', 'DELETE') and old.portcarcod is not null then
        update car set carportariasaidahorariolan = null, carportariaentradahorariolan = null
         where carcod = old.portcarcod;
    end if;
    if tg_op in ('INSERT', 'UPDATE') and new.portcarcod is not null then
        update car set carportariasaidahorariolan = new.portsaidahorariolan,
                       carportariaentradahorariolan = new.portentradahorariolan
         where carcod = new.portcarcod;
    end if;
    return null;
end $$;
drop trigger if exists portaria_carregamento on portaria;
create trigger portaria_carregamento after insert or update or delete on portaria
    for each row execute function f_portaria_carregamento();

create sequence if not exists seq_tservico;
create table if not exists tipo_servico (
    tservcod integer primary key default nextval('seq_tservico'),
    tservdes varchar(254)
);

create sequence if not exists seq_servico;
create table if not exists servico (
    servempparcod integer not null,
    servcod       integer not null default nextval('seq_servico'),
    servforparcod integer,
    servsta       varchar(2),
    servtservcod  integer not null references tipo_servico (tservcod),
    servdtlanc    timestamp not null,
    servdtreal    timestamp,
    servkmlanc    double precision not null,
    servkmreal    double precision,
    servfunparcod integer,
    serv_sta_obs  varchar(254),
    primary key (servcod, servempparcod)
);
-- One launched service a type and company: the one open must be carried out first.
create unique index if not exists servico_lancado on servico (servempparcod, servtservcod) where servsta = 'LA';
