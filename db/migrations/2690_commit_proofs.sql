-- The proof of a workstation's commit: each commit of a transaction that wrote writes one row here, under a key the
-- workstation drew for it, in the transaction itself. After a connection lost during the commit the workstation
-- looks for its row on the server it reaches again: the row exists exactly where the commit took effect, also on a
-- standby that took over (a transaction's id is no proof there, the new server may give it to another one). The
-- rows are written and deleted by f_provar_gravacao (db/functions/gravacao.sql): the table holds about one row per
-- workstation.
create table transacao_gravada (
    trgchave uuid primary key,
    trgmomento timestamptz not null default now()
);
