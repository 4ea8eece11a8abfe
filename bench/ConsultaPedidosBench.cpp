// The order consultations against bare selects of the same rows, in the same run. "pesquisa/simples": the sales order
// consultation's selection (every filter bound, the items an EXISTS, the invoices a join) opened over 100,000 orders
// of two items, a fifth of them invoiced, with its summary counted from the rows, against "select * from pv" of the
// same orders. "resumo/simples": a month's daily summary over those orders and 30,000 invoices of five items, against
// the bare aggregates of the month's invoice and order lines by day. Both must stay within 3. Run by hand, it starts a
// private cluster of its own.
#include "BancoBench.h"
#include "framework/data/DataSet.h"
#include "framework/data/Sessao.h"
#include "sales/consultation/ConsultaPV.h"
#include "sales/consultation/VenAcumulada.h"

using namespace tavoren;

namespace {

const int kPedidos = bench::Tamanho(100000, 1000);
const int kNotas = bench::Tamanho(30000, 300);

struct Banco : bench::BancoClonado {
    Banco()
    {
        // Orders and invoices spread over the last 30 days.
        Executar(QStringLiteral(
                     "insert into par (parcod, pardes, parfan, parsit) select 1000 + g, 'CLIENTE ' || g, 'C' || g, 'A'"
                     " from generate_series(1, 500) g;"
                     "insert into loc (loccod, locdes) values (900, 'CENTRO');"
                     "insert into cli (cliparcod, cliloccod) select 1000 + g, 900 from generate_series(1, 500) g;"
                     "insert into opnf (opnfcod, opnfdes, opnfsta, opnftopnfcod, opnfesp, opnfnat, opnfsit) values"
                     " (1, 'VENDA', 'G', 'VE', 'NF', 'S', 'A');"
                     "insert into tc (tccod, tcdes, tctdoc) values (1, 'DINHEIRO', 'DH');"
                     "insert into plpg (plpgcod, plpgdes) values (1, 'A VISTA');"
                     "insert into marcas (marcascod, marcasdes) values (1, 'MARCA');"
                     "insert into depp (deppcod, deppdes) values (1, 'MERCEARIA');"
                     "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) select g, 'PRODUTO ' || g, 1,"
                     " 1, '10063021' from generate_series(1, 50) g;"
                     "insert into pv (pvcod, pvempparcod, pvsta, pvcanal, pvcliparcod, pvrcaparcod, pvopnfcod, pvtccod,"
                     " pvplpgcod, pvvltotal, pvvltotalate, pvbloq, pvcadhorario) select g, 1, 'AA', 'TL', 1001 + g % 500,"
                     " 2, 1, 1, 1, 100, 90, 'N', now() - (g % 30 || ' days')::interval from generate_series(1, 100000) g;"
                     "insert into pvi (pvipvcod, pvipvempparcod, pviseq, pviprocod, pviqtde, pviqtdeate, pvivvate,"
                     " pvivltotal) select g, 1, s, 1 + (g + s) % 50, 10, 9, 5, 45 from generate_series(1, 100000) g,"
                     " generate_series(1, 2) s;"
                     "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nfpvcod, nfvl,"
                     " nfdemi) select g, 1, 1001 + g % 500, g, '1', 1, 'FT', g * 3, 100, current_date - g % 30 from"
                     " generate_series(1, 30000) g;"
                     "insert into nfi (nfinfcod, nfiseq, nfiprocod, nfiqtde, nfipuvemult, nfivt, nficre) select g, s,"
                     " 1 + (g + s) % 50, 2, 1, 20.005, 7.5 from generate_series(1, 30000) g, generate_series(1, 5) s;"
                     "analyze pv; analyze pvi; analyze nf; analyze nfi; analyze par; analyze cli")
                     .replace(QStringLiteral("100000"), QString::number(kPedidos))
                     .replace(QStringLiteral("30000"), QString::number(kNotas)));
        Sessao().Empresa = 1;
        Sessao().Usuario = 2;
    }
};

Banco& banco()
{
    static Banco b;
    return b;
}

void BM_ConsultaPV(benchmark::State& state)
{
    banco();
    TFiltroConsultaPV filtro;
    filtro.Empresa = 1;
    filtro.QualquerData = true;
    filtro.Status = QStringList{"AP", "AB", "AA", "MP", "MT", "FT", "EX"};
    const TTrechoSQL sql = SQLConsultaPV(filtro);
    double pesquisa = 0, simples = 0;
    int pedidos = 0;
    for (auto _ : state) {
        {
            const auto inicio = bench::Relogio::now();
            TQuery q(sql.Texto);
            q.Open(sql.Valores);
            pedidos = ResumirConsultaPV(q).Pedidos;
            pesquisa = bench::Ms(inicio);
        }
        simples =
            bench::MedirConsulta(QStringLiteral("select * from pv where pvempparcod = :0 order by pvcadhorario"), 1);
    }
    if (pedidos != kPedidos)
        state.SkipWithError("the selection did not count every order once");
    state.counters["pedidos"] = pedidos;
    state.counters["pesquisa_ms"] = pesquisa;
    state.counters["simples_ms"] = simples;
    bench::Razao(state, "pesquisa/simples", pesquisa / simples, 3);
}
BENCHMARK(BM_ConsultaPV)->Unit(benchmark::kMillisecond)->Iterations(bench::Tamanho(3, 1));

void BM_VenAcumulada(benchmark::State& state)
{
    banco();
    TFiltroVenAcumulada filtro;
    filtro.Empresa = 1;
    filtro.Ate = QDate::currentDate();
    filtro.De = filtro.Ate.addDays(-29);
    const TTrechoSQL sql = SQLVenAcumulada(filtro);
    const QVariantList periodo{1, QDateTime(filtro.De, QTime(0, 0)), QDateTime(filtro.Ate.addDays(1), QTime(0, 0))};
    double resumo = 0, simples = 0;
    int dias = 0;
    for (auto _ : state) {
        resumo = bench::MedirConsulta(sql.Texto, sql.Valores, &dias);
        // The same sums by bare aggregates: the month's invoice lines and its order lines, each grouped by day.
        simples = bench::MedirConsulta(QStringLiteral("select nfdemi, sum(round(nfivt, 2)), sum(round(nficre * nfiqtde "
                                                      "* nfipuvemult, 2)) from nf join nfi on nfinfcod = nfcod where "
                                                      "nfempparcod = :0 and nfdemi >= :1 and nfdemi < :2 group by 1"),
                                       periodo)
                  + bench::MedirConsulta(QStringLiteral("select cast(pvdlanc as date), sum(round(pviqtdeate * pvivvate, "
                                                        "2)), sum(round(pviqtde * pvivvate, 2)) from pv join pvi on "
                                                        "pvipvempparcod = pvempparcod and pvipvcod = pvcod where "
                                                        "pvempparcod = :0 and pvdlanc >= :1 and pvdlanc < :2 group by 1"),
                                         periodo);
    }
    if (dias != 30)
        state.SkipWithError("the summary has not one row per day");
    state.counters["dias"] = dias;
    state.counters["resumo_ms"] = resumo;
    state.counters["simples_ms"] = simples;
    bench::Razao(state, "resumo/simples", resumo / simples, 3);
}
BENCHMARK(BM_VenAcumulada)->Unit(benchmark::kMillisecond)->Iterations(bench::Tamanho(3, 1));

} // namespace

int main(int argc, char** argv)
{
    return bench::ExecutarBenchmarks(argc, argv);
}
