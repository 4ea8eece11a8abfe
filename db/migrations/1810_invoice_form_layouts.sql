-- The pre-printed invoice forms of layouts 13, 15 (and its twin code 43), 16 and 25, offered by the layout register
-- (TFormEL).
insert into lay (laycod, laydes) values
    (13, 'NOTA FISCAL FORMULARIO 13'),
    (15, 'NOTA FISCAL FORMULARIO 15'),
    (16, 'NOTA FISCAL FORMULARIO 16'),
    (25, 'NOTA FISCAL FORMULARIO 25'),
    (43, 'NOTA FISCAL FORMULARIO 43 (COMO 15)')
on conflict do nothing;
