// The desk's client statement (UnExtratoApoio.h: open titles with their interest, purchase figures, invoices, order
// history and pending orders, the company's sales total and the days without purchase) for a client of 5,000
// invoices, 20,000 titles and 2,000 orders, against the bare selects of the same rows, in turn (counter
// "extrato/select"). Aim: at most 3. Run by hand, it starts a private cluster of its own.
#include "BancoBench.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "serviceorders/desk/UnExtratoApoio.h"

#include <chrono>

using namespace tavoren;

namespace {

// The second figure of each pair is the size under the test command. The three counts fill %1, %2
// and %3 of the seeding below, in this order.
const int kNotas = bench::Tamanho(5000, 50);
const int kTitulos = bench::Tamanho(20000, 200);
const int kPedidos = bench::Tamanho(2000, 20);

struct Banco : bench::BancoClonado {
    Banco()
    {
        // Even titles are open ('AN', no payment date) and odd ones paid ('BA'), so 20,000 titles
        // leave 10,000 open. Every fourth order is pending ('AA'): 500 of 2,000, the other 1,500
        // being 'FT'. Dates are counted back from today, so the spread of ages stays the same
        // whenever the bench is run.
        Executar(QStringLiteral(
                     "insert into par (parcod, pardes, parcnpjcpf, parsit) values (50, 'CLIENTE', '11444777000161', "
                     "  'A'), (60, 'RCA', '', 'A') on conflict do nothing;"
                     "insert into cli (cliparcod, clilim) values (50, 1000) on conflict do nothing;"
                     "insert into rca (rcaparcod) values (60) on conflict do nothing;"
                     "insert into opnf (opnfcod, opnfdes, opnftopnfcod, opnfnat) values (901, 'VENDA', 'VE', 'S') "
                     "  on conflict (opnfcod) do update set opnftopnfcod = 'VE';"
                     "insert into pp (ppcod, ppdes) values (901, 'A VISTA') on conflict do nothing;"
                     "insert into tc (tccod, tcdes, tctdoc) values (901, 'CARTEIRA', 'CA') on conflict do nothing;"
                     "insert into nf (nfcod, nfempparcod, nfparcod, nfopnfcod, nfvc, nfsta, nfdemi, nfnum, nfserie) "
                     "  select 100000 + g, 1, 50, 901, g % 900 + 10, 'IM', current_date - g % 700, g, '1' "
                     "  from generate_series(1, %1) g;"
                     "insert into doc (docempparcod, doccod, doctipo, docdevparcod, doctccod, docsta, docdvenc, "
                     "  docdvenco, docdlan, docv, docdpag) select 1, 100000 + g, 'CRC', 50, 901, "
                     "  case when g % 2 = 0 then 'AN' else 'BA' end, current_date - g % 400 + 30, "
                     "  current_date - g % 400 + 30, current_date - g % 400, g % 300 + 5, "
                     "  case when g % 2 = 0 then null else current_date end from generate_series(1, %2) g;"
                     "insert into pv (pvcod, pvempparcod, pvsta, pvcliparcod, pvparcod, pvppcod, pvtccod, pvopnfcod, "
                     "  pvdlanc, pvvt) select 100000 + g, 1, case when g % 4 = 0 then 'AA' else 'FT' end, 50, 60, 901, "
                     "  901, 901, now() - (g % 600) * interval '1 day', g % 500 from generate_series(1, %3) g;"
                     "analyze nf; analyze doc; analyze pv")
                     .arg(kNotas)
                     .arg(kTitulos)
                     .arg(kPedidos));
        // Company 1 owns every invoice, title and order loaded above, and is the one Extrato names
        // in its last two calls.
        Sessao().Empresa = 1;
    }
};

using Relogio = std::chrono::steady_clock;

// Walks the result to its end, so the time covers fetching the rows as well as running the query,
// and returns how many there were.
int Ler(const QString& sql, const QVariantList& valores)
{
    TQuery q;
    q.SetSQL(sql);
    q.Open(valores);
    int linhas = 0;
    for (q.First(); !q.Eof(); q.Next())
        ++linhas;
    return linhas;
}

// What the desk reads when a client is shown.
int Extrato()
{
    // Only these four lists are counted; they are the ones Simples has a bare select for.
    int linhas = Ler(SQLTitulosAbertosApoio(), {50}) + Ler(SQLNotasApoio(), {50}) + Ler(SQLPedidosApoio(true), {50})
                 + Ler(SQLPedidosApoio(false), {50});
    // The results of these three calls are dropped: they are figures rather than rows, so they add
    // to the statement's time but not to its count.
    AbrirConsultaValor(SQLDadosComprasApoio(), QVariantList{50, 50, 50});
    AcumuladoClienteApoio(50, 1);
    DiasSemComprarApoio(50, 1);
    return linhas;
}

// The same rows with nothing of the desk's.
int Simples()
{
    // The status lists mirror the seeding: 'AN' is in the first and 'BA' is not, while the two
    // order selects split on the same four codes, so no order is read twice. At full size that
    // makes 10,000 + 5,000 + 1,500 + 500 = 17,000 rows.
    return Ler(QStringLiteral("select * from doc where docdevparcod = :0 and docsta in ('AC','AN','DD','DR','EP',"
                              "'LA','NE','PT','RE') order by docdvenc"),
               {50})
           + Ler(QStringLiteral("select * from nf where nfparcod = :0 order by nfdemi desc"), {50})
           + Ler(QStringLiteral("select * from pv where pvcliparcod = :0 and pvsta in ('FT','EX','RJ','RE') order by "
                                "pvdlanc desc"),
                 {50})
           + Ler(QStringLiteral("select * from pv where pvcliparcod = :0 and pvsta not in ('FT','EX','RJ','RE') order "
                                "by pvdlanc desc"),
                 {50});
}

void BM_ExtratoCliente(benchmark::State& state)
{
    static Banco banco;
    // One untimed pass of each side, so neither pays for cold caches in the first timed round.
    Extrato(); // warm-up
    Simples();
    double extrato = 0, simples = 0;
    int linhas = 0, linhasSimples = 0;
    // Both sides run once in every iteration, so a change in the machine's load tends to touch
    // both. The times are summed, and since the number of runs is equal, the ratio of the sums is
    // the ratio of the means.
    for (auto _ : state) {
        auto inicio = Relogio::now();
        linhas = Extrato();
        extrato += std::chrono::duration<double, std::milli>(Relogio::now() - inicio).count();
        inicio = Relogio::now();
        linhasSimples = Simples();
        simples += std::chrono::duration<double, std::milli>(Relogio::now() - inicio).count();
    }
    // The ratio holds only if both sides read the same amount. The counts compared are those of
    // the last iteration, and on a mismatch no counter is reported.
    if (linhas != linhasSimples) {
        state.SkipWithError("the bare selects read other rows");
        return;
    }
    state.counters["linhas"] = linhas;
    bench::Razao(state, "extrato/select", extrato / simples, 3);
}

// Real time is used because the wait for the server does not show in this process's processor
// time. Under the test command the minimum is so small that the first pass already meets it.
BENCHMARK(BM_ExtratoCliente)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(bench::Tamanho(1.0, 0.000001));

} // namespace

int main(int argc, char** argv) { return tavoren::bench::ExecutarBenchmarks(argc, argv); }
