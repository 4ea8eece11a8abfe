-- Text without accents (Portuguese letters), for searches that ignore them.
create or replace function f_sem_acento(texto text) returns text
language sql immutable strict as $$
    select translate(texto,
                     'áàãâäéèêëíìîïóòõôöúùûüçñÁÀÃÂÄÉÈÊËÍÌÎÏÓÒÕÔÖÚÙÛÜÇÑ',
                     'aaaaaeeeeiiiiooooouuuucnAAAAAEEEEIIIIOOOOOUUUUCN')
$$;

-- A name in the form names are compared in: accents folded, upper case, typographic apostrophes as the plain one.
-- Places are kept as the reference writes them ("Santa Bárbara d'Oeste") and are found however they are typed or a
-- service answers them ("SANTA BARBARA D'OESTE"): both sides of such a comparison go through this. Plain
-- translate and upper, so it is the same on every server and an index can be built on it (mun_mundes_comparavel,
-- migration 0012): a change of what it returns comes with a migration that rebuilds that index.
create or replace function f_texto_comparavel(texto text) returns text
language sql immutable strict parallel safe as $$
    select upper(translate(texto,
                           'áàãâäéèêëíìîïóòõôöúùûüçñÁÀÃÂÄÉÈÊËÍÌÎÏÓÒÕÔÖÚÙÛÜÇÑ’‘`´',
                           'aaaaaeeeeiiiiooooouuuucnAAAAAEEEEIIIIOOOOOUUUUCN'''''''''))
$$;
