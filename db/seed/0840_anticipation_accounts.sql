-- The anticipation of receivables in a new installation: the accounts its fees are booked on (the anticipation fee
-- and the card operation fee, named by the account configuration's row) and the account of an anticipation's
-- reversal (the company's configuration). Codes of their own, clear of the distributor's low numbers; an account
-- already holding one of them is left as it is, and so is a configuration that names another.
insert into conta (conta_id, conta_descricao, conta_tipo) values
    (840, 'TAXA DE ANTECIPAÇÃO DE TÍTULOS', 'D'), (841, 'TAXA DE OPERAÇÃO DE CARTÃO', 'D'),
    (842, 'ESTORNO DE ANTECIPAÇÃO', 'D')
on conflict do nothing;
insert into confconta (confcontacod, confcontaanteciptittaxa, confcontataxacartao) values (1, 840, 841)
on conflict (confcontacod) do update
   set confcontaanteciptittaxa = coalesce(confconta.confcontaanteciptittaxa, excluded.confcontaanteciptittaxa),
       confcontataxacartao = coalesce(confconta.confcontataxacartao, excluded.confcontataxacartao);
update conf set confcontaestornoantecip = 842 where confempparcod = 1 and confcontaestornoantecip is null;
