-- The side tables of a client: partners, references, bank references, credit-protection agencies, collection
-- types, alternative reps, special payment plans, the price book per company and further addresses, with the small
-- tables they look codes up in (created here only when no earlier migration made them).
-- Side rows carry the client code without a foreign key: deleting a client removes only its cli row.

create table if not exists ban (
    bancod integer primary key,
    bandes varchar(60) not null default ''
);
create table if not exists pcred (
    pcredcod integer primary key,
    pcreddes varchar(60) not null default ''
);
create table if not exists loc (
    loccod integer primary key,
    locdes varchar(60) not null default ''
);
create table if not exists rca (
    rcaparcod integer primary key references par (parcod)
);
alter table lp add column if not exists lpempparcod integer;
create index if not exists lp_lpempparcod on lp (lpempparcod);
alter table plpg add column if not exists plpgdisp char(1) default 'S';
alter table plpg add column if not exists plpgtipo char(1);

create table clisoc (
    clisoccliparcod integer not null,
    clisoccpf       char(11) not null,
    clisocdes       varchar(40),
    clisocdnasc     date,
    primary key (clisoccliparcod, clisoccpf)
);

-- References are renumbered as a whole while cached, so two rows may swap numbers within one save: the key is
-- checked at the commit.
create table clir (
    clircliparcod       integer not null,
    clircod             integer not null,
    clirtipo            char(1) not null default 'C' check (clirtipo in ('C', 'P')),
    clircontato         varchar(40),
    clirfone            varchar(15),
    clircel             varchar(15),
    cliremail           varchar(50),
    clirlocal           varchar(254),
    clir_cli_desde      date,
    clir_maior_compra   numeric(15, 2),
    clir_ult_compra     date,
    clir_forma_pag      varchar(254),
    clir_limite_credito numeric(15, 2),
    clir_media_atraso   numeric(15, 2),
    clir_obs            varchar(254),
    primary key (clircliparcod, clircod) deferrable initially deferred
);

create sequence seq_cliban;
create table cliban (
    clibanid         integer primary key,
    clibancliparcod  integer not null,
    clibanbancod     integer not null references ban (bancod),
    clibanag         varchar(10),
    clibancc         varchar(10),
    clibanfone       varchar(15),
    clibancontato    varchar(40),
    clibanobs        text
);
create index cliban_cliente on cliban (clibancliparcod);

create table clipcred (
    clipcredcliparcod integer not null,
    clipcredpcredcod  integer not null references pcred (pcredcod),
    clipcredobs       varchar(254),
    primary key (clipcredcliparcod, clipcredpcredcod)
);

create table clitc (
    clitccliparcod integer not null,
    clitctccod     integer not null references tc (tccod),
    clitcseq       integer not null,
    primary key (clitccliparcod, clitctccod) deferrable initially deferred
);

create table clirca (
    clircacliparcod  integer not null,
    clircarcaparcod  integer not null references rca (rcaparcod),
    primary key (clircacliparcod, clircarcaparcod)
);

create table cliplpg (
    cliplpgcliparcod    integer not null,
    cliplpgplpgcod      integer not null references plpg (plpgcod),
    cliplpgcadusuparcod integer,
    cliplpgcadhorario   timestamp,
    cliplpgaltusuparcod integer,
    cliplpgalthorario   timestamp,
    cliplpgacao         text,
    primary key (cliplpgcliparcod, cliplpgplpgcod)
);

create table clilp (
    clilpcliparcod    integer not null,
    clilpempparcod    integer not null references emp (empparcod),
    clilplpcod        integer not null references lp (lpcod),
    clilpcadusuparcod integer,
    clilpcadhorario   timestamp,
    clilpacao         text,
    primary key (clilpcliparcod, clilpempparcod)
);

create sequence seq_cliend;
create table cliend (
    cliendcod         integer primary key default nextval('seq_cliend'),
    cliendseq         integer not null,
    cliendcliparcod   integer not null,
    cliendtipo        char(1) not null check (cliendtipo in ('E', 'C')),
    cliendrua         varchar(60) not null,
    cliendbai         varchar(40) not null,
    cliendmuncod      integer not null references mun (muncod),
    cliendcep         char(10),
    cliendfone        varchar(15),
    cliendloccod      integer not null references loc (loccod),
    cliendinstituicao varchar(120),
    cliendinvestidor  varchar(120),
    cliendnro         char(10)
);
alter sequence seq_cliend owned by cliend.cliendcod;
create index cliend_cliente on cliend (cliendcliparcod, cliendseq);
