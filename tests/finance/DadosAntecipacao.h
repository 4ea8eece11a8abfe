#pragma once
// The receivables the anticipation tests start from.

namespace tavoren::test {

// Client 50 of group 5 with three cheques (1.000,00 due in 60 days, 500,00 in 30, 700,00 today), a bank slip whose
// collection type carries a card rate of 3 %, a credit card title (2,5 %) and a debit card title of no rate; desk 1.
// The installation's seed names the fee accounts 840 and 841 and the reversal account 842.
inline const char* const kDadosAntecipacao =
    "insert into par (parcod, pardes, parfan) values (50, 'MERCADO BOM', 'BOM');"
    "insert into cliente_grupo (cg_codigo, cg_descricao) values (5, 'VAREJO');"
    "insert into cli (cliparcod, cli_cg_codigo) values (50, 5);"
    "update tc set tctaxacartao = 3 where tccod = 13;"
    "insert into tc (tccod, tcdes, tctdoc, tcbaidoc, tclancx, tctaxacartao) values "
    "  (14, 'CARTAO CREDITO', 'POSC', 'N', 'S', 2.5), (15, 'CARTAO DEBITO', 'TEFD', 'N', 'S', 0);"
    "insert into conta (conta_id, conta_descricao, conta_tipo) values (900, 'VENDAS', 'R');"
    "insert into cx (cxcod, cxdes, cxempparcod) values (1, 'CAIXA', 1);"
    "insert into doc (docempparcod, doccod, doctipo, docsta, docv, docnum, doctccod, docdvenc, docdlan, "
    "  doc_conta_id, doc_cc_id, docdevparcod, doc_notafiscal, docparc) values"
    " (1, 11, 'CRC', 'LA', 1000, '000011', 12, current_date + 60, now(), 900, 10, 50, '501', '1'),"
    " (1, 12, 'CRC', 'LA', 500, '000012', 12, current_date + 30, now(), 900, 10, 50, '501', '2'),"
    " (1, 13, 'CRO', 'LA', 700, '000013', 12, current_date, now(), 900, 10, 50, '502', ''),"
    " (1, 21, 'CRC', 'LA', 1000, '000021', 13, current_date + 30, now(), 900, 10, 50, '503', '1'),"
    " (1, 31, 'CRC', 'LA', 1000, '000031', 14, current_date + 30, now(), 900, 10, 50, '504', '1'),"
    " (1, 33, 'CRC', 'LA', 300, '000033', 15, current_date, now(), 900, 10, 50, '505', '1')";

} // namespace tavoren::test
