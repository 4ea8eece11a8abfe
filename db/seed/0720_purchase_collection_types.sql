-- A purchase order asks how the supplier is paid, among the collection types offered to purchases: the bank slip
-- and cash of the installation are, so the first order can be saved before any type is registered. A database that
-- offers some type to purchases already has made its choice and keeps it.
update tc set tcdispcompra = 'S'
 where tccod in (10, 13) and tctdoc in ('DH', 'BO')
   and not exists (select 1 from tc o where o.tcdispcompra = 'S');
