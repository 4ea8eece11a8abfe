-- The fleet registers: drivers' licences and commission category, the vehicles' documents, fleet and company,
-- fuels (read only), fleet categories, regions by kilometres and the trip commission of each region and category.

alter table mot add column if not exists motcrcod       integer;
alter table mot add column if not exists motcnhcat      varchar(2);
alter table mot add column if not exists motcnhreg      varchar(20);
alter table mot add column if not exists motcnhemissao  date;
alter table mot add column if not exists motcnhvalidade date;

create table if not exists combustivel (
    comcod integer primary key,
    comdes varchar(60) not null default ''
);

create table if not exists categoriafrota (
    categfrotacod        serial primary key,
    categfrotades        varchar(80) not null,
    categfrotacapacidade numeric(15, 4)
);

create table if not exists comissaoregiao (
    comissregcod   serial primary key,
    comissregdes   varchar(80) not null,
    comissregkmde  numeric(15, 4),
    comissregkmate numeric(15, 4)
);

-- One commission per region and fleet category; a region or category in use cannot be deleted.
create table if not exists comissaoviagem (
    comissviagcod           serial primary key,
    comissviagcomissregcod  integer not null references comissaoregiao (comissregcod),
    comissviagcategfrotacod integer not null references categoriafrota (categfrotacod),
    comissviagvlptab        numeric(15, 4),
    comissviagvlpton        numeric(15, 4),
    comissviagcadusuparcod  integer,
    comissviagcadhorario    timestamp,
    comissviagaltusuparcod  integer,
    comissviagalthorario    timestamp,
    constraint comissaoviagem_regiao_categoria unique (comissviagcomissregcod, comissviagcategfrotacod)
);

create sequence if not exists seq_vei;
select setval('seq_vei', greatest((select coalesce(max(veicod), 0) from vei), 1), (select count(*) > 0 from vei));
alter table vei add column if not exists veicategfrotacod  integer;
alter table vei add column if not exists veitipofrota      char(1);
alter table vei add column if not exists veiempparcod      integer;
alter table vei add column if not exists veimodelo         varchar(80);
alter table vei add column if not exists veirenavam        varchar(80);
alter table vei add column if not exists veichassi         varchar(80);
alter table vei add column if not exists veimaxqtdeentrega integer;
alter table vei add column if not exists veimaxqtdepalet   integer;
alter table vei add column if not exists veicombustivel    integer;
alter table vei add column if not exists veiaditivo        varchar(80);
-- One vehicle a plate in a state (the same plate may run in two states).
create unique index if not exists vei_placa_uf on vei (veiplaca, veiufplaca) where veiplaca is not null and veiufplaca is not null;
