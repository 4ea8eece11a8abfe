-- The ICMS situations of the NF-e layout in force that the national table (migration 0534) lacked - the single-phase
-- taxation of fuels - under every origin of goods it holds. Rows a database already has stay as they are.
insert into cst (cstcod, cstorigem, csttributacao)
select o.cod || t.cod, o.des, t.des
  from (select distinct substr(cstcod, 1, 1) as cod, cstorigem as des from cst) as o
 cross join (values ('02', 'Tributação monofásica própria sobre combustíveis'),
                    ('15', 'Tributação monofásica própria e com responsabilidade pela retenção sobre combustíveis'),
                    ('53', 'Tributação monofásica sobre combustíveis com recolhimento diferido'),
                    ('61', 'Tributação monofásica sobre combustíveis cobrada anteriormente')) as t (cod, des)
on conflict (cstcod) do nothing;
