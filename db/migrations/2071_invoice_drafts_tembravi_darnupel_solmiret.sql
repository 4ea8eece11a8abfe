-- The invoice drafts TEMBRAVI, DARNUPEL and SOLMIRET in the print manager's "RASCUNHO_NF".
insert into gerimpr (gerimprrelatorio, gerimprarquivo, gerimpropgerimprcodigo, gerimprtipo, gerimprpadrao)
    select 'Rascunho da nota fiscal 80 colunas com preços', 'LAY_RASCUNHO_TEMBRAVI', opgerimprcodigo, 'N', 'N'
      from operacaogerimpr where opgerimprsigla = 'RASCUNHO_NF'
    union all
    select 'Rascunho da nota fiscal 129 colunas', 'LAY_RASCUNHO_DARNUPEL', opgerimprcodigo, 'N', 'N'
      from operacaogerimpr where opgerimprsigla = 'RASCUNHO_NF'
    union all
    select 'Rascunho da nota fiscal com recebimento de mercadoria', 'LAY_RASCUNHO_SOLMIRET', opgerimprcodigo, 'N', 'N'
      from operacaogerimpr where opgerimprsigla = 'RASCUNHO_NF'
    on conflict do nothing;
