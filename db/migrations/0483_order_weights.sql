-- The order's own gross and net weight, which a load takes in place of its items' weights when above 0.
alter table pv add column if not exists pvpesobruto numeric(15, 4) not null default 0;
alter table pv add column if not exists pvpesoliq numeric(15, 4) not null default 0;
