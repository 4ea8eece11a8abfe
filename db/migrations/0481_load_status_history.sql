-- The status history of a load is keyed by load, status and start (carscarempparcod, carscarcod, carscarsta,
-- carsdhi): rows without a start get the earliest time the table can hold before the key is laid, and repeated rows
-- are kept once.

update cars set carsdhi = timestamp '1900-01-01' where carsdhi is null;
delete from cars a using cars b
 where a.ctid > b.ctid and a.carscarempparcod = b.carscarempparcod and a.carscarcod = b.carscarcod
   and a.carscarsta = b.carscarsta and a.carsdhi = b.carsdhi;
alter table cars alter column carsdhi set not null;
alter table cars add constraint cars_pkey primary key (carscarempparcod, carscarcod, carscarsta, carsdhi);

-- The product's stock address in the company, by which the separation maps group what to pick.
alter table est add column if not exists estend varchar(40);
