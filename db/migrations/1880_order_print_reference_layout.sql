-- The sales order's print with the products' reference, beside the plain one, under the print manager's "PEDIDO_VENDA".
insert into gerimpr (gerimprrelatorio, gerimprarquivo, gerimpropgerimprcodigo, gerimprtipo, gerimprpadrao)
    select 'Pedido de venda com referência', 'lay0002', opgerimprcodigo, 'N', 'N'
      from operacaogerimpr where opgerimprsigla = 'PEDIDO_VENDA'
    on conflict do nothing;
