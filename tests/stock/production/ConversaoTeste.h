#pragma once
// Fixture of the conversion and disaggregation tests, over the production fixture's company 1:
//  - 310 CAIXA is made by converting 311 FARDO 12 (x12, stock 10, costs 24/30/20), 312 FARDO 6 (x6, stock 5,
//    costs 10/12/9, 1 reserved) or 313 FARDO 4 (x4, stock 5, costs 5/6/4); 310 holds 3 at costs 1/1/1.
//  - 320 CARCACA is cut into 321 PERNIL (60 %) and 322 COSTELA (40 %); 324 BLOCO into 325 TERCO (33.333 %).
//  - entry invoices of supplier 900 (operation 910 'E' "CO" "GC"; 920 is a "DC" entry): 1001 released with 100 of
//    320 at line costs 1000/800 (unit 10/8); 1002 excluded, 1003 waiting ('NA'), 1004 of operation 920, 1005
//    already cut, each with 320; 1006 without a main product; 1007 with 10 of 324 at 50/40.
#include "tests/stock/production/ProducaoTeste.h"

namespace tavoren::test {

class ConversaoTeste : public ProducaoTeste {
protected:
    void SetUp() override
    {
        ProducaoTeste::SetUp();
        sql("insert into pro (procod, prodes, proref, promarcascod, prodeppcod, proncm, protipo) values"
            " (310, 'CAIXA', 'CX-1', 1, 1, '19059090', 'PR'), (311, 'FARDO 12', 'F12', 1, 1, '19059090', 'PR'),"
            " (312, 'FARDO 6', 'F6', 1, 1, '19059090', 'PR'), (313, 'FARDO 4', 'F4', 1, 1, '19059090', 'PR'),"
            " (320, 'CARCACA', 'C1', 1, 1, '02011000', 'PR'), (321, 'PERNIL', 'P1', 1, 1, '02011000', 'PR'),"
            " (322, 'COSTELA', 'P2', 1, 1, '02011000', 'PR'), (324, 'BLOCO', 'B1', 1, 1, '02011000', 'PR'),"
            " (325, 'TERCO', 'B2', 1, 1, '02011000', 'PR');"
            "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult, uvedispven, uvedispentr, uvecodbar)"
            " select p * 10, p, 'P', 'UNIDADE', 'UN', 1, 'S', 'S', '78900000' || p from unnest(array[310, 311, 312,"
            " 313, 320, 321, 322, 324, 325]) p;"
            "insert into est (estempparcod, estprocod, estqtde, estqtdecont, estqtderes, estcustocompra, estcustoreal,"
            " estvlnfultentr) values (1, 310, 3, 3, 0, 1, 1, 1), (1, 311, 10, 10, 0, 24, 30, 20),"
            " (1, 312, 5, 5, 1, 10, 12, 9), (1, 313, 5, 5, 0, 5, 6, 4), (1, 320, 500, 500, 0, 0, 0, 0),"
            " (1, 321, 0, 0, 0, 0, 0, 0), (1, 322, 0, 0, 0, 0, 0, 0), (1, 324, 10, 10, 0, 0, 0, 0),"
            " (1, 325, 0, 0, 0, 0, 0, 0);"
            "insert into proconvert (proconvertprocod, proconvertmpprocod, proconvertmult) values (310, 311, 12),"
            " (310, 312, 6), (310, 313, 4);"
            "insert into procorte values (320, 321, 60), (320, 322, 40), (324, 325, 33.333);"
            "insert into par (parcod, pardes, parfan) values (900, 'FORNECEDOR LTDA', 'FORNECEDOR') on conflict do"
            " nothing;"
            "insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta) values"
            " (910, 'COMPRA', 'E', 'A', 'CO', 'GC'), (920, 'DESCARTE', 'E', 'A', 'DC', 'GC');"
            "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nfdtemi, nfvl,"
            " nfdesaghorario) values (1001, 1, 900, 501, '1', 910, 'SA', '2026-03-02', 1000, null),"
            " (1002, 1, 900, 502, '1', 910, 'EX', '2026-03-02', 1000, null),"
            " (1003, 1, 900, 503, '1', 910, 'NA', '2026-03-02', 1000, null),"
            " (1004, 1, 900, 504, '1', 920, 'SA', '2026-03-02', 1000, null),"
            " (1005, 1, 900, 505, '1', 910, 'SA', '2026-03-02', 1000, '2026-03-03'),"
            " (1006, 1, 900, 506, '1', 910, 'SA', '2026-03-02', 100, null),"
            " (1007, 1, 900, 507, '1', 910, 'SA', '2026-03-03', 50, null);"
            "insert into nfi (nfinfcod, nfiseq, nfiprocod, nfiuvecod, nfiqtde, nfiuvemult, nfivl, nfivlunit,"
            " nficustocompra, nficustoreal) select n, 1, 320, 3200, 100, 1, 1000, 10, 1000, 800 from"
            " unnest(array[1001, 1002, 1003, 1004, 1005]) n;"
            "insert into nfi (nfinfcod, nfiseq, nfiprocod, nfiuvecod, nfiqtde, nfiuvemult, nfivl, nfivlunit,"
            " nficustocompra, nficustoreal) values (1006, 1, 310, 3100, 10, 1, 100, 10, 100, 100),"
            " (1007, 1, 324, 3240, 10, 1, 50, 5, 50, 40)");
    }
    // "product direction quantity" of a document's movements of one origin text, in the order they were made.
    QString movimentosDe(int documento, const char* origem)
    {
        return valor(QStringLiteral("select string_agg(estmvprocod || ' ' || estmvnatcod || ' ' || trim_scale(estmvqtde),"
                                    " ', ' order by estmvcod) from estmv where estmvdoccod = %1 and estmvorigem = '%2'")
                         .arg(documento)
                         .arg(QString::fromUtf8(origem)));
    }
    // "product:stock" of these products, in product order.
    QString estoquesDe(const char* produtos)
    {
        return valor(QStringLiteral("select string_agg(estprocod || ':' || trim_scale(estqtde), ' ' order by estprocod) "
                                    "from est where estempparcod = 1 and estprocod in (%1)")
                         .arg(QString::fromLatin1(produtos)));
    }
};

} // namespace tavoren::test
