-- What a settlement overwrote on a title, kept so that reversing it puts the title back as it was (payment data,
-- portfolio, holder, remark); and the account of an advance's reversal.
create table if not exists doc_baixa_anterior (
    dbaempparcod integer   not null,
    dbadoccod    integer   not null,
    dbad         timestamp not null default localtimestamp,
    dbadados     jsonb     not null
);
create index if not exists doc_baixa_anterior_titulo on doc_baixa_anterior (dbaempparcod, dbadoccod, dbad);

alter table conf add column if not exists confcontaestornoantecip integer;
