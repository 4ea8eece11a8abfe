-- The account a voucher paid back in cash through its renegotiation is booked on, found by its name: created only
-- where the database has no account of that name (f_conta_padrao), a code the distributor took making it take the
-- next free one.
select f_conta_padrao(1320, 'RETORNO DE VALE', 'R', 1320);
