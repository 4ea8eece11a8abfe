-- Place names are compared in one form on both sides, f_texto_comparavel (db/functions/texto.sql: accents folded,
-- upper case), so that the names can be kept as the reference writes them (migration 0013) and still be found
-- however they are typed or a service answers them. The function is made here as well because the index on the
-- municipality's name needs it before the function files run; they replace it with the same text on every upgrade.
-- The trigram index serves the search lists (any part or the start of the name) and the exact match of the
-- postal-code and company-registry lookups.
create or replace function f_texto_comparavel(texto text) returns text
language sql immutable strict parallel safe as $$
    select upper(translate(texto,
                           'áàãâäéèêëíìîïóòõôöúùûüçñÁÀÃÂÄÉÈÊËÍÌÎÏÓÒÕÔÖÚÙÛÜÇÑ’‘`´',
                           'aaaaaeeeeiiiiooooouuuucnAAAAAEEEEIIIIOOOOOUUUUCN'''''''''))
$$;

create index mun_mundes_comparavel on mun using gin (f_texto_comparavel(mundes) gin_trgm_ops);
