-- The desk's order tells an order taken on an external visit (a seller at the client's) from one taken by phone:
-- 'S' when the visit served was external.
alter table pv add column if not exists pv_rca_externo char(1);
