// The visit maintenance's "Selecionar" against its two statements run bare, in one run. "selecionar/sql": the
// screen's press of "Selecionar" with no criterion (both statements built, opened, the visit totals walked and the
// marks cleared) over 20,000 clients with 200,000 sale invoices and 50,000 visits, against the same visit and
// client statements opened bare and read: at most 2. "cliente20000/cliente2000": the press's time per client at
// 20,000 clients against that at 2,000 (the same diary a tenth the size, measured first): about 1, at most 1.5, when
// the statements grow with the clients and nothing per row grows with the rows before it. Medians of three runs.
// Run by hand, it starts a private cluster of its own.
#include "BancoBench.h"
#include "TelasBench.h"
#include "crm/UnFrmManVisitas.h"
#include "crm/UnSelecaoVisitas.h"
#include "framework/data/Sessao.h"
#include "tests/support/ScriptedAnswers.h"

#include <vector>

using namespace tavoren;

namespace {

using bench::Mediana;

const int kClientes = bench::Tamanho(20000, 200);

// Clients from `de` to `ate` (codes 10000 + n) with ten sale invoices each and five visits every two clients:
// two closed for each and an open one for every other client.
void Povoar(int de, int ate)
{
    bench::BancoClonado::Executar(
        QStringLiteral(
            "insert into par (parcod, pardes, parmuncod, parsit) select 10000 + g, 'CLIENTE ' || g, 1, 'A' from "
            "  generate_series(:de, :ate) g;"
            "insert into cli (cliparcod, cli_av_codigo, cli_cabecas_gado, cliducomp) select 10000 + g, 1 + g % 3, g % 50, "
            "  current_date - g % 90 from generate_series(:de, :ate) g;"
            "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nfvl, nfdlan) select "
            "  g * 10 + s, 1, 10000 + g, g * 10 + s, '1', 1, 'FT', 100 + s, current_date - s * 7 from "
            "  generate_series(:de, :ate) g, generate_series(0, 9) s;"
            "insert into visitas (visitas_cliparcod, visitas_tipo, visitas_nat, visitas_data_agendamento, "
            "  visitas_data_realizacao, visitas_cod_vendedor, visitas_cod_vendedor_realizou, visitas_obs) select "
            "  10000 + g, 'N', 'I', now() - (s || ' days')::interval, now() - (s || ' days')::interval, 2, 2, 'VISITA' "
            "  from generate_series(:de, :ate) g, generate_series(1, 2) s;"
            "insert into visitas (visitas_cliparcod, visitas_tipo, visitas_nat, visitas_data_agendamento, "
            "  visitas_cod_vendedor, visitas_obs) select 10000 + g, 'R', 'E', now() + interval '3 days', 2, 'ABERTA' "
            "  from generate_series(:de, :ate) g where g % 2 = 0;"
            "analyze par; analyze cli; analyze nf; analyze visitas")
            .replace(QStringLiteral(":de"), QString::number(de))
            .replace(QStringLiteral(":ate"), QString::number(ate)));
}

struct Banco : bench::BancoClonado {
    Banco()
    {
        Executar(QStringLiteral("insert into mun (muncod, mundes, munufsigla) values (1, 'PORTO ALEGRE', 'RS');"
                                "insert into opnf (opnfcod, opnfdes, opnfnat, opnftopnfcod, opnfsta, opnfesp) values "
                                "  (1, 'VENDA', 'S', 'VE', 'C', 'NF')"));
        Sessao().Empresa = 1;
        Sessao().Usuario = 2;
        Sessao().Login = QStringLiteral("tavoren");
    }
};

// Medians of three presses and of three bare runs of the two statements, alternated.
void Medir(TFrmManVisitas& tela, double& selecionar, double& sql, int& visitas)
{
    const TFiltroManVisitas filtro = tela.Filtro();
    const TTrechoSQL v = SQLVisitasManutencao(filtro), c = SQLClientesManutencao(filtro);
    std::vector<double> telas, bares;
    for (int i = 0; i < 3; ++i) {
        const auto inicio = bench::Relogio::now();
        tela.tbSelecionarClick();
        telas.push_back(bench::Ms(inicio));
        int linhas = 0;
        bares.push_back(bench::MedirConsulta(v.Texto, v.Parametros(), &linhas)
                        + bench::MedirConsulta(c.Texto, c.Parametros()));
        visitas = linhas;
    }
    selecionar = Mediana(telas);
    sql = Mediana(bares);
}

void BM_ManVisitasSelecionar(benchmark::State& state)
{
    // A clone of this call's own: the diary grows during a run, so each repetition sets up its rows afresh.
    Banco banco;
    test::ScriptedAnswers respostas;
    respostas.AceitarAvisos();
    for (auto _ : state) {
        const int menor = kClientes / 10;
        Povoar(1, menor);
        auto* tela = new TFrmManVisitas;
        tela->show();
        double selecionar2000 = 0, sql2000 = 0, selecionar = 0, sql = 0;
        int visitas2000 = 0, visitas = 0;
        Medir(*tela, selecionar2000, sql2000, visitas2000);
        Povoar(menor + 1, kClientes);
        Medir(*tela, selecionar, sql, visitas);
        const int listados = tela->QueryVisitas.RecordCount(), clientes = tela->QueryClientes.RecordCount();
        delete tela;
        const int esperadas = kClientes * 2 + kClientes / 2;
        if (visitas != esperadas || listados != esperadas || clientes != kClientes) {
            state.SkipWithError("the screen and the bare statements read other rows");
            return;
        }
        state.counters["clientes"] = kClientes;
        state.counters["visitas"] = visitas;
        state.counters["ms_selecionar"] = selecionar;
        state.counters["ms_sql"] = sql;
        bench::Razao(state, "selecionar/sql", selecionar / sql, 2);
        bench::Razao(state, "cliente20000/cliente2000", (selecionar / kClientes) / (selecionar2000 / menor), 1.5);
    }
}
BENCHMARK(BM_ManVisitasSelecionar)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) { return tavoren::bench::ExecutarBenchmarksTelas(argc, argv); }
