#pragma once
// Fixture of the production tests: company 1 makes 300 PAO (type "PR", yields 12 a run) from 301 FARINHA (2.5 a run,
// stock 30, accounting cost 10.00) and 302 FERMENTO (0.5 a run, stock 40, cost 4.50), with the cost item 1 MAO DE
// OBRA (7.00 a run); 303 BOLO is made from FARINHA alone (1 a run). Each product has one main packaging of 1.
#include "tests/support/CadastroTest.h"

#include "stock/production/UnServicoProducao.h"

#include <tuple>

namespace tavoren::test {

class ProducaoTeste : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        sql("insert into unidade (uncod, undes) values ('UN', 'UNIDADE') on conflict do nothing;"
            "insert into marcas (marcascod, marcasdes) values (1, 'MARCA') on conflict do nothing;"
            "insert into depp (deppcod, deppdes) values (1, 'MERCEARIA') on conflict do nothing;"
            "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm, protipo) values (300, 'PAO', 1, 1, '19059090',"
            " 'PR'), (301, 'FARINHA', 1, 1, '11010010', 'PR'), (302, 'FERMENTO', 1, 1, '21021090', 'PR'), (303, 'BOLO',"
            " 1, 1, '19059090', 'PR');"
            "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult, uvedispven, uvedispentr) values"
            " (3000, 300, 'P', 'UNIDADE', 'UN', 1, 'S', 'S'), (3010, 301, 'P', 'KG', 'UN', 1, 'S', 'S'),"
            " (3020, 302, 'P', 'KG', 'UN', 1, 'S', 'S'), (3030, 303, 'P', 'UNIDADE', 'UN', 1, 'S', 'S');"
            "insert into est (estempparcod, estprocod, estqtde, estqtdecont, estqtderes, estqtdebloq, estqtdepend,"
            " estqtdediverg, estcustocompra, estcustoreal) values (1, 300, 0, 0, 0, 0, 0, 0, 0, 0),"
            " (1, 301, 30, 30, 0, 0, 0, 0, 9, 10), (1, 302, 40, 40, 0, 0, 0, 0, 4, 4.5), (1, 303, 0, 0, 0, 0, 0, 0, 0, 0);"
            "insert into icp (icpcod, icpdes) values (1, 'MAO DE OBRA');"
            "insert into proacabado values (300, 12);"
            "insert into promp values (300, 301, 2.5), (300, 302, 0.5), (303, 301, 1);"
            "insert into proicp values (300, 1, 7)");
    }
    // An order item of the composition as stored: its raw materials at one run's costs.
    TItemOrdem item(int produto, double runs)
    {
        TItemOrdem i;
        i.Produto = produto;
        i.Quantidade = runs;
        i.QuantidadeAcabada = produto == 300 ? 12 : 1;
        for (const auto& [mp, q, custo] : produto == 300 ? QList<std::tuple<int, double, double>>{{301, 2.5, 10}, {302, 0.5, 4.5}}
                                                         : QList<std::tuple<int, double, double>>{{301, 1, 10}})
            i.MateriasPrimas << TMateriaPrimaOrdem{mp, q, true, q * custo, q * custo, q * custo, q * custo};
        return i;
    }
    int ordem(QList<TItemOrdem> itens, TDatabase* banco = nullptr)
    {
        TOrdemProducao o;
        o.Empresa = 1;
        o.Usuario = 2;
        o.Itens = itens;
        return GravarOrdemProducao(banco ? *banco : dbkuo(), o);
    }
    // "product:stock/reserved" of every product, in product order.
    QString estoques()
    {
        return valor("select string_agg(estprocod || ':' || trim_scale(estqtde) || '/' || trim_scale(estqtderes), ' ' "
                     "order by estprocod) from est where estempparcod = 1");
    }
    // "product direction quantity" of an order's stock movements, in the order they were made.
    QString movimentos(int documento)
    {
        return valor(QStringLiteral("select string_agg(estmvprocod || ' ' || estmvnatcod || ' ' || trim_scale(estmvqtde),"
                                    " ', ' order by estmvcod) from estmv where estmvdoccod = %1 and estmvorigem = "
                                    "'ENTRADA PRODUCAO'")
                         .arg(documento));
    }
};

} // namespace tavoren::test
