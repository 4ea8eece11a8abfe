// The invoice drafts of a load in layout 3 to the desktop file, with 100,000 parties in the register, in one run: a
// load of 300 invoices (three items and two installments each, clients in turn) against one of 30, by the print
// manager's selection of the load. "por_rascunho_300/por_rascunho_30" must stay near 1, at most 1.5 (flat: a draft's
// client, installment and item reads do not grow with the register nor with the drafts before it). Run by hand, it
// starts a private cluster of its own.
#include "BancoBench.h"
#include "ExecucaoBench.h"
#include "TelasBench.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/routines/EventosExportacao.h"
#include "printing/manager/EventosLayoutsNativos.h"
#include "printing/manager/FiltroImpressao.h"
#include "reports/EventosRascunho.h"
#include "tests/support/AbridorArquivos.h"
#include "tests/support/ScriptedAnswers.h"

#include <QFile>

using namespace tavoren;

namespace {

using bench::Ms;
using bench::Relogio;

// The second figure is the small size for the test command's run: loads of 6 and 3 invoices over
// 200 parties. Both sizes feed the seed, the divisor and the expected count of drafts, so they can
// be changed here alone.
const int kMaior = bench::Tamanho(300, 6);
const int kMenor = bench::Tamanho(30, 3);
const int kParceiros = bench::Tamanho(100000, 200);

// Both loads sit in the same database, so the two measurements share one register and one set of
// tables and differ only in how many notes the load holds.
struct Banco : bench::BancoClonado {
    Banco()
    {
        // Notes 1 to kMenor go to load 1 and the next kMaior to load 2: at full size 1 to 30 and
        // 31 to 330. Note g belongs to party 1000 + (g * 7) % (kParceiros - 1), so note 2 falls on
        // 1014, and the same expression in nf, nfi and cpr keeps the three in step. Three items of
        // 10 and two installments of 15 both add up to the note's 30.
        Executar(QStringLiteral(
                     "insert into par (parcod, pardes, parfan, parsit, parmuncod, parcnpjcpf) select 1000 + g, "
                     "  'CLIENTE ' || g, 'FANTASIA ' || g, 'A', 5300108, '11222333000181' from generate_series(0, %3) g;"
                     "insert into cli (cliparcod, climuncodent, cliruaent, clibaient, cliloccod) select 1000 + g, "
                     "  5300108, 'RUA ' || g, 'CENTRO', 0 from generate_series(0, %3) g where g % 2 = 0;"
                     "insert into opnf (opnfcod, opnfdes, opnfsta, opnftopnfcod, opnfnat, opnfsit) values (1, 'VENDA', "
                     "  'GC', 'VE', 'S', 'A') on conflict do nothing;"
                     "insert into tc (tccod, tcdes, tctdoc) values (1, 'DINHEIRO', 'DH') on conflict do nothing;"
                     "insert into plpg (plpgcod, plpgdes) values (1, 'A VISTA') on conflict do nothing;"
                     "insert into car (carcod, carempparcod, carnum, carsta) values (1, 1, 1, 'FT'), (2, 1, 2, 'FT');"
                     "insert into depp (deppcod, deppdes) values (1, 'GERAL') on conflict do nothing;"
                     "insert into marcas (marcascod, marcasdes) values (1, 'MARCA') on conflict do nothing;"
                     "insert into pro (procod, prodes, promarcascod, prodeppcod, proref, proncm) select 100 + g, "
                     "  'PRODUTO ' || g, 1, 1, 'R' || g, '10063021' from generate_series(0, 2) g;"
                     "insert into nf (nfcod, nfempparcod, nfnum, nfserie, nfparcod, nfopnfcod, nfsta, nfvl, nfvlpro, "
                     "  nfpesobruto, nfdtemi, nfcarcod, nfplpgcod, nftipoemissao) select g, 1, g, '1', 1000 + (g * 7) "
                     "  % %3, 1, 'FT', 30, 30, 3, current_date, case when g <= %1 then 1 else 2 end, 1, 'T' from "
                     "  generate_series(1, %2) g;"
                     "insert into nfi (nfinfcod, nfinfempparcod, nfinfnum, nfinfserie, nfinfparcod, nfiseq, nfiprocod, "
                     "  nfiqtde, nfivl, nfivlunit, nfiuveun, nfiuvedes) select g, 1, g, '1', 1000 + (g * 7) % %3, s, "
                     "  99 + s, 1, 10, 10, 'FD', 'FARDO' from generate_series(1, %2) g, generate_series(1, 3) s;"
                     "insert into cpr (cprcod, cprempparcod, cprtipo, cprdocnum, cprdocserie, cprparcod, cprnfcod) "
                     "  select g, 1, 'CRC', g, '1', 1000 + (g * 7) % %3, g from generate_series(1, %2) g;"
                     "insert into cprpg (cprpgcprcod, cprpgcprempparcod, cprpgcod, cprpgv, cprpgtccod, cprpgsta, "
                     "  cprpgdvenc) select g, 1, p, 15, 1, 'A', current_date + 30 * p from generate_series(1, %2) g, "
                     "  generate_series(1, 2) p;"
                     "analyze nf; analyze nfi; analyze par; analyze cli; analyze pro; analyze cpr; analyze cprpg")
                     .arg(kMenor)
                     .arg(kMenor + kMaior)
                     .arg(kParceiros - 1));
        Sessao().Empresa = 1;
        Sessao().Usuario = 2;
    }
};

// The drafts of a load to the desktop file; milliseconds per draft, the drafts counted by their title.
double PorRascunho(int Carga, int Notas, bool& Completo)
{
    // The filter's text and its values come from the same MontarFiltroSQL call and go to the print
    // together.
    QVariantList valores;
    const QString selecao = MontarSQLRascunhoNF(MontarFiltroSQL(QStringLiteral("P_CARCOD=%1").arg(Carga)), valores)
                            + QStringLiteral(" Order by nfcarcod,nfparcod,nfnum ");
    const QString arquivo = ObterPastaDesktop() + QStringLiteral("/Rascunho.txt");
    // Both loads write the same file name. Without the removal, a print that wrote nothing could
    // be checked against the drafts of the call before.
    QFile::remove(arquivo);
    // The clock covers the print alone; building the selection, removing the old file and reading
    // the new one back stay outside.
    const auto inicio = Relogio::now();
    ImprimirRascunhoLay0003(selecao, valores, QStringLiteral("<Arquivo>"), false, false);
    const double ms = Ms(inicio) / Notas;
    QFile f(arquivo);
    // The title must appear exactly once per draft, so a missing draft and a repeated one both
    // fail. The seeded names do not contain the word.
    Completo = f.open(QIODevice::ReadOnly) && f.readAll().count("RASCUNHO") == Notas;
    return ms;
}

void BM_RascunhosCarga(benchmark::State& state)
{
    // Static, so a repeated call of the benchmark reuses the seeded database instead of seeding it
    // again.
    static Banco banco;
    test::ScriptedAnswers respostas;
    respostas.AceitarAvisos();
    test::AbridorArquivos abridor;
    double menor = 0, maior = 0;
    bool completo = true;
    for (auto _ : state) {
        bool a = false, b = false;
        // The time of this pass is dropped, and its result in a is overwritten by the measured
        // pass below.
        PorRascunho(1, kMenor, a); // warms the plans and caches
        menor = PorRascunho(1, kMenor, a);
        maior = PorRascunho(2, kMaior, b);
        completo = completo && a && b;
    }
    // The time is divided by the expected number of notes, so a load with drafts missing would
    // look faster than it is.
    if (!completo)
        state.SkipWithError("a load's drafts were not all written");
    // The counter names keep 30 and 300 in the small run too, where the loads have 3 and 6 notes.
    state.counters["por_rascunho_30_ms"] = menor;
    state.counters["por_rascunho_300_ms"] = maior;
    // Both figures are already per draft: 60 ms for 30 and 600 ms for 300 are 2 ms each, ratio 1;
    // 900 ms for 300 would be 3 ms, ratio 1.5.
    bench::Razao(state, "por_rascunho_300/por_rascunho_30", maior / menor, 1.5);
}
// One iteration is enough because the body does its own warm-up. The time the library reports
// spans all three prints, so the counters are the figures to read.
BENCHMARK(BM_RascunhosCarga)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) { return tavoren::bench::ExecutarBenchmarksTelas(argc, argv); }
