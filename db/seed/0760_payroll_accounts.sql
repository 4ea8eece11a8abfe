-- The payroll's accounts and its collection type in the account configuration's row: the net salary of the simple
-- payroll on the salaries account, the seven items of the complete payroll each on its own, all paid from the
-- portfolio. Only what the configuration does not name yet is set: a payroll item the distributor configured keeps
-- its account. The accounts are the distributor's when it has them (f_conta_padrao); the codes leave the low
-- numbers free for its own.
insert into confconta (confcontacod) values (1) on conflict (confcontacod) do nothing;
do $$
declare
    v_item record;
begin
    for v_item in
        select * from (values
            (1, 'confcontafolhacontacod', 760, 'SALÁRIOS'), (2, 'cfcfolhasalariocontacod', 760, 'SALÁRIOS'),
            (3, 'cfcfolhainssfuncionariocontacod', 761, 'INSS DO FUNCIONÁRIO'),
            (4, 'cfcfolhainssempregadorcontacod', 762, 'INSS EMPREGADOR'),
            (5, 'cfcfolhavtempregadorcontacod', 763, 'VALE TRANSPORTE EMPREGADOR'),
            (6, 'cfcfolhavrempregadorcontacod', 764, 'VALE REFEIÇÃO EMPREGADOR'),
            (7, 'cfcfolhavaempregadorcontacod', 765, 'VALE ALIMENTAÇÃO EMPREGADOR'),
            (8, 'cfcfolhafgtscontacod', 766, 'FGTS')) as i (ordem, coluna, codigo, descricao)
        order by ordem
    loop
        execute format('update confconta set %1$I = f_conta_padrao($1, $2, ''D'', 766) '
                       'where confcontacod = 1 and coalesce(%1$I, 0) <= 0', v_item.coluna)
            using v_item.codigo, v_item.descricao;
    end loop;
end $$;

-- The portfolio: the installation's type 11, or else the first type of that kind.
update confconta
   set cfcfolhatccod = coalesce((select tccod from tc where tccod = 11 and tctdoc = 'CA'),
                                (select min(tccod) from tc where tctdoc = 'CA'))
 where confcontacod = 1 and coalesce(cfcfolhatccod, 0) <= 0;
