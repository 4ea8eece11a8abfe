// The recalculation of commissions (RecalcularComissao, what "&Calcular" of TFormReCalcCom runs) over a month of
// invoices - 2,000 invoices of ten lines, 20,000 invoice lines - against a bare select of the same lines with their
// rates and a bare update of the same rows, in the same run: "recalculo/bruto" is the first over the second two
// (target: at most 5). Each round runs inside a transaction that is rolled back, so every round starts alike. Run by
// hand, it starts a private cluster of its own.
#include "BancoBench.h"
#include "framework/data/EventosConsulta.h"
#include "sales/admin/UnFormReCalcCom.h"

using namespace tavoren;

namespace {

const QDate kInicio(2024, 3, 1), kFim(2024, 3, 31);

// Invoices of the month (the test command's run: a handful).
int Notas()
{
    return bench::Tamanho(2000, 20);
}

struct Banco : bench::BancoClonado {
    Banco()
    {
        // 50 products in five commission classes; representatives 30..39 in categories 1..2; the month's invoices
        // spread over its days, each of ten lines.
        const QString notas = QString::number(Notas());
        Executar(QStringLiteral("insert into ce (cecod, cedes) select g, 'CLASSE ' || g from generate_series(1, 5) g "
                 "  on conflict do nothing;"
                 "insert into est (estprocod, estempparcod, estcecod) select g, 1, 1 + g % 5 "
                 "  from generate_series(1, 50) g;"
                 "insert into par (parcod, pardes) select g, 'PARTE ' || g from generate_series(30, 50) g;"
                 "insert into rca (rcaparcod, rcacrcod) select g, 1 + g % 2 from generate_series(30, 39) g;"
                 "insert into crce (crceempparcod, crcecrcod, crcececod, crceperccom, crcepercdesc, crcepercded) "
                 "  select 1, c, k, c + k / 10.0, 1, 0 from generate_series(1, 2) c, generate_series(1, 5) k;"
                 "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfrcaparcod, nfdlan) "
                 "  select g, 1, 50, g, '1', 'IM', 30 + g % 10, date '2024-03-01' + (g % 31) "
                 "  from generate_series(1, %1) g;"
                 "insert into nfi (nfinfcod, nfinfempparcod, nfinfparcod, nfinfnum, nfinfserie, nfiseq, nfipprocod) "
                 "  select g, 1, 50, g, '1', k, 1 + (g * 10 + k) % 50 from generate_series(1, %1) g, "
                 "  generate_series(1, 10) k;"
                 "analyze nf; analyze nfi; analyze est; analyze crce").arg(notas));
    }
};

Banco& banco()
{
    static Banco b;
    return b;
}

// The bare statements: the month's lines read with the rates their representative and class take, then the same
// rows written.
void Bruto()
{
    const QVariantList periodo{kInicio, kFim};
    TQuery leitura(QStringLiteral("select nfi.ctid, c.crceperccom, c.crcepercdesc, c.crcepercded from nf join nfi on "
                                  "nfinfcod = nfcod join rca on rcaparcod = nfrcaparcod join est on estprocod = "
                                  "nfipprocod and estempparcod = nfempparcod join crce c on c.crceempparcod = "
                                  "nfempparcod and c.crcecrcod = rcacrcod and c.crcececod = estcecod where "
                                  "nfempparcod = 1 and nfdlan between :0 and :1"));
    leitura.Open(periodo);
    ExecutarComando(QStringLiteral("update nfi set nfipcrceperccom = 1 from nf where nfinfcod = nfcod and "
                                   "nfempparcod = 1 and nfdlan between :0 and :1"),
                    periodo);
    if (leitura.RecordCount() != Notas() * 10)
        throw std::runtime_error("the month's lines not read");
}

void Recalculo()
{
    if (RecalcularComissao(1, kInicio, kFim).Codigo != 1)
        throw std::runtime_error("the recalculation refused");
}

void BM_RecalculoComissao(benchmark::State& state)
{
    banco();
    double bruto = 0, recalculo = 0;
    for (auto _ : state) {
        const int aquecimento = bench::Tamanho(2, 1), vezes = bench::Tamanho(10, 1);
        bench::MedirTransacao(aquecimento, Bruto);
        bench::MedirTransacao(aquecimento, Recalculo);
        bruto = bench::MedirTransacao(vezes, Bruto);
        recalculo = bench::MedirTransacao(vezes, Recalculo);
    }
    state.counters["ms_bruto"] = bruto;
    state.counters["ms_recalculo"] = recalculo;
    bench::Razao(state, "recalculo/bruto", recalculo / bruto, 5);
}
BENCHMARK(BM_RecalculoComissao)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) { return tavoren::bench::ExecutarBenchmarks(argc, argv); }
