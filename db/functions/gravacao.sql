-- The proof of a workstation's commit (transacao_gravada, migration 2690), written by the transaction it proves,
-- right before its COMMIT: true when written. A transaction that wrote nothing has nothing to lose and writes none
-- (nor fails, read only). The workstation's row of its commit before goes with it, and so do the rows over a day old
-- left by workstations that ended without a next commit; a row another transaction holds is left to it, so that no
-- commit waits on another's.
create or replace function f_provar_gravacao(chave uuid, anterior uuid)
returns boolean
language plpgsql as $$
begin
    if pg_current_xact_id_if_assigned() is null then
        return false;
    end if;
    delete from transacao_gravada
     where trgchave in (select trgchave from transacao_gravada
                         where trgchave = anterior or trgmomento < now() - interval '1 day'
                           for update skip locked);
    insert into transacao_gravada (trgchave) values (chave);
    return true;
end;
$$;
