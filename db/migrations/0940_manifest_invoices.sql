-- Manifest invoices and the status history read per invoice.
-- Manifest invoices: sales made outside the establishment, typed from forms already printed. Their operation and the
-- two generic buyers (the in-state and the interstate one) are settings of the company, 212, 1 and 2 unless the
-- distributor chose others. A manifest's number is taken once per company, buyer and series: two stations typing one
-- form both pass the screen's check, the key refuses the second save. Excluded rows are deleted, so no status is
-- excepted.
alter table conf add column if not exists conf_nfmf_opnfcod              integer default 212;
alter table conf add column if not exists conf_nfmf_parcod_estadual      integer default 1;
alter table conf add column if not exists conf_nfmf_parcod_interestadual integer default 2;

alter table nf add column if not exists nfmanifesto boolean not null default false;
create unique index if not exists nf_manifesto on nf (nfempparcod, nfparcod, nfnum, nfserie) where nfmanifesto;

-- The print screens ask of every invoice whether it was printed (an 'IM' row of its status history): by its key.
create index if not exists nfs_nota on nfs (nfsnfempparcod, nfsnfparcod, nfsnfnum, nfsnfserie);
