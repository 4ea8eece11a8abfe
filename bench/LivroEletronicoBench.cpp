// The electronic fiscal book of a month of 5,000 invoices of four items each (20,000 items: entries and exits, ST
// and plain sales) written through the generation (every register, the file under its temporary name) against the
// bare SELECTs of the same rows in the same run (the period's invoices with their parties, and their items with
// products and packagings, every row read); and the generation's time per invoice over a month of 10,000 against
// one of 1,000 (flat: near 1). "livro/bare" is the first ratio (target: at most 4; the median of three rounds of the
// two in turn), "custo10000/custo1000" the second. Run by hand, it starts a private cluster of its own.
#include "BancoBench.h"

#include "fiscalbooks/electronicbook/UnLivroEletronico.h"
#include "framework/data/EventosConsulta.h"

#include <QTemporaryDir>

#include <vector>

using namespace tavoren;

namespace {

const int kMes = bench::Tamanho(5000, 50);
const int kPequeno = bench::Tamanho(1000, 10);
const int kGrande = bench::Tamanho(10000, 100);

struct Banco : bench::BancoClonado {
    Banco()
    {
        Executar(QStringLiteral(
                     "insert into mun (muncod, mundes, munufsigla, muncodibge) values (99001, 'BRASILIA', 'DF', "
                     "'5300108') on conflict do nothing; update par set parmuncod = 99001 where parcod = 1;"
                     "insert into par (parcod, pardes, parcnpjcpf, parmuncod) select 1000 + g, 'PARCEIRO ' || g, "
                     "lpad(g::text, 14, '0'), 99001 from generate_series(1, 200) g;"
                     "insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta, opnfesp) values "
                     "(910, 'COMPRA', 'E', 'A', 'CO', 'GC', 'NF'), (920, 'VENDA', 'S', 'A', 'VE', 'GC', 'NF');"
                     "insert into cfop (cfopcod, cfopdes) values (1102, 'COMPRA'), (5102, 'VENDA'), (5403, 'VENDA ST'),"
                     " (6102, 'VENDA FORA') on conflict do nothing;"
                     "insert into marcas (marcascod, marcasdes) values (1, 'MARCA') on conflict do nothing;"
                     "insert into depp (deppcod, deppdes) values (1, 'DEPTO') on conflict do nothing;"
                     "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) select g, 'PRODUTO ' || g, 1, "
                     "1, '10063021' from generate_series(1, 500) g;"
                     "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult) select g, g, 'P', "
                     "'UNIDADE', 'UN', 1 from generate_series(1, 500) g;"
                     "insert into est (estempparcod, estprocod, estqtde, estgenero) select 1, g, 100, '10' from "
                     "generate_series(1, 500) g;"
                     // The three months: November the measured one, October the small and September the large.
                     "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nfespecie, "
                     "nfcadhorario, nfdtemi, nfvl, nfvlpro, nfvldesc, nftipofrete, nfvlfrete, nfvlseguro, "
                     "nfvloutrasdesp, nfvicms) select g, 1, 1001 + g % 200, g, '1', case when g % 5 = 0 then 910 else "
                     "920 end, 'FT', 'NF', m.inicio + (g % 28) * interval '1 day', (m.inicio + (g % 28) * interval "
                     "'1 day')::date, 400, 400, 0, 'C', 0, 0, 4, 48 from (select 1 as de, %1 as ate, timestamp "
                     "'2026-11-01 08:00' as inicio union all select %1 + 1, %1 + %2, timestamp '2026-10-01 08:00' "
                     "union all select %1 + %2 + 1, %1 + %2 + %3, timestamp '2026-09-01 08:00') m, "
                     "generate_series(m.de, m.ate) g;"
                     "insert into nfi (nfinfcod, nfinfempparcod, nfiseq, nfiitem, nfiprocod, nfiuvecod, nfiuvemult, "
                     "nfiqtde, nfivlunit, nfivl, nfivldesc, nficstcod, nficfopcod, nfibcicms, nfialiqicms, nfivlicms, "
                     "nfiaprovcredicms, nfibcicmsst, nfialiqicmsst, nfivlicmsst, nfialiqipi, nfivlipi, nfivlisento, "
                     "nfivloutros, nfialiqtare) select nfcod, 1, s, s, 1 + (nfcod * 4 + s) % 500, 1 + (nfcod * 4 + s) "
                     "% 500, 1, 10, 10, 100, 0, '000', case when nfopnfcod = 910 then 1102 when s = 4 then 5403 when "
                     "s = 3 then 6102 else 5102 end, 100, 12, 12, 'S', 0, 0, case when s = 4 then 3 else 0 end, 0, 0, "
                     "0, 0, 2 from nf, generate_series(1, 4) s where nfcod <= %1 + %2 + %3;"
                     "analyze nf; analyze nfi; analyze par; analyze pro; analyze uve; analyze est")
                     .arg(kMes)
                     .arg(kPequeno)
                     .arg(kGrande));
    }
};

double Livro(const QDate& inicio, const QDate& fim)
{
    QTemporaryDir pasta;
    TParametrosLivroEletronico p;
    p.Empresa = 1;
    p.Inicio = inicio;
    p.Fim = fim;
    p.Finalidade = QStringLiteral("00");
    p.Pasta = pasta.path();
    const auto t = bench::Relogio::now();
    if (GerarLivroEletronico(dbkuo(), p, {}).isEmpty())
        throw std::runtime_error("no book written");
    return bench::Ms(t);
}

// The period's rows as plain SELECTs, every row read: the invoices with their parties and the items with their
// products and packagings.
double Bare(const QDate& inicio, const QDate& fim)
{
    const QVariantList periodo{QDateTime(inicio, QTime(0, 0)), QDateTime(fim, QTime(23, 59, 59))};
    const auto t = bench::Relogio::now();
    double soma = 0;
    TQuery notas(QStringLiteral("select nfcod, nfparcod, parcnpjcpf, nfnum, nfserie, nfdtemi, nfcadhorario, nfvl, "
                                "nfvlpro, nfvldesc, nfvlfrete, nfvlseguro, nfvloutrasdesp, nfopnfcod from nf join par on "
                                "parcod = nfparcod where nfcadhorario between :0 and :1 and nfempparcod = 1"));
    notas.Open(periodo);
    for (notas.First(); !notas.Eof(); notas.Next())
        soma += notas.Fields(7).AsFloat();
    TQuery itens(QStringLiteral("select nfinfcod, nfiprocod, prodes, uveun, nfiqtde, nfivlunit, nfivl, nficstcod, "
                                "nficfopcod, nfibcicms, nfialiqicms, nfivlicms, nfivlicmsst, nfivlipi from nf join nfi on "
                                "nfinfcod = nfcod join pro on procod = nfiprocod join uve on uvecod = nfiuvecod where "
                                "nfcadhorario between :0 and :1 and nfempparcod = 1"));
    itens.Open(periodo);
    for (itens.First(); !itens.Eof(); itens.Next())
        soma += itens.Fields(6).AsFloat();
    benchmark::DoNotOptimize(soma);
    return bench::Ms(t);
}

void BM_LivroEletronico(benchmark::State& state)
{
    static Banco banco;
    const QDate novembro(2026, 11, 1), fimNovembro(2026, 11, 30);
    std::vector<double> livros, bares, razoes;
    double pequeno = 0, grande = 0;
    for (auto _ : state) {
        Livro(novembro, fimNovembro); // warm-up
        Bare(novembro, fimNovembro);
        // Rounds of the two in turn, each ratio within its round (both sides saw the same load): their median.
        for (int rodada = 0; rodada < bench::Tamanho(3, 1); ++rodada) {
            bares.push_back(Bare(novembro, fimNovembro));
            livros.push_back(Livro(novembro, fimNovembro));
            razoes.push_back(livros.back() / bares.back());
        }
        pequeno = Livro(QDate(2026, 10, 1), QDate(2026, 10, 31));
        grande = Livro(QDate(2026, 9, 1), QDate(2026, 9, 30));
    }
    state.counters["ms_livro"] = bench::Mediana(livros);
    state.counters["ms_bare"] = bench::Mediana(bares);
    bench::Razao(state, "livro/bare", bench::Mediana(razoes), 4);
    bench::Razao(state, "custo10000/custo1000", (grande / kGrande) / (pequeno / kPequeno), 1.5);
}
BENCHMARK(BM_LivroEletronico)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) { return tavoren::bench::ExecutarBenchmarks(argc, argv); }
