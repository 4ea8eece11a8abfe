-- The Sintegra file's agreement code is kept as the screen's item (0 to 2 for "1" to "3"): a company that never
-- chose one takes the code of the layout in force, "3", not "1".
alter table conf alter column confconvsintegra set default '2';
update conf set confconvsintegra = '2' where confconvsintegra is null or trim(confconvsintegra) = '';
