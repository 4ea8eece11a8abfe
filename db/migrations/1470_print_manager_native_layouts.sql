-- The native layouts of the invoice drafts, the sales order and the loads' delivery manifest, the program's own prints.
insert into operacaogerimpr (opgerimprsigla) values ('RASCUNHO_NF'), ('PEDIDO_VENDA'), ('ROMANEIO') on conflict do nothing;
insert into gerimpr (gerimprrelatorio, gerimprarquivo, gerimpropgerimprcodigo, gerimprtipo, gerimprpadrao)
    select 'Rascunho da nota fiscal', 'lay0001', opgerimprcodigo, 'N', 'S'
      from operacaogerimpr where opgerimprsigla = 'RASCUNHO_NF'
    union all
    select 'Pedido de venda', 'tv_pedido_venda', opgerimprcodigo, 'N', 'S'
      from operacaogerimpr where opgerimprsigla = 'PEDIDO_VENDA'
    union all
    select 'Romaneio de entrega', 'tv_romaneio', opgerimprcodigo, 'N', 'S'
      from operacaogerimpr where opgerimprsigla = 'ROMANEIO'
    on conflict do nothing;
