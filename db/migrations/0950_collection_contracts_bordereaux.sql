-- Collection contracts written onto invoices, and bordereaux: numbered lists of open receivable titles handed to a
-- representative or a driver.

-- The collection contract an invoice was put under (typed by the clerk, any text).
alter table nf add column if not exists nf_numcontrato varchar(254);

-- A bordereau; its titles carry its code in doc.docbordcod (0: on none). Deleted ones stay, with status 'EX'.
create sequence if not exists bordero_bordcod_seq;
create table if not exists bordero (
    bordcod          integer      primary key default nextval('bordero_bordcod_seq'),
    bordcadusuparcod integer,
    bordcadhorario   timestamp,
    bordaltusuparcod integer,
    bordalthorario   timestamp,
    bordacao         text,
    bordsta          char(2)      not null default 'AA',
    bordrespparcod   integer      not null,
    bordobs          varchar(254)
);
alter sequence bordero_bordcod_seq owned by bordero.bordcod;

-- A bordereau's titles are read by its code.
create index if not exists doc_docbordcod on doc (docbordcod) where docbordcod <> 0;
