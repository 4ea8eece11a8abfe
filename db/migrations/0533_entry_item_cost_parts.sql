-- What the goods entry's save keeps of each item's cost parts per base unit (freight, IPI, ST, other expenses and
-- the supplier's other expenses, by the supplier's entry-cost rule), and the stock row's mark that its blocked stock
-- moved by hand (cleared by each entry's save).
alter table nfi add column if not exists nfivlfretecusto          numeric(15, 4);
alter table nfi add column if not exists nfivlipicusto            numeric(15, 4);
alter table nfi add column if not exists nfivlicmsstcusto         numeric(15, 4);
alter table nfi add column if not exists nfivloutrasdespcusto     numeric(15, 4);
alter table nfi add column if not exists nfivloutrasdespforncusto numeric(15, 4);
alter table est add column if not exists estmvbloqest             char(1);
-- A supplier's NF-e entered: "AUTORIZADO" once its entry is saved.
alter table nfe add column if not exists nfesituacao               varchar(20);
