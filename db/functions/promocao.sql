-- Promotions of a sale.

-- The promotion that applies to each product in a sale of this channel, payment plan, client and sales
-- representative for the company: the one f_preco prices the product with in the client's book (the company's
-- default book without a client), of its packagings the one with the largest share off. One row per product with
-- a promotion: popprocod, popcod, popprioridade (0: promotions have no priority), valor_promo (the promotion's value
-- for the product: a percentage or a price), popdescricao and pop_tipo (0 a percentage taken off, 1 a fixed price).
-- Promotions name no channel: any channel is the same. Callers name the columns in their join
-- (MontarJoinPromocao), so the result stays "setof record".
create or replace function f_retorna_left_join_promocao(p_canal text, p_plano integer, p_cliente integer,
                                                        p_rca integer, p_empresa integer)
returns setof record
language sql stable as $$
    select distinct on (fprprocod)
           fprprocod, fprpromcod, 0,
           (case when promtipo = 'G' then promvalor else promivalor end)::numeric,
           promdes::varchar(254),
           case when promtipovalor = 'F' then 1 else 0 end
      from f_preco(f_livro_do_cliente(coalesce(p_cliente, 0), p_empresa), p_rca, p_cliente, p_plano, null)
      join promocao on promcod = fprpromcod
      left join promocaoi on promipromcod = promcod and promiprocod = fprprocod
     where fprpromcod > 0
     order by fprprocod, fprvlven / nullif(fprvltab, 0), fprembcod
$$;
