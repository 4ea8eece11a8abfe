#pragma once
// Receivables of accented names for the duplicatas, the promissory notes, the slip listing and the extension
// letters. Company 1 "DISTRIBUIDORA SÃO JOÃO LTDA" in São Paulo. Client 60 "JOSÉ CONCEIÇÃO & FILHOS LTDA" (a company)
// with invoice 5001 (nf 11) of two open installments on the duplicata type 31 (1.234,56 and 1.765,44), one deleted,
// the first a title (doc 21, open) and the second a settled title (doc 22); client 61 "ANA LÚCIA MÜLLER" (a person)
// with an entry without invoice (cpr 12, on the promissory type 34) and an entry whose invoice (nf 12, the cpr code
// of entry 12) is on load 800 (cpr 16); a cheque installment (cpr 14), a wallet one (cpr 15) and a payable one (cpr
// 13). The representative 70 "CARLÃO".

#include "tests/support/CadastroTest.h"

namespace tavoren::test {

class DuplicatasTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        sql("update par set pardes = 'DISTRIBUIDORA SÃO JOÃO LTDA', parfan = 'SÃO JOÃO', parfone = '(11) 3000-1000', "
            "  parcel = '(11) 99999-0000', parcnpjcpf = '11444777000161', parierg = '110042490114', "
            "  parrua = 'AV. PAULISTA 1000', parbai = 'BELA VISTA', parmuncod = 3550308 where parcod = 1;"
            "insert into par (parcod, pardes, parfan, parcnpjcpf, parsit, parierg, parrua) values "
            "  (60, 'JOSÉ CONCEIÇÃO & FILHOS LTDA', 'ZÉ CONCEIÇÃO', '11222333000181', 'A', '123456789', 'RUA A 1'),"
            "  (61, 'ANA LÚCIA MÜLLER', 'ANINHA', '12345678909', 'A', 'MG-12.345', 'RUA B 2'),"
            "  (62, 'FORNECEDORA AÇÚCAR DO CAMPO S.A.', 'AÇÚCAR', '33444555000172', 'A', '', ''),"
            "  (70, 'CARLOS REPRESENTANTE', 'CARLÃO', '', 'A', '', '');"
            "insert into loc (loccod, locdes) values (901, 'ZONA SÃO LUÍS') on conflict (loccod) do update set locdes = excluded.locdes;"
            "insert into cli (cliparcod, cliruacob, clibaicob, clifonecob, clicepcob, climuncodcob, cliloccod) values "
            "  (60, 'RUA DA CONSOLAÇÃO 5', 'CONSOLAÇÃO', '(11) 3333-4444', '01302-000', 3550308, 901),"
            "  (61, 'AV. ATLÂNTICA 20', 'COPACABANA', '(21) 2222-1111', '22010-000', 3304557, 901);"
            "insert into tc (tccod, tcdes, tctdoc, tcban) values (31, 'DUPLICATA', 'DP', 237), (32, 'CHEQUE PRÉ', 'CH', null),"
            "  (33, 'CARTEIRA', 'CA', null), (34, 'PROMISSÓRIA', 'NP', null), (35, 'BOLETO ITAÚ', 'BO', 341);"
            "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfcarcod, nfvl) values "
            "  (11, 1, 60, 5001, '1', 'FT', 0, 3000), (12, 1, 61, 6001, '1', 'FT', 800, 200);"
            "insert into cpr (cprcod, cprempparcod, cprnfcod, cprtipo, cprparcod, cprdevparcod, cprrcaparcod, cprdocnum, "
            "  cprdocserie, cprdlan, cprdemi, cpr_notafiscal, cprvt) values "
            "  (11, 1, 11, 'CRC', 60, 60, 70, 5001, '1', '2024-03-04', '2024-03-04', '5001', 3000),"
            "  (12, 1, null, 'CRC', 61, 61, 70, 77, '1', '2024-03-05', '2024-03-05', 'A-77', 500),"
            "  (13, 1, null, 'CPF', 61, 61, 70, 78, '1', '2024-03-05', '2024-03-05', '78', 10),"
            "  (14, 1, null, 'CRC', 61, 61, 70, 79, '1', '2024-03-05', '2024-03-05', '79', 20),"
            "  (15, 1, null, 'CRO', 61, 61, 70, 80, '1', '2024-03-05', '2024-03-05', '80', 30),"
            "  (16, 1, 12, 'CRC', 61, 61, 70, 6001, '1', '2024-03-06', '2024-03-06', '6001', 200);"
            "insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgv, cprpgsta, cprpgtccod, cprpgdvenc) values "
            "  (1, 11, 1, 1234.56, 'A', 31, '2024-04-03'), (1, 11, 2, 1765.44, 'A', 31, '2024-05-03'),"
            "  (1, 11, 3, 99, 'D', 31, '2024-06-03'), (1, 12, 1, 500, 'A', 34, '2024-04-05'),"
            "  (1, 13, 1, 10, 'A', 34, '2024-04-05'), (1, 14, 1, 20, 'A', 32, '2024-04-05'),"
            "  (1, 15, 1, 30, 'A', 33, '2024-04-05'), (1, 16, 1, 200, 'A', 34, '2024-04-06');"
            "insert into doc (doccod, docempparcod, doctipo, docsta, doctccod, docdevparcod, docrcaparcod, docv, docnum, "
            "  doc_notafiscal, docdvenc, docdlan, doccarcod) values "
            "  (21, 1, 'CRC', 'LA', 31, 60, 70, 1234.56, '5001-1', '5001', '2024-04-03', '2024-03-04', 0),"
            "  (22, 1, 'CRC', 'BA', 31, 60, 70, 1765.44, '5001-2', '5001', '2024-05-03', '2024-03-04', 0);"
            "insert into cde (cdecprpgcprempparcod, cdecprpgcprcod, cdecprpgcod, cdedoccod) values (1, 11, 1, 21), (1, 11, 2, 22);");
    }
    // Entry invoices of supplier 62 launched on 10/03/2024 with 10 days of extension: numbers 6 (its entry's
    // `longas` installments all extended, each replacing a deleted one), 13 (one extended), 7, 25 and 14 (none).
    void notasProrrogadas(int longas)
    {
        sql("insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta, opnfesp, opnfcpr) values "
            "  (920, 'COMPRA PARA REVENDA', 'E', 'A', 'CO', 'G', 'G', 'S');"
            "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfopnfcod, nfqtdediasp, nfdlan, nfdemi, "
            "  nfdsai) select 30 + n, 1, 62, n, '1', 'LA', 920, 10, '2024-03-10', '2024-03-01', '2024-03-02' "
            "  from unnest(array[6, 13, 7, 25, 14]) n;"
            "insert into cpr (cprcod, cprempparcod, cprtipo, cprparcod, cprdevparcod, cprdocnum, cprdocserie, cprdlan) values "
            "  (31, 1, 'CPF', 62, 62, 6, '1', '2024-03-10'), (32, 1, 'CPF', 62, 62, 13, '1', '2024-03-10');"
            "insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgv, cprpgsta, cprpgtccod, cprpgdvenc, cprpgcodo) "
            "  values (1, 32, 1, 80, 'D', 31, '2024-04-10', null), (1, 32, 2, 80, 'A', 31, '2024-04-20', 1);");
        db().exec(QStringLiteral(
                      "insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgv, cprpgsta, cprpgtccod, cprpgdvenc, "
                      "cprpgcodo) select 1, 31, i + d * 100, 100 + i, case when d = 0 then 'D' else 'A' end, 31, "
                      "date '2024-04-01' + i + d * 10, case when d = 1 then i end from generate_series(1, %1) i, "
                      "generate_series(0, 1) d")
                      .arg(longas));
    }
};

} // namespace tavoren::test
