// A load invoiced through the sales data module's invoice data sets (FaturarConjuntos) against the database's
// invoicing doing the same in one run (the same locks, f_realizar_faturamento per order, the reservations once):
// the same loads of four-line orders, the titles laid down at once in both. "conjuntos/banco" must stay within 3.
// Run by hand, it starts a private cluster of its own.
#include "BancoBench.h"
#include "ExecucaoBench.h"
#include "TelasBench.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "invoicing/billing/UnFaturamentoConjuntos.h"
#include "sales/datamodule/UnDMVen.h"
#include "stock/services/UnMovimentoEstoque.h"
#include "tests/support/ScriptedAnswers.h"

#include <iostream>

using namespace tavoren;

namespace {

// Times two ways of invoicing equal loads and reports the ratio of the times. Banco fills a fresh
// clone with master data and sets the session; Carga then writes one load of approved orders and
// returns their numbers. PelosConjuntos hands a load number to FaturarConjuntos, while PeloBanco
// walks the order list itself inside one transaction. The benchmark function warms up both paths,
// writes two new loads and times one path on each. The session must be set before either path
// runs, and a load serves for one run only.
struct Banco : bench::BancoClonado {
    Banco()
    {
        // The keys here are the ones Carga counts on: clients 2001 to 2050, products 201 to 204
        // with their units 7001 to 7004, and operation, charge type and plan 1. Stock of 1,000,000
        // a product far exceeds the 2 units each order line takes.
        Executar("insert into mun (muncod, mundes, munufsigla) values (4314902, 'Porto Alegre', 'RS') on conflict do "
                 "nothing; update par set parmuncod = 4314902 where parcod = 1;"
                 "insert into par (parcod, pardes, parsit, parmuncod) select 2000 + g, 'CLIENTE ' || g, 'A', 4314902 "
                 "from generate_series(1, 50) g;"
                 "insert into cli (cliparcod, clicontricms, climuncodent) select 2000 + g, 'S', 4314902 "
                 "from generate_series(1, 50) g;"
                 "insert into opnf (opnfcod, opnfdes, opnfsta, opnftopnfcod, opnfesp, opnfnat, opnfsit, opnfcpr) values "
                 "(1, 'VENDA', 'GC', 'VE', 'NF', 'S', 'A', 'S');"
                 "insert into eol (eolempparcod, eolopnfcod, eollaycod) values (1, 1, 1);"
                 "insert into el (elempparcod, ellaycod, elnfnum, elnfserie) values (1, 1, 0, '1');"
                 "insert into gt (gtcod, gtdes, gtaliqicms, gtcst, gtcfopcod) values (1, 'TRIBUTADO', 18, '000', 5102);"
                 "insert into tc (tccod, tcdes, tctdoc) values (1, 'BOLETO', 'BO');"
                 "insert into pp (ppcod, ppdes, pptipo, ppparc) values (1, '30/60', 1, '30;60;');"
                 "insert into plpg (plpgcod, plpgdes) values (1, 'A VISTA');"
                 "insert into marcas (marcascod, marcasdes) values (1, 'MARCA');"
                 "insert into depp (deppcod, deppdes) values (1, 'MERCEARIA');"
                 "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) select 200 + g, 'PRODUTO ' || g, "
                 "1, 1, '10063021' from generate_series(1, 4) g;"
                 "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uvemult, uvessegcod, uveestprocod, "
                 "uveestempparcod) select 7000 + g, 200 + g, 'P', 'UN', 1, 1, 200 + g, 1 from generate_series(1, 4) g;"
                 "insert into est (estempparcod, estprocod, estqtde, estqtderes, estgtcode, estgtcodi) select 1, "
                 "200 + g, 1000000, 0, 1, 1 from generate_series(1, 4) g;"
                 "update conf set confefetivarauto = 'S', conf_parcdiasemana = 'S'");
        // Company 1 and user 2 match the company in the rows and the user PeloBanco passes, so
        // both paths invoice under the same identity.
        Sessao().Empresa = 1;
        Sessao().Usuario = 2;
        Sessao().Login = QStringLiteral("tavoren");
        TControleTransacao::DefinirDatabase(&dbkuo());
    }
    // Load `carga` of `n` orders from `primeiro`, four lines each, paid by bank slip in two installments.
    static QList<int> Carga(int carga, int primeiro, int n)
    {
        // Each order totals 40: four lines of 2 units at 5. The client is 2000 + (g % 50) + 1, so
        // order 1050 goes to client 2001 and order 1051 to 2002, always within the 50 seeded. The
        // analyze at the end gives the planner current statistics before anything is timed.
        Executar(QStringLiteral("insert into car (carcod, carempparcod, carnum, carsta) values (%1, 1, %1, 'MT');"
                                "insert into pv (pvcod, pvempparcod, pvsta, pvsit, pvbloq, pvopnfcod, pvcliparcod, "
                                "pvcarcod, pvtccod, pvplpgcod, pvppcod, pvvltotal, pvvtate, pvvtatecar) select g, 1, "
                                "'AA', 'APROVADO', 'N', 1, 2000 + (g % 50) + 1, %1, 1, 1, 1, 40, 40, 40 from "
                                "generate_series(%2, %3) g;"
                                "insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviseq, pviuvecod, "
                                "pviuvessegcod, pviuveun, pviuvemult, pviqtde, pviqtdeate, pviqtdeatecar, pvivv, "
                                "pvivvate) select g, 1, 200 + s, s, 7000 + s, 1, 'UN', 1, 2, 2, 2, 5, 5 from "
                                "generate_series(%2, %3) g, generate_series(1, 4) s; analyze pv; analyze pvi")
                     .arg(carga)
                     .arg(primeiro)
                     .arg(primeiro + n - 1));
        QList<int> pedidos;
        // The same numbers as generate_series, whose upper bound is inclusive: 1001 with n = 100
        // gives 1001 to 1100 in both.
        for (int p = primeiro; p < primeiro + n; ++p)
            pedidos << p;
        return pedidos;
    }
};

// Expects the load to exist already, so that the clock covers the invoicing alone. A failure is
// only printed and the elapsed time is still returned.
double PelosConjuntos(int carga)
{
    const auto inicio = bench::Relogio::now();
    if (!FaturarConjuntos(carga, 1, {}, TDadosFaturamento(), false))
        std::cerr << "FaturarConjuntos failed\n";
    return bench::Ms(inicio);
}

// Needs the order numbers because here the caller runs the loop. The clock takes in the
// transaction from start to commit, locks included.
double PeloBanco(const QList<int>& pedidos)
{
    const auto inicio = bench::Relogio::now();
    TDatabase& banco = dbkuo();
    banco.StartTransaction();
    // Both locks come before the first order is invoiced and inside the transaction that the
    // commit below ends.
    TravarNumeracaoNotas(banco);
    TravarPedidosFaturamento(1, pedidos, banco);
    TArgumentosFaturamento a;
    a.Usuario = 2;
    // The server's clock is read once, so every order of the load carries the same issue and exit
    // time.
    a.Emissao = a.Saida = ObterDataHoraServidor();
    for (int p : pedidos)
        if (RealizarFaturamento(banco, 1, p, a).Codigo <= 0)
            std::cerr << "f_realizar_faturamento refused " << p << "\n";
    // Once after the loop, not once per order, so its cost does not multiply with the size of the
    // load.
    RecalcularReservas(banco, 1);
    banco.Commit();
    return bench::Ms(inicio);
}

void BM_FaturamentoConjuntos(benchmark::State& state)
{
    // A clone of this call's own: each repetition sets up its rows afresh.
    Banco banco;
    test::ScriptedAnswers respostas;
    respostas.AceitarAvisos();
    // Built before the warm-up, so that creating the data module falls outside every measured
    // time.
    TDMVen dm;
    const int n = bench::Tamanho(100, 3);
    // The comma expression writes load 1 first and then passes 1 as the load number, dropping the
    // returned list.
    PelosConjuntos((Banco::Carga(1, 1, n), 1)); // warm-up
    PeloBanco(Banco::Carga(2, 1001, n));
    double conjuntos = 0, base = 0;
    for (auto _ : state) {
        // Both loads are written before either clock starts. Their orders, 2001 and 3001 onwards,
        // stay apart from the warm-up's 1 and 1001 onwards as long as n is at most 1000.
        const QList<int> bancoPedidos = Banco::Carga(4, 3001, n);
        Banco::Carga(3, 2001, n);
        conjuntos = PelosConjuntos(3);
        base = PeloBanco(bancoPedidos);
    }
    state.counters["conjuntos_ms"] = conjuntos;
    state.counters["banco_ms"] = base;
    // 240 ms against 100 ms would give 2.4, within the limit of 3.
    bench::Razao(state, "conjuntos/banco", conjuntos / base, 3);
}
// One iteration, because the loop body inserts loads 3 and 4 under fixed numbers and invoices
// them; another pass would need a new clone.
BENCHMARK(BM_FaturamentoConjuntos)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) { return tavoren::bench::ExecutarBenchmarksTelas(argc, argv); }
