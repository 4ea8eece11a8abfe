-- What the approval screen and the loads by order read beyond 0181: the order's guarantor and the accompanying
-- invoice's state-registration switch, who finalised an invoice (the driver's pending-settlement test) and the
-- loads of a driver.

-- The order's guarantor (a representative whose limit stands for the client's) and whether the accompanying
-- invoice carries the state registration.
alter table pv add column if not exists pvavalparcod                    integer;
alter table pv add column if not exists pv_acompanhamento_inscrestadual char(1);

-- Who finalised an invoice and when (null: not finalised).
alter table nf add column if not exists nfefetusuparcod integer;
alter table nf add column if not exists nfefetdt        timestamp;

create index if not exists car_motorista on car (carmotparcod);

-- The tax groups of a product's stock row (inside and outside the state), which an order line needs.
alter table est add column if not exists estgtcode integer;
alter table est add column if not exists estgtcodi integer;

-- The promotion a line was sold under (the approval screen's item entry).
alter table pvi add column if not exists pvipopcod integer;

-- The stock row's cost figures an order line copies (pvivcfi ... pvivccb).
alter table est add column if not exists estcfi numeric(15, 4);
alter table est add column if not exists estcme numeric(15, 4);
alter table est add column if not exists estcmf numeric(15, 4);
alter table est add column if not exists estccb numeric(15, 4);
