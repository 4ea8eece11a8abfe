-- The native layouts of the invoice drafts and the loads' delivery manifest, the program's own prints.
insert into operacaogerimpr (opgerimprsigla) values ('RASCUNHO_NF'), ('ROMANEIO') on conflict do nothing;
insert into gerimpr (gerimprrelatorio, gerimprarquivo, gerimpropgerimprcodigo, gerimprtipo, gerimprpadrao)
    select 'Rascunho da nota fiscal', 'lay0001', opgerimprcodigo, 'N', 'S'
      from operacaogerimpr where opgerimprsigla = 'RASCUNHO_NF'
    union all
    select 'Romaneio de entrega', 'tv_romaneio', opgerimprcodigo, 'N', 'S'
      from operacaogerimpr where opgerimprsigla = 'ROMANEIO'
    on conflict do nothing;
