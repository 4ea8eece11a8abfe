-- Record-edit marks (cli, pv): whether the mark of a user taken in a login session still holds. It holds while
-- that session's usuonline row is there: a workstation that died leaves its row until its user logs in again
-- (the login deletes the user's rows), and then its marks are free. A mark taken without a session holds until
-- it is released.
create or replace function f_marca_ativa(p_usuario integer, p_sessao bigint)
returns boolean
language sql stable as $$
    select coalesce(p_usuario, 0) > 0
       and (coalesce(p_sessao, 0) = 0 or exists (select 1 from usuonline where usuonlinesessao = p_sessao))
$$;
