-- The print manager's operations of the report filter screens, each with its default layout: a report of the
-- viewer ('J') named after the operation, so a screen that prints through the print manager finds a layout on a new
-- installation.
insert into operacaogerimpr (opgerimprsigla)
values ('SUGESTAO_COMPRA'), ('REL_NF_SERV'), ('POSICAO_ESTOQUE'), ('RELATORIO_CLIENTE'), ('RELATORIO_DESCONTO'),
       ('RELATORIO_COMISSAO_VENDEDOR'), ('RELACAO_PRODUTO')
on conflict do nothing;

insert into gerimpr (gerimprrelatorio, gerimprarquivo, gerimpropgerimprcodigo, gerimprtipo, gerimprpadrao)
select l.titulo, l.arquivo, o.opgerimprcodigo, 'J', 'S'
  from (values ('SUGESTAO_COMPRA', 'Sugestão de compra', 'tv_sugestao_compra'),
               ('REL_NF_SERV', 'Relação de notas fiscais de serviço', 'tv_rel_nf_serv'),
               ('POSICAO_ESTOQUE', 'Posição de estoque', 'tv_posicao_estoque'),
               ('RELATORIO_CLIENTE', 'Lista de clientes', 'tv_lista_cliente'),
               ('RELATORIO_DESCONTO', 'Apuração de desconto', 'tv_apuracao_desconto'),
               ('RELATORIO_COMISSAO_VENDEDOR', 'Comissão por representante', 'tv_comissao_vendedor_doc'),
               ('RELACAO_PRODUTO', 'Relação de cadastro de produto', 'tv_relacao_produto')) as l (sigla, titulo, arquivo)
  join operacaogerimpr o on o.opgerimprsigla = l.sigla
 where not exists (select 1 from gerimpr g where g.gerimpropgerimprcodigo = o.opgerimprcodigo)
on conflict do nothing;
