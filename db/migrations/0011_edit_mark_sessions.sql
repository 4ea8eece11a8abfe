-- A record-edit mark belongs to the login session that took it. Each usuonline row is one login's session and
-- carries its number; a client's or order's mark keeps, beside the user, the session it was taken in (0: a login
-- without a usuonline row, the support login). A mark whose session row is gone is free (f_marca_ativa).

create sequence if not exists seq_usuonline_sessao;
alter table usuonline add column if not exists usuonlinesessao bigint not null default nextval('seq_usuonline_sessao');
alter sequence seq_usuonline_sessao owned by usuonline.usuonlinesessao;
create unique index if not exists usuonline_sessao on usuonline (usuonlinesessao);

alter table cli add column if not exists clisessaoalterando bigint not null default 0;
alter table pv add column if not exists pvsessaoalterando bigint not null default 0;
