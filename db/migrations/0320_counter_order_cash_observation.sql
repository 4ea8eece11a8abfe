-- The counter order's cash-desk observation, typed on the counter sale screen and read at the counter cash desk.
alter table pv add column if not exists pvobscx text;
