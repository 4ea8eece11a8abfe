-- Returned cheques and vouchers on a new installation: the collection types a returned cheque and a voucher are
-- booked under (neither offered for sale), the common reasons a bank returns a cheque (the first presentation
-- without funds may be presented again, the second and a stopped cheque may not: "DR"), and the account vouchers
-- are booked on, named in the account configuration. The codes leave the low numbers free for the distributor's own.
insert into tc (tccod, tcdes, tctdoc, tccom, tcpzmediomin, tcpzmediomax, tcbaidoc, tccancdoc, tclancx) values
    (14, 'CHEQUE DEVOLVIDO', 'CHDV', 'N', 0, 180, 'N', 'N', 'S'),
    (15, 'VALE', 'VL', 'N', 0, 180, 'N', 'N', 'S');
insert into tdvch (tdvchcod, tdvchdes, tdvchsigla, tdvchalinea, tdvchmotivo) values
    (11, 'SEM FUNDOS - 1ª APRESENTAÇÃO', null, 11, 'CHEQUE SEM FUNDOS NA PRIMEIRA APRESENTAÇÃO'),
    (12, 'SEM FUNDOS - 2ª APRESENTAÇÃO', 'DR', 12, 'CHEQUE SEM FUNDOS NA SEGUNDA APRESENTAÇÃO'),
    (21, 'SUSTADO OU REVOGADO', 'DR', 21, 'CHEQUE SUSTADO OU REVOGADO PELO EMITENTE');
insert into conta (conta_id, conta_descricao, conta_tipo, contaclassif) values (830, 'VALES A FUNCIONÁRIOS', 'D', 'FUNCIONARIO');
update confconta set confcontavalecontacod = 830 where confcontacod = 1;
