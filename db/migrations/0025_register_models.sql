-- The product application register (TFormApp): its table and key sequence, and the stock column that refers to it
-- (what its deletion guard looks for). The product tables add to them later.
create sequence if not exists seq_app;
create table if not exists app (
    appcod integer primary key,
    appdes varchar(40) not null default '',
    appcom char(1)
);
alter table est add column if not exists estappcod integer references app (appcod);
create index if not exists est_estappcod on est (estappcod);
