-- The product view, with the columns read so far: a product's description by its main packaging's sub-segment
-- (the supplier's product list). Readers that need more columns add them after these.
create or replace view vw_produto as
select pro.procod, pro.prodes, pro.prossegcod, sseg.ssegcod
from pro left join sseg on sseg.ssegcod = pro.prossegcod;
