// The entry update screen's list (SQLListaEntradas: the company's pending entry invoices, each with whether a
// lot-controlled line lacks its lots, SQLNotasLotesFaltando) over 5,000 pending invoices of 10 lines, a third of the
// products lot-controlled and most of their lots entered, against bare statements of what it reads, straight from their
// tables: the pending invoices with their parties, the quantities of their lot-controlled lines summed per invoice and
// those of their lots summed alike, in turn, in one run: "lista/nua", the medians of five rounds, at most 3. Run by
// hand, it starts a private cluster of its own.
#include "BancoBench.h"

#include "stock/release/UnServicoAtualizarEntrada.h"

#include <chrono>
#include <vector>

using namespace tavoren;

namespace {

const int kNotas = 5000;

struct Banco : bench::BancoClonado {
    Banco()
    {
        Executar(QString::fromUtf8("insert into par (parcod, pardes) values (900, 'FORNECEDOR');"
                 "insert into forn (forparcod) values (900);"
                 "insert into unidade (uncod, undes) values ('CX', 'CAIXA') on conflict do nothing;"
                 "insert into marcas (marcascod, marcasdes) values (1, 'MARCA') on conflict do nothing;"
                 "insert into depp (deppcod, deppdes) values (1, 'DEPTO') on conflict do nothing;"
                 "insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta) values"
                 " (700, 'COMPRA', 'E', 'A', 'CO', 'GC');"
                 "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) "
                 "select g, 'PRODUTO ' || g, 1, 1, '10063021' from generate_series(1, 2000) g;"
                 "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult) "
                 "select g, g, 'V', 'CAIXA', 'CX', 1 from generate_series(1, 2000) g;"
                 "insert into est (estempparcod, estprocod, estqtde, estusacontrolelote) "
                 "select 1, g, 100, case when mod(g, 3) = 0 then 'S' else 'N' end from generate_series(1, 2000) g;"
                 "insert into lote (lotecod, loteprocod, lotepartida, lotedtfab, lotedes) "
                 "select g, g, 'P' || g, current_date, 'LOTE' from generate_series(1, 2000) g;"
                 "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nftipoemissao, "
                 "nfdtemi, nfcadhorario) select n, 1, 900, n, '1', 700, 'NA', 'T', now(), now() "
                 "from generate_series(1, %1) n;"
                 "insert into nfi (nfinfcod, nfinfempparcod, nfiseq, nfiprocod, nfiuvecod, nfiqtde, nfiuvemult) "
                 "select n, 1, i + 1, 1 + mod(n * 10 + i, 2000), 1 + mod(n * 10 + i, 2000), 4, 1 "
                 "from generate_series(1, %1) n, generate_series(0, 9) i;"
                 // the lots of the lot-controlled lines, but for every tenth invoice
                 "insert into nfilote (nfilotenfcod, nfiloteprocod, nfilotelotecod, nfiloteqtde, nfiloteuvecod) "
                 "select nfinfcod, nfiprocod, nfiprocod, nfiqtde, nfiuvecod from nfi "
                 "where mod(nfiprocod, 3) = 0 and mod(nfinfcod, 10) <> 0;"
                 "analyze nf; analyze nfi; analyze nfilote; analyze est; analyze opnf; analyze par").arg(kNotas));
    }
};

using Relogio = std::chrono::steady_clock;

// Opens the list and reads every row; the milliseconds, the rows and those with lots missing.
double Medir(const QString& sql, int& linhas, int& pendentes)
{
    const auto inicio = Relogio::now();
    TQuery q;
    q.SetSQL(sql);
    q.Open(QVariantList{1, QStringLiteral("NA")});
    linhas = pendentes = 0;
    for (q.First(); !q.Eof(); q.Next()) {
        ++linhas;
        pendentes += q[u"tempendencialote"].AsString() == QLatin1String("S");
    }
    return std::chrono::duration<double, std::milli>(Relogio::now() - inicio).count();
}

void BM_ListaEntradas(benchmark::State& state)
{
    static Banco banco;
    const QString lista = SQLListaEntradas(false, false);
    const QString doMes = QStringLiteral(" where nfempparcod = :0 and nfsta = :1");
    const QString notas = QStringLiteral("select nfcod, nfnum, nfserie, nfparcod, nfdtemi, nfvl, nfcadhorario, pardes "
                                         "from nf join par on parcod = nfparcod") +
                          doMes + QStringLiteral(" and nfnum > 0 order by nfparcod, nfcod desc"),
                  linhasLote = QStringLiteral("select nfinfcod, sum(nfiqtde) from nf join nfi on nfinfcod = nfcod join est "
                                              "on estprocod = nfiprocod and estempparcod = nfempparcod") +
                               doMes + QStringLiteral(" and estusacontrolelote = 'S' group by 1"),
                  lotes = QStringLiteral("select nfilotenfcod, sum(nfiloteqtde) from nf join nfilote on nfilotenfcod = "
                                         "nfcod") +
                          doMes + QStringLiteral(" group by 1");
    const QVariantList valores{1, QStringLiteral("NA")};
    std::vector<double> tLista, tNua;
    int linhas = 0, pendentes = 0, linhasNua = 0;
    for (auto _ : state) {
        Medir(lista, linhas, pendentes); // warm-up
        for (int i = 0; i < bench::Tamanho(5, 1); ++i) {
            tNua.push_back(bench::MedirConsulta(notas, valores, &linhasNua) + bench::MedirConsulta(linhasLote, valores) +
                           bench::MedirConsulta(lotes, valores));
            tLista.push_back(Medir(lista, linhas, pendentes));
        }
    }
    // Every tenth invoice has its lot-controlled lines without lots.
    if (linhas != kNotas || linhasNua != kNotas || pendentes != kNotas / 10)
        state.SkipWithError("the list and the bare statements read other invoices");
    state.counters["ms_lista"] = bench::Mediana(tLista);
    state.counters["ms_nua"] = bench::Mediana(tNua);
    state.counters["notas"] = linhas;
    state.counters["com_lotes_faltando"] = pendentes;
    bench::Razao(state, "lista/nua", bench::Mediana(tLista) / bench::Mediana(tNua), 3);
}
BENCHMARK(BM_ListaEntradas)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) { return tavoren::bench::ExecutarBenchmarks(argc, argv); }
