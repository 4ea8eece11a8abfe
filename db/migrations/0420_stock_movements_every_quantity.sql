-- Every change of a stock quantity of est leaves its movement row, so that a product's stock equals its opening plus
-- its movements at any moment: the reserved, blocked and divergent quantities get movement tables of their own, as
-- the pending and reprocessing ones have. A movement's origin ("DEVOLUCAO FORNECEDOR", "CONTAGEM ESTOQUE" ...) gets
-- a column of its own, so that estmvesp holds the stock kind moved ("G", "C", "GC"), which the product's statement
-- reads.
alter table estmv add column if not exists estmvorigem varchar(60);
alter table estpendmv add column if not exists estmvorigem varchar(60);
alter table estreprocessomv add column if not exists estmvorigem varchar(60);

create table if not exists estresmv (like estmv including defaults);
alter table estresmv add primary key (estmvcod);
create table if not exists estbloqmv (like estmv including defaults);
alter table estbloqmv add primary key (estmvcod);
create table if not exists estdivergmv (like estmv including defaults);
alter table estdivergmv add primary key (estmvcod);

-- Each is read by company and product over a period, as the statement reads estmv.
create index if not exists estpendmv_produto_periodo on estpendmv (estmvprocod, estmvempparcod, estmvcadhorario);
create index if not exists estreprocessomv_produto_periodo
    on estreprocessomv (estmvprocod, estmvempparcod, estmvcadhorario);
create index if not exists estresmv_produto_periodo on estresmv (estmvprocod, estmvempparcod, estmvcadhorario);
create index if not exists estbloqmv_produto_periodo on estbloqmv (estmvprocod, estmvempparcod, estmvcadhorario);
create index if not exists estdivergmv_produto_periodo on estdivergmv (estmvprocod, estmvempparcod, estmvcadhorario);

-- Movements written before held their origin, cut to two letters, where the kind belongs.
update estmv set estmvorigem = estmvesp, estmvesp = null
 where estmvesp is not null and trim(estmvesp) not in ('G', 'C', 'GC');
update estpendmv set estmvorigem = estmvesp, estmvesp = null
 where estmvesp is not null and trim(estmvesp) not in ('G', 'C', 'GC');
update estreprocessomv set estmvorigem = estmvesp, estmvesp = null
 where estmvesp is not null and trim(estmvesp) not in ('G', 'C', 'GC');
