-- The portfolio every title starts in (doc.doc_cart_codigo defaults to 1), so that the screens naming a portfolio
-- (the bank-slip occurrences) find it on a new installation; a distributor's own row 1 is left as it is.
insert into carteiras (cart_codigo, cart_descricao) values (1, 'CARTEIRA PADRAO') on conflict (cart_codigo) do nothing;
