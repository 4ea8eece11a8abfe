-- The restriction registers get their keys: a quantity restriction per company, product and packaging, a product
-- per representative once. Rows that the keys would refuse are folded first (a restriction without packaging never
-- matched an order item; of two equal rows the first stays). rcapro keeps who allowed the product and when.

alter table restrvenda add column if not exists restrvendacliparcod integer;
delete from restrvenda where restrvendauvecod is null;
delete from restrvenda r using restrvenda o
 where o.restrvendaempparcod = r.restrvendaempparcod and o.restrvendaprocod = r.restrvendaprocod
   and o.restrvendauvecod = r.restrvendauvecod and o.ctid < r.ctid;
alter table restrvenda alter column restrvendauvecod set not null;
alter table restrvenda add constraint pk_restrvenda primary key (restrvendaempparcod, restrvendaprocod, restrvendauvecod);
drop index if exists restrvenda_produto;

alter table rcapro add column if not exists rcaprousuparcod integer;
alter table rcapro add column if not exists rcaprohorario timestamp;
delete from rcapro r using rcapro o
 where o.rcaprorcaparcod = r.rcaprorcaparcod and o.rcaproprocod = r.rcaproprocod and o.ctid < r.ctid;
alter table rcapro add constraint pk_rcapro primary key (rcaprorcaparcod, rcaproprocod);
drop index if exists rcapro_rca;
