-- The pre-printed invoice forms of layouts 21 (with its food-basket line), 28 and 30, offered by the layout register
-- (TFormEL).
insert into lay (laycod, laydes) values
    (21, 'NOTA FISCAL FORMULARIO 21'),
    (28, 'NOTA FISCAL FORMULARIO 28'),
    (30, 'NOTA FISCAL FORMULARIO 30')
on conflict do nothing;
