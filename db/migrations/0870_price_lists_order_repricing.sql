-- Price lists, the price checker and the re-pricing of open orders.

-- The price checker answers a scan by the packaging's bar code (uve_uvecodbar) and a typed text by containment in
-- the product's code, reference or description: trigram indexes let each of the three be found without reading
-- every product (pro_prodes_trgm, migration 0120, serves the description).
create index if not exists pro_procod_trgm on pro using gin (cast(procod as text) gin_trgm_ops);
create index if not exists pro_proref_trgm on pro using gin (proref gin_trgm_ops);

-- The orders the re-pricing lists: approved, in separation or "FN", of one company.
create index if not exists pv_aberto_preco on pv (pvempparcod, pvcod) where pvsta in ('AA', 'MP', 'FN');
