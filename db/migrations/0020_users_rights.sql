-- Special rights of single actions: the list of actions (privacao) and the actions each user holds (privesp, by
-- the user's employee party code). privespacao is varchar: an action stored with trailing blanks stays distinct
-- from the same name without them. What the users screen's employee lookup reads of the employee rows: the job
-- function and the section. The users screen as a routine of the menu panel.

create table if not exists privacao (
    privacaodes       varchar(80) primary key,
    privacaodefinicao varchar(254) not null default ''
);

create table if not exists privesp (
    privespusucod integer not null,
    privespacao   varchar(80) not null,
    primary key (privespusucod, privespacao)
);

insert into privacao (privacaodes, privacaodefinicao) values
    ('VISUALIZAR_VENDA_DE_OUTRAS_EMPRESAS_CAIXA', 'Visualizar no caixa do balcão as vendas das outras empresas'),
    ('PERMITE_DESCONCILIAR_CXMV', 'Desconciliar movimentos do caixa'),
    ('PERMITE_DESCONTO_PV_MAX', 'Conceder no pedido de venda o desconto máximo'),
    ('ALTERAR_PEDIDO_MAPEADO', 'Alterar pedido de venda que já está em mapa de separação'),
    ('ALTERAR_PEDIDO_MONTADO', 'Alterar pedido de venda já montado em carga'),
    ('ALTERAR_DADO_GERENCIAL_CLIENTE', 'Alterar os dados gerenciais (crédito e cobrança) dos clientes'),
    ('PERMITIR_SELECIONAR_CAIXA_EFETIVACAO', 'Escolher o caixa na efetivação de pedidos'),
    ('DESBLOQUEAR_MOT_EFET_PENDENTE', 'Desbloquear motorista com efetivação pendente'),
    ('VISUALIZAR_VENDA_DE_TERCEIROS', 'Vendedor: visualizar as vendas de outros vendedores'),
    ('ALTERAR_CLIENTE_CAIXA_BALCAO', 'Alterar o cliente no caixa do balcão'),
    ('ALTERAR_PLPG_CAIXA_BALCAO', 'Alterar o plano de pagamento no caixa do balcão'),
    ('ALTERAR_COBRANCA_CAIXA_BALCAO', 'Alterar o tipo de cobrança no caixa do balcão'),
    ('ALTERAR_OPNF_CAIXA_BALCAO', 'Alterar a operação fiscal no caixa do balcão'),
    ('PERMITIR_ALTERAR_COBRANCA_EFETIVACAO', 'Alterar o tipo de cobrança na efetivação de pedidos'),
    ('NAO_RECALCULAR_PRECO_TROCA_PLANO', 'Não recalcular os preços ao trocar o plano de pagamento'),
    ('PERMITIR_CANCELAR_NF', 'Cancelar notas fiscais'),
    ('PERMITIR_RENEGOCIAR_CONTAS_RECEBER_ACIMA_PRAZO_MAXIMO_CLIENTE',
     'Renegociar contas a receber além do prazo máximo do cliente'),
    ('PERMITIR_ACESSO_DADOS_FOLHA_PAGAMENTO', 'Acessar os dados de folha de pagamento dos funcionários'),
    ('PERMITIR_LANCAR_CONTAS_A_PAGAR_PENDENTE', 'Lançar contas a pagar pendentes de autorização'),
    ('PERMITIR_AUTORIZAR_CONTAS_A_PAGAR_PENDENTE', 'Autorizar contas a pagar pendentes'),
    ('PERMITE_ESCOLHER_SIM_NAO_ATUALIZACAO_CUSTO_NA_ENTRADA', 'Escolher se a entrada de mercadorias atualiza o custo'),
    ('PERMITIR_VER_CUSTO_PRODUTO', 'Ver o custo dos produtos'),
    ('PERMITIR_SELECIONAR_CAIXA_LANCCX', 'Escolher o caixa nos lançamentos de caixa'),
    ('PERMITIR_SELECIONAR_CAIXA_RENEGOCIACAO', 'Escolher o caixa na renegociação de contas'),
    ('PERMITIR_SELECIONAR_CAIXA_BAIXA_CONTA_RECEBER', 'Escolher o caixa na baixa de contas a receber'),
    ('PERMITIR_SELECIONAR_CAIXA_BAIXA_CONTA_PAGAR', 'Escolher o caixa na baixa de contas a pagar')
on conflict (privacaodes) do nothing;

create table if not exists func (
    funccod integer primary key,
    funcdes varchar(40) not null default ''
);
alter table fun add column if not exists funfunccod     integer;
alter table fun add column if not exists funsecedepecod integer;
alter table fun add column if not exists funsececod     integer;

-- The menu panel's "Usuários" under "Acessos", unless the installation already has a routine for the screen.
insert into menu (menucod, menudes, menugrupo, menuatalho, menuform)
select 9002, 'Usuários', 9000, '179', 'formusr'
where not exists (select 1 from menu where menucod = 9002 or menuform in ('formusr', 'formusu'));
