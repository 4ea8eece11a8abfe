-- A new installation's first purchase: the supplier register offers a type and the purchase order an operation, so
-- neither list is empty before the distributor registers its own. Both can be changed or replaced on their registers.
insert into tforn (tforcod, tfordes) values ('FO', 'FORNECEDOR DE MERCADORIAS') on conflict do nothing;

insert into topnf (topnfcod, topnfdes) values ('CO', 'COMPRA') on conflict do nothing;
insert into conta (conta_id, conta_descricao, conta_tipo) values (24, 'COMPRA DE MERCADORIAS', 'D')
on conflict do nothing;
insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta, opnfesp, opnfcpr, opnf_conta_id,
                  opnf_cc_id)
values (11, 'COMPRA DE MERCADORIA', 'E', 'A', 'CO', 'GC', 'NF', 'S', 24, 10)
on conflict do nothing;
