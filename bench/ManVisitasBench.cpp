// The visit maintenance's "Selecionar" against bare statements of the same rows, in one run. "selecionar/sql": the
// screen's press of "Selecionar" with no criterion (both statements built, opened, the visit totals walked and the
// marks cleared) over 20,000 clients with 200,000 sale invoices and 50,000 visits, against bare selects of the same
// visits and clients on their own tables (each with its party, municipality and sales total, the clients with their
// closed visits counted): at most 2. Neither side runs the screen's statements, so a bad plan of them shows.
// "cliente20000/cliente2000": the press's time per client at 20,000 clients against that at 2,000 (the same diary a
// tenth the size, measured first): at most 1.5, since the statements grow with the clients and nothing per row grows
// with the rows before it. Medians of three runs. Run by hand, it starts a private cluster of its own.
#include "BancoBench.h"
#include "TelasBench.h"
#include "crm/UnFrmManVisitas.h"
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

// The visits and the clients the press lists, straight from their tables.
const QString kVendas = QStringLiteral(
    "left join (select nfparcod, sum(nfvl) as vt from nf where nfsta <> 'EX' group by nfparcod) t on t.nfparcod = ");
const QString kVisitasSimples =
    QStringLiteral("select v.*, p.pardes, m.mundes, t.vt from visitas v join par p on p.parcod = v.visitas_cliparcod "
                   "join mun m on m.muncod = p.parmuncod ") +
    kVendas + QStringLiteral("v.visitas_cliparcod");
const QString kClientesSimples =
    QStringLiteral("select c.*, p.pardes, m.mundes, t.vt, r.qtdev, r.ultima from cli c join par p on p.parcod = "
                   "c.cliparcod and p.parsit <> 'I' join mun m on m.muncod = p.parmuncod ") +
    kVendas +
    QStringLiteral("c.cliparcod left join (select visitas_cliparcod, count(*) as qtdev, max(visitas_data_realizacao) "
                   "as ultima from visitas where visitas_data_realizacao is not null group by visitas_cliparcod) r "
                   "on r.visitas_cliparcod = c.cliparcod");

// Medians of three presses and of three runs of the bare statements, alternated; the bare statements' rows into
// `visitas` and `clientes`.
void Medir(TFrmManVisitas& tela, double& selecionar, double& sql, int& visitas, int& clientes)
{
    std::vector<double> telas, bares;
    for (int i = 0; i < 3; ++i) {
        const auto inicio = bench::Relogio::now();
        tela.tbSelecionarClick();
        telas.push_back(bench::Ms(inicio));
        bares.push_back(bench::MedirConsulta(kVisitasSimples, QVariant(), &visitas)
                        + bench::MedirConsulta(kClientesSimples, QVariant(), &clientes));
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
        int visitas = 0, clientes = 0;
        Medir(*tela, selecionar2000, sql2000, visitas, clientes);
        Povoar(menor + 1, kClientes);
        Medir(*tela, selecionar, sql, visitas, clientes);
        const int listados = tela->QueryVisitas.RecordCount(), naTela = tela->QueryClientes.RecordCount();
        delete tela;
        const int esperadas = kClientes * 2 + kClientes / 2;
        if (visitas != esperadas || listados != esperadas || clientes != kClientes || naTela != kClientes) {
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
