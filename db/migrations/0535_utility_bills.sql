-- Utility bills (electricity, gas, water and other services) entered as incoming service documents: the bill's
-- document columns on serv and the ICMS, ICMS ST and PIS/COFINS bases of its lines on servi.
alter table serv add column if not exists servnfsubserie      varchar(4);
alter table serv add column if not exists servdtentsai        date;
alter table serv add column if not exists servmodelo          char(2);
alter table serv add column if not exists servcodconsumo      char(2);
alter table serv add column if not exists servcodtipoligacao  integer;
alter table serv add column if not exists servcodgrupotensao  char(2);
alter table serv add column if not exists servbcicms          numeric(15, 4);
alter table serv add column if not exists servvlicms          numeric(15, 4);
alter table serv add column if not exists servbcicmsst        numeric(15, 4);
alter table serv add column if not exists servvlicmsst        numeric(15, 4);

alter table servi add column if not exists servicstcod        varchar(3);
alter table servi add column if not exists servialiqicms      numeric(15, 4);
alter table servi add column if not exists servibcicms        numeric(15, 4);
alter table servi add column if not exists servivlicms        numeric(15, 4);
alter table servi add column if not exists servialiqicmsst    numeric(15, 4);
alter table servi add column if not exists servibcicmsst      numeric(15, 4);
alter table servi add column if not exists servivlicmsst      numeric(15, 4);
alter table servi add column if not exists servibcpis         numeric(15, 4);
alter table servi add column if not exists servibccofins      numeric(15, 4);

-- The entry codes of electricity bills, which the national table's purchases leave out.
insert into cfop (cfopcod, cfopdes, cfopnat, cfoporig) values
    (1252, 'Compra de energia elétrica por estabelecimento industrial', 'E', 'E'),
    (1253, 'Compra de energia elétrica por estabelecimento comercial', 'E', 'E'),
    (2252, 'Compra de energia elétrica por estabelecimento industrial', 'E', 'I'),
    (2253, 'Compra de energia elétrica por estabelecimento comercial', 'E', 'I')
on conflict (cfopcod) do nothing;
