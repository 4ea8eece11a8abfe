-- The entry invoice a return line gives back, on the line itself: one return invoice may gather the lines of several
-- entries (a load's consolidated return). Lines without it return the header's nfdevolnfcod.
alter table nfi add column if not exists nfidevolnfcod integer;
create index if not exists nfi_nfidevolnfcod on nfi (nfidevolnfcod) where nfidevolnfcod is not null;
