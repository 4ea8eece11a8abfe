-- The representatives' account movements kept by their register: who made and last changed each, when, its history
-- and the sequence of its codes (past codes taken by any other means are skipped).
alter table rcamv add column if not exists rcamvcadusuparcod integer;
alter table rcamv add column if not exists rcamvcadhorario   timestamp;
alter table rcamv add column if not exists rcamvaltusuparcod integer;
alter table rcamv add column if not exists rcamvalthorario   timestamp;
alter table rcamv add column if not exists rcamvpvacao       varchar(254);
alter table rcamv add column if not exists rcamvhistorico    text;
create sequence if not exists rcamv_rcamvcod_seq;
select setval('rcamv_rcamvcod_seq', greatest((select max(rcamvcod) from rcamv), 1), (select max(rcamvcod) from rcamv) is not null);
