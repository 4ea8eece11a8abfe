-- Order approval, loads by order, deletion with a reason and the reversal of cash movements: the columns of a load
-- that its assembly and deletion write, the load's number kept unique per company, the diagnostic lines of the
-- approval's reservation and the reason of a reversed cash movement.

-- ---- loads ----------------------------------------------------------------------------------------------------------

alter table car add column if not exists carnum                integer;
alter table car add column if not exists cartmecod             integer;
alter table car add column if not exists cartf                 char(1);
alter table car add column if not exists carobs                varchar(254);
alter table car add column if not exists carconferenteparcod   integer;
alter table car add column if not exists caracao               varchar(60);
alter table car add column if not exists carcadusuparcod       integer;
alter table car add column if not exists carcadhorario         timestamp;
alter table car add column if not exists caraltusuparcod       integer;
alter table car add column if not exists caralthorario         timestamp;

create sequence if not exists car_carcod_seq;
select setval('car_carcod_seq', greatest((select coalesce(max(carcod), 0) from car), 1),
              (select coalesce(max(carcod), 0) from car) > 0);

-- Two loads of a company never share a number: the assembly takes the next one under a lock of the company's row,
-- and this key refuses a duplicate whatever wrote it.
create unique index if not exists car_numero on car (carempparcod, carnum) where carnum is not null;
create index if not exists car_status on car (carempparcod, carsta);

-- ---- approval ---------------------------------------------------------------------------------------------------

-- One line per reservation of a new approved order beyond the free stock ("insert into aux_info_est values (:0)").
create table if not exists aux_info_est (
    aux_info_est_texto text      not null,
    aux_info_est_dh    timestamp not null default now()
);

-- The commission rates the approval stamps on a line for the alternative representative and the payment type.
alter table pvi add column if not exists pvialtcrcecrcod      integer;
alter table pvi add column if not exists pvialtcrceperccom    numeric(15, 4);
alter table pvi add column if not exists pvialtcrcepercdesc   numeric(15, 4);
alter table pvi add column if not exists pvialtcrcepercded    numeric(15, 4);
alter table pvi add column if not exists pvialtcrcepercinter  numeric(15, 4);
alter table pvi add column if not exists pvialtcrcepercmin    numeric(15, 4);
alter table pvi add column if not exists pvialtcrcecarencia   integer;
alter table pvi add column if not exists pvicrtcperccom       numeric(15, 4);
alter table pvi add column if not exists pvicrtcpercdesc      numeric(15, 4);
alter table pvi add column if not exists pvicrtcpercded       numeric(15, 4);

-- The decision history is read per order and status.
create index if not exists pvs_pedido_status on pvs (pvspvempparcod, pvspvcod, pvspvsta);

-- ---- cash movements ---------------------------------------------------------------------------------------------

-- The exclusion reason of a reversed movement, and the other movement of a transfer between cash desks. The table
-- gets the rest of its columns with the financial documents.
create table if not exists cxmv (
    cxmvempparcod integer not null,
    cxmvcod       integer not null,
    primary key (cxmvempparcod, cxmvcod)
);
alter table cxmv add column if not exists cxmvtmecod        integer;
alter table cxmv add column if not exists cxmvcxmvcodtransf integer;
