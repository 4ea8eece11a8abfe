-- User reports: the report file of the desktop viewer beside the name, codes from their own sequences and one menu
-- entry per screen key (the dispatcher finds a user report by its key, so two rows of one key would open either).
alter table relatorio add column if not exists relatorioarqjasper varchar(254) not null default '';
alter table menurel alter column menuatalho type varchar(20);

create sequence if not exists relatorio_relatoriocod_seq;
select setval('relatorio_relatoriocod_seq', greatest(coalesce((select max(relatoriocod) from relatorio), 0), 1),
              (select count(*) > 0 from relatorio));
create sequence if not exists menurel_menucod_seq;
select setval('menurel_menucod_seq', greatest(coalesce((select max(menucod) from menurel), 0), 1),
              (select count(*) > 0 from menurel));

drop index if exists menurel_menuform;
create unique index menurel_menuform on menurel (menuform);
