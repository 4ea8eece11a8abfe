-- A purchase order asks how the supplier is paid, among the collection types offered to purchases: the bank slip
-- and cash of the installation are, so the first order can be saved before any type is registered.
update tc set tcdispcompra = 'S' where tccod in (10, 13);
