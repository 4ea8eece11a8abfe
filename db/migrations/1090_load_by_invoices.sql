-- Loads built from invoices: each invoice's place in the delivery order of its load, and the mark of an invoice put
-- on a load by invoices ("S").
alter table nf add column if not exists nf_car_ordenacao integer;
alter table nf add column if not exists nf_trocacar char(1);
