-- Service orders as their entry screen keeps them: the worked area and hours of the order, the provider, CNAE,
-- service-list item, municipal tax code, provision date and area of each item, at most one item per service of an
-- order, the three reference tables the item lookups read (filled outside the program), and the service desk's
-- profile of each user (which order statuses the desk offers and searches: "OR", "AC" or "AP").

alter table serv add column if not exists servcol            integer;
alter table serv add column if not exists servareatrabalhada numeric(15, 4);
alter table serv add column if not exists servhoratrabalhada numeric(15, 4);

alter table servi add column if not exists serviprestcod         integer;
alter table servi add column if not exists servicnae             varchar(10);
alter table servi add column if not exists servicoditemlistaserv varchar(10);
alter table servi add column if not exists servicodtribmun       varchar(20);
alter table servi add column if not exists servdtlanc            date;
alter table servi add column if not exists serviarea             numeric(15, 4);
-- The screen and the utility bills both key an item by its order and service. A database that already holds an
-- order with a service twice (the key was never enforced before) keeps its rows and upgrades without the index.
do $$
begin
    if exists (select 1 from servi where serviservcod is not null
                group by serviservcod, serviproservcod having count(*) > 1) then
        raise notice 'servi: orders with a service twice; servi_servico_unico not created';
    else
        create unique index if not exists servi_servico_unico on servi (serviservcod, serviproservcod)
            where serviservcod is not null;
    end if;
end
$$;

create table if not exists cnae (
    cnaecod varchar(10) primary key,
    cnaedes varchar(254)
);
create table if not exists itemlistaserv (
    itemlistaservcod     varchar(10) primary key,
    itemlistaservdes     varchar(254),
    itemlistaservcnaecod varchar(10)
);
create index if not exists itemlistaserv_cnae on itemlistaserv (itemlistaservcnaecod);
create table if not exists tribmun (
    tribmuncod varchar(20) primary key,
    tribmundes varchar(254)
);

alter table usu add column if not exists usu_perfil_apoio char(2);
