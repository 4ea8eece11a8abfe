// A full stock count opened and applied through the count's service (the company's lock, the checks, the header and
// one row per product by INSERT ... SELECT; then every stock row locked in product order, the snapshot, and one
// movement per counted product through the stock function f_insert_estmv_lista) against bare statements writing the
// same rows in the same run (an INSERT ... SELECT of the count's rows with their snapshot, one of the movement rows and
// one UPDATE of the stock they move), over 50,000 products each counted one unit above its stock; and the service's
// time per product at 5,000 products (a second company) over that at 50,000 (flat: near 1). "servico/bare" is the
// first ratio (target: at most 3), "custo50000/custo5000" the second. Run by hand, it starts a private cluster of its
// own.
#include "BancoBench.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/UnControleTransacao.h"
#include "stock/counts/UnServicoContagemEstoque.h"

#include <vector>

using namespace tavoren;

namespace {

const int kGrande = bench::Tamanho(50000, 500);
const int kPequeno = bench::Tamanho(5000, 50);

struct Banco : bench::BancoClonado {
    Banco()
    {
        TControleTransacao::DefinirDatabase(&dbkuo());
        Executar(QStringLiteral(
                     "insert into par (parcod, pardes) values (900, 'FORNECEDOR'), (2000, 'FILIAL') on conflict do "
                     "nothing; insert into emp (empparcod) values (2000) on conflict do nothing;"
                     "insert into forn (forparcod) values (900);"
                     "insert into unidade (uncod, undes) values ('UN', 'UNIDADE') on conflict do nothing;"
                     "insert into marcas (marcascod, marcasdes) values (1, 'MARCA') on conflict do nothing;"
                     "insert into depp (deppcod, deppdes) values (1, 'DEPTO') on conflict do nothing;"
                     "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) select g, 'PRODUTO ' || g, 1, 1, "
                     "'10063021' from generate_series(1, %1) g;"
                     "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult) select g, g, 'P', "
                     "'UNIDADE', 'UN', 1 from generate_series(1, %1) g;"
                     "insert into est (estempparcod, estprocod, estqtde, estqtdecont, estqtderes, estqtdebloq, "
                     "estqtdepend, estqtdediverg) select 1, g, 100, 100, 0, 0, 0, 0 from generate_series(1, %1) g "
                     "union all select 2000, g, 100, 100, 0, 0, 0, 0 from generate_series(1, %2) g;"
                     "insert into fpe (fpeempparcod, fpeprocod, fpeforparcod, fpetipo) select 1, g, 900, 'P' from "
                     "generate_series(1, %1) g union all select 2000, g, 900, 'P' from generate_series(1, %2) g;"
                     "analyze est; analyze fpe; analyze pro; analyze uve")
                     .arg(kGrande)
                     .arg(kPequeno));
    }
    static void Repor()
    {
        Executar(QStringLiteral("delete from ilotes_inventario; delete from itens_inventario; delete from inventario; "
                                "update est set estqtde = 100, estqtdecont = 100"));
    }
};

// Opens a full count of the company, every product counted one above its stock (typed apart), and applies it.
double Servico(int empresa)
{
    double ms = 0;
    auto inicio = bench::Relogio::now();
    const int contagem = AbrirContagemEstoque(dbkuo(), empresa, 2, false, {});
    ms += bench::Ms(inicio);
    ExecutarComando(QStringLiteral("update itens_inventario set i_qtde1 = 101, i_dif_estoque = 1 where i_inv_id = :0"),
                    contagem);
    inicio = bench::Relogio::now();
    FinalizarContagemEstoque(dbkuo(), {contagem, empresa, 2, true, false, ObterDataHoraServidor()});
    return ms + bench::Ms(inicio);
}

// The same rows by bare statements, in one transaction: the count's rows with their snapshot, the movement rows, then
// the stock they move.
double Bare(int empresa)
{
    const auto inicio = bench::Relogio::now();
    TControleTransacao::Executar(&inicio, [&] {
        ExecutarComando(QStringLiteral("insert into inventario (inv_empparcod, inv_sta, inv_parcial) values (:0, 'FA', "
                                       "'N')"),
                        empresa);
        ExecutarComando(QStringLiteral("insert into itens_inventario (i_inv_id, i_proid, i_estempparcod, i_qtde1, "
                                       "i_dif_estoque, i_estqtde, i_estqtderes, i_estqtdebloq, i_estqtdepend, "
                                       "i_estqtdiverg, i_estqtdecont) select (select max(inv_id) from inventario), "
                                       "estprocod, estempparcod, 101, 1, estqtde, estqtderes, estqtdebloq, estqtdepend, "
                                       "estqtdediverg, estqtdecont from est where estempparcod = :0"),
                        empresa);
        ExecutarComando(QStringLiteral("insert into estmv (estmvempparcod, estmvprocod, estmvuvedes, estmvuveun, "
                                       "estmvuvemult, estmvcadhorario, estmvestqtde, estmvqtde, estmvnatcod, "
                                       "estmvhistorico, estmvdoccod, estmvcadusuparcod, estmvesp, estmvorigem, "
                                       "estmvopnfcod, estmvrotina) select estempparcod, estprocod, 'UNIDADE', 'UN', 1, "
                                       "now(), estqtde, 1, 'E', 'LANCAMENTO DE CONTAGEM DE ESTOQUE', (select "
                                       "max(inv_id) from inventario), 2, 'G', 'CONTAGEM ESTOQUE', 0, :0 from est where "
                                       "estempparcod = :1 order by estprocod"),
                        QVariantList{RotinaControleContagem(), empresa});
        ExecutarComando(QStringLiteral("update est set estqtde = estqtde + 1 where estempparcod = :0"), empresa);
    });
    return bench::Ms(inicio);
}

void BM_ContagemEstoque(benchmark::State& state)
{
    static Banco banco;
    std::vector<double> servicos, bares, razoes;
    double pequeno = 0;
    for (auto _ : state) {
        Banco::Repor();
        Servico(1); // warm-up
        // Rounds of the two in turn, each ratio within its round (both sides saw the same load): their median.
        for (int rodada = 0; rodada < bench::Tamanho(3, 1); ++rodada) {
            Banco::Repor();
            bares.push_back(Bare(1));
            Banco::Repor();
            servicos.push_back(Servico(1));
            razoes.push_back(servicos.back() / bares.back());
        }
        pequeno = Servico(2000);
    }
    const double servico = bench::Mediana(servicos), bare = bench::Mediana(bares);
    state.counters["ms_servico"] = servico;
    state.counters["ms_bare"] = bare;
    state.counters["ms_servico_pequeno"] = pequeno;
    bench::Razao(state, "servico/bare", bench::Mediana(razoes), 3);
    bench::Razao(state, "custo50000/custo5000", (servico / kGrande) / (pequeno / kPequeno), 1.5);
}
BENCHMARK(BM_ContagemEstoque)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) { return tavoren::bench::ExecutarBenchmarks(argc, argv); }
