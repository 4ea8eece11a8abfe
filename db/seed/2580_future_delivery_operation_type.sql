-- The operation type of a future sale's delivery, the only one its delivery screen takes: without it no delivery
-- operation can be typed on the fiscal operation register, whose type list is this table.
insert into topnf (topnfcod, topnfdes) values ('SR', 'REMESSA DE ENTREGA FUTURA')
on conflict (topnfcod) do nothing;
