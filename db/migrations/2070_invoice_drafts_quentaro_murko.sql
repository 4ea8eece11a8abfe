-- The invoice drafts QUENTARO and MURKO beside the generic ones in the print manager's "RASCUNHO_NF".
insert into gerimpr (gerimprrelatorio, gerimprarquivo, gerimpropgerimprcodigo, gerimprtipo, gerimprpadrao)
    select 'Rascunho da nota fiscal 80 colunas com recebimento', 'LAY_RASCUNHO_QUENTARO', opgerimprcodigo, 'N', 'N'
      from operacaogerimpr where opgerimprsigla = 'RASCUNHO_NF'
    union all
    select 'Romaneio de entrega e separação', 'LAY_RASCUNHO_MURKO', opgerimprcodigo, 'N', 'N'
      from operacaogerimpr where opgerimprsigla = 'RASCUNHO_NF'
    on conflict do nothing;
