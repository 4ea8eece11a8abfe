// The load closing report of one load of 2,000 invoices (200 clients in 40 localities, two installments each, one
// order each): read and drawn to its PDF (ImprimirFechamentoCarga) against a bare select of the load's invoices
// straight from nf, the eleven columns of it the report reads, each read on every row, in turn, in one run, so that a
// bad plan of the report's statements shows (counter "relatorio/sql", at most 10). Run by hand, it starts a private
// cluster of its own.
#include "BancoBench.h"
#include "TelasBench.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "logistics/loads/UnRelFechCarga.h"
#include "reports/UnDMImpressao.h"

#include <QFile>

#include <chrono>

using namespace tavoren;

namespace {

// Measures how much slower the closing report of a load is than a plain read of the same invoices.
// Banco seeds a single load once, and the benchmark function then alternates report and select
// over it, adding up the time of each. Neither side is meant to change the rows, so every pass can
// reuse them. This count drives both the seeding and the check that each side saw the whole load.
const int kNotas = bench::Tamanho(2000, 40);

struct Banco : bench::BancoClonado {
    Banco()
    {
        // Order, invoice, item and receivable share the number g, which ties them together.
        // Invoice 45 belongs to client 1045, whose locality is 1 + 1045 % 40 = 6. At 2,000
        // invoices each client has 10 and each locality 5 clients. The two installments of 5, due
        // in 30 and 60 days, add up to the invoice's value of 10.
        Executar(QStringLiteral(
                     "insert into loc (loccod, locdes) select g, 'LOCALIDADE ' || g from generate_series(1, 40) g on "
                     "  conflict do nothing;"
                     "insert into par (parcod, pardes, parfan, parfone, parsit) select g, 'CLIENTE ' || g, 'FANTASIA ' "
                     "  || g, '5133330000', 'A' from generate_series(1000, 1199) g;"
                     "insert into par (parcod, pardes, parfan, parcel, parsit) values (900, 'REPRESENTANTE', 'REP', "
                     "  '51999990000', 'A'), (901, 'MOTORISTA', 'MOT', '', 'A');"
                     "insert into cli (cliparcod, cliloccod) select g, 1 + g % 40 from generate_series(1000, 1199) g;"
                     "insert into opnf (opnfcod, opnfdes, opnfsta, opnftopnfcod, opnfnat) values (1, 'VENDA', 'G', "
                     "  'VE', 'S') on conflict do nothing;"
                     "insert into tc (tccod, tcdes, tctdoc) values (1, 'BOLETO', 'BO') on conflict do nothing;"
                     "insert into pp (ppcod, ppdes) values (1, '30/60') on conflict do nothing;"
                     "insert into car (carcod, carempparcod, carnum, carsta) values (1, 1, 1, 'FT');"
                     "insert into cars (carscarempparcod, carscarcod, carscarsta, carsdhi) values (1, 1, 'FT', now());"
                     "insert into pv (pvcod, pvempparcod, pvsta, pvopnfcod, pvcliparcod, pvppcod) select g, 1, 'FT', 1, "
                     "  1000 + g % 200, 1 from generate_series(1, %1) g;"
                     "insert into nf (nfcod, nfempparcod, nfnum, nfserie, nfparcod, nfopnfcod, nfsta, nfvc, nfpvcarcod, "
                     "  nfmotcod, nfrcaparcod) select g, 1, g, '1', 1000 + g % 200, 1, 'N', 10, 1, 901, 900 from "
                     "  generate_series(1, %1) g;"
                     "insert into nfi (nfinfcod, nfinfempparcod, nfinfnum, nfinfserie, nfinfparcod, nfippcod, "
                     "  nfipprocod, nfiqtde) select g, 1, g, '1', 1000 + g % 200, g, 100, 1 from generate_series(1, %1) g;"
                     "insert into cpr (cprcod, cprempparcod, cprparcod, cprdocnum, cprdocserie) select g, 1, 1000 + g % "
                     "  200, g, '1' from generate_series(1, %1) g;"
                     "insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgdvenc, cprpgv, cprpgtccod) select "
                     "  1, g, p, current_date + 30 * p, 5, 1 from generate_series(1, %1) g, generate_series(1, 2) p;"
                     "analyze nf; analyze nfi; analyze pv; analyze cli; analyze par; analyze cpr; analyze cprpg")
                     .arg(kNotas));
        Sessao().Empresa = 1;
    }
};

void BM_FechamentoCarga(benchmark::State& state)
{
    // Static, because the library may call this function several times while it looks for an
    // iteration count; the clone and its rows are then built only on the first call.
    static Banco banco;
    // Takes the place of a viewer and deletes each PDF, so that repeated passes neither open a
    // window nor pile up files.
    DMImpressao().Visualizador = [](const QString& pdf) { QFile::remove(pdf); };
    TQuery simples(QStringLiteral("select nfnum, nfserie, nfparcod, nfempparcod, nfopnfcod, nfvc, nfpesob, nfpesol, "
                                  "nfpvcarcod, nf_car_ordenacao, nfrcaparcod from nf where nfpvcarcod = "
                                  "any(cast(:0 as integer[])) and nfempparcod = :1 and nfsta <> 'EX' order by nfnum"));
    using Relogio = std::chrono::steady_clock;
    // Both sums start at zero and grow over all passes, so the ratio compares totals and a single
    // slow pass weighs less.
    Relogio::duration tempoRelatorio{}, tempoSimples{};
    for (auto _ : state) {
        const auto t0 = Relogio::now();
        const TResultadoFechamento r = ImprimirFechamentoCarga({1}, 1);
        // One reading ends the report's time and starts the select's, so nothing between them goes
        // uncounted.
        const auto t1 = Relogio::now();
        // Drops the previous pass's result so that the statement is run again; this small cost
        // counts on the select's side.
        simples.Close();
        simples.Open(QVariantList{ListaInteiros({1}), 1});
        // Every field is turned into text and handed to DoNotOptimize, which keeps the compiler
        // from discarding reads whose result is unused.
        for (; !simples.Eof(); simples.Next())
            for (int i = 0; i < simples.FieldCount(); ++i)
                benchmark::DoNotOptimize(simples.Fields(i).AsString());
        const auto t2 = Relogio::now();
        // Checked after the last clock reading, so it costs neither side. Comparing with kNotas as
        // well catches the case where both sides agree on a wrong number, such as 0 and 0.
        if (r.Notas != simples.RecordCount() || r.Notas != kNotas) {
            // SkipWithError does not leave the loop by itself, hence the break; the times of this
            // pass are not added.
            state.SkipWithError("the report and the bare statement read other invoices");
            break;
        }
        tempoRelatorio += t1 - t0;
        tempoSimples += t2 - t1;
    }
    // Reached after the break too, so the deleting viewer never outlives this call on the shared
    // module.
    DMImpressao().Visualizador = nullptr;
    state.counters["notas"] = kNotas;
    // Both counts are in the same clock unit, which cancels out: 800 ms of reports over 100 ms of
    // selects gives 8.
    bench::Razao(state, "relatorio/sql", double(tempoRelatorio.count()) / double(tempoSimples.count()), 10);
}
// Wall time is used because the database server's work happens in another process and would not
// show in this one's CPU time. The tiny minimum lets a reduced run stop after very few passes.
BENCHMARK(BM_FechamentoCarga)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(bench::Tamanho(2.0, 0.000001));

} // namespace

int main(int argc, char** argv) { return tavoren::bench::ExecutarBenchmarksTelas(argc, argv); }
