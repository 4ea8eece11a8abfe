// The entries book by CFOP of a month of 5,000 notes (20,000 items) written whole to its desktop file - the notes and
// items read, grouped by CFOP and rate, the pages written and the file saved - against the bare grouped SELECT of the
// same sums in the same run, every row read: "cfop/bare", target at most 3. And the inventory book net of the ICMS
// credit of a company of 10,000 products against one of 1,000, per product ("custo10000/custo1000", flat: target at
// most 1.5), which a rate looked up product by product would make grow. Run by hand, it starts a private cluster of
// its own.
#include "BancoBench.h"

#include "fiscalbooks/books/LivrosTexto.h"
#include "framework/data/Sessao.h"
#include "framework/routines/ImpressaoTexto.h"
#include "tests/support/AbridorArquivos.h"

using namespace tavoren;

namespace {

const int kNotas = bench::Tamanho(5000, 50);
const int kPequeno = bench::Tamanho(1000, 10);
const int kGrande = bench::Tamanho(10000, 100);

struct Banco : bench::BancoClonado {
    Banco()
    {
        Executar(QStringLiteral(
                     "insert into par (parcod, pardes) select 1000 + g, 'PARCEIRO ' || g from generate_series(1, 200) g;"
                     "insert into par (parcod, pardes) values (5001, 'EMPRESA GRANDE') on conflict do nothing;"
                     "insert into emp (empparcod) values (5001) on conflict do nothing;"
                     "insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta, opnfesp) values "
                     "(910, 'COMPRA', 'E', 'A', 'CO', 'GC', 'NF');"
                     "insert into marcas (marcascod, marcasdes) values (1, 'MARCA') on conflict do nothing;"
                     "insert into seg (segcod, segdes) values (1, 'SEGMENTO') on conflict do nothing;"
                     "insert into sseg (ssegcod, ssegdes) values (1, 'PACOTE') on conflict do nothing;"
                     "insert into depp (deppcod, deppdes) values (1, 'MERCEARIA') on conflict do nothing;"
                     // The month's entries: four items a note over eight CFOPs and three rates.
                     "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nfespecie, "
                     "nfdlan, nfvl) select g, 1, 1001 + g % 200, g, '1', 910, 'FT', 'NF', date '2026-11-01' + (g % 28), "
                     "400 from generate_series(1, %1) g;"
                     "insert into nfi (nfinfcod, nfinfempparcod, nfiseq, nfiprocod, nficfopcod, nfivl, nfibcicms, "
                     "nfialiqicms, nfivlisento, nfivloutros, nfiqtde, nfipuvemult) select nfcod, 1, s, 1, "
                     "1101 + (nfcod + s) % 8, 100, 100, case s % 3 when 0 then 7 when 1 then 12 else 17 end, 0, 0, 1, 1 "
                     "from nf, generate_series(1, 4) s;"
                     // The inventories: company 1 with the small set of products, 5001 with the large one, each
                     // product entered once in its company in October.
                     "insert into pro (procod, prodes, promarcascod, prosegcod, prossegcod, prodeppcod, prounem, proncm) "
                     "select g, 'PRODUTO ' || g, 1, 1, 1, 1, 'UN', '10063021' from generate_series(1, %3) g "
                     "on conflict do nothing;"
                     "insert into est (estempparcod, estprocod, estcre) select 1, g, 10 from generate_series(1, %2) g "
                     "on conflict do nothing;"
                     "insert into est (estempparcod, estprocod, estcre) select 5001, g, 10 from generate_series(1, %3) g "
                     "on conflict do nothing;"
                     "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nfespecie, nfdlan, "
                     "nfvl) select 100000 + e.i * 100000 + g, e.emp, 1001 + g % 200, 100000 + g, '2', 910, 'FT', 'NF', "
                     "date '2026-10-05', 50 from (select 0 as i, 1 as emp, %2 as n union all select 1, 5001, %3) e, "
                     "generate_series(1, e.n) g;"
                     "insert into nfi (nfinfcod, nfinfempparcod, nfiseq, nfiprocod, nficfopcod, nfivl, nfibcicms, "
                     "nfialiqicms, nfiqtde, nfipuvemult) select nfcod, nfempparcod, 1, nfnum - 100000, 1102, 50, 50, 12, "
                     "5, 1 from nf where nfcod > 100000;"
                     "analyze nf; analyze nfi; analyze est; analyze pro")
                     .arg(kNotas)
                     .arg(kPequeno)
                     .arg(kGrande));
    }
};

double LivroCFOP(const TParametrosLivro& p)
{
    const auto t = bench::Relogio::now();
    TImpressaoTexto saida(QString::fromLatin1(kPortaArquivo), ArquivoLivroCFOP(p.Inicio, p.Fim));
    EscreverLivroCFOP(saida, p);
    if (saida.Texto().count("|   11") != 24)
        throw std::runtime_error("the book has not its 24 rows of CFOP and rate");
    saida.Fechar();
    return bench::Ms(t);
}

// The same sums grouped by the server, every row read.
double Bare(const TParametrosLivro& p)
{
    const auto t = bench::Relogio::now();
    TQuery q(QStringLiteral(
        "select nfigtcfopcod, nfialiqicms, sum(nfivt + coalesce(nfivipi, 0)), sum(nfivbcicms), "
        "sum(nfivbcicms * nfialiqicms / 100), sum(nfivisento), sum(nfivoutros) from nf join opnf on opnfcod = "
        "nfopnfcod join nfi on nfinfcod = nfcod where nfempparcod = :0 and nfdlan between :1 and :2 and opnfnat = 'E' "
        "group by nfigtcfopcod, nfialiqicms order by 1, 2"));
    q.Open(QVariantList{p.Empresa, p.Inicio, p.Fim});
    double soma = 0;
    for (q.First(); !q.Eof(); q.Next())
        soma += q.Fields(2).AsFloat();
    benchmark::DoNotOptimize(soma);
    return bench::Ms(t);
}

double Inventario(int empresa)
{
    TParametrosLivro p;
    p.Empresa = empresa;
    p.Inicio = QDate(2026, 10, 31);
    const auto t = bench::Relogio::now();
    TImpressaoTexto saida(QString::fromLatin1(kPortaArquivo), ArquivoInventarioCredito(p.Inicio));
    EscreverInventarioCredito(saida, p);
    saida.Fechar();
    return bench::Ms(t);
}

void BM_LivrosFiscais(benchmark::State& state)
{
    static Banco banco;
    test::AbridorArquivos abridor;
    Sessao().Empresa = 1;
    TParametrosLivro p;
    p.Empresa = 1;
    p.Inicio = QDate(2026, 11, 1);
    p.Fim = QDate(2026, 11, 30);
    p.Especie = QStringLiteral("NF");
    double cfop = 0, bare = 0, pequeno = 0, grande = 0;
    for (auto _ : state) {
        LivroCFOP(p); // warm-up
        Bare(p);
        bare = Bare(p);
        cfop = LivroCFOP(p);
        Inventario(1);
        pequeno = Inventario(1);
        grande = Inventario(5001);
    }
    state.counters["ms_cfop"] = cfop;
    state.counters["ms_bare"] = bare;
    bench::Razao(state, "cfop/bare", cfop / bare, 3);
    bench::Razao(state, "custo10000/custo1000", (grande / kGrande) / (pequeno / kPequeno), 1.5);
}
BENCHMARK(BM_LivrosFiscais)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) { return tavoren::bench::ExecutarBenchmarks(argc, argv); }
