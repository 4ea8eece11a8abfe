// The client portfolio administration, in one run. "selecao/agregado": the selection of every active client over a
// year of invoices (the statement the screen builds: the clients, their invoiced figures in sd.vw_fat, their sales
// and last invoice in the company, their largest delay) against the bare aggregate of sd.vw_fat per client over
// the same year, with 20,000 clients and ten invoices each: at most 3. "aplicar/updates": applying a locality, a
// credit limit and a minimum order value to 5,000 marked clients (locked in code order, one transaction) against
// one bare UPDATE per column over the same clients: at most 10. Medians of three runs each. Run by hand, it starts
// a private cluster of its own.
#include "BancoBench.h"
#include "TelasBench.h"
#include "crm/clients/UnAdmCarteira.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"

#include <vector>

using namespace tavoren;

namespace {

using bench::Mediana;

const int kClientes = bench::Tamanho(20000, 200);
const int kAplicados = bench::Tamanho(5000, 50);

struct Banco : bench::BancoClonado {
    Banco()
    {
        Executar(QStringLiteral(
                     "insert into opnf (opnfcod, opnfdes, opnfnat, opnftopnfcod, opnfsta, opnfesp) values "
                     "  (1, 'VENDA', 'S', 'VE', 'G', 'NF');"
                     "insert into loc (loccod, locdes) values (7, 'CENTRO') on conflict do nothing;"
                     "insert into par (parcod, pardes, parsit) select 10000 + g, 'CLIENTE ' || g, 'A' from "
                     "  generate_series(1, :n) g;"
                     "insert into cli (cliparcod, cliducomp) select 10000 + g, current_date - g % 300 from "
                     "  generate_series(1, :n) g;"
                     "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nfvl, nfdtlan, "
                     "  nfcadhorario) select g * 10 + s, 1, 10000 + g, g * 10 + s, '1', 1, 'FT', 100, "
                     "  current_date - s * 30, now() - (s * 30 || ' days')::interval from generate_series(1, :n) g, "
                     "  generate_series(0, 9) s;"
                     "insert into nfi (nfinfcod, nfiseq, nfiprocod, nfiqtde, nfivl) select g * 10 + s, 1, 1, 1, 100 "
                     "  from generate_series(1, :n) g, generate_series(0, 9) s;"
                     "analyze par; analyze cli; analyze nf; analyze nfi; analyze opnf")
                     .replace(QStringLiteral(":n"), QString::number(kClientes)));
        Sessao().Empresa = 1;
        Sessao().Usuario = 2;
        Sessao().Login = QStringLiteral("tavoren");
    }
};

void BM_AdmCarteiraSelecao(benchmark::State& state)
{
    static Banco banco;
    TFiltroCarteira f;
    f.Fim = QDate::currentDate();
    f.Inicio = f.Fim.addYears(-1);
    f.Situacao = QStringLiteral("Ativo");
    f.Limite = 0;
    const TTrechoSQL s = MontarSelecaoCarteira(f, 1);
    const QString agregado = QStringLiteral(
        "select fat_par_cod, round(sum(coalesce(fat_vl,0)),2), count(distinct fat_nf_num) from sd.vw_fat where "
        "fat_nf_dtlan between :0 and :1 group by fat_par_cod");
    for (auto _ : state) {
        std::vector<double> selecoes, agregados;
        int linhas = 0, grupos = 0;
        for (int i = 0; i < 3; ++i) {
            selecoes.push_back(bench::MedirConsulta(s.Texto, s.Parametros(), &linhas));
            agregados.push_back(bench::MedirConsulta(agregado, QVariantList{f.Inicio, f.Fim}, &grupos));
        }
        if (linhas != kClientes || grupos != kClientes) {
            state.SkipWithError("the selection and the aggregate read other rows");
            return;
        }
        state.counters["clientes"] = kClientes;
        state.counters["ms_selecao"] = Mediana(selecoes);
        state.counters["ms_agregado"] = Mediana(agregados);
        bench::Razao(state, "selecao/agregado", Mediana(selecoes) / Mediana(agregados), 3);
    }
}
BENCHMARK(BM_AdmCarteiraSelecao)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_AdmCarteiraAplicar(benchmark::State& state)
{
    static Banco banco;
    QList<int> clientes;
    for (int i = kAplicados; i >= 1; --i)
        clientes << 10000 + i;
    const QString lista = QStringLiteral("{%1}").arg([&] {
        QStringList c;
        for (int x : clientes)
            c << QString::number(x);
        return c.join(QLatin1Char(','));
    }());
    char dono = 0;
    for (auto _ : state) {
        std::vector<double> aplicacoes, updates;
        for (int i = 0; i < 3; ++i) {
            TAplicacaoCarteira v;
            v.Localidade = 7;
            v.Limite = 1000 + i;
            v.ValorMinPedido = 50 + i;
            auto inicio = bench::Relogio::now();
            const int n = AplicarCarteira(dbkuo(), clientes, v, 1, 2);
            aplicacoes.push_back(bench::Ms(inicio));
            if (n != kAplicados) {
                state.SkipWithError("the apply changed other clients");
                return;
            }
            inicio = bench::Relogio::now();
            TControleTransacao::Executar(&dono, [&] {
                for (const char* coluna : {"cliloccod", "clilim", "cli_valorminped"})
                    ExecutarComando(QStringLiteral("update cli set %1 = :0 where cliparcod = any(cast(:1 as "
                                                   "integer[]))")
                                        .arg(QLatin1String(coluna)),
                                    QVariantList{7 + i, lista});
            });
            updates.push_back(bench::Ms(inicio));
        }
        state.counters["clientes"] = kAplicados;
        state.counters["ms_aplicar"] = Mediana(aplicacoes);
        state.counters["ms_updates"] = Mediana(updates);
        bench::Razao(state, "aplicar/updates", Mediana(aplicacoes) / Mediana(updates), 10);
    }
}
BENCHMARK(BM_AdmCarteiraAplicar)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) { return tavoren::bench::ExecutarBenchmarksTelas(argc, argv); }
