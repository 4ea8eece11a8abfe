-- Import proposals: the unit costs of a proposal's items.

-- Each item of the proposal gets the cost of one package: its purchase cost (the customs value, taxes, fees,
-- insurance, storage and its share of the process's expenses, less its discount) and its real cost (the purchase
-- cost less the credits the company takes: ICMS and IPI by the item's switches, PIS and COFINS by the company's), to
-- four places with ties to the even digit. An item without quantity costs 0. Returns the number of items costed.
create or replace function f_calcular_custo_pii(p_picod integer) returns integer
language plpgsql as $$
declare
    v_itens integer;
begin
    with custo as (
        select piipicod, piiprocod, piiuvecod, coalesce(piiqtde, 0) as qtde,
               coalesce(piivl, 0) + coalesce(piivlfrete, 0) + coalesce(piitaxaforn, 0) + coalesce(piitaxaorigem, 0)
               + coalesce(piivlseguro, 0) + coalesce(piiimpvlii, 0) + coalesce(piivlipi, 0) + coalesce(piivlpis, 0)
               + coalesce(piivlcofins, 0) + coalesce(piivlicms, 0) + coalesce(piivlicmsst, 0)
               + coalesce(piiimpvlsiscomex, 0) + coalesce(piivlmarinhamerc, 0) + coalesce(piivlarmazenagem, 0)
               + coalesce(piivloutrasdesp, 0) + coalesce(piivloutrasdespforn, 0) + coalesce(piivldespnrat, 0)
               + coalesce(piivlfreteconhecfrete, 0) - coalesce(piivldesc, 0) as compra,
               case when piiaprovcredicms = 'S' then coalesce(piivlicms, 0) else 0 end
               + case when piiaprovcredipi = 'S' then coalesce(piivlipi, 0) else 0 end
               + case when piiaprovcredpiscofins = 'S' then coalesce(piivlpis, 0) + coalesce(piivlcofins, 0) else 0 end
                   as creditos
        from pii
        where piipicod = p_picod
    )
    update pii
       set piicustocompra = case when c.qtde > 0 then f_arredondar(c.compra / c.qtde, 4) else 0 end,
           piicustoreal = case when c.qtde > 0 then f_arredondar((c.compra - c.creditos) / c.qtde, 4) else 0 end
      from custo c
     where pii.piipicod = c.piipicod and pii.piiprocod = c.piiprocod and pii.piiuvecod = c.piiuvecod;
    get diagnostics v_itens = row_count;
    return v_itens;
end;
$$;
