-- The pre-printed invoice forms of layouts 32, 33 and 34 (the bank-slip installments) and 38, offered by the layout
-- register (TFormEL).
insert into lay (laycod, laydes) values
    (32, 'NOTA FISCAL FORMULARIO 32'),
    (33, 'NOTA FISCAL FORMULARIO 33'),
    (34, 'NOTA FISCAL FORMULARIO 34'),
    (38, 'NOTA FISCAL FORMULARIO 38')
on conflict do nothing;
