-- A new installation's first service operation: the service order lists an operation before the distributor
-- registers its own (on "Operações da Nota Fiscal"), numbered with the NF-e's layout like the sale of goods.
insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta, opnfesp, opnfcpr, opnf_conta_id,
                  opnf_cc_id)
values (40, 'PRESTACAO DE SERVICO', 'S', 'A', 'SE', 'GC', 'SE', 'S', 20, 10)
on conflict do nothing;
insert into eol (eolempparcod, eolopnfcod, eollaycod) values (1, 40, 55) on conflict do nothing;
