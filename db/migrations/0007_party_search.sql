-- The search lists filter a party by any part of its name, upper-cased, as the lists write it
-- (upper(cast(pardes as varchar(254))) like '%...%'), and sort by the name: a trigram index serves the filter
-- and a plain one the sort, so a list stays fast over many parties.
create extension if not exists pg_trgm;

create index par_pardes_busca on par using gin (upper(cast(pardes as varchar(254))) gin_trgm_ops);
create index par_pardes on par (pardes);
