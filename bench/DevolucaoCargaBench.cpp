// The allocation of a supplier's load map over its entry invoices against the bare select of the same source lines,
// in the same run: 2,000 products asked (each spread over a few invoices) over 50,000 source lines (2,500 entry
// invoices of 20 lines, every product on 25 of them), both one statement for the whole map. "alocar/simples" must
// stay within 3. Run by hand, it starts a private cluster of its own.
#include "BancoBench.h"
#include "framework/data/Sessao.h"
#include "purchasing/UnServicoDevFornCar.h"

using namespace tavoren;

namespace {

// The two sizes are tied: at 20 lines an invoice, 2,500 invoices hold 50,000 lines, or 25 for each
// of 2,000 products, and the reduced pair gives 1,000 / 40 = 25 as well. Changing one alone alters
// how many invoices the allocation can choose from.
const int kProdutos = bench::Tamanho(2000, 40);
const int kNotas = bench::Tamanho(2500, 50);

struct Banco : bench::BancoClonado {
    Banco()
    {
        // PRODUTOS and NOTAS are replaced as plain text wherever they occur, so neither word may
        // appear in the SQL for another purpose; the literal 'PRODUTO ' is untouched because it
        // lacks the final S. The lateral select deals products out in turn: invoice 1 gets 1 to
        // 20, invoice 100 gets 1981 to 2000 and invoice 101 starts again at 1, so product 1 is on
        // invoices 1, 101, 201 and so on.
        Executar(QStringLiteral(
                     "insert into par (parcod, pardes, parsit) values (60, 'FORNECEDOR', 'A');"
                     "insert into forn (forparcod) values (60);"
                     "insert into depp (deppcod, deppdes) values (1, 'MERCEARIA');"
                     "insert into marcas (marcascod, marcasdes) values (1, 'MARCA') on conflict do nothing;"
                     "insert into pro (procod, prodes, proref, prodeppcod, promarcascod, proncm) select g, 'PRODUTO ' || g,"
                     " 'R' || g, 1, 1, '09012100' from generate_series(1, PRODUTOS) g;"
                     "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult, uvedispentr, uvedispven)"
                     " select g, g, 'P', 'PACOTE', 'UN', 1, 'S', 'S' from generate_series(1, PRODUTOS) g;"
                     "insert into est (estempparcod, estprocod, estqtde) select 1, g, 1000 from"
                     " generate_series(1, PRODUTOS) g;"
                     "insert into fpe (fpeempparcod, fpeprocod, fpeforparcod, fpetipo, fpemult, fpecodproforn)"
                     " select 1, g, 60, 'P', 1, 'F' || g from generate_series(1, PRODUTOS) g;"
                     "insert into regtrib (regtribcod) values (1) on conflict do nothing;"
                     "update emp set empregtribcod = 1 where empparcod = 1;"
                     "insert into cstpiscofins (cstpiscofins_cod, cstpiscofins_regtribcod, cstpiscofins_nat,"
                     " cstpiscofins_cstdevol) values ('50', 1, 'E', '98') on conflict (cstpiscofins_cod,"
                     " cstpiscofins_regtribcod) do update set cstpiscofins_cstdevol = '98';"
                     "insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta, opnfcfopcode,"
                     " opnfcfopcodi) values (500, 'COMPRA', 'E', 'A', 'CO', 'GC', null, null),"
                     " (700, 'DEVOLUCAO', 'S', 'A', 'DF', 'GC', 5202, 6202);"
                     "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nfdtemi)"
                     " select 100000 + g, 1, 60, g, '1', 500, 'SA', date '2026-01-01' + (g % 300)"
                     " from generate_series(1, NOTAS) g;"
                     "insert into nfi (nfinfcod, nfiseq, nfinfempparcod, nfinfparcod, nfinfnum, nfinfserie, nfiprocod,"
                     " nfiuvecod, nfiuvedes, nfiuveun, nfiuvemult, nfiqtde, nfivl, nfibcicms, nfivlicms, nficfopcod,"
                     " nficstpiscofinscod, nficstcod) select 100000 + n, s, 1, 60, n, '1', p, p, 'PACOTE', 'UN', 1, 4,"
                     " 40, 40, 4.8, 1102, '50', '000' from generate_series(1, NOTAS) n, generate_series(1, 20) s,"
                     " lateral (select 1 + ((n - 1) * 20 + s - 1) % PRODUTOS as p) x;"
                     "analyze nf; analyze nfi; analyze est; analyze uve; analyze fpe")
                     .replace(QStringLiteral("PRODUTOS"), QString::number(kProdutos))
                     .replace(QStringLiteral("NOTAS"), QString::number(kNotas)));
        // Matches the company the rows above were written for.
        Sessao().Empresa = 1;
        Sessao().Usuario = 2;
    }
};

Banco& banco()
{
    // Built on the first call and kept until the program ends, so later calls of the benchmark
    // reuse the same rows instead of inserting them again.
    static Banco b;
    return b;
}

void BM_AlocacaoCarga(benchmark::State& state)
{
    // Must come before the first statement, and it keeps the filling of the tables out of both
    // timings.
    banco();
    QList<TItemCarga> pedido;
    for (int p = 1; p <= kProdutos; ++p)
        pedido << TItemCarga{p, {}, {}, {}, 10};
    // The bare select of the same source lines, in one statement as the allocation reads them.
    QStringList codigos;
    for (int p = 1; p <= kProdutos; ++p)
        codigos << QString::number(p);
    // An array literal such as {1,2,3}, so that all the products travel as one parameter, cast to
    // integer[] in the select, however many there are.
    const QString lista = u'{' + codigos.join(u',') + u'}';
    const QString simples = QStringLiteral(
        "select nfi.*, nf.nfnum, nf.nfserie, nf.nfdtemi from nf join nfi on nfi.nfinfcod = nf.nfcod where nf.nfsta <> "
        "'EX' and nfi.nfinfempparcod = :0 and nfi.nfinfparcod = :1 and nfi.nfiprocod = any(cast(:2 as integer[])) "
        "order by nfi.nfiprocod, nf.nfdtemi, nf.nfcod, nfi.nfiseq");
    double alocar = 0, bruto = 0;
    int linhas = 0, lidas = 0;
    for (auto _ : state) {
        for (int rodada = 0; rodada < 2; ++rodada) { // the first warms the caches
            // A new copy for each round, taken before the clock starts, so the second round asks
            // for the same 10 units of each product whatever the allocation does to its list.
            QList<TItemCarga> itens = pedido;
            auto inicio = bench::Relogio::now();
            // Company 1, party 60 and operation 700 are the ones the clone was filled with. Only
            // the line count is kept, so the temporary result is also destroyed within the
            // measured time.
            linhas = int(AlocarDevolucaoCarga(dbkuo(), 1, 60, 700, itens).Linhas.size());
            alocar = bench::Ms(inicio);
            inicio = bench::Relogio::now();
            // lidas receives the number of rows read, which the check below compares with 20 lines
            // per invoice: 50,000 at full size.
            bench::MedirConsulta(simples, QVariantList{1, 60, lista}, &lidas);
            bruto = bench::Ms(inicio);
        }
    }
    // Each product's 10 units come from three invoices of 4.
    if (linhas != 3 * kProdutos || lidas != 20 * kNotas)
        state.SkipWithError("the allocation did not take what the load asked");
    state.counters["linhas_origem"] = lidas;
    state.counters["ms_alocar"] = alocar;
    state.counters["ms_simples"] = bruto;
    // Both times are from the second round, since each round overwrites the last: 250 ms against
    // 100 ms would give 2.5, within the limit of 3.
    bench::Razao(state, "alocar/simples", alocar / bruto, 3);
}
BENCHMARK(BM_AlocacaoCarga)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    // The clone in banco() is first built inside this call, when the benchmark runs; a Banco at
    // namespace scope would be constructed before main was entered.
    return bench::ExecutarBenchmarks(argc, argv);
}
