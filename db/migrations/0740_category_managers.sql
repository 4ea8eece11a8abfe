-- The category managers: per company, the employee in charge of a product category, with the category's days of
-- sale (its turnover) and expected margin. The table held only the employee until now (what the employee
-- register's deletion guard looks for); a row of no company or category assigned nothing, and goes.
alter table gce add column if not exists gceempparcod integer;
alter table gce add column if not exists gcecatcod    integer;
alter table gce add column if not exists gceddvcat    integer;
alter table gce add column if not exists gcemgprevcat numeric(15, 4);
delete from gce where gceempparcod is null or gcecatcod is null;
alter table gce alter column gceempparcod set not null;
alter table gce alter column gcecatcod set not null;
-- One manager per company and category: the register's check before a save cannot see what another station is
-- saving at the same moment, nor a row moved onto a category another already holds; the key settles both.
alter table gce add constraint gce_pkey primary key (gceempparcod, gcecatcod);
