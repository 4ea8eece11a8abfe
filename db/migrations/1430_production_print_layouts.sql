-- The production order and the production entry print through the print manager with layouts the program draws
-- itself (native layouts, the file naming the layout).
insert into operacaogerimpr (opgerimprsigla) values ('ORDEM_PRODUCAO'), ('ENTRADA_PRODUCAO') on conflict do nothing;
insert into gerimpr (gerimprrelatorio, gerimprarquivo, gerimpropgerimprcodigo, gerimprtipo, gerimprpadrao)
    select 'Ordem de produção', 'tv_ordem_producao', opgerimprcodigo, 'N', 'S'
      from operacaogerimpr where opgerimprsigla = 'ORDEM_PRODUCAO'
    union all
    select 'Entrada de produção', 'tv_entrada_producao', opgerimprcodigo, 'N', 'S'
      from operacaogerimpr where opgerimprsigla = 'ENTRADA_PRODUCAO'
    on conflict do nothing;
