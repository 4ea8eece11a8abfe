#pragma once
// A load with two invoiced orders whose installments are paid by bank slip: client 50 (a company, billing address in
// São Paulo) with two installments of 1.000,00 on bank 237, client 51 (a person) with one of 250,50 on bank 1 and one
// on a bank without a layout (999); the representative 70 "CARLOS". Shared by the layouts' and the screen's tests.

#include "tests/support/CadastroTest.h"

namespace tavoren::test {

class BoletosTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        sql("insert into par (parcod, pardes, parfan, parcnpjcpf, parsit, parierg) values "
            "  (50, 'MERCADO BOM PRECO LTDA', 'BOM PRECO', '11222333000181', 'A', '110042490114'),"
            "  (51, 'JOANA SILVA', 'JOANA', '12345678909', 'A', ''), (70, 'CARLOS REPRESENTANTE', 'CARLOS', '', 'A', '');"
            "insert into cli (cliparcod, cliruacob, clibaicob, clicepcob, climuncodcob) values "
            "  (50, 'RUA DAS FLORES 10', 'CENTRO', '01001-000', 3550308), (51, 'AV BRASIL 200', 'JARDIM', '20000-000', 3304557);"
            "insert into tc (tccod, tcdes, tctdoc, tcban) values (21, 'BOLETO BRADESCO', 'BO', 237),"
            "  (22, 'BOLETO BB', 'BO', 1), (23, 'BOLETO OUTRO', 'BO', 999), (24, 'DINHEIRO', 'DH', null);"
            "insert into car (carcod, carempparcod, carnum, carsta) values (700, 1, 7, 'FT'), (701, 1, 8, 'AT');"
            "insert into cars (carscarcod, carscarempparcod, carscarsta, carsdhi) values (700, 1, 'MT', '2024-03-04 08:00'),"
            "  (700, 1, 'FT', '2024-03-04 10:00'), (701, 1, 'FT', '2024-03-04 10:00');"
            "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfcarcod, nfrcaparcod, nfvl) values "
            "  (1, 1, 50, 1001, '1', 'FT', 700, 70, 2000), (2, 1, 51, 1002, '1', 'FT', 700, 70, 500),"
            "  (3, 1, 50, 1003, '1', 'FT', 701, 70, 80);"
            "insert into cpr (cprcod, cprempparcod, cprnfcod, cprtipo, cprparcod, cprdocnum, cprdocserie, cprdlan) values "
            "  (1, 1, 1, 'CRC', 50, 1001, '1', '2024-03-04'), (2, 1, 2, 'CRC', 51, 1002, '1', '2024-03-04'),"
            "  (3, 1, 3, 'CRC', 50, 1003, '1', '2024-03-04');"
            "insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgv, cprpgsta, cprpgtccod, cprpgdvenc) values "
            "  (1, 1, 1, 1000, 'A', 21, '2024-04-03'), (1, 1, 2, 1000, 'A', 21, '2024-05-03'),"
            "  (1, 2, 1, 250.5, 'A', 22, '2024-04-03'), (1, 2, 2, 249.5, 'A', 23, '2024-05-03'),"
            "  (1, 3, 1, 80, 'A', 21, '2024-04-03');"
            "insert into bol2 (bolcod, bolmulta, boljuros, boldiasprot, bollin1, bollin2, bollin3, bollin4) values "
            "  (1, 0.02, 0.06, 5, 'NAO RECEBER APOS 30 DIAS', '', '', 'SACADOR: ORVANE');"
            "insert into bol (bolcodban, bollinhalivre) values (104, 'PAGAVEL PREFERENCIALMENTE NA CAIXA'),"
            "  (409, 'APOS O VENCIMENTO SO NO UNIBANCO');");
    }
};

} // namespace tavoren::test
