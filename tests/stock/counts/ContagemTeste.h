#pragma once
// Fixture of the stock count and adjustment tests: company 1 with five products of one main packaging each - 100
// ARROZ (stock 50), 101 FEIJAO (20, department 2), 102 OLEO (30), 103 SAL (5, no main supplier, so never counted),
// 104 ACUCAR (7, out of line) - the first four but 103 supplied by 60; product 100 also sold in a box of 12
// (packaging 1001).
#include "tests/support/CadastroTest.h"

#include "framework/data/EventosConsulta.h"

namespace tavoren::test {

class ContagemTeste : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        sql("insert into par (parcod, pardes) values (60, 'FORNECEDOR UM'), (3, 'CONTADOR DOIS') on conflict do nothing;"
            "insert into forn (forparcod) values (60);"
            "insert into unidade (uncod, undes) values ('UN', 'UNIDADE'), ('CX', 'CAIXA') on conflict do nothing;"
            "insert into marcas (marcascod, marcasdes) values (1, 'MARCA') on conflict do nothing;"
            "insert into depp (deppcod, deppdes) values (1, 'MERCEARIA'), (2, 'GRAOS') on conflict do nothing;"
            "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) values"
            " (100, 'ARROZ', 1, 1, '10063021'), (101, 'FEIJAO', 1, 2, '07133319'), (102, 'OLEO', 1, 1, '15079011'),"
            " (103, 'SAL', 1, 1, '25010020'), (104, 'ACUCAR', 1, 1, '17019900');"
            "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult, uvecodbar, uvedispven) values"
            " (1000, 100, 'P', 'UNIDADE', 'UN', 1, '7890000001000', 'S'), (1001, 100, 'V', 'CAIXA', 'CX', 12,"
            " '7890000001001', 'S'), (1010, 101, 'P', 'UNIDADE', 'UN', 1, '7890000001010', 'S'),"
            " (1020, 102, 'P', 'UNIDADE', 'UN', 1, '7890000001020', 'S'), (1030, 103, 'P', 'UNIDADE', 'UN', 1,"
            " '7890000001030', 'S'), (1040, 104, 'P', 'UNIDADE', 'UN', 1, '7890000001040', 'S');"
            "insert into est (estempparcod, estprocod, estqtde, estqtdecont, estqtderes, estqtdebloq, estqtdepend,"
            " estqtdediverg, estforalinha) values (1, 100, 50, 50, 0, 0, 0, 0, 'N'), (1, 101, 20, 20, 0, 0, 0, 0, 'N'),"
            " (1, 102, 30, 30, 0, 0, 0, 0, 'N'), (1, 103, 5, 5, 0, 0, 0, 0, 'N'), (1, 104, 7, 7, 0, 0, 0, 0, 'S');"
            "insert into fpe (fpeempparcod, fpeprocod, fpeforparcod, fpetipo) values (1, 100, 60, 'P'),"
            " (1, 101, 60, 'P'), (1, 102, 60, 'P'), (1, 104, 60, 'P')");
    }
    // "product:stock/accounting" of every product, in product order.
    QString estoques()
    {
        return valor("select string_agg(estprocod || ':' || trim_scale(estqtde) || '/' || trim_scale(estqtdecont), ' ' "
                     "order by estprocod) from est where estempparcod = 1");
    }
    // "product kind direction quantity" of the movements of a document, in the order they were made.
    QString movimentos(int documento)
    {
        return valor(QStringLiteral("select string_agg(estmvprocod || ' ' || estmvesp || ' ' || estmvnatcod || ' ' || "
                                    "trim_scale(estmvqtde), ', ' order by estmvcod) from estmv where estmvdoccod = %1")
                         .arg(documento));
    }
};

} // namespace tavoren::test
