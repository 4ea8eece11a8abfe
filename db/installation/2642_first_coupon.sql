-- What the first coupon needs. The coupon offers the client's own collection types and the plans priced in a
-- column of the client's price book within its term; a new client gets its collection types from the
-- installation's default client (the configuration's "Cliente Padrão" page, applied by the client register at the
-- first save).
--
-- The default client: one row for the installation, neither blocked nor in negotiation, paying in cash; nothing
-- else is given (credit, term and minimums stay the register's). Its price book is left to the clerk: a default
-- book would come before the book a client takes from its locality or its register.
insert into confclipadrao (ccpbloq, ccpnegociacao) values ('N', 'N');
insert into confclipadraotc (ccptctccod, ccptcseq) values (10, 1);

-- The sale at sight: a price column of no days and the plan of one installment at sight priced in it, for sale.
-- The plans have no register in the program; a book offers the plan once it carries the column (lpclp): the
-- installation's book carries it (2643). The column's register numbers its next one after it.
insert into clp (clpcod, clpdes, clpqtdedias, clpcom) values (10, 'A VISTA', 0, 'S');
select f_criar_coluna_preco(10);
select setval('seq_clp', greatest((select max(clpcod) from clp), 10));
insert into pp (ppcod, ppdes, pptipo, ppparc, ppclpcod, ppcom, ppnumparc, pp_pz_medio)
values (10, 'A VISTA', 1, '0', 10, 'S', 1, 0);
select setval('seq_pp', greatest((select max(ppcod) from pp), 10));
