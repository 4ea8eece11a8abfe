-- What the settlement reads of a payment type: whether settling posts to the cash desk, whether a title of the type
-- is settled or cancelled when created, and the card operation rate.
alter table tc add column if not exists tclancx      char(1) not null default 'S';
alter table tc add column if not exists tcbaidoc     char(1) not null default 'N';
alter table tc add column if not exists tccancdoc    char(1) not null default 'N';
alter table tc add column if not exists tctaxacartao numeric(15, 4) not null default 0;
