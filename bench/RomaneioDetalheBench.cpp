// The daily billing report of a month's loads in detail, both layouts, in one run: 5,000 invoices over 25 loads
// (clients in turn over five localities, two installments and one order each) against 200 over 8 loads, each per
// invoice. "l1_por_nota_5000/l1_por_nota_200" and "l2_por_nota_5000/l2_por_nota_200" must stay near 1, at most 1.5
// (flat: an invoice's installment, order and locality reads and its lines do not grow with the invoices before it).
// Run by hand, it starts a private cluster of its own.
#include "BancoBench.h"
#include "ExecucaoBench.h"
#include "TelasBench.h"
#include "framework/data/Sessao.h"
#include "printing/manifests/UnRomaneioTexto.h"

using namespace tavoren;

namespace {

using bench::Ms;
using bench::Relogio;

const int kMaior = bench::Tamanho(5000, 20);
const int kMenor = bench::Tamanho(200, 5);
constexpr int kCargasMaior = 25, kCargasMenor = 8;

struct Banco : bench::BancoClonado {
    Banco()
    {
        // Loads 1 to 8 hold the small month's invoices 1 to kMenor, loads 101 to 125 the large one's.
        Executar(QStringLiteral(
                     "insert into rota (rotacod, rotades) values (1, 'CENTRO') on conflict do nothing;"
                     "insert into loc (loccod, locdes, locrotacod, locseq) select g, 'LOCALIDADE ' || g, 1, g from "
                     "  generate_series(1, 5) g on conflict do nothing;"
                     "insert into par (parcod, pardes, parfan, parsit, parfone) select g, 'CLIENTE ' || g, 'C' || g, 'A', "
                     "  '5133334444' from generate_series(1000, 1199) g;"
                     "insert into cli (cliparcod, cliloccod, clicontato) select g, 1 + g % 5, 'CONTATO' from "
                     "  generate_series(1000, 1199) g;"
                     "insert into opnf (opnfcod, opnfdes, opnfsta, opnftopnfcod, opnfnat) values (1, 'VENDA', 'GC', 'VE', "
                     "  'S') on conflict do nothing;"
                     "insert into tc (tccod, tcdes, tctdoc) values (1, 'BOLETO', 'BO') on conflict do nothing;"
                     "insert into plpg (plpgcod, plpgdes) values (1, 'A VISTA') on conflict do nothing;"
                     "insert into car (carcod, carempparcod, carnum, carsta) select g, 1, g, 'FT' from "
                     "  generate_series(1, %3) g union all select 100 + g, 1, 100 + g, 'FT' from generate_series(1, %4) g;"
                     "insert into cars (carscarempparcod, carscarcod, carscarsta, carsdhi) select 1, carcod, 'FT', now() "
                     "  from car where carempparcod = 1;"
                     "insert into pv (pvcod, pvempparcod, pvsta, pvsit, pvbloq, pvopnfcod, pvcliparcod, pvtccod, pvplpgcod, "
                     "  pvrcaparcod, pvobs, pvobsmapa) select g, 1, 'FT', 'FATURADO', 'N', 1, 1000 + g % 200, 1, 1, "
                     "  1000, 'ENTREGAR NA DOCA ' || g, 'MAPA ' || g from generate_series(1, %1 + %2) g;"
                     "insert into nf (nfcod, nfempparcod, nfnum, nfserie, nfparcod, nfopnfcod, nfsta, nfvl, nfpvcarcod, "
                     "  nftipoemissao) select g, 1, g, '1', 1000 + g % 200, 1, 'FT', 30, case when g <= %1 then 1 + g % "
                     "  %3 else 101 + g % %4 end, 'T' from generate_series(1, %1 + %2) g;"
                     "insert into nfi (nfinfnum, nfinfserie, nfinfparcod, nfinfempparcod, nfiseq, nfiprocod, nfiqtde, "
                     "  nfippcod) select g, '1', 1000 + g % 200, 1, 1, null, 1, g from generate_series(1, %1 + %2) g;"
                     "insert into cpr (cprcod, cprempparcod, cprtipo, cprdocnum, cprdocserie, cprparcod, cprnfcod) "
                     "  select g, 1, 'CRC', g, '1', 1000 + g % 200, g from generate_series(1, %1 + %2) g;"
                     "insert into cprpg (cprpgcprcod, cprpgcprempparcod, cprpgcod, cprpgv, cprpgtccod, cprpgsta, "
                     "  cprpgdvenc) select g, 1, p, 15, 1, 'A', current_date + 30 * p from generate_series(1, %1 + %2) g, "
                     "  generate_series(1, 2) p;"
                     "analyze nf; analyze nfi; analyze pv; analyze par; analyze cli; analyze cpr; analyze cprpg")
                     .arg(kMenor)
                     .arg(kMaior)
                     .arg(kCargasMenor)
                     .arg(kCargasMaior));
        Sessao().Empresa = 1;
        Sessao().Usuario = 2;
    }
};

QList<int> Cargas(int Primeira, int Quantas)
{
    QList<int> c;
    for (int i = 0; i < Quantas; ++i)
        c << Primeira + i;
    return c;
}

// Milliseconds per invoice of one layout in detail; `Completo` when every invoice has its line.
double PorNota(int Layout, const QList<int>& Cargas, int Notas, bool& Completo)
{
    const auto inicio = Relogio::now();
    const QByteArray texto = (Layout == 1 ? TextoRomaneioLayout1 : TextoRomaneioLayout2)(
        Cargas, QStringLiteral("<Arquivo>"), QString::fromLatin1(kTituloFaturamentoDiario), false);
    const double ms = Ms(inicio) / Notas;
    Completo = texto.count(Layout == 1 ? "Nota Fiscal: " : "-1      30,00") == Notas;
    return ms;
}

void BM_RomaneioDetalhe(benchmark::State& state)
{
    static Banco banco;
    double menor[2] = {}, maior[2] = {};
    bool completo = true;
    for (auto _ : state) {
        for (int layout : {1, 2}) {
            bool a = false, b = false;
            PorNota(layout, Cargas(1, kCargasMenor), kMenor, a); // warms the plans and caches
            menor[layout - 1] = PorNota(layout, Cargas(1, kCargasMenor), kMenor, a);
            maior[layout - 1] = PorNota(layout, Cargas(101, kCargasMaior), kMaior, b);
            completo = completo && a && b;
        }
    }
    if (!completo)
        state.SkipWithError("an invoice of the month was not printed");
    for (int l = 0; l < 2; ++l) {
        const std::string p = "l" + std::to_string(l + 1) + "_por_nota_";
        state.counters[p + "200_ms"] = menor[l];
        state.counters[p + "5000_ms"] = maior[l];
        bench::Razao(state, p + "5000/" + p + "200", maior[l] / menor[l], 1.5);
    }
}
BENCHMARK(BM_RomaneioDetalhe)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) { return tavoren::bench::ExecutarBenchmarksTelas(argc, argv); }
