// The ROI file of a month of 5,000 exit notes and 20,000 items against the bare reading of the same rows (the
// notes with their items, once for record 50 and once for record 54, as the file reads them), in one run:
// "gerar/ler" is the ratio of the two mean times, target at most 4. The file is then made for 1,000 and for 10,000
// notes: "nota10000/nota1000" compares the time per note of the two, at most 1.5. Run by hand, it starts
// a private cluster of its own.
#include "BancoBench.h"
#include "fiscalbooks/sintegra/UnROI.h"
#include "framework/data/Database.h"

#include <QDir>
#include <QTemporaryDir>

using namespace tavoren;

namespace {

void Preparar(int notas)
{
    bench::BancoClonado::Executar(
        QStringLiteral(
            "delete from nfi where nfinfcod >= 100000; delete from nf where nfcod >= 100000;"
            "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nfespecie, nfdtemi,"
            " nfvlicmsst) select 100000 + n, 1, 70, n, '1', 920, 'FT', 'NF', timestamp '2026-11-01' + (n % 28) *"
            " interval '1 day', 0 from generate_series(1, %1) n;"
            "insert into nfi (nfinfcod, nfinfempparcod, nfinfparcod, nfinfnum, nfinfserie, nfiseq, nfiitem, nfiprocod,"
            " nfiqtde, nfivl, nfivldesc, nficstcod, nficfopcod, nfibcicms, nfialiqicms, nfivlicms, nfivlipi)"
            " select 100000 + n, 1, 70, n, '1', s, s, 100 + s, 2, 10 * s, 0, '000', case when s % 2 = 0 then 5102"
            " else 5405 end, 10 * s, case when s < 3 then 18 else 12 end, 1.5 * s, 0"
            " from generate_series(1, %1) n, generate_series(1, 4) s;"
            "analyze nf; analyze nfi")
            .arg(notas));
}

void BM_ArquivoROI(benchmark::State& state)
{
    // A clone of this call's own: each repetition sets up its rows afresh.
    bench::BancoClonado banco;
    bench::BancoClonado::Executar(QStringLiteral(
        "insert into mun (muncod, mundes, munufsigla, muncodibge) values (99001, 'BRASILIA', 'DF', '5300108');"
        "update par set parmuncod = 99001, parcnpjcpf = '11222333000181', parierg = '0712345600100' where parcod = 1;"
        "insert into par (parcod, pardes, parcnpjcpf, parierg, parmuncod) values (70, 'CLIENTE', '55666777000188',"
        " '109876543', 99001);"
        "insert into cli (cliparcod, climuncodent, clicontricms) values (70, 99001, 'S');"
        "insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta, opnfesp) values (920, 'VENDA',"
        " 'S', 'A', 'VE', 'GC', 'NF')"));
    QTemporaryDir pasta;
    TOpcoesROI o;
    o.Empresa = 1;
    o.Inicio = QDateTime(QDate(2026, 11, 1), QTime(0, 0));
    o.Fim = QDateTime(QDate(2026, 11, 30), QTime(23, 59, 59));
    o.Pasta = pasta.path();
    o.Agora = QDateTime(QDate(2026, 12, 1), QTime(8, 0));
    const QVariantList periodo{o.Inicio, o.Fim};
    // The note and item columns the file reads, without its joins or its work.
    const QString ler = QStringLiteral(
        "select nfcod, nfnum, nfserie, nfparcod, nfdemi, nfigtcfopcod, nfivt, nfivbcicms, nfivisento, nfivdesprat, "
        "nfivdesc, nfivret, nfivoutros, nfialiqicms, nfipprocod, nfigtcst, nfiqtde, nfivbcicmsret, nfivipi, nfiitem "
        "from nf join nfi on nfinfcod = nfcod where nfdemi between :0 and :1 and nfempparcod = 1 order by nfnum, "
        "nfserie, nfparcod, nfcod, nfiseq");
    // Each run writes the same name (the same second): the file is replaced whole.
    const auto gerar = [&] { GerarArquivoROI(dbkuo(), o); };
    const auto lerTudo = [&] {
        bench::MedirConsulta(ler, periodo);
        bench::MedirConsulta(ler, periodo);
    };
    const auto porNota = [&](int notas) {
        Preparar(notas);
        bench::MedirTransacao(1, gerar);
        return bench::MedirTransacao(bench::Tamanho(3, 1), gerar) / notas;
    };
    double bruto = 0, geracao = 0, nota1000 = 0, nota10000 = 0;
    for (auto _ : state) {
        const int vezes = bench::Tamanho(3, 1);
        Preparar(bench::Tamanho(5000, 50));
        bench::MedirTransacao(1, lerTudo);
        bench::MedirTransacao(1, gerar);
        bruto = bench::MedirTransacao(vezes, lerTudo);
        geracao = bench::MedirTransacao(vezes, gerar);
        nota1000 = porNota(bench::Tamanho(1000, 20));
        nota10000 = porNota(bench::Tamanho(10000, 200));
    }
    state.counters["ms_ler"] = bruto;
    state.counters["ms_gerar"] = geracao;
    bench::Razao(state, "gerar/ler", geracao / bruto, 4);
    state.counters["ms_nota_1000"] = nota1000;
    state.counters["ms_nota_10000"] = nota10000;
    bench::Razao(state, "nota10000/nota1000", nota10000 / nota1000, 1.5);
}
BENCHMARK(BM_ArquivoROI)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) { return tavoren::bench::ExecutarBenchmarks(argc, argv); }
