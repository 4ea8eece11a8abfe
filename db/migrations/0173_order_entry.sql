-- Order entry: the kind of a payment type, by which the automatic block of a client leaves out cards, cash and
-- other kinds that carry no credit risk.
alter table tc add column if not exists tctipo varchar(20);
