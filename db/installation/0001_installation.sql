-- A new installation: one company with its configuration row and the product's support login, whose password
-- the installer hands over as the setting tavoren.senha_suporte (stored only as its salted slow hash).

insert into par (parcod, pardes, parcnpjcpf, parierg, parfan, parsit, pardcad, pardua)
values (1, 'EMPRESA PADRÃO', '*', '', 'EMPRESA PADRÃO', 'A', now(), now()),
       (2, 'SUPORTE TAVOREN', '*', '', 'SUPORTE TAVOREN', 'A', now(), now());
select setval('seq_par', 2);

insert into emp (empparcod) values (1);
-- confrelease is the program's, set by the migrator once the set-up is complete. A new installation shows the menu
-- panel (the configuration screen switches it to the menu bar).
insert into conf (confempparcod, confmenu) values (1, 1);

insert into usu (usulogin, ususenha, usufunparcod, usu_perfil, usu_usa_sala_diretor)
values ('tavoren', f_senha_hash(current_setting('tavoren.senha_suporte')), 2, 'DIRETOR', 'N');
