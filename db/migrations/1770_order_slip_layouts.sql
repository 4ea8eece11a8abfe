-- The order slips on matrix printers, offered by the layout register (TFormEL): layout 2 and its shorter form 5, 3
-- on 44-line forms, 7 on 33-line pages and 4 twice on one page.
insert into lay (laycod, laydes) values
    (2, 'PEDIDO FORMULARIO 2'),
    (3, 'PEDIDO FORMULARIO 3'),
    (4, 'PEDIDO FORMULARIO 4 (DUAS VIAS)'),
    (5, 'PEDIDO FORMULARIO 5'),
    (7, 'PEDIDO FORMULARIO 7')
on conflict do nothing;
