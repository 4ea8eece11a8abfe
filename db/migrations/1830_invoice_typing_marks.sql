-- An invoice header left in typing (the other outgoing invoices' slot of a clerk) carries the edit mark of the login
-- session typing it, as a sales order does: another session, even of the same user, is offered it only once that
-- session is gone (f_marca_ativa).
alter table nf add column if not exists nfusuparcodalterando integer not null default 0;
alter table nf add column if not exists nfsessaoalterando bigint not null default 0;
-- A clerk may type on two workstations at once: one slot per live login session instead of one per clerk (a slot
-- whose mark was let go keeps session 0 and waits to be offered).
drop index if exists nf_pendente_usuario;
create unique index if not exists nf_pendente_sessao on nf (nfempparcod, nfcadusuparcod, nfsessaoalterando)
    where nfcod < 0 and nfsessaoalterando <> 0;
