-- Food baskets: the two product applications the basket screens tell products apart by ('CB' a basket, 'RE' a
-- resale component) and the company's defaults for a new basket product, all changeable later.
insert into app (appcod, appdes, appcom, appsigla) values
    (nextval('seq_app'), 'CESTA BÁSICA', 'S', 'CB'),
    (nextval('seq_app'), 'REVENDA', 'S', 'RE');
insert into confcb (confcbempparcod, confcbproemb, confcbproun, confcbproembmaster, confcbuvedes, confcbuveun,
                    confcbuvemult, confcbuvedivunit, confcbestappcod, confcbestcecod)
select empparcod, 'CX', 'UN', 1, 'CESTA', 'UN', 1, 1, (select appcod from app where appsigla = 'CB'), 10
  from emp;
