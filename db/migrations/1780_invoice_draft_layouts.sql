-- The invoice drafts' layouts 2 and 3 beside layout 1 in the print manager's "RASCUNHO_NF"; layout 1 stays the one
-- chosen first.
insert into gerimpr (gerimprrelatorio, gerimprarquivo, gerimpropgerimprcodigo, gerimprtipo, gerimprpadrao)
    select 'Rascunho da nota fiscal com desconto', 'lay0002', opgerimprcodigo, 'N', 'N'
      from operacaogerimpr where opgerimprsigla = 'RASCUNHO_NF'
    union all
    select 'Rascunho da nota fiscal 80 colunas', 'lay0003', opgerimprcodigo, 'N', 'N'
      from operacaogerimpr where opgerimprsigla = 'RASCUNHO_NF'
    on conflict do nothing;
