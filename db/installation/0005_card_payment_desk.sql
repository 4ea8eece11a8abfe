-- The card-payment cash desk bills a counter order by one of three operations of fixed codes: 211 invoiced with its
-- draft printed, 213 invoiced as an NF-e, 214 handed to the point-of-sale station for its fiscal coupon. A new
-- installation brings them as sales of goods like the main road's (same tax groups, account and cost centre); the
-- first two are numbered as its NF-e, the coupon is numbered by the station.
insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta, opnfesp, opnfcpr, opnf_conta_id,
                  opnf_cc_id, opnfgt, opnfgtcode, opnfgtcodi)
values (211, 'VENDA BALCAO NF', 'S', 'A', 'VE', 'GC', 'NF', 'S', 20, 10, 'S', 30, 31),
       (213, 'VENDA BALCAO NF-E', 'S', 'A', 'VE', 'GC', 'NF', 'S', 20, 10, 'S', 30, 31),
       (214, 'VENDA BALCAO CUPOM FISCAL', 'S', 'A', 'VE', 'GC', 'CF', 'S', 20, 10, 'S', 30, 31);
insert into eol (eolempparcod, eolopnfcod, eollaycod, eol_vende_cpf) values (1, 211, 55, 'S'), (1, 213, 55, 'S');
