// The desk's product search (ListagemProdutosApoio: the client's book, the promotion join, the seller's product
// restriction and the stock columns) over 100,000 products, opened with a typed pattern and the search list's limit
// of 200 rows, against the bare select of the same products, packagings and stock rows under the same pattern,
// order and limit, in turn (counter "busca/select"). Run by hand, it starts a private cluster of its own.
#include "BancoBench.h"

#include "framework/data/ComandoSQL.h"
#include "framework/data/Sessao.h"
#include "framework/search/BuscaIncrementalGrade.h"
#include "serviceorders/desk/UnItemApoio.h"

#include <chrono>

using namespace tavoren;

namespace {

const int kProdutos = bench::Tamanho(100000, 1000);

struct Banco : bench::BancoClonado {
    Banco()
    {
        Executar(QStringLiteral(
                     "insert into marcas (marcascod, marcasdes) values (1, 'MARCA') on conflict do nothing;"
                     "insert into depp (deppcod, deppdes) values (1, 'MERCEARIA') on conflict do nothing;"
                     "insert into unidade (uncod, undes) values ('CX', 'CAIXA') on conflict do nothing;"
                     "insert into lp (lpcod, lpdes, lpempparcod) values (1, 'LIVRO', 1) on conflict do nothing;"
                     "insert into par (parcod, pardes, parcnpjcpf) values (50, 'CLIENTE', '11444777000161'), "
                     "  (60, 'RCA', '');"
                     "insert into cli (cliparcod, clicontricms, clilpcod) values (50, 'S', 1);"
                     "insert into rca (rcaparcod) values (60);"
                     "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) select g, (array['ARROZ',"
                     "  'FEIJAO','ACUCAR','CAFE','OLEO','SAL','MACARRAO','FARINHA'])[g % 8 + 1] || ' TIPO ' || g, 1, 1,"
                     "  '10063021' from generate_series(1, %1) g;"
                     "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult, uvessegcod, uvedispven) "
                     "  select g, g, 'P', 'CX', 'CX', 12, 3, 'S' from generate_series(1, %1) g;"
                     "insert into est (estempparcod, estprocod, estqtde, estqtderes, estdispven) "
                     "  select 1, g, mod(g, 500), 0, 'S' from generate_series(1, %1) g;"
                     "insert into tabelas_preco (tp_lp_codigo, tp_pro_codigo, tp_preco_venda_telem, tp_disp) "
                     "  select 1, g, 10, 'S' from generate_series(1, %1) g;"
                     "analyze pro; analyze uve; analyze est; analyze tabelas_preco")
                     .arg(kProdutos));
        Sessao().Empresa = 1;
    }
};

// The same rows with nothing of the desk's: packaging, product and stock row under the description's pattern.
const char* const kSelect =
    "select procod, uvecod, cast(prodes || ' ' || coalesce(uvedes, '') as varchar(254)) as descricao, proref "
    "from pro join uve on uveprocod = procod and uvedispven = 'S' join est on estprocod = procod and estempparcod = 1 "
    "and estdispven = 'S' where upper(cast(prodes || ' ' || coalesce(uvedes, '') as varchar(254))) like :0 "
    "order by cast(prodes || ' ' || coalesce(uvedes, '') as varchar(254)) limit 200";

using Relogio = std::chrono::steady_clock;

double Medir(const QString& sql, const QVariantList& valores, int& linhas)
{
    const auto inicio = Relogio::now();
    TQuery q;
    q.SetSQL(sql);
    q.Open(valores);
    linhas = 0;
    for (q.First(); !q.Eof(); q.Next())
        ++linhas;
    return std::chrono::duration<double, std::milli>(Relogio::now() - inicio).count();
}

void Buscar(benchmark::State& state, const QString& digitado)
{
    static Banco banco;
    TContextoItemApoio c;
    c.Empresa = 1;
    c.Cliente = 50;
    c.Vendedor = 60;
    c.Plano = 0;
    c.Livro = 1;
    TConsultaBusca busca = ListagemProdutosApoio(c);
    busca.Limitar(true, 200);
    const QString sql = busca.SQL();
    const QString padrao = QLatin1Char('%') + digitado + QLatin1Char('%');
    const QVariantList valores = ValoresPorNumeroMarcador(sql, QVariantList{padrao} + busca.Valores());
    double desk = 0, bare = 0;
    int linhas = 0, linhasSelect = 0;
    Medir(sql, valores, linhas); // warm-up
    for (auto _ : state) {
        desk += Medir(sql, valores, linhas);
        bare += Medir(QString::fromLatin1(kSelect), {padrao}, linhasSelect);
    }
    if (linhas != linhasSelect) {
        state.SkipWithError("the bare select read other rows");
        return;
    }
    state.counters["linhas"] = linhas;
    bench::Razao(state, "busca/select", desk / bare, 3);
}

// Many products match: the list fills its 200 rows.
void BM_BuscaAmpla(benchmark::State& state) { Buscar(state, QStringLiteral("ARROZ")); }
// One product matches.
void BM_BuscaEstreita(benchmark::State& state) { Buscar(state, QStringLiteral("CAFE TIPO 811")); }

BENCHMARK(BM_BuscaAmpla)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(bench::Tamanho(1.0, 0.000001));
BENCHMARK(BM_BuscaEstreita)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(bench::Tamanho(1.0, 0.000001));

} // namespace

int main(int argc, char** argv) { return tavoren::bench::ExecutarBenchmarks(argc, argv); }
