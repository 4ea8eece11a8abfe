-- Promotions of a sale.

-- The promotion that applies to each product in a sale of this channel, payment plan, client and sales
-- representative for the company: one row per product with popprocod, popcod, popprioridade, valor_promo,
-- popdescricao and pop_tipo (integer, integer, integer, numeric, varchar(254), integer). Callers name the columns
-- in their join (MontarJoinPromocao), so the result stays "setof record". No promotion exists yet: no row.
create or replace function f_retorna_left_join_promocao(p_canal text, p_plano integer, p_cliente integer,
                                                        p_rca integer, p_empresa integer)
returns setof record
language plpgsql stable as $$
begin
    return;
end;
$$;
