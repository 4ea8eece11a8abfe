-- The fiscal confrontation reads a month of a company's invoices by their date in the books, and their items'
-- discounts apportioned from the header and not apportioned, which the accounting value of an item subtracts.
alter table nfi add column if not exists nfivdescrat  numeric(15, 4);
alter table nfi add column if not exists nfivdescnrat numeric(15, 4);

create index if not exists nf_empresa_dlan on nf (nfempparcod, nfdlan);
