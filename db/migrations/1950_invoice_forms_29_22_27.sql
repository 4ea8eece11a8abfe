-- The pre-printed invoice forms of layouts 29 (the items' IPI, the punctual-payment discount, the supply note), 22
-- and 27, offered by the layout register (TFormEL).
insert into lay (laycod, laydes) values
    (22, 'NOTA FISCAL FORMULARIO 22'),
    (27, 'NOTA FISCAL FORMULARIO 27'),
    (29, 'NOTA FISCAL FORMULARIO 29')
on conflict do nothing;
