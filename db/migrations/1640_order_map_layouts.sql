-- The separation maps per order the program prints itself, offered beside the default one.
insert into gerimpr (gerimprrelatorio, gerimprarquivo, gerimpropgerimprcodigo, gerimprtipo, gerimprpadrao)
    select r.relatorio, r.arquivo, opgerimprcodigo, 'N', 'N'
      from operacaogerimpr
      cross join (values ('Mapa de separação por pedido', 'tv_mapa_sep_ped_lay02'),
                         ('Romaneio de entrega e separação por pedido', 'tv_mapa_sep_ped_lay03'),
                         ('Mapa de separação consolidado dos pedidos', 'tv_mapa_sep_ped_lay04')) as r (relatorio, arquivo)
     where opgerimprsigla = 'MAPA_SEP_PED'
    on conflict do nothing;
