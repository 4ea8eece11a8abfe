// The fiscal confrontation of a month's exits book in "PRN" of 5,000 notes (20,000 items, two book lines a note)
// against the company's invoices, the whole run (the file read and its parties found, the database side, the
// comparison, the report written), against reading the same file and the same rows alone in the same run (the file's
// lines split, the period's invoices with their parties and items, every row read): "confronto/bare", target at most 3.
// And the run's time per note over a month of 10,000 against one of 1,000 ("custo10000/custo1000", at most 1.5: flat),
// which a lookup walking the lists would make grow with the month; each the median over rounds. Run by hand, it starts a
// private cluster of its own.
#include "BancoBench.h"

#include "fiscalbooks/confrontation/CriticasConfronto.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "tests/support/AbridorArquivos.h"

#include <QFile>
#include <QTemporaryDir>

using namespace tavoren;

namespace {

const int kMes = bench::Tamanho(5000, 50);
const int kPequeno = bench::Tamanho(1000, 10);
const int kGrande = bench::Tamanho(10000, 100);

struct Banco : bench::BancoClonado {
    Banco()
    {
        Executar(QStringLiteral(
                     "insert into par (parcod, pardes, parcnpjcpf) select 1000 + g, 'PARCEIRO ' || g, "
                     "lpad(g::text, 14, '0') from generate_series(1, 200) g;"
                     "insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta, opnfesp) values "
                     "(920, 'VENDA', 'S', 'A', 'VE', 'GC', 'NF');"
                     // November the measured month, October the small and September the large.
                     "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nfespecie, "
                     "nfdlan, nfvl) select g, 1, 1001 + g % 200, g, '1', 920, 'FT', 'NF', m.inicio + (g % 28), 400 "
                     "from (select 1 as de, %1 as ate, date '2026-11-01' as inicio union all select %1 + 1, %1 + %2, "
                     "date '2026-10-01' union all select %1 + %2 + 1, %1 + %2 + %3, date '2026-09-01') m, "
                     "generate_series(m.de, m.ate) g;"
                     "insert into nfi (nfinfcod, nfinfempparcod, nfiseq, nfiprocod, nficfopcod, nfivl, nfibcicms, "
                     "nfialiqicms, nfivlisento, nfivloutros) select nfcod, 1, s, s, case when s = 4 then 6102 else "
                     "5102 end, 100, 100, case when s = 4 then 12 else 17 end, 0, 0 from nf, generate_series(1, 4) s;"
                     "analyze nf; analyze nfi; analyze par")
                     .arg(kMes)
                     .arg(kPequeno)
                     .arg(kGrande));
    }
};

// The book of a month as the office prints it: a line per note, CFOP and rate; one note's value a cent off.
QString Livro(const QTemporaryDir& pasta, const QDate& inicio, int de, int ate)
{
    QStringList l{QStringLiteral("FOLHA 001").leftJustified(59) + inicio.toString(QStringLiteral("MM/yy"))};
    const auto nota = [](int numero, const char* valor, const char* cfop, const char* base, const char* aliquota,
                         const char* icms) {
        return (QStringLiteral("NF   1   ") + QString::number(numero).rightJustified(6, u'0')).leftJustified(56)
               + QString::fromLatin1(valor).rightJustified(16) + u' ' + QString::fromLatin1(cfop).leftJustified(13)
               + QString(6, u' ') + QString::fromLatin1(base).rightJustified(16)
               + QString::fromLatin1(aliquota).rightJustified(7) + QString::fromLatin1(icms).rightJustified(15)
               + QStringLiteral("0,00").rightJustified(15) + QStringLiteral("0,00").rightJustified(16);
    };
    for (int n = de; n <= ate; ++n) {
        l << nota(n, n == de ? "300,01" : "300,00", "5102", "300,00", "17,00", "51,00");
        l << nota(n, "100,00", "6102", "100,00", "12,00", "12,00");
    }
    l << QString(24, u' ') + QStringLiteral("TOTAL DO PERIODO");
    const QString caminho = pasta.filePath(QStringLiteral("saidas-%1.PRN").arg(inicio.month()));
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly) || f.write((l.join(QStringLiteral("\r\n")) + "\r\n").toLatin1()) < 0)
        throw std::runtime_error("the book was not written");
    return caminho;
}

