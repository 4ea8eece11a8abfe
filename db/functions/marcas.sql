-- Record-edit marks (cli, pv): whether the mark of a user taken in a login session still holds. It holds while
-- that session's usuonline row is there and the server connection the row names is alive: a workstation that was
-- killed frees its marks as soon as the server has closed its connection. A row without a connection (older
-- programs) holds until its user logs in again (the login deletes the user's rows). A mark taken without a session
-- (the support login) holds until it is released.
create or replace function f_marca_ativa(p_usuario integer, p_sessao bigint)
returns boolean
language sql stable as $$
    select coalesce(p_usuario, 0) > 0
       and (coalesce(p_sessao, 0) = 0
            or exists (select 1 from usuonline u
                        where u.usuonlinesessao = p_sessao
                          and (u.usuonlinepid is null
                               or exists (select 1 from pg_stat_activity a
                                           where a.pid = u.usuonlinepid
                                             and (a.backend_start is null
                                                  or u.usuonlineconexao is null
                                                  or a.backend_start = u.usuonlineconexao)))))
$$;
