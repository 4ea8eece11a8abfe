-- The print screens select the invoices not printed yet: the printed rows of the status history, apart, so the
-- selection reads them from this index instead of the whole history.
create index if not exists nfs_impressa on nfs (nfsnfempparcod, nfsnfparcod, nfsnfnum, nfsnfserie)
    where nfsnfsta = 'IM';
