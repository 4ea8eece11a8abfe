-- The fiscal model a print layout issues ("55" NF-e, "65" NFC-e): the counter refuses an NFC-e to a client of
-- another state.
alter table lay add column if not exists laymodelo varchar(2);
