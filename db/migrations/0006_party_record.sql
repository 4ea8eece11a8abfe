-- The party record: the columns every party register keeps, the two company switches of its rules, and the index
-- behind the duplicate test of document numbers. Columns that another part may have added first are added only
-- when missing.

alter table par add column if not exists parrg                 varchar(254);
alter table par add column if not exists parrgorg              varchar(254);
alter table par add column if not exists parrguf               varchar(254);
alter table par add column if not exists parrgdemi             date;
alter table par add column if not exists pardddfone            varchar(10);
alter table par add column if not exists pardddfax             varchar(10);
alter table par add column if not exists pardddcel             varchar(10);
alter table par add column if not exists parim                 varchar(254);
alter table par add column if not exists parpaiscod            integer;
alter table par add column if not exists parcontricms          char(1);
alter table par add column if not exists parconsfinal          char(1);
alter table par add column if not exists par_dt_abertura_sefaz timestamp;
alter table par add column if not exists parusaexportdexion    char(1) default 'N';
alter table par add column if not exists parnro                char(10);
alter table par alter column paremail type varchar(254);

create index if not exists par_parcnpjcpf on par (parcnpjcpf);

alter table conf add column if not exists conf_permite_cpf_repetido char(1) default 'N';
alter table conf add column if not exists conf_usa_dv_kuo_par       char(1) default 'N';
