// The Sintegra file of a month of 5,000 exit notes and 20,000 items against the bare reading of the same rows (the
// notes with their items, once for record 50 and once for record 54, as the file reads them), in one run:
// "gerar/ler" is the ratio of the two mean times, target at most 4. The file is then made for 1,000 and for 10,000
// notes: "nota10000/nota1000" compares the time per note of the two, at most 1.5. Run by hand, it starts
// a private cluster of its own.
#include "BancoBench.h"
#include "fiscalbooks/sintegra/UnSintegra.h"
#include "framework/data/Database.h"

#include <QTemporaryDir>

using namespace tavoren;

namespace {

void Preparar(int notas)
{
    bench::BancoClonado::Executar(
        QStringLiteral(
            "delete from nfi where nfinfcod >= 100000; delete from nf where nfcod >= 100000;"
            "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nfespecie, nfcadhorario,"
            " nfdtemi, nfvlicmsst) select 100000 + n, 1, 70, n, '1', 920, 'FT', 'NF', timestamp '2026-11-01 08:00' +"
            " (n % 28) * interval '1 day', timestamp '2026-11-01' + (n % 28) * interval '1 day', 0"
            " from generate_series(1, %1) n;"
            "insert into nfi (nfinfcod, nfinfempparcod, nfiseq, nfiitem, nfiprocod, nfiuvecod, nfiqtde, nfivl,"
            " nfivldesc, nficstcod, nficfopcod, nfibcicms, nfialiqicms, nfivlicms, nfivlipi, nfivlfrete, nfivlseguro)"
            " select 100000 + n, 1, s, s, 100 + s, 1000 + s, 2, 10 * s, 0, '000', case when s % 2 = 0 then 5102 else"
            " 5405 end, 10 * s, case when s < 3 then 18 else 12 end, 1.5 * s, 0, 0, 0"
            " from generate_series(1, %1) n, generate_series(1, 4) s;"
            "analyze nf; analyze nfi")
            .arg(notas));
}

TOpcoesSintegra Opcoes(const QString& pasta)
{
    TOpcoesSintegra o;
    o.Empresa = 1;
    o.Inicio = QDateTime(QDate(2026, 11, 1), QTime(0, 0));
    o.Fim = QDateTime(QDate(2026, 11, 30), QTime(23, 59, 59, 999));
    o.Especie = QStringLiteral("NF");
    o.Lado = TLadoSintegra::Saida;
    o.Pasta = pasta;
    return o;
}

void BM_ArquivoSintegra(benchmark::State& state)
{
    // A clone of this call's own: each repetition sets up its rows afresh.
    bench::BancoClonado banco;
    bench::BancoClonado::Executar(QStringLiteral(
        "insert into mun (muncod, mundes, munufsigla, muncodibge) values (99001, 'BRASILIA', 'DF', '5300108');"
        "update par set parmuncod = 99001, parcnpjcpf = '11222333000181', parierg = '0712345600100' where parcod = 1;"
        "insert into par (parcod, pardes, parcnpjcpf, parierg, parmuncod) values (70, 'CLIENTE', '55666777000188',"
        " '109876543', 99001);"
        "insert into cli (cliparcod, climuncodent) values (70, 99001);"
        "insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta, opnfesp) values (920, 'VENDA',"
        " 'S', 'A', 'VE', 'GC', 'NF');"
        // The items' four products, registered: each product of record 54 has its record 75.
        "insert into marcas (marcascod, marcasdes) values (1, 'MARCA') on conflict do nothing;"
        "insert into seg (segcod, segdes) values (1, 'ALIMENTOS') on conflict do nothing;"
        "insert into depp (deppcod, deppdes) values (1, 'MERCEARIA') on conflict do nothing;"
        "insert into pro (procod, prodes, promarcascod, prosegcod, prodeppcod, proncm) select 100 + s, 'PRODUTO ' || s,"
        " 1, 1, 1, '10063021' from generate_series(1, 4) s"));
    QTemporaryDir pasta;
    const TOpcoesSintegra o = Opcoes(pasta.path());
    const QVariantList periodo{o.Inicio, o.Fim};
    // The note and item columns the file reads, without its joins or its work.
    const QString ler = QStringLiteral(
        "select nfcod, nfserie, nfnum, nfsta, nfvlicmsst, nfdtemi, nfparcod, nficfopcod, nfiprocod, nfiqtde, "
        "nficstcod, nfivl, nfivlipi, nfibcicms, nfivlicms, nfivlisento, nfivldesprat, nfivldesc, nfivlicmsst, "
        "nfivloutros, nfialiqicms, nfivlfrete, nfivlseguro, nfibcicmsst from nf join nfi on nfinfcod = nfcod where "
        "nfdtemi between :0 and :1 and nfempparcod = 1 order by nfdtemi, nfnum, nfcod, nfiseq");
    const auto gerar = [&] { GerarArquivoSintegra(dbkuo(), o); };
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
BENCHMARK(BM_ArquivoSintegra)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) { return tavoren::bench::ExecutarBenchmarks(argc, argv); }
