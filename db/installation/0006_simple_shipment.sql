-- The simple-shipment invoices that accompany a sale whose order asks for one (pvacompanhamento): 216 after the
-- card desk's coupon sale (214), 270 after any other sale. Both of type AC, numbered as the company's NF-e; they move
-- no stock and make no receivable (the sale did both), and their items take the shipment's tax groups: no ICMS
-- (041), CFOP 5949 inside the state and 6949 to another. Their CFOPs come with the national table's seed, later in
-- this transaction, so the operations take them from the groups.
insert into topnf (topnfcod, topnfdes) values ('AC', 'SIMPLES REMESSA') on conflict do nothing;
set constraints gt_cfop_fk, gt_cfop_ncontrib_fk deferred;
insert into gt (gtcod, gtdes, gtcst, gtcstncontricms, gtaliqicms, gtaliqicmsncontricms, gtcfopcod, gtcfopncontricms)
values (32, 'SIMPLES REMESSA NO ESTADO', '041', '041', 0, 0, 5949, 5949),
       (33, 'SIMPLES REMESSA INTERESTADUAL', '041', '041', 0, 0, 6949, 6949);
insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta, opnfesp, opnfcpr, opnf_nao_mov_est,
                  opnf_cc_id, opnfgt, opnfgtcode, opnfgtcodi)
values (216, 'SIMPLES REMESSA DE VENDA COM CUPOM FISCAL', 'S', 'A', 'AC', 'GC', 'NF', 'N', 'S', 10, 'S', 32, 33),
       (270, 'SIMPLES REMESSA DE VENDA', 'S', 'A', 'AC', 'GC', 'NF', 'N', 'S', 10, 'S', 32, 33);
insert into eol (eolempparcod, eolopnfcod, eollaycod, eol_vende_cpf) values (1, 216, 55, 'S'), (1, 270, 55, 'S');
