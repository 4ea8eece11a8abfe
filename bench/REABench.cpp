// The REA by item and CFOP of a year of 25,000 notes (100,000 items, sales and customers' returns over twelve months)
// written whole to its desktop file - the notes and items summed in one statement by month, CFOP and REA item, the
// pages written and the file saved - against the bare aggregate of the same items by the same groups, straight from
// nf and nfi, in the same run: "rea/bare", target at most 3. Run by hand, it starts a private cluster of its own.
#include "BancoBench.h"

#include "fiscalbooks/books/LivrosTexto.h"
#include "framework/data/Sessao.h"
#include "framework/routines/ImpressaoTexto.h"
#include "tests/support/AbridorArquivos.h"

using namespace tavoren;

namespace {

const int kNotas = bench::Tamanho(25000, 250);

struct Banco : bench::BancoClonado {
    Banco()
    {
        Executar(QStringLiteral(
                     "insert into mun (muncod, mundes, munufsigla, muncodibge) values (99001, 'BRASILIA', 'DF', "
                     "'5300108') on conflict do nothing;"
                     "insert into par (parcod, pardes, parmuncod) select 1000 + g, 'CLIENTE ' || g, 99001 "
                     "from generate_series(1, 200) g;"
                     "insert into cli (cliparcod, climuncodent) select 1000 + g, 99001 from generate_series(1, 200) g;"
                     "insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta, opnfesp) values "
                     "(920, 'VENDA', 'S', 'A', 'VE', 'GC', 'NF'), (921, 'DEVOLUCAO', 'E', 'A', 'DC', 'GC', 'NF');"
                     "insert into marcas (marcascod, marcasdes) values (1, 'MARCA') on conflict do nothing;"
                     "insert into seg (segcod, segdes) values (1, 'SEGMENTO') on conflict do nothing;"
                     "insert into sseg (ssegcod, ssegdes) values (1, 'PACOTE') on conflict do nothing;"
                     "insert into depp (deppcod, deppdes) values (1, 'MERCEARIA') on conflict do nothing;"
                     "insert into pro (procod, prodes, promarcascod, prosegcod, prossegcod, prodeppcod, prounem, proncm) "
                     "select g, 'PRODUTO ' || g, 1, 1, 1, 1, 'UN', '10063021' from generate_series(1, 50) g "
                     "on conflict do nothing;"
                     "insert into est (estempparcod, estprocod) select 1, g from generate_series(1, 50) g "
                     "on conflict do nothing;"
                     // One note in ten a return; the year's days in turn.
                     "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nfespecie, "
                     "nfdlan, nfdemi, nfvl) select g, 1, 1001 + g % 200, g, '1', case when g % 10 = 0 then 921 else "
                     "920 end, 'FT', 'NF', date '2026-01-01' + (g * 37 % 365), date '2026-01-01' + (g * 37 % 365), 400 "
                     "from generate_series(1, %1) g;"
                     // Four items a note over six CFOPs, four REA items and three rates.
                     "insert into nfi (nfinfcod, nfinfempparcod, nfiseq, nfiprocod, nficfopcod, nfivl, nfibcicms, "
                     "nfialiqicms, nfiitem, nfialiqtare, nfiqtde, nfipuvemult) select nfcod, 1, s, 1 + (nfcod + s) % 50, "
                     "case when nfcod % 10 = 0 then 1202 else 5101 + (nfcod + s) % 6 end, 100, 100, 17, "
                     "((nfcod + s) % 4)::text, case s % 3 when 0 then 1 when 1 then 2 else 2.5 end, 1, 1 "
                     "from nf, generate_series(1, 4) s;"
                     "analyze nf; analyze nfi; analyze est; analyze cli; analyze par")
                     .arg(kNotas));
    }
};

double REA(const TParametrosLivro& p)
{
    const auto t = bench::Relogio::now();
    TImpressaoTexto saida(QString::fromLatin1(kPortaArquivo), ArquivoREA(p.Inicio, p.Fim));
    EscreverREA(saida, p);
    if (!saida.Texto().contains("/2026 ") || !saida.Texto().contains("C R E D I T O"))
        throw std::runtime_error("the REA has not its groups of month, CFOP and item");
    saida.Fechar();
    return bench::Ms(t);
}

// The same items of the year summed by the REA's groups, every group read.
double Bare(const TParametrosLivro& p)
{
    const auto t = bench::Relogio::now();
    TQuery q(QStringLiteral(
        "select extract(year from nfdemi), extract(month from nfdemi), nfigtcfopcod, nfiitem, sum(nfivt), "
        "sum(nfivt * nfialiqtare / 100) from nf join nfi on nfinfcod = nfcod where nfempparcod = :0 and nfdlan "
        "between :1 and :2 group by 1, 2, 3, 4"));
    q.Open(QVariantList{p.Empresa, p.Inicio, p.Fim});
    double soma = 0;
    for (q.First(); !q.Eof(); q.Next())
        soma += q.Fields(4).AsFloat();
    benchmark::DoNotOptimize(soma);
    return bench::Ms(t);
}

void BM_REA(benchmark::State& state)
{
    static Banco banco;
    test::AbridorArquivos abridor;
    Sessao().Empresa = 1;
    TParametrosLivro p;
    p.Empresa = 1;
    p.Inicio = QDate(2026, 1, 1);
    p.Fim = QDate(2026, 12, 31);
    p.Especie = QStringLiteral("NF");
    double rea = 0, bare = 0;
    for (auto _ : state) {
        REA(p); // warm-up
        Bare(p);
        bare = Bare(p);
        rea = REA(p);
    }
    state.counters["ms_rea"] = rea;
    state.counters["ms_bare"] = bare;
    bench::Razao(state, "rea/bare", rea / bare, 3);
}
BENCHMARK(BM_REA)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) { return tavoren::bench::ExecutarBenchmarks(argc, argv); }
