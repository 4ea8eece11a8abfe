-- Text without accents (Portuguese letters), for searches that ignore them.
create or replace function f_sem_acento(texto text) returns text
language sql immutable strict as $$
    select translate(texto,
                     'áàãâäéèêëíìîïóòõôöúùûüçñÁÀÃÂÄÉÈÊËÍÌÎÏÓÒÕÔÖÚÙÛÜÇÑ',
                     'aaaaaeeeeiiiiooooouuuucnAAAAAEEEEIIIIOOOOOUUUUCN')
$$;
