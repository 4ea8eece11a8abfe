-- The portfolio's selection reads each client's last invoice by client, number and series.
create index if not exists nf_cliente_numero on nf (nfparcod, nfnum, nfserie);
