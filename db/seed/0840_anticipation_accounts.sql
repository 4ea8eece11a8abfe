-- The anticipation of receivables: the accounts its fees are booked on (the anticipation fee and the card operation
-- fee, named by the account configuration's row) and the account of an anticipation's reversal (the company's
-- configuration). Only what the configuration does not name yet is set, on the distributor's account of that name
-- when it has one (f_conta_padrao); codes of their own, clear of the distributor's low numbers.
insert into confconta (confcontacod) values (1) on conflict (confcontacod) do nothing;
update confconta set confcontaanteciptittaxa = f_conta_padrao(840, 'TAXA DE ANTECIPAÇÃO DE TÍTULOS', 'D', 842)
 where confcontacod = 1 and coalesce(confcontaanteciptittaxa, 0) <= 0;
update confconta set confcontataxacartao = f_conta_padrao(841, 'TAXA DE OPERAÇÃO DE CARTÃO', 'D', 842)
 where confcontacod = 1 and coalesce(confcontataxacartao, 0) <= 0;
update conf set confcontaestornoantecip = f_conta_padrao(842, 'ESTORNO DE ANTECIPAÇÃO', 'D', 842)
 where confempparcod = 1 and coalesce(confcontaestornoantecip, 0) <= 0;
