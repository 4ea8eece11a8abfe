#pragma once
// The payables and cheques the payment tests start from.

namespace tavoren::test {

// Supplier 60 with payables of 100,00 (71, launched with its 'LA' history row and the supplier's number 7100) and
// 50,00 (72, likewise) in company 1, and one of 80,00 (73, no history row at all); company 9 of the group. Client 50
// with received cheques (collection type 12, 'CH') of 100,00 in company 1 (81) and in company 9 (82), an advanced one
// (83, 'AN') and a bank slip (84). Desk 1 without bank; desks 2 (bank 1, agency 1234, account 56789, last cheque
// 1234), 3 (bank 237, agency 0001, account 1111, last cheque 1234) and 4 (bank 104). The company lives in Porto
// Alegre. Payables 71 and 72 pay installments 1 and 2 of entry 500.
inline const char* const kDadosPagamentoCheque =
    "update par set parmuncod = 4314902 where parcod = 1;"
    "insert into par (parcod, pardes, parfan) values (50, 'MERCADO BOM', 'BOM'), (60, 'ATACADO NORTE', 'NORTE'),"
    "  (9, 'FILIAL', 'FILIAL');"
    "insert into cli (cliparcod) values (50); insert into forn (forparcod) values (60);"
    "insert into emp (empparcod) values (9);"
    "insert into ban (bancod, bandes) values (1, 'BANCO DO BRASIL'), (3, 'BANCO DA AMAZONIA'), (70, 'BRB'),"
    "  (104, 'CAIXA ECONOMICA'), (237, 'BRADESCO'), (341, 'ITAU'), (399, 'HSBC');"
    "insert into conta (conta_id, conta_descricao, conta_tipo) values (900, 'VENDAS', 'R'), (901, 'COMPRAS', 'D');"
    "insert into cx (cxcod, cxdes, cxempparcod, cxbancod, cxag, cxcc, cxcheque) values"
    " (1, 'CAIXA', 1, null, null, null, null), (2, 'BANCO DO BRASIL CC', 1, 1, '1234', '56789', 1234),"
    " (3, 'BRADESCO CC', 1, 237, '0001', '1111', 1234), (4, 'CAIXA ECONOMICA CC', 1, 104, '0002', '2222', 10);"
    "insert into doc (docempparcod, doccod, doctipo, docsta, docdsta, docv, docnum, doctccod, docdvenc, docdlan, "
    "  doc_conta_id, doc_cc_id, docdevparcod, doc_notafiscal, docobs) values"
    " (1, 71, 'CPF', 'LA', '2026-01-05 10:00', 100, '7100', 11, current_date + 10, '2026-01-05 10:00', 901, 10, 60,"
    "  '10', 'NOTA 10'),"
    " (1, 72, 'CPF', 'LA', '2026-01-05 10:00', 50, '7200', 11, current_date + 20, '2026-01-05 10:00', 901, 10, 60,"
    "  '11', null),"
    " (1, 73, 'CPO', 'LA', '2026-01-06 09:30', 80, '7300', 11, current_date + 30, '2026-01-06 09:30', 901, 10, 60,"
    "  '12', null),"
    " (1, 81, 'CRC', 'LA', now(), 100, '000081', 12, current_date, now(), 900, 10, 50, '20', null),"
    " (9, 82, 'CRC', 'LA', now(), 100, '000082', 12, current_date, now(), 900, 10, 50, '21', null),"
    " (1, 83, 'CRC', 'AN', now(), 100, '000083', 12, current_date, now(), 900, 10, 50, '22', null),"
    " (1, 84, 'CRC', 'LA', now(), 100, '000084', 13, current_date, now(), 900, 10, 50, '23', null);"
    "update doc set docbancod = 1, docag = '0101', doccc = '4455' where doccod in (81, 82, 83);"
    "insert into docs (docsdocempparcod, docsdoccod, docsdocsta, docsd, docsfunparcod) values"
    " (1, 71, 'LA', '2026-01-05 10:00', 2), (1, 72, 'LA', '2026-01-05 10:00', 2);"
    "insert into cde (cdecprpgcprempparcod, cdecprpgcprcod, cdecprpgcod, cdedoccod) values (1, 500, 1, 71),"
    "  (1, 500, 2, 72)";

} // namespace tavoren::test
