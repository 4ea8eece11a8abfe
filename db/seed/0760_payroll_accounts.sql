-- The payroll of a new installation: the accounts its payables are booked on and the account configuration's row
-- naming them, the net salary of the simple payroll on the salaries account, the seven items of the complete payroll
-- each on its own, all paid from the portfolio. The codes leave the low numbers free for the distributor's own.
insert into conta (conta_id, conta_descricao, conta_tipo) values
    (760, 'SALÁRIOS', 'D'), (761, 'INSS DO FUNCIONÁRIO', 'D'), (762, 'INSS EMPREGADOR', 'D'),
    (763, 'VALE TRANSPORTE EMPREGADOR', 'D'), (764, 'VALE REFEIÇÃO EMPREGADOR', 'D'),
    (765, 'VALE ALIMENTAÇÃO EMPREGADOR', 'D'), (766, 'FGTS', 'D');
insert into confconta (confcontacod, confcontafolhacontacod, cfcfolhasalariocontacod, cfcfolhainssfuncionariocontacod,
                       cfcfolhainssempregadorcontacod, cfcfolhavtempregadorcontacod, cfcfolhavrempregadorcontacod,
                       cfcfolhavaempregadorcontacod, cfcfolhafgtscontacod, cfcfolhatccod)
values (1, 760, 760, 761, 762, 763, 764, 765, 766, 11)
on conflict (confcontacod) do update
   set confcontafolhacontacod = excluded.confcontafolhacontacod,
       cfcfolhasalariocontacod = excluded.cfcfolhasalariocontacod,
       cfcfolhainssfuncionariocontacod = excluded.cfcfolhainssfuncionariocontacod,
       cfcfolhainssempregadorcontacod = excluded.cfcfolhainssempregadorcontacod,
       cfcfolhavtempregadorcontacod = excluded.cfcfolhavtempregadorcontacod,
       cfcfolhavrempregadorcontacod = excluded.cfcfolhavrempregadorcontacod,
       cfcfolhavaempregadorcontacod = excluded.cfcfolhavaempregadorcontacod,
       cfcfolhafgtscontacod = excluded.cfcfolhafgtscontacod,
       cfcfolhatccod = excluded.cfcfolhatccod;
