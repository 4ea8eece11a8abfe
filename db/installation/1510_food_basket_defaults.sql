-- Food baskets: the two product applications the basket screens tell products apart by ('CB' a basket, 'RE' a
-- resale component) and the company's defaults for a new basket product, all changeable later.
insert into app (appcod, appdes, appcom, appsigla) values
    (90, 'CESTA BÁSICA', 'S', 'CB'),
    (91, 'REVENDA', 'S', 'RE');
insert into confcb (confcbempparcod, confcbproemb, confcbproun, confcbproembmaster, confcbuvedes, confcbuveun,
                    confcbuvemult, confcbuvedivunit, confcbestappcod, confcbestcecod)
select empparcod, 'CX', 'UN', 1, 'CESTA', 'UN', 1, 1, (select appcod from app where appsigla = 'CB'), 10
  from emp;
