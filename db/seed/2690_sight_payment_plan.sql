-- The plan at sight that the sales order, the purchase order and the client register offer (the payment plans of
-- "Planos de Pagamento"; the coupon's "A VISTA" is a plan of another table, 2642): one installment on the day, the
-- price column "1 para prazo médio A Vista", for sale. A database without any plan of its own gets it, so the first
-- order, purchase order and client take it; one that has plans keeps them as they are. The register numbers its next
-- plan after it.
with novo as (
    insert into plpg (plpgcod, plpgdes, plpgcondicao, plpgnumparc, plpgpzmedio, plpgcol, plpgtipo, plpgpercfin,
                      plpgdisp, plpgnegociado, plpgdispfv)
    select 10, 'A VISTA', '0', 1, 0, 1, 'P', 0, 'S', 'N', 'N'
     where not exists (select 1 from plpg)
    returning plpgcod)
select setval('plpg_plpgcod_seq', greatest(plpgcod, (select last_value from plpg_plpgcod_seq))) from novo;
