// Basket proposals approved in bulk, per proposal, at two sizes in one run: 200 pending proposals (each creating its
// basket product with stock row, packaging, supplier and composition, in a transaction of its own) against 20 of the
// same kind - the mean time of one proposal at 200 over that at 20, at most 1.5 (flat: nothing a proposal does reads
// more as the list grows). Each size's mean of rolled-back runs, warmed first. Run by hand, it starts a private
// cluster of its own.
#include "BancoBench.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "serviceorders/baskets/UnAprovacaoPropostasCesta.h"

using namespace tavoren;

namespace {

const int kMuitas = bench::Tamanho(200, 4);
const int kPoucas = bench::Tamanho(20, 2);

struct Banco : bench::BancoClonado {
    Banco()
    {
        Sessao().Empresa = 1;
        Sessao().Usuario = 2;
        Sessao().Login = QStringLiteral("tavoren");
        Executar(QStringLiteral(
                     "insert into depp (deppcod, deppdes) values (1, 'MERCEARIA');"
                     "insert into marcas (marcascod, marcasdes) values (1, 'MARCA') on conflict do nothing;"
                     "insert into par (parcod, pardes, parsit) values (70, 'FORNECEDOR', 'A'), (50, 'CLIENTE', 'A');"
                     "insert into forn (forparcod) values (70);"
                     "insert into cli (cliparcod) values (50);"
                     "insert into pro (procod, prodes, prodeppcod, promarcascod, proncm) values (200, 'ARROZ', 1, 1, "
                     " '1'), (201, 'FEIJAO', 1, 1, '1');"
                     "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult, uvedivunit) values (6000, 200, "
                     " 'P', 'UN', 'UN', 1, 1), (6001, 201, 'P', 'UN', 'UN', 1, 1);"
                     "insert into est (estempparcod, estprocod, estqtde) values (1, 200, 100000), (1, 201, 100000);"
                     "insert into lp (lpcod, lpdes, lpempparcod) values (901, 'LIVRO', 1);"
                     "update confcb set confcbpromarcascod = 1, confcbprodepcod = 1, contcbfpeforparcod = 70, "
                     " confcbproncm = '19059090';"
                     "insert into cbprop (cbpropcod, cbpropsta, cbpropdes, cbproplpcod, cbpropcliparcod, cbpropcadpro, "
                     " cbpropvl, cbpropvlven, cbpropcadusuparcod, cbpropcadhorario) select g, 'P', 'CESTA ' || g, 901, "
                     " 50, 'C', 7, 7, 2, now() from generate_series(1, MUITAS) g;"
                     "insert into cbpropi (cbpropicbpropcod, cbpropiprocod, cbpropiqtde, cbpropivl, cbpropivlven) "
                     " select g, p, 2, case p when 200 then 1.5 else 2 end, case p when 200 then 1.5 else 2 end from "
                     " generate_series(1, MUITAS) g cross join (values (200), (201)) as i(p);"
                     "analyze cbprop; analyze cbpropi; analyze pro; analyze est")
                     .replace(QStringLiteral("MUITAS"), QString::number(kMuitas)));
    }
};

double aprovar(int Quantas)
{
    QList<TPropostaAprovar> l;
    for (int i = 1; i <= Quantas; ++i)
        l << TPropostaAprovar{i, 0};
    const int vezes = bench::Tamanho(3, 1);
    return bench::MedirTransacao(vezes, [&] {
        const TResultadoAprovacaoPropostas r = AprovarPropostasCesta(dbkuo(), l);
        if (r.Aprovadas != Quantas)
            throw std::runtime_error(r.Falhas.isEmpty() ? "not approved"
                                                        : r.Falhas.first().Mensagem.toStdString());
    });
}

void BM_AprovacaoPropostasCesta(benchmark::State& state)
{
    static Banco banco;
    double muitas = 0, poucas = 0;
    for (auto _ : state) {
        try {
            aprovar(kPoucas); // warm
            poucas = aprovar(kPoucas) / kPoucas;
            muitas = aprovar(kMuitas) / kMuitas;
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            return;
        }
    }
    state.counters["ms_proposta_poucas"] = poucas;
    state.counters["ms_proposta_muitas"] = muitas;
    bench::Razao(state, "muitas/poucas", muitas / poucas, 1.5);
}
BENCHMARK(BM_AprovacaoPropostasCesta)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    return bench::ExecutarBenchmarks(argc, argv);
}
