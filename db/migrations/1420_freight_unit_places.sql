-- The freight bill's apportionment keeps six places (share, item freight and unit freight): the item's freight and
-- the product's last-entry freight per unit hold them all instead of losing the last two.
alter table nfi alter column nfivlfreteconhecfrete type numeric(15, 6);
alter table est alter column estvlfreteultentr type numeric(15, 6);
