// The invoice list of the load assembly by invoices over 50,000 free exit invoices (one item each, of 1,000 orders
// by telesales, 200 clients in two municipalities): the screen's list rebuilt for a new load (CarregarNotas: the
// statement, the grid's data set, its totals and field states) against a bare select of the same invoices' rows, in
// turn, in one run (counter "lista/sql", at most 3 wanted). Run by hand, it starts a private cluster of its own.
#include "BancoBench.h"
#include "TelasBench.h"
#include "framework/data/Sessao.h"
#include "framework/widgets/UnGridCustomizado.h"
#include "logistics/loads/UnFormCarNf.h"
#include "tests/support/ScriptedAnswers.h"

#include <chrono>

using namespace tavoren;

namespace {

const int kNotas = bench::Tamanho(50000, 500);

struct Banco : bench::BancoClonado {
    Banco()
    {
        Executar(QStringLiteral(
                     "insert into mun (muncod, mundes, munufsigla) values (4314902, 'PORTO ALEGRE', 'RS'), (4304606, "
                     "  'CANOAS', 'RS') on conflict do nothing;"
                     "insert into par (parcod, pardes, parfan, parsit) select g, 'CLIENTE ' || g, 'FANTASIA ' || g, 'A' "
                     "  from generate_series(1000, 1199) g;"
                     "insert into cli (cliparcod, climuncodent, cliruaent, clibaient) select g, case when g % 2 = 0 "
                     "  then 4314902 else 4304606 end, 'RUA ' || g, 'CENTRO' from generate_series(1000, 1199) g;"
                     "insert into opnf (opnfcod, opnfdes, opnfsta, opnftopnfcod, opnfnat) values (1, 'VENDA', 'G', "
                     "  'VE', 'S') on conflict do nothing;"
                     "insert into pv (pvcod, pvempparcod, pvsta, pvopnfcod, pvcliparcod, pvca) select g, 1, 'FT', 1, "
                     "  1000 + g % 200, 'TA' from generate_series(1, 1000) g;"
                     "insert into nf (nfcod, nfempparcod, nfnum, nfserie, nfparcod, nfopnfcod, nfsta, nfvc, nfpesob, "
                     "  nfvol, nfdemi) select g, 1, g, '1', 1000 + g % 200, 1, 'N', 10, 1, 1, current_date from "
                     "  generate_series(1, %1) g;"
                     "insert into nfi (nfinfcod, nfinfempparcod, nfinfnum, nfinfserie, nfinfparcod, nfippcod, "
                     "  nfipprocod, nfiqtde) select g, 1, g, '1', 1000 + g % 200, 1 + g % 1000, 100, 1 from "
                     "  generate_series(1, %1) g;"
                     "analyze nf; analyze nfi; analyze pv; analyze cli; analyze par")
                     .arg(kNotas));
        Sessao().Empresa = 1;
    }
};

// The assembly screen over the invoices, on a new load, its warnings accepted.
struct MontagemNova {
    test::ScriptedAnswers respostas;
    TFormCarNf* f = nullptr;

    MontagemNova()
    {
        static Banco banco;
        respostas.AceitarAvisos();
        f = new TFormCarNf;
        f->show();
        f->QueryCar.Append();
    }
    ~MontagemNova()
    {
        f->QueryCar.Cancel();
        delete f;
    }
};

void BM_ListaNotasCarga(benchmark::State& state)
{
    MontagemNova montagem;
    TFormCarNf* f = montagem.f;
    TQuery simples(QStringLiteral("select * from nf where nfempparcod = 1 and nfsta = 'N' order by nfnum"));
    bench::MedirListaContraSQL(
        state, 3,
        [&] {
            f->CarregarNotas();
            return f->QNotas.RecordCount();
        },
        simples, QVariant(), kNotas);
}
BENCHMARK(BM_ListaNotasCarga)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(bench::Tamanho(2.0, 0.000001));

// One invoice marked and unmarked in the list of a new load: its count, value, weight and volume follow each mark
// (counter "ms_marca", the milliseconds of one mark over the whole list).
void BM_MarcarNotaCarga(benchmark::State& state)
{
    MontagemNova montagem;
    TFormCarNf* f = montagem.f;
    f->CarregarNotas();
    f->QNotas.First();
    f->QNotas.Next();
    int marcas = 0;
    const auto inicio = std::chrono::steady_clock::now();
    for (auto _ : state) {
        f->Marcas->AlternarMarcacao();
        ++marcas;
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inicio).count();
    if (f->QNotas.RecordCount() != kNotas)
        state.SkipWithError("the list lost rows");
    state.counters["ms_marca"] = marcas ? ms / marcas : 0;
}
BENCHMARK(BM_MarcarNotaCarga)->Unit(benchmark::kMillisecond)->Iterations(bench::Tamanho(40, 4));

} // namespace

int main(int argc, char** argv) { return tavoren::bench::ExecutarBenchmarksTelas(argc, argv); }
