-- The ICMS situation codes (origin of the goods followed by the tax situation) and the Simples Nacional codes of
-- the NF-e layout in force: the national tables the tax groups and the goods entry look their codes up in. Rows a
-- database already has stay as they are.
insert into cst (cstcod, cstorigem, csttributacao)
select o.cod || t.cod, o.des, t.des
  from (values ('0', '0 - Nacional, exceto as indicadas nos códigos 3, 4, 5 e 8'),
               ('1', '1 - Estrangeira - Importação direta, exceto a indicada no código 6'),
               ('2', '2 - Estrangeira - Adquirida no mercado interno, exceto a indicada no código 7'),
               ('3', '3 - Nacional, com Conteúdo de Importação superior a 40% e inferior ou igual a 70%'),
               ('4', '4 - Nacional, produzida conforme os processos produtivos básicos'),
               ('5', '5 - Nacional, com Conteúdo de Importação inferior ou igual a 40%'),
               ('6', '6 - Estrangeira - Importação direta, sem similar nacional, constante em lista da CAMEX'),
               ('7', '7 - Estrangeira - Adquirida no mercado interno, sem similar nacional, constante em lista da CAMEX'),
               ('8', '8 - Nacional, com Conteúdo de Importação superior a 70%')) as o (cod, des)
 cross join (values ('00', 'Tributada integralmente'),
                    ('02', 'Tributação monofásica própria sobre combustíveis'),
                    ('10', 'Tributada e com cobrança do ICMS por substituição tributária'),
                    ('15', 'Tributação monofásica própria e com responsabilidade pela retenção sobre combustíveis'),
                    ('20', 'Com redução de base de cálculo'),
                    ('30', 'Isenta ou não tributada e com cobrança do ICMS por substituição tributária'),
                    ('40', 'Isenta'),
                    ('41', 'Não tributada'),
                    ('50', 'Suspensão'),
                    ('51', 'Diferimento'),
                    ('53', 'Tributação monofásica sobre combustíveis com recolhimento diferido'),
                    ('60', 'ICMS cobrado anteriormente por substituição tributária'),
                    ('61', 'Tributação monofásica sobre combustíveis cobrada anteriormente'),
                    ('70', 'Com redução de base de cálculo e cobrança do ICMS por substituição tributária'),
                    ('90', 'Outras')) as t (cod, des)
on conflict (cstcod) do nothing;

insert into csosn (csosncod, csosndes) values
    (101, 'Tributada pelo Simples Nacional com permissão de crédito'),
    (102, 'Tributada pelo Simples Nacional sem permissão de crédito'),
    (103, 'Isenção do ICMS no Simples Nacional para faixa de receita bruta'),
    (201, 'Tributada pelo Simples Nacional com permissão de crédito e com cobrança do ICMS por substituição tributária'),
    (202, 'Tributada pelo Simples Nacional sem permissão de crédito e com cobrança do ICMS por substituição tributária'),
    (203, 'Isenção do ICMS no Simples Nacional para faixa de receita bruta e com cobrança do ICMS por substituição '
          'tributária'),
    (300, 'Imune'),
    (400, 'Não tributada pelo Simples Nacional'),
    (500, 'ICMS cobrado anteriormente por substituição tributária (substituído) ou por antecipação'),
    (900, 'Outros')
on conflict (csosncod) do nothing;