// The run's time; `arquivo`: the part before the database side (the file read and its parties found).
double Confronto(const QString& livro, double* arquivo = nullptr)
{
    TContextoConfronto c;
    c.Empresa = 1;
    const auto t = bench::Relogio::now();
    c.Progresso = [&](int painel, const QString& texto) {
        if (arquivo && painel == 1 && texto == QLatin1String("Lendo Banco de Dados..."))
            *arquivo = bench::Ms(t);
    };
    const TResultadoConfronto r = ExecutarConfrontoFiscal(c, TLadoConfronto::Saidas, TLayoutConfronto::Prn, livro);
    if (r.Criticas.Divergencias.size() != 3)
        throw std::runtime_error("the note a cent off was not the one divergence");
    return bench::Ms(t);
}

// The file's lines and the period's rows alone, every row read.
double Bare(const QString& livro, const QDate& inicio, const QDate& fim)
{
    const auto t = bench::Relogio::now();
    QFile f(livro);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("the book was not read");
    const QStringList linhas = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
    double soma = linhas.size();
    TQuery itens(QStringLiteral("select nfnum, nfserie, nfparcod, parcnpjcpf, nfigtcfopcod, nfivt, nfivbcicms, "
                                "nfialiqicms from nf join par on parcod = nfparcod join nfi on nfinfcod = nfcod "
                                "where nfdlan between :0 and :1 and nfempparcod = 1"));
    itens.Open(QVariantList{inicio, fim});
    for (itens.First(); !itens.Eof(); itens.Next())
        soma += itens.Fields(5).AsFloat();
    benchmark::DoNotOptimize(soma);
    return bench::Ms(t);
}

void BM_ConfrontoFiscal(benchmark::State& state)
{
    static Banco banco;
    test::AbridorArquivos abridor;
    Sessao().Empresa = 1;
    QTemporaryDir pasta;
    const QDate novembro(2026, 11, 1), outubro(2026, 10, 1), setembro(2026, 9, 1);
    const QString mes = Livro(pasta, novembro, 1, kMes);
    const QString pequeno = Livro(pasta, outubro, kMes + 1, kMes + kPequeno);
    const QString grande = Livro(pasta, setembro, kMes + kPequeno + 1, kMes + kPequeno + kGrande);
    const QDate fim(2026, 11, 30);
    // Rounds of the readings in turn; a ratio is taken within each round (its readings saw the same load of the
    // shared machine) and the medians are reported.
    std::vector<double> confronto, arquivo, bare, razao, custo;
    for (auto _ : state) {
        Confronto(mes); // warm-up
        Bare(mes, novembro, fim);
        for (int rodada = 0; rodada < bench::Tamanho(5, 1); ++rodada) {
            double msArquivo = 0;
            bare.push_back(Bare(mes, novembro, fim));
            confronto.push_back(Confronto(mes, &msArquivo));
            arquivo.push_back(msArquivo);
            razao.push_back(confronto.back() / bare.back());
            const double msPequeno = Confronto(pequeno), msGrande = Confronto(grande);
            custo.push_back((msGrande / kGrande) / (msPequeno / kPequeno));
        }
    }
    state.counters["ms_confronto"] = bench::Mediana(confronto);
    state.counters["ms_arquivo"] = bench::Mediana(arquivo);
    state.counters["ms_bare"] = bench::Mediana(bare);
    bench::Razao(state, "confronto/bare", bench::Mediana(razao), 3);
    bench::Razao(state, "custo10000/custo1000", bench::Mediana(custo), 1.5);
}
BENCHMARK(BM_ConfrontoFiscal)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) { return tavoren::bench::ExecutarBenchmarks(argc, argv); }
