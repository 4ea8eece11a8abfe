-- The disaggregation of an entry invoice: each main product of its lines (procorte) leaves stock for its base
-- quantity and its cuts enter it, each cut with its percentage of that quantity (rounded to the cent), all in the
-- caller's transaction through the stock functions. The invoice's row is locked first and an invoice already cut
-- is refused, so two stations cutting one invoice take turns and the second is refused instead of cutting it
-- twice. Each cut is valued at its quantity times the main line's unit costs (the line's total costs over its base
-- quantity), recorded in nfdesag and given to the cut's stock row as its costs. The cuts made: product, quantity
-- and value at purchase and accounting cost.
create or replace function f_gerar_desagregacao(p_nota integer, p_usuario integer)
returns table (produto integer, quantidade numeric, custocompra numeric, custoreal numeric)
language plpgsql volatile as $$
declare
    n record;
    v_empresas integer[] := '{}';
    v_produtos integer[] := '{}';
    v_uvecods integer[] := '{}';
    v_uvedes text[] := '{}';
    v_uveuns text[] := '{}';
    v_mults numeric[] := '{}';
    v_direcoes text[] := '{}';
    v_stas text[] := '{}';
    v_qtdes numeric[] := '{}';
    v_historicos text[] := '{}';
    v_documentos integer[] := '{}';
    v_usuarios integer[] := '{}';
    v_parceiros integer[] := '{}';
    v_opnfcods integer[] := '{}';
    v_tipos text[] := '{}';
    m record;
begin
    select f.nfcod, f.nfnum, f.nfempparcod, f.nfparcod, f.nfopnfcod, trim(coalesce(f.nfsta, '')) as nfsta,
           f.nfdesaghorario, coalesce(o.opnfnat, '') as opnfnat, coalesce(o.opnftopnfcod, '') as opnftopnfcod,
           coalesce(o.opnfsta, '') as opnfsta
      into n
      from nf f left join opnf o on o.opnfcod = f.nfopnfcod
     where f.nfcod = p_nota
       for update of f;
    if not found then
        raise exception 'Nota fiscal % não encontrada.', p_nota;
    end if;
    if n.nfdesaghorario is not null then
        raise exception 'A nota fiscal % já foi desagregada.', n.nfnum;
    end if;
    if n.opnfnat <> 'E' or n.opnftopnfcod = 'DC' or n.nfsta in ('EX', 'NA') then
        raise exception 'A nota fiscal % não pode ser desagregada.', n.nfnum;
    end if;

    create temporary table if not exists desag_cortes (
        princ integer, base numeric, corte integer, qtde numeric, compra numeric, creal numeric
    ) on commit drop;
    delete from desag_cortes;
    -- Per main product of the invoice: its base quantity and total costs; per cut: its quantity and value.
    insert into desag_cortes
    select l.princ, l.base, c.procorteitemprocod, x.qtde,
           round(x.qtde * l.compra / l.base, 4), round(x.qtde * l.creal / l.base, 4)
      from (select i.nfiprocod as princ, sum(i.nfiqtde * coalesce(nullif(i.nfiuvemult, 0), 1)) as base,
                   sum(coalesce(i.nficustocompra, 0)) as compra, sum(coalesce(i.nficustoreal, 0)) as creal
              from nfi i
             where i.nfinfcod = p_nota and exists (select 1 from procorte where procorteprincprocod = i.nfiprocod)
             group by i.nfiprocod) l
      join procorte c on c.procorteprincprocod = l.princ
      cross join lateral (select round(l.base * coalesce(c.procortepercdesag, 0) / 100, 2) as qtde) x
     where l.base > 0 and x.qtde > 0;
    if not exists (select 1 from desag_cortes) then
        raise exception 'A nota fiscal % não tem produtos a desagregar.', n.nfnum;
    end if;

    -- The main products out and the cuts in, in one call: it locks every stock row in product order.
    for m in
        select t.prod, t.dir, t.qtde, t.hist, u.uvecod, u.uvedes, u.uveun
          from (select distinct c.princ as prod, 'S' as dir, c.base as qtde,
                       'DESAGREGACAO DE NOTA FISCAL - Saida do Produto Principal' as hist
                  from desag_cortes c
                union all
                select c.corte, 'E', sum(c.qtde), 'DESAGREGACAO DE NOTA FISCAL - Entrada de Corte'
                  from desag_cortes c group by c.corte) t
          left join lateral (select uvecod, uvedes, uveun from uve
                              where uveprocod = t.prod and uvetipo = 'P' order by uvecod limit 1) u on true
         order by t.prod, t.dir desc
    loop
        v_empresas := v_empresas || n.nfempparcod;
        v_produtos := v_produtos || m.prod;
        v_uvecods := v_uvecods || m.uvecod;
        v_uvedes := v_uvedes || m.uvedes::text;
        v_uveuns := v_uveuns || m.uveun::text;
        v_mults := v_mults || 1::numeric;
        v_direcoes := v_direcoes || m.dir;
        v_stas := v_stas || n.opnfsta::text;
        v_qtdes := v_qtdes || m.qtde;
        v_historicos := v_historicos || m.hist;
        v_documentos := v_documentos || n.nfcod;
        v_usuarios := v_usuarios || p_usuario;
        v_parceiros := v_parceiros || n.nfparcod;
        v_opnfcods := v_opnfcods || n.nfopnfcod;
        v_tipos := v_tipos || 'NF'::text;
    end loop;
    perform f_insert_estmv_lista(v_empresas, v_produtos, v_uvecods, v_uvedes, v_uveuns, v_mults, v_direcoes, v_stas,
                                 v_qtdes, 'DESAGREGACAO', v_historicos, v_documentos, v_usuarios, v_parceiros,
                                 v_opnfcods, v_tipos);

    insert into nfdesag (nfdesagnfcod, nfdesagprincprocod, nfdesagprocod, nfdesagqtde, nfdesagcustocompra,
                         nfdesagcustoreal)
    select p_nota, c.princ, c.corte, c.qtde, c.compra, c.creal from desag_cortes c;
    -- A cut's unit cost is the main line's: its value over its quantity.
    update est e
       set estcustocompra = s.compra / s.qtde, estcustoreal = s.creal / s.qtde
      from (select corte, sum(qtde) as qtde, sum(compra) as compra, sum(creal) as creal
              from desag_cortes group by corte) s
     where e.estempparcod = n.nfempparcod and e.estprocod = s.corte and s.qtde > 0;
    update nf set nfdesaghorario = now(), nfdesagusuparcod = p_usuario where nfcod = p_nota;

    return query select c.corte, c.qtde, c.compra, c.creal from desag_cortes c order by c.princ, c.corte;
end;
$$;
