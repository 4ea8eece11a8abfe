-- The counter cash desk: the cash observation of an order (shown to the cashier) and the authorisation number a
-- collection type asks for at invoicing.
alter table pv add column if not exists pvobscx          text;
alter table pv add column if not exists pvnumautorizacao varchar(60);
