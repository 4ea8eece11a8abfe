#pragma once
// What the goods entry's tests share: a grocery line of three products (rice in bales, beans in boxes and bales,
// oil whose main box is not for entry), their packagings and stock rows in company 1, and the PIS/COFINS codes by
// which the products' CST 01 enters as 50 when bought and as 98 when returned.

namespace tavoren::test {

inline constexpr const char* kCadastrosEntrada =
    "insert into marcas (marcascod, marcasdes) values (1, 'MARCA');"
    "insert into unidade (uncod, undes) values ('FD', 'FARDO'), ('CX', 'CAIXA') on conflict do nothing;"
    "insert into depp (deppcod, deppdes) values (1, 'MERCEARIA');"
    "insert into pro (procod, prodes, proref, promarcascod, prodeppcod, proncm) values"
    " (100, 'ARROZ', 'ARZ5', 1, 1, '10063021'), (101, 'FEIJAO', 'FJ1', 1, 1, '07133319'),"
    " (102, 'OLEO', 'OL9', 1, 1, '15079011');"
    "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult, uvedispentr, uvecodbar) values"
    " (1, 100, 'P', 'FARDO 5KG', 'FD', 6, 'S', '7891000000011'),"
    " (2, 101, 'P', 'CAIXA', 'CX', 12, 'S', '7891000000028'),"
    " (3, 101, 'V', 'FARDO', 'FD', 6, 'S', '7891000000028'),"
    " (5, 102, 'P', 'CAIXA 6', 'CX', 6, 'N', '7891000000059'),"
    " (6, 102, 'V', 'MEIA UNIDADE', 'UN', 0.5, 'S', '7891000000066');"
    "insert into est (estempparcod, estprocod, estqtde, estcustoreal, estcustocompra, estcstpiscofinscod) values"
    " (1, 100, 0, 2.5, 0, '01'), (1, 101, 0, 4, 0, '01'), (1, 102, 0, 1, 0, '01');"
    "insert into regtrib (regtribcod) values (1) on conflict do nothing;"
    "update emp set empregtribcod = 1 where empparcod = 1;"
    "insert into cstpiscofins (cstpiscofins_cod, cstpiscofins_regtribcod, cstpiscofins_nat, cstpiscofins_aliq_pis,"
    " cstpiscofins_aliq_cofins, cstpiscofins_cstcompra, cstpiscofins_cstdevol) values"
    " ('01', 1, 'S', 0, 0, '50', '98'), ('50', 1, 'E', 1.65, 7.6, null, null), ('98', 1, 'E', 0, 0, null, null)"
    " on conflict (cstpiscofins_cod, cstpiscofins_regtribcod) do update set cstpiscofins_aliq_pis ="
    " excluded.cstpiscofins_aliq_pis, cstpiscofins_aliq_cofins = excluded.cstpiscofins_aliq_cofins,"
    " cstpiscofins_cstcompra = excluded.cstpiscofins_cstcompra, cstpiscofins_cstdevol ="
    " excluded.cstpiscofins_cstdevol;";

} // namespace tavoren::test
