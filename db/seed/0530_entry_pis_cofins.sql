-- The PIS/COFINS situations an entry takes under the regime: a taxed product bought enters with the credit's CST, a
-- customer's return as another entry; without them the goods entry refuses every item for want of a CST.
insert into cstpiscofins (cstpiscofins_cod, cstpiscofins_regtribcod, cstpiscofins_descricao, cstpiscofins_nat) values
    ('50', 1, 'OPERAÇÃO COM DIREITO A CRÉDITO - VINCULADA EXCLUSIVAMENTE A RECEITA TRIBUTADA NO MERCADO INTERNO', 'E'),
    ('98', 1, 'OUTRAS OPERAÇÕES DE ENTRADA', 'E')
on conflict do nothing;
update cstpiscofins
   set cstpiscofins_cstcompra = coalesce(cstpiscofins_cstcompra, '50'),
       cstpiscofins_cstdevol = coalesce(cstpiscofins_cstdevol, '98')
 where cstpiscofins_cod = '01' and cstpiscofins_regtribcod = 1;
