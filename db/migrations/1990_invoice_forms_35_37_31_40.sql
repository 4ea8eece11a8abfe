-- The condensed pre-printed invoice forms of layouts 35 (also printed for code 36), 37, 31 and 40, offered by the
-- layout register (TFormEL).
insert into lay (laycod, laydes) values
    (31, 'NOTA FISCAL FORMULARIO 31'),
    (35, 'NOTA FISCAL FORMULARIO 35'),
    (36, 'NOTA FISCAL FORMULARIO 36'),
    (37, 'NOTA FISCAL FORMULARIO 37'),
    (40, 'NOTA FISCAL FORMULARIO 40')
on conflict do nothing;
