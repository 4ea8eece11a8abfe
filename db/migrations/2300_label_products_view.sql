-- A new installation's label layouts have a relation to read from: every product with its reference and its
-- first barcode, under the name a new layout starts with.
create or replace view etiqueta_produto as
select p.procod, p.prodes, p.prodesreduzida, p.proref,
       (select min(cb.cbcod) from cb where cb.cbprocod = p.procod) as cbcod
from pro p;
