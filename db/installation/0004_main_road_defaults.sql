-- What a new installation brings so that a clerk can work through the screens alone: the company's and the
-- configuration's settings that the main road reads, and the small tables whose registers are not in the program yet
-- (sale operation, collection types, tax groups, numbering, accounts). Everything here can be changed later on the
-- configuration and company screens, and by those registers as they come. The codes leave the low numbers free for
-- what the distributor registers itself.

-- The company is Brazilian and taxed under the normal regime (CRT 3); the regime's row is the one the company
-- register names.
insert into regtrib (regtribcod, regtribdes, regtribaprovcredicms, regtribtipo) values (1, 'REGIME NORMAL', 'S', 'RN');
update par set parpaiscod = 1058 where parcod = 1;
update emp set empregtribcod = 1, emp_crt = 3 where empparcod = 1;

-- The PIS/COFINS situation of a taxed sale under the regime, the products' commission category and the representatives' category.
insert into cstpiscofins (cstpiscofins_cod, cstpiscofins_regtribcod, cstpiscofins_descricao, cstpiscofins_nat) values
    ('01', 1, 'OPERAÇÃO TRIBUTÁVEL COM ALÍQUOTA BÁSICA', 'S');
insert into ce (cecod, cedes) values (10, 'GERAL');
insert into cr (crcod, crdes) values (10, 'GERAL');

-- Two tax groups: the sale inside the company's state and the sale to another state. Their CFOPs come with the
-- national table's seed, later in this transaction.
set constraints gt_cfop_fk, gt_cfop_ncontrib_fk deferred;
insert into gt (gtcod, gtdes, gtcst, gtcstncontricms, gtaliqicms, gtaliqicmsncontricms, gtcfopcod, gtcfopncontricms)
values (30, 'TRIBUTADO 18% NO ESTADO', '000', '000', 18, 18, 5102, 5102),
       (31, 'TRIBUTADO 12% INTERESTADUAL', '000', '000', 12, 12, 6102, 6102);

-- The management accounts and the cost centre the money is booked on; the configuration books the change given and
-- offers the first level of cost centres.
insert into conta (conta_id, conta_descricao, conta_tipo) values
    (20, 'RECEITA DE VENDAS', 'R'), (21, 'TROCO', 'D'), (22, 'SUPRIMENTO DE CAIXA', 'E'), (23, 'SANGRIA DE CAIXA', 'D');
insert into centro_custo (cc_id, cc_descricao, cc_nivel) values (10, 'GERAL', 1);

-- The sale of goods: an outgoing NF-e that moves the fiscal and management stock and makes the receivable; its items
-- take the operation's tax group (inside the state, or to another state) until the products get rules of their own.
insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta, opnfesp, opnfcpr, opnf_conta_id,
                  opnf_cc_id, opnfgt, opnfgtcode, opnfgtcodi)
values (10, 'VENDA DE MERCADORIA', 'S', 'A', 'VE', 'GC', 'NF', 'S', 20, 10, 'S', 30, 31);
insert into lay (laycod, laydes, laymodelo) values (55, 'NF-E', '55');
insert into eol (eolempparcod, eolopnfcod, eollaycod, eol_vende_cpf) values (1, 10, 55, 'S');
insert into el (elempparcod, ellaycod, elnfnum, elnfserie) values (1, 55, 0, '1');

-- How clients pay: cash and cheque settled when received, the portfolio and the bank slip settled on the settlement
-- screen.
insert into tc (tccod, tcdes, tctdoc, tccom, tcpzmediomin, tcpzmediomax, tcbaidoc, tccancdoc, tclancx) values
    (10, 'DINHEIRO', 'DH', 'S', 0, 0, 'S', 'N', 'S'),
    (11, 'CARTEIRA', 'CA', 'S', 0, 180, 'N', 'N', 'S'),
    (12, 'CHEQUE', 'CH', 'S', 0, 180, 'S', 'N', 'S'),
    (13, 'BOLETO', 'BO', 'S', 0, 180, 'N', 'N', 'S');
-- The titles' portfolio: a new entry takes the lowest code, and a settled title goes to portfolio 1. There is no
-- register screen for portfolios.
insert into carteiras (cart_codigo, cart_descricao) values (1, 'CARTEIRA PRÓPRIA');

-- The cash desk's own movements.
insert into tcxmv (tcxmvdes, tcxmvsigla) values ('SUPRIMENTO DE CAIXA', 'SU'), ('SANGRIA DE CAIXA', 'SA');

-- The configuration: orders waiting for approval are listed on the approval screen; a sale is not locked for want of
-- stock; an order invoiced on its own gets a load of its own (which the finalisation turns into titles); the counter order starts with the sale operation and cash (its plan is chosen on the configuration screen
-- once a plan is registered); the change given is booked on its account, and the registers offer the first level of
-- cost centres; invoice drafts print in draft layout 1.
update conf set confpvstadisp = '''AP''', conftravaprodutosemestoque = 'N', confcarregpvsta = 'A', conf_opnf_pvvarejo = 10,
                conf_tc_pvvarejo = 10, confcontatroco = 21, conf_nivel_maximo_cc = 1, conflayrascunho = 1
where confempparcod = 1;

-- The support login works at the company as its employee (the cash desks and settlements run on an employee).
insert into fun (funparcod, funempparcod) values (2, 1);
