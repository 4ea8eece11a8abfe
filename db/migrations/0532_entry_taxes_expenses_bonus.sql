-- Goods entry: the entry tax rules of a product, supplier and operation, the other documents of an entry invoice
-- (freight bills, services) and the bonus lines of a purchase order.

-- One rule per company, product, supplier and operation: two clerks posting the first entry of the same product
-- write it once (the save inserts it ignoring a clash).
create table if not exists tribentr (
    tribentrempparcod    integer not null,
    tribentrprocod       integer not null,
    tribentrforparcod    integer not null,
    tribentropnfcod      integer not null,
    tribentraliqicms     numeric(15, 4) not null default 0,
    tribentrcfopcod      integer,
    tribentrcsticms      varchar(4),
    tribentraliqicmsst   numeric(15, 4) not null default 0,
    tribentriva          numeric(15, 4) not null default 0,
    tribentraliqicmsenef numeric(15, 4) not null default 0,
    primary key (tribentrempparcod, tribentrprocod, tribentrforparcod, tribentropnfcod)
);

-- What the item carried before the taxation check brought it into line with the rule.
alter table nfi add column if not exists nfialiqicmsstentr numeric(15, 4);
alter table nfi add column if not exists nfiivaentr        numeric(15, 4);

-- The entry's other documents; the links to the invoice are set by its save.
alter table nfod alter column nfodnfnum drop not null;
alter table nfod add column if not exists nfodnfcod       integer;
alter table nfod add column if not exists nfodnfempparcod integer;
alter table nfod add column if not exists nfodnfserie     varchar(4);
alter table nfod add column if not exists nfodnfparcod    integer;
alter table nfod add column if not exists nfodopnfcod     integer;
alter table nfod add column if not exists nfodnum         integer;
alter table nfod add column if not exists nfodserie       varchar(4);
alter table nfod add column if not exists nfoddemi        timestamp;
alter table nfod add column if not exists nfoddsai        timestamp;
alter table nfod add column if not exists nfodbcicms      numeric(15, 4) not null default 0;
alter table nfod add column if not exists nfodvicms       numeric(15, 4) not null default 0;
alter table nfod add column if not exists nfodtccod       integer;
alter table nfod add column if not exists nfodvc          numeric(15, 4) not null default 0;
alter table nfod add column if not exists nfoddvenc       date;
alter table nfod add column if not exists nfodobs_1       varchar(255);
alter table nfod add column if not exists nfoddlan        timestamp;
-- A document is lodged once in a company, whichever entry carries it: "Despesa já lançada" is checked on typing,
-- and two entries saved at once cannot both keep it.
create unique index if not exists nfod_documento on nfod (nfodnfempparcod, nfodforparcod, nfodnum, nfodserie);
create index if not exists nfod_nota on nfod (nfodnfcod);

-- Bonus lines of a purchase order: the quantity given free and how much of it has entered.
create table if not exists pcib (
    pcibpctbonpcempparcod integer not null,
    pcibpctbonpccod       integer not null,
    pcibprocod            integer not null,
    pcibqtde              numeric(15, 4) not null default 0,
    pcibqtdeent           numeric(15, 4) not null default 0
);
create index if not exists pcib_pedido on pcib (pcibpctbonpcempparcod, pcibpctbonpccod, pcibprocod);

-- The entry CST a tax regime maps a product's PIS/COFINS CST to when it is bought (beside the return's).
alter table cstpiscofins add column if not exists cstpiscofins_cstcompra varchar(4);
