-- The operation types the fiscal operation register offers (its "Tipo de Operação" list), and the account a purchase
-- of goods is booked on: with them a clerk registers the entry operations on that screen (the register of accounts is
-- not in the program yet).
insert into topnf (topnfcod, topnfdes) values
    ('VE', 'VENDA'),
    ('CO', 'COMPRA'),
    ('BO', 'BONIFICAÇÃO'),
    ('DB', 'DEVOLUÇÃO DE BONIFICAÇÃO'),
    ('DC', 'DEVOLUÇÃO DE CLIENTE'),
    ('DF', 'DEVOLUÇÃO A FORNECEDOR'),
    ('AJ', 'AJUSTE DE ESTOQUE'),
    ('IM', 'IMPORTAÇÃO'),
    ('SE', 'SERVIÇO'),
    ('CF', 'CONHECIMENTO DE FRETE'),
    ('CT', 'CONHECIMENTO DE TRANSPORTE ELETRÔNICO'),
    ('OU', 'OUTRAS')
on conflict (topnfcod) do update set topnfdes = excluded.topnfdes where topnf.topnfdes = topnf.topnfcod;

insert into conta (conta_id, conta_descricao, conta_tipo) values (24, 'COMPRA DE MERCADORIAS', 'D')
on conflict do nothing;
