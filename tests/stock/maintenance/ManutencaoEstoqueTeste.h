#pragma once
// Fixture of the pending, divergent and damaged stock tests: the stock count fixture (company 1, products 100 ARROZ
// stock 50, 101 FEIJAO 20, 102 OLEO 30, 103 SAL 5, 104 ACUCAR 7) with their segment, brand and sub-segment texts
// ("GRAOS MARCA FARDO" ...), and 100, 101 and 102 holding 10, 4 and 6 units of pending stock.
#include "tests/stock/counts/ContagemTeste.h"

#include "tests/support/ScriptedAnswers.h"

namespace tavoren::test {

class ManutencaoEstoqueTeste : public ContagemTeste {
protected:
    void SetUp() override
    {
        ContagemTeste::SetUp();
        sql("insert into seg (segcod, segdes) values (1, 'GRAOS'), (2, 'LIQUIDOS');"
            "insert into sseg (ssegcod, ssegdes) values (1, 'FARDO'), (2, 'CAIXA');"
            "update pro set prosegcod = case when procod = 102 then 2 else 1 end, prossegcod = 1, proqem = 1;"
            "update est set estqtdepend = case estprocod when 100 then 10 when 101 then 4 when 102 then 6 else 0 end");
        respostas.AceitarAvisos();
    }
    // "product:pending" of every product with pending stock, in product order.
    QString pendentes()
    {
        return valor("select coalesce(string_agg(estprocod || ':' || trim_scale(estqtdepend), ' ' order by estprocod), "
                     "'') from est where estempparcod = 1 and estqtdepend <> 0");
    }
    // "product direction quantity" of the movements of a quantity's table, in the order they were made.
    QString movimentosDe(const char* tabela)
    {
        return valor(QStringLiteral("select coalesce(string_agg(estmvprocod || ' ' || estmvnatcod || ' ' || "
                                    "trim_scale(estmvqtde), ', ' order by estmvcod), '') from %1")
                         .arg(QLatin1String(tabela)));
    }

    ScriptedAnswers respostas;
};

} // namespace tavoren::test
