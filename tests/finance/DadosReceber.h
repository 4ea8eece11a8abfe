#pragma once
// The receivables the finance screen tests start from.

namespace tavoren::test {

// Client 50 (term 60 days, credit 30,00) with two open receivables of one entry: 11 of 100,00 and 12 of 50,00 with
// 5,00 of discount; type 1 stays open, type 2 is settled on launch and posts to the desk.
inline const char* const kDadosReceber =
    "insert into par (parcod, pardes, parfan) values (50, 'MERCADO BOM', 'BOM');"
    "insert into cli (cliparcod, clipz, clicred) values (50, 60, 30);"
    "insert into tc (tccod, tcdes, tctdoc, tcbaidoc, tclancx) values (1, 'CARTEIRA', 'DH', 'N', 'N'),"
    "  (2, 'A VISTA', 'DH', 'S', 'S');"
    "insert into conta (conta_id, conta_descricao, conta_tipo) values (900, 'VENDAS', 'R');"
    "insert into centro_custo (cc_id, cc_descricao, cc_nivel) values (7, 'LOJA', 1);"
    "insert into carteiras (cart_codigo, cart_descricao) values (1, 'SIMPLES') "
    "on conflict (cart_codigo) do update set cart_descricao = excluded.cart_descricao;"
    "insert into cx (cxcod, cxdes) values (1, 'CAIXA');"
    "insert into cpr (cprempparcod, cprcod, cprtipo, cprparcod, cprvt) values (1, 1, 'CRO', 50, 150);"
    "insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgv) values (1, 1, 1, 100), (1, 1, 2, 50);"
    "insert into doc (docempparcod, doccod, doctipo, docsta, docv, docdesc, docnum, doctccod, docdvenc, docdemi, "
    "  docdlan, doc_conta_id, doc_cc_id, doc_cart_codigo, doc_d_competencia, docdevparcod, docparc, docobs) values"
    " (1, 11, 'CRC', 'LA', 100, 0, '000011', 1, current_date + 10, current_date, now(), 900, 7, 1, current_date, "
    "  50, '1', 'VENDA'),"
    " (1, 12, 'CRC', 'LA', 50, 5, '000012', 1, current_date + 20, current_date, now(), 900, 7, 1, current_date, "
    "  50, '2', 'VENDA');"
    "insert into cde values (1, 1, 1, 11), (1, 1, 2, 12);"
    "select setval('seq_doc', 100);"
    "update usu set usu_ren_ef_desc = 2, usu_ren_ef_juros = 0 where usufunparcod = 2";

} // namespace tavoren::test
