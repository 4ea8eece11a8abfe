-- The payroll's accounts and its collection type in the account configuration's row: the net salary of the simple
-- payroll on the salaries account, the seven items of the complete payroll each on its own, all paid from the
-- portfolio. Only what the configuration does not name yet is set: a payroll item the distributor configured keeps
-- its account. An account is created for an item that gets one, at the code given here when that is free (the codes
-- leave the low numbers free for the distributor's own), after the last account and these codes when a different
-- account has it.
do $$
declare
    v_item record;
    v_conta integer;
    v_tc integer;
    v_criadas jsonb := '{}'; -- the account each code of this file became (the salaries serve two items)
begin
    insert into confconta (confcontacod) values (1) on conflict (confcontacod) do nothing;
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
        execute format('select %I from confconta where confcontacod = 1', v_item.coluna) into v_conta;
        continue when coalesce(v_conta, 0) > 0;
        v_conta := (v_criadas ->> v_item.codigo::text)::integer;
        if v_conta is null then
            select conta_id into v_conta from conta where conta_id = v_item.codigo and conta_descricao = v_item.descricao;
        end if;
        if v_conta is null then
            v_conta := case when exists (select 1 from conta where conta_id = v_item.codigo)
                            then (select greatest(max(conta_id), 766) + 1 from conta) else v_item.codigo end;
            insert into conta (conta_id, conta_descricao, conta_tipo) values (v_conta, v_item.descricao, 'D');
        end if;
        v_criadas := v_criadas || jsonb_build_object(v_item.codigo::text, v_conta);
        execute format('update confconta set %I = $1 where confcontacod = 1', v_item.coluna) using v_conta;
    end loop;

    -- The portfolio: the installation's type 11, or else the first type of that kind.
    select coalesce((select tccod from tc where tccod = 11 and tctdoc = 'CA'),
                    (select min(tccod) from tc where tctdoc = 'CA'))
      into v_tc;
    update confconta set cfcfolhatccod = v_tc where confcontacod = 1 and coalesce(cfcfolhatccod, 0) <= 0;
end $$;
