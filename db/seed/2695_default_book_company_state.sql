-- A company's default book left without a state (a new installation's, when the company's address was saved before
-- the book took it) gets the company's state, as the company register's save gives it from now on; a book of a
-- state, or a company still without a municipality, is left as it is.
select f_livro_padrao_uf_empresa(empparcod) from emp order by empparcod;
