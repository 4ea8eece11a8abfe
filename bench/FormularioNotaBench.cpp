// Layout 23 over 100 and over 2,000 invoices (three items each, four clients in turn, a load's carrier) in one run,
// to a device (the control string, the forms, the printed marks in one transaction): the cost per invoice of the
// larger run against the smaller one. "por_nota_2000/por_nota_100" must stay near 1 (flat). Run by hand, it starts
// a private cluster of its own.
#include "BancoBench.h"
#include "ExecucaoBench.h"
#include "TelasBench.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "printing/forms/ImpressaoFormulario.h"
#include "tests/support/ScriptedAnswers.h"

using namespace tavoren;

namespace {

using bench::Ms;
using bench::Relogio;

// The counter names further down spell out 100 and 2000 as fixed text, so they stay the same
// whatever sizes Tamanho returns here.
const int kMaior = bench::Tamanho(2000, 20);
const int kMenor = bench::Tamanho(100, 5);

// Seeds what layout 23 needs for both runs: the invoices fall into two separate loads, so each run
// has its own set that the other has not touched.
struct Banco : bench::BancoClonado {
    Banco()
    {
        // Only %1 and %2 directly after the percent sign are markers for arg; the modulo in "g %
        // 4" keeps its space and stays plain SQL. %1 is kMenor and %2 the sum of both sizes, so
        // with 100 and 2,000 invoices 1 to 100 go to load 1 and 101 to 2,100 to load 2. Items take
        // product 99 + s, which for s from 1 to 3 gives the seeded products 100 to 102, and three
        // items of 10 make the invoice's 30.
        Executar(QStringLiteral(
                     "insert into par (parcod, pardes, parfan, parsit, parmuncod, parcnpjcpf) select 1000 + g, "
                     "  'CLIENTE ' || g, 'FANTASIA ' || g, 'A', 5300108, '11222333000181' from generate_series(0, 3) g;"
                     "insert into cli (cliparcod, climuncodent, cliruaent, clibaient) select 1000 + g, 5300108, "
                     "  'RUA ' || g, 'CENTRO' from generate_series(0, 3) g;"
                     "insert into opnf (opnfcod, opnfdes, opnfsta, opnftopnfcod, opnfnat, opnfsit) values (1, 'VENDA', "
                     "  'GC', 'VE', 'S', 'A') on conflict do nothing;"
                     "insert into eol (eolempparcod, eolopnfcod, eollaycod) values (1, 1, 23);"
                     "insert into el (elempparcod, ellaycod, elnfnum, elnfserie, elimp, elqinf) values (1, 23, 0, '1', "
                     "  '/dev/null', 23);"
                     "insert into impressora (impr_nome, impr_porta) values ('NULA', '/dev/null');"
                     "insert into depp (deppcod, deppdes) values (1, 'GERAL') on conflict do nothing;"
                     "insert into unidade (uncod, undes) values ('FD', 'FARDO') on conflict do nothing;"
                     "insert into marcas (marcascod, marcasdes) values (1, 'MARCA') on conflict do nothing;"
                     "insert into pro (procod, prodes, promarcascod, prodeppcod, proref, proncm) select 100 + g, "
                     "  'PRODUTO ' || g, 1, 1, 'R' || g, '10063021' from generate_series(0, 2) g;"
                     "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult, uveestprocod, uvessegcod, "
                     "  uveestempparcod) select 100 + g, 100 + g, 'V', 'FARDO', 'FD', 1, 100 + g, 1, 1 from "
                     "  generate_series(0, 2) g;"
                     "insert into est (estempparcod, estprocod, estqtde, estqtdecont, estqtderes, estqtdebloq, estqtdepend, "
                     "  estqtdediverg) select 1, 100 + g, 0, 0, 0, 0, 0, 0 from generate_series(0, 2) g;"
                     "insert into nf (nfcod, nfempparcod, nfnum, nfserie, nfparcod, nfopnfcod, nfsta, nfvc, nfvp, nfpesob,"
                     "  nfvol, nfdemi, nfdsai, nfpvcarcod) select g, 1, g, '1', 1000 + g % 4, 1, 'FT', 30, 30, 3, 1, "
                     "  current_date, current_date, case when g <= %1 then 1 else 2 end from generate_series(1, %2) g;"
                     "insert into nfi (nfinfcod, nfinfempparcod, nfinfnum, nfinfserie, nfinfparcod, nfippcod, nfiseq, "
                     "  nfipprocod, nfiqtde, nfivt, nfi_val_vendido, nfipuvessegcod, nfigtcfopcod) select g, 1, g, '1', "
                     "  1000 + g % 4, 1, s, 99 + s, 1, 10, 10, 1, 5102 from generate_series(1, %2) g, "
                     "  generate_series(1, 3) s;"
                     "analyze nf; analyze nfi; analyze par; analyze cli; analyze pro; analyze uve; analyze est")
                     .arg(kMenor)
                     .arg(kMenor + kMaior));
        // The session has to name company 1, the company that owns the seeded rows and that
        // PorNota selects by.
        Sessao().Empresa = 1;
        Sessao().Usuario = 2;
    }
};

// One run over the invoices of a load; its milliseconds per invoice.
double PorNota(int Carga, int Notas)
{
    // Notas must be the number of invoices seeded in Carga, since it is the divisor of the whole
    // run's time and is not checked against what was selected. The clock starts once the selection
    // and options are filled in, so their setup is left out of the figure.
    TSelecaoNotasFormulario s;
    s.Empresa = 1;
    s.Cargas = {Carga};
    TOpcoesImpressaoFormulario o;
    o.Interativo = false;
    const auto inicio = Relogio::now();
    ImprimirNotasFormulario(s, o);
    return Ms(inicio) / Notas;
}

// Each load is printed once and the smaller goes first. The database is static, so it is built on
// the first call, before the timed loop begins, and kept for any later one.
void BM_FormularioLayout23(benchmark::State& state)
{
    static Banco banco;
    // The answers must be in place before the first run and stay alive through both, so they are
    // declared outside the loop.
    test::ScriptedAnswers respostas;
    respostas.AceitarAvisos();
    double menor = 0, maior = 0;
    for (auto _ : state) {
        menor = PorNota(1, kMenor);
        maior = PorNota(2, kMaior);
    }
    // Counts over the whole table after both runs, 2,100 for loads of 100 and 2,000. Without this
    // check a run that printed nothing, or stopped halfway, would show up as a very good time.
    if (AbrirConsultaValor(QStringLiteral("select count(*) from nf where nfsta = 'IM'")).toInt() != kMenor + kMaior)
        state.SkipWithError("not every invoice was marked printed");
    state.counters["por_nota_100_ms"] = menor;
    state.counters["por_nota_2000_ms"] = maior;
    // Both values are already per invoice, so a total that grows in step with the count gives 1:
    // 100 ms for 100 invoices and 2,000 ms for 2,000 are both 1 ms each. A cost that grew with the
    // square of the count would give 20.
    bench::Razao(state, "por_nota_2000/por_nota_100", maior / menor, 1.5);
}
// One iteration, because printing changes the invoices' status: a second pass would meet rows
// already at 'IM' and no longer measure the same work.
BENCHMARK(BM_FormularioLayout23)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) { return tavoren::bench::ExecutarBenchmarksTelas(argc, argv); }
