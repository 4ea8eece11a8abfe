-- Complement invoices: the operation type "IC" the fiscal operation register offers, and the two operations the
-- complement screen works with on a new installation: 218 an outgoing complement of ICMS, numbered as the company's
-- NF-e; 217 a supplier's complement received, its number typed or read from the supplier's XML. Both fiscal and
-- management, as the sale of the main road, so its invoices are the ones they complement. An installation that
-- already uses those codes keeps its own operations.
insert into topnf (topnfcod, topnfdes) values ('IC', 'COMPLEMENTO DE ICMS')
on conflict (topnfcod) do update set topnfdes = excluded.topnfdes where topnf.topnfdes = topnf.topnfcod;

insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta, opnfesp, opnftipoemissaonf)
values (218, 'COMPLEMENTO DE ICMS', 'S', 'A', 'IC', 'GC', 'NF', 'P'),
       (217, 'COMPLEMENTO DE ICMS DE ENTRADA', 'E', 'A', 'IC', 'GC', 'NF', 'T')
on conflict do nothing;
insert into eol (eolempparcod, eolopnfcod, eollaycod)
select 1, 218, 55
 where exists (select 1 from opnf where opnfcod = 218 and opnftopnfcod = 'IC')
   and exists (select 1 from lay where laycod = 55)
   and not exists (select 1 from eol where eolempparcod = 1 and eolopnfcod = 218);
