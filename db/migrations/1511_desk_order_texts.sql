-- The desk's telesales order: the attendance channel chosen on the client page and two of its four texts (the
-- invoice observation pvobs and the map's pvobsmap exist already).
alter table pv add column if not exists pv_canal_atendimento integer;
alter table pv add column if not exists pvdadoscob           text;
alter table pv add column if not exists pvobspv              text;
