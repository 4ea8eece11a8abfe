-- The invoice a clerk is typing on the other outgoing invoices screen is kept in nf and nfi as it grows, so that it
-- survives a closed screen. Each company's user has a slot of his own: a negative code drawn from this sequence,
-- under which his header and items wait until the save numbers them. One slot per company and user, so a second
-- one for the same clerk cannot appear beside the first.
create sequence if not exists nf_pendente_seq;
create unique index if not exists nf_pendente_usuario on nf (nfempparcod, nfcadusuparcod) where nfcod < 0;
