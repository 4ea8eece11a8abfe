// A small save's commit as the program makes it - recovery from a lost connection on, so the transaction first
// writes its proof, the row a connection lost during the commit is answered by (docs/deployment.md) - against the
// same transaction committed by the data layer without recovery (its COMMIT alone), in turn, in one run:
// "confirmada/simples" is the ratio of the two mean times of a transaction of ten inserted rows, begun, written and
// committed. The test cluster commits without waiting for the disk, so the proof weighs more here than on a
// server that does. Run by hand, it starts a private cluster of its own.
#include "BancoBench.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/UnControleTransacao.h"

using namespace tavoren;

namespace {

constexpr int kLinhas = 10;

struct Banco : bench::BancoClonado {
    Banco() { Executar(QStringLiteral("create table mov (t int, v int)")); }
};

// Nobody to tell: a bench never loses its connection.
class TSemUsuario : public TRecuperacaoConexao {
public:
    void Restabelecida(const QString&) override {}
    bool ContinuarTentando(const QString&) override { return false; }
    bool EntrarNovamente(const QString&) override { return true; }
};

void BM_Confirmar(benchmark::State& state)
{
    static Banco banco;
    TSemUsuario usuario;
    int transacao = 0;
    // Mean milliseconds of `vezes` saves, with or without recovery.
    const auto medir = [&](int vezes, bool recuperacao) {
        dbkuo().DefinirRecuperacao(recuperacao ? &usuario : nullptr);
        const auto inicio = bench::Relogio::now();
        for (int i = 0; i < vezes; ++i) {
            ++transacao;
            TControleTransacao::Executar(dbkuo(), [&] {
                for (int v = 0; v < kLinhas; ++v)
                    ExecutarComando(QStringLiteral("insert into mov values (:0, :1)"), QVariantList{transacao, v});
            });
        }
        const double ms = bench::Ms(inicio);
        dbkuo().DefinirRecuperacao(nullptr);
        return ms;
    };
    double simples = 0, confirmada = 0;
    int vezes = 0;
    for (auto _ : state) {
        const int rodadas = bench::Tamanho(20, 1), porRodada = bench::Tamanho(100, 2);
        medir(porRodada, false);
        medir(porRodada, true);
        for (int r = 0; r < rodadas; ++r) {
            simples += medir(porRodada, false);
            confirmada += medir(porRodada, true);
            vezes += porRodada;
            bench::BancoClonado::Executar(QStringLiteral("truncate mov"));
        }
    }
    state.counters["ms_simples"] = simples / vezes;
    state.counters["ms_confirmada"] = confirmada / vezes;
    bench::Razao(state, "confirmada/simples", confirmada / simples, 1.5);
}
BENCHMARK(BM_Confirmar)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) { return tavoren::bench::ExecutarBenchmarks(argc, argv); }
