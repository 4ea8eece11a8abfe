-- The installation's operations as their register would save them, so that the screens that read them work before
-- the distributor opens them: every operation says whether the company issues its documents ("Emissão Própria",
-- opnftipoemissaonf 'P') or the other party does ('T'); the purchase operation 11 is a supplier's document, typed on
-- the goods entry with its own number and series, of the NF-e's layout and costing the goods it brings.
update opnf set opnftipoemissaonf = 'P' where opnfnat = 'S' and coalesce(opnftipoemissaonf, '') = '';
update opnf set opnftipoemissaonf = 'T', opnfcv = 'S' where opnfcod = 11 and opnfnat = 'E';
insert into eol (eolempparcod, eolopnfcod, eollaycod, eol_vende_cpf)
select 1, 11, 55, 'N'
 where exists (select 1 from opnf where opnfcod = 11) and exists (select 1 from lay where laycod = 55)
on conflict do nothing;

-- The delivery of a future sale: an outgoing NF-e of type "SR" (the only type its screen takes), numbered by the
-- NF-e's layout, that makes no receivable (the sale made it) and moves the stock out under the exit CFOPs of a sale
-- delivered from an order for future delivery (the national table's rows, which its seed brings after these files).
insert into topnf (topnfcod, topnfdes) values ('SR', 'REMESSA DE ENTREGA FUTURA') on conflict (topnfcod) do nothing;
insert into cfop (cfopcod, cfopdes, cfopnat, cfoporig) values
    (5117, 'Venda de mercadoria adquirida ou recebida de terceiros, originada de encomenda para entrega futura', 'S', 'E'),
    (6117, 'Venda de mercadoria adquirida ou recebida de terceiros, originada de encomenda para entrega futura', 'S', 'I')
on conflict (cfopcod) do nothing;
insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta, opnfesp, opnfcpr, opnf_conta_id,
                  opnf_cc_id, opnfcfop, opnfcfopcode, opnfcfopcodi, opnfcfopcodincontricms, opnfusaentregafutura,
                  opnftipoemissaonf)
values (15, 'REMESSA DE ENTREGA FUTURA', 'S', 'A', 'SR', 'GC', 'NF', 'N', 20, 10, 'S', 5117, 6117, 6117, 'S', 'P')
on conflict do nothing;
insert into eol (eolempparcod, eolopnfcod, eollaycod, eol_vende_cpf) values (1, 15, 55, 'S') on conflict do nothing;
