-- Users' passwords (usu.ususenha): a bcrypt hash (pgcrypto), salted and slow to try. Rows from before it hold the
-- unsalted md5 digest, still accepted until the user's next login stores the password again (f_usu_renovar_senha).
-- The typed password only ever reaches these functions as a bound value; the program never computes a digest.

create or replace function f_senha_hash(senha text) returns text
language sql volatile strict as $$
    select crypt(senha, gen_salt('bf', 10))
$$;

create or replace function f_senha_confere(hash text, senha text) returns boolean
language plpgsql stable as $$
begin
    if hash is null or senha is null then
        return false;
    end if;
    if hash ~ '^\$2[abxy]\$[0-9]{2}\$[./A-Za-z0-9]{53}$' then
        return crypt(senha, hash) = hash;
    end if;
    return hash ~ '^[0-9a-f]{32}$' and md5(senha) = hash;
end
$$;

-- After a login that the old md5 digest let in: the same password stored as a slow salted hash, once.
create or replace function f_usu_renovar_senha(login text, senha text) returns void
language sql volatile as $$
    update usu set ususenha = f_senha_hash(senha)
     where usulogin = login and ususenha ~ '^[0-9a-f]{32}$' and ususenha = md5(senha)
$$;
