-- Customer returns: what the return screen reads besides the invoice tables. The return CFOP of a sale CFOP, the
-- return codes of the IPI and PIS/COFINS situations, the purchase-packaging columns of a return's batch rows and the
-- item columns a return copies from its sale item.

alter table cfop add column if not exists cfop_devolucao integer;
alter table cst_ipi add column if not exists cst_ipi_devol varchar(2);
alter table cstpiscofins add column if not exists cstpiscofins_cstdevol varchar(4);

alter table nfi add column if not exists nfibasedebcred   numeric(15, 4);
alter table nfi add column if not exists nfialiqicmsefet  numeric(15, 4);

alter table nfilote add column if not exists nfilotepuvecod      integer;
alter table nfilote add column if not exists nfilotepuvedes      varchar(60);
alter table nfilote add column if not exists nfilotepuveun       varchar(10);
alter table nfilote add column if not exists nfilotepuvemult     numeric(15, 4);
alter table nfilote add column if not exists nfilotepqtde        numeric(15, 4);
alter table nfilote add column if not exists nfilotealtusuparcod integer;
alter table nfilote add column if not exists nfilotealthorario   timestamp;

-- The returns naming an invoice: every returnable quantity is read through them.
create index if not exists nf_devolucao on nf (nfdevolnfcod);
