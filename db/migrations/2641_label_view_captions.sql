-- The label view's columns carry the captions the label layout lists them by.
comment on column etiqueta_produto.procod is 'Código do Produto';
comment on column etiqueta_produto.prodes is 'Descrição';
comment on column etiqueta_produto.prodesreduzida is 'Descrição Reduzida';
comment on column etiqueta_produto.proref is 'Referência';
comment on column etiqueta_produto.cbcod is 'Código de Barras';
