-- The cash statement's running balance goes by day, desk and movement: read in that order from this index, its
-- rows need no sort before the window, and the joins of the movements' view keep that order.
create index if not exists cxmv_dia_caixa_movimento on cxmv (cxmv_d_conc, cxmvcxcod, cxmvcod, cxmvempparcod);
