-- The installation company's price book: it carries the column at sight and is the company's default, so a new
-- client sells from it and the coupon and the order offer the plan at sight from the first day. A book's columns
-- have no register in the program; the book stays the clerk's to rename or replace, and a client's or its
-- locality's own book still comes before it. The book register numbers its next one after it.
insert into lp (lpcod, lpdes, lpempparcod, lpuf, lppercfrete, lplpcod, lplpperc)
values (10, 'LIVRO PADRÃO', 1, coalesce(trim(f_uf_empresa(1)), ''), 0, null, 0);
select setval('lp_lpcod_seq', greatest((select max(lpcod) from lp), 10));
insert into lpclp (lpclplpcod, lpclpclpcod, lpclppercfin, lpclpdesc, lpclpprorrog) values (10, 10, 0, 0, 0);
update conf set conflpcod = 10 where confempparcod = 1;
