-- The print manager's layouts: the reports a print operation may be printed with.
create table if not exists gerimpr_layout (
    gilcod       serial primary key,
    gilopcod     varchar(40)  not null,
    gildes       varchar(60)  not null,
    gilrelatorio varchar(120) not null,
    unique (gilopcod, gildes)
);

insert into gerimpr_layout (gilopcod, gildes, gilrelatorio) values
    ('EXTRATO_PRODUTO', 'Extrato de movimentação do produto', 'tv_extrato_produto'),
    ('EXTRATO_LOTE', 'Extrato de movimentação de lote', 'tv_extrato_lote')
on conflict do nothing;
