-- A counter order approved on the order screen gets a load of its own, made with the next load code: its exclusion
-- reason, transfer flag and remark.
alter table car add column if not exists cartmecod integer;
alter table car add column if not exists cartf char(1);
alter table car add column if not exists carobs text;
create sequence if not exists car_carcod_seq;
select setval('car_carcod_seq', greatest((select coalesce(max(carcod), 0) from car), 1),
              (select coalesce(max(carcod), 0) from car) > 0);
