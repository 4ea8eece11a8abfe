-- The product's fiscal classification, seed registry number (RENASEM) and federal inspection need in each stock
-- company, which the invoice forms print; and the pre-printed invoice forms of layouts 18, 19, 20 and 26, offered
-- by the layout register (TFormEL).
alter table est add column if not exists estclfiscal varchar(20);
alter table est add column if not exists est_renasem varchar(30);
alter table est add column if not exists estsif char(1) not null default 'N';

insert into lay (laycod, laydes) values
    (18, 'NOTA FISCAL FORMULARIO 18'),
    (19, 'NOTA FISCAL FORMULARIO 19'),
    (20, 'NOTA FISCAL FORMULARIO 20'),
    (26, 'NOTA FISCAL FORMULARIO 26')
on conflict do nothing;
