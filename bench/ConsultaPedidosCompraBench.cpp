// The purchase order consultation against bare selects of the same orders, in the same run, over 200,000 orders of
// two companies (a tenth without representative) spread over 30 days. "pesquisa/simples": every order (any date,
// every status) with its operation, supplier, plan, collection type, representative and user, against "select * from
// pc" of the same orders in the same order. "dia/simples": one day's orders against the bare select of that day.
// Both must stay within 2. Run by hand, it starts a private cluster of its own.
#include "BancoBench.h"
#include "framework/data/DataSet.h"
#include "framework/data/Sessao.h"
#include "purchasing/ConsultaPC.h"

using namespace tavoren;

namespace {

const int kPedidos = bench::Tamanho(200000, 2000);

struct Banco : bench::BancoClonado {
    Banco()
    {
        Executar(QStringLiteral(
                     "insert into par (parcod, pardes, parcnpjcpf, parsit) select 1000 + g, 'FORNECEDOR ' || g,"
                     " lpad(g::text, 14, '0'), 'A' from generate_series(1, 200) g;"
                     "insert into par (parcod, pardes, parsit) select 2000 + g, 'REPRESENTANTE ' || g, 'A'"
                     " from generate_series(1, 50) g;"
                     "insert into par (parcod, pardes, parsit) values (2, 'COMPRADOR', 'A') on conflict do nothing;"
                     "insert into opnf (opnfcod, opnfdes, opnfsta, opnftopnfcod, opnfnat, opnfsit) values"
                     " (700, 'COMPRA', 'GC', 'CO', 'E', 'A');"
                     "insert into tc (tccod, tcdes, tctdoc) values (1, 'BOLETO', 'BO');"
                     "insert into plpg (plpgcod, plpgdes) values (1, '30/60');"
                     "insert into pc (pccod, pcempparcod, pcforparcod, pcrepparcod, pcopnfcod, pcplpgcod, pctccod,"
                     " pccadusuparcod, pcsta, pcvltotal, pcdtprog, pcobs, pccadhorario) select g, 1 + g % 2,"
                     " 1001 + g % 200, case when g % 10 = 0 then null else 2001 + g % 50 end, 700, 1, 1, 2,"
                     " (array['AA','FT','EX'])[1 + g % 3], 100 + g % 500, current_date, 'PEDIDO ' || g,"
                     " localtimestamp - (g % 30 || ' days')::interval from generate_series(1, 200000) g;"
                     "analyze pc; analyze par")
                     .replace(QStringLiteral("200000"), QString::number(kPedidos)));
        Sessao().Empresa = 1;
        Sessao().Usuario = 2;
    }
};

Banco& banco()
{
    static Banco b;
    return b;
}

void BM_ConsultaPC(benchmark::State& state)
{
    banco();
    TFiltroConsultaPC todos;
    todos.QualquerData = true;
    todos.Status = QStringList{"AA", "FT", "EX"};
    TFiltroConsultaPC dia = todos;
    dia.QualquerData = false;
    dia.De = dia.Ate = QDate::currentDate().addDays(-3);
    const TTrechoSQL sqlTodos = SQLConsultaPC(todos), sqlDia = SQLConsultaPC(dia);
    const QVariantList periodo{QDateTime(dia.De, QTime(0, 0)), QDateTime(dia.De.addDays(1), QTime(0, 0))};
    double pesquisa = 0, simples = 0, doDia = 0, simplesDia = 0;
    int pedidos = 0, pedidosDia = 0, simplesLinhasDia = 0;
    for (auto _ : state) {
        pesquisa = bench::MedirConsulta(sqlTodos.Texto, sqlTodos.Valores, &pedidos);
        simples = bench::MedirConsulta(QStringLiteral("select * from pc order by pccod desc"), QVariant());
        doDia = bench::MedirConsulta(sqlDia.Texto, sqlDia.Valores, &pedidosDia);
        simplesDia = bench::MedirConsulta(QStringLiteral("select * from pc where pccadhorario >= :0 and "
                                                         "pccadhorario < :1 order by pccod desc"),
                                          periodo, &simplesLinhasDia);
    }
    if (pedidos != kPedidos || pedidosDia != simplesLinhasDia)
        state.SkipWithError("the consultation did not list every order once");
    state.counters["pedidos"] = pedidos;
    state.counters["pesquisa_ms"] = pesquisa;
    state.counters["simples_ms"] = simples;
    bench::Razao(state, "pesquisa/simples", pesquisa / simples, 2);
    bench::Razao(state, "dia/simples", doDia / simplesDia, 2);
}
BENCHMARK(BM_ConsultaPC)->Unit(benchmark::kMillisecond)->Iterations(bench::Tamanho(3, 1));

} // namespace

int main(int argc, char** argv)
{
    return bench::ExecutarBenchmarks(argc, argv);
}
