-- The product view, with the columns read so far: a product's description by its main packaging's sub-segment
-- (the supplier's product list); and one row per sub-segment of its packagings with that packaging's multiplier
-- (the main packaging first where a sub-segment has several), which the produced-quantity calculator divides by. A
-- product without packagings keeps its row. Readers that need more columns add them after these.
-- Then, per stock company of the product (est), its reference and its grouping code there, which the invoice forms
-- read per item's packaging and company; a product without stock rows keeps its row with no company.
create or replace view vw_produto as
select pro.procod, pro.prodes, pro.prossegcod, sseg.ssegcod, u.uvemult, u.uvessegcod, pro.proref, e.estempparcod,
       e.est_agrupamento
from pro left join sseg on sseg.ssegcod = pro.prossegcod
left join lateral (select distinct on (uve.uvessegcod) uve.uvessegcod, uve.uvemult
                     from uve where uve.uveprocod = pro.procod
                    order by uve.uvessegcod, (uve.uvetipo = 'P') desc, uve.uvecod) u on true
left join est e on e.estprocod = pro.procod;
