// Generating a complete payroll through its service against bare SQL inserting the same rows (per employee four
// entries - net salary, employee INSS, employer INSS, FGTS - each with its installment, title, history row and link,
// and the payroll's status) statement by statement in one transaction, for payrolls of 50 and of 500 employees.
// "servico/sql" is the ratio of the two times at 500 employees (target: at most 5); "custo500/custo50" the service's
// time per employee at 500 over that at 50 (at most 1.5: flat). Each is the fastest of three runs in turns. Run by
// hand, it starts a private cluster of its own; under the test command it runs once at 20 and 5 employees.
#include "BancoBench.h"
#include "finance/payroll/EventosFolha.h"
#include "finance/payroll/UnDMFolhaPagamentoCompleta.h"
#include "finance/payroll/UnServicoGerarFolhaPagamento.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"

#include <algorithm>
#include <chrono>

using namespace tavoren;

namespace {

using Relogio = std::chrono::steady_clock;

struct Banco : bench::BancoClonado {
    Banco()
    {
        TControleTransacao::DefinirDatabase(&dbkuo());
        Sessao().Empresa = 1;
        Sessao().Usuario = 2;
        Sessao().Login = QStringLiteral("tavoren");
    }
    // `n` employees entering the complete payroll, numbered from `primeiro`, the others leaving it; the tables' statistics
    // brought up to date, as a live database keeps them, after the runs before wrote thousands of rows.
    static void Funcionarios(int primeiro, int n)
    {
        Executar(QStringLiteral("update fun set fungerarfolha = 'N';"
                                "insert into par (parcod, pardes, parsit) select g, 'FUNCIONARIO ' || g, 'A' from "
                                "generate_series(%1, %2) g;"
                                "insert into fun (funparcod, funempparcod, funcentrocustocod, fungerarfolha, "
                                "funfolhavlsalario, funfolhapercinss, funfolhapercirrf, funfolhavldescirrf, "
                                "funfolhapercfgts) select g, 1, 10, 'S', 2000 + g % 100, 8, 7.5, 100, 8 from "
                                "generate_series(%1, %2) g; analyze fun; analyze par; analyze cpr; analyze doc; analyze cde")
                     .arg(primeiro)
                     .arg(primeiro + n - 1));
    }
    // A complete payroll of the month saved with every employee marked and the employer's INSS at 20 %.
    static int Folha(int mes, int ano)
    {
        TDMFolhaPagamentoCompleta dm;
        dm.Abrir(0);
        dm.QFolha.Append();
        dm.QFolha[u"folhames"].SetAsInteger(mes);
        dm.QFolha[u"folhaano"].SetAsInteger(ano);
        dm.QFolha[u"folhades"].SetAsString(QStringLiteral("BENCH"));
        dm.QFolha[u"folhadtvenc"].SetAsDate(QDate(ano, ObterMesReferencia(mes), 28));
        dm.AbrirItens(mes, ano);
        TDataSet& i = dm.QIFolha;
        for (i.First(); !i.Eof(); i.Next()) {
            i.Edit();
            i[u"chk"].SetAsString(QStringLiteral("X"));
            i[u"folhaipercinssempregador"].SetAsFloat(20);
            i.Post();
        }
        dm.Gravar();
        return dm.Codigo();
    }
};

double Servico(int primeiro, int n, int mes)
{
    Banco::Funcionarios(primeiro, n);
    const int folha = Banco::Folha(mes, 2030);
    TDMFolhaPagamentoCompleta dm;
    dm.Abrir(folha);
    dm.AbrirItens(mes, 2030);
    TServicoGerarFolhaPagamentoCompleta servico(dm);
    const auto inicio = Relogio::now();
    servico.Gerar();
    return std::chrono::duration<double, std::milli>(Relogio::now() - inicio).count();
}

double SQLDireto(int primeiro, int n, int mes)
{
    Banco::Funcionarios(primeiro, n);
    const int folha = Banco::Folha(mes, 2030);
    TQuery conta{QStringLiteral("insert into cpr (cprempparcod, cprcod, cprtipo, cprparcod, cprdevparcod, cprdemi, "
                                "cprdlan, cprvt, cprfunparcod, cprobs, cpr_conta_id, cpr_cc_id, cprsta, cprfolhacod, "
                                "cprprev, cprnat, cpr_notafiscal) values (1, nextval('seq_cpr1'), 'CPO', :0, :1, "
                                "localtimestamp, localtimestamp, :2, 2, 'Lançamento por Folha de Pagamento', :3, 10, "
                                "'A', :4, 'N', 'A', '')")};
    TQuery parcela{QStringLiteral("insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgdvenc, "
                                  "cprpgdvenco, cprpg_d_competencia, cprpgv, cprpgtccod, cprpgsta, cprpgfunparcod, "
                                  "cprpg_d_lanc, cprpgparc) values (1, currval('seq_cpr1'), 1, '2031-01-07', "
                                  "'2031-01-07', '2031-01-07', :0, 11, 'E', 2, localtimestamp, '1 / 1')")};
    TQuery titulo{QStringLiteral("insert into doc (docempparcod, doccod, doctipo, docdsta, docsta, docfunparcod, "
                                 "docdvenc, docdvenco, docdevparcod, docdlan, docv, doctccod, docdesc, docjuros, "
                                 "doc_d_competencia, doc_notafiscal, docnum, doc_conta_id, docdemi, doc_cc_id, "
                                 "docparc) values (1, nextval('seq_doc'), 'CPO', localtimestamp, 'LA', 2, "
                                 "'2031-01-07', '2031-01-07', :0, localtimestamp, :1, 11, 0, 0, '2031-01-07', '', '', "
                                 ":2, current_date, 10, '1 / 1')")};
    TQuery historico{QStringLiteral("insert into docs values (1, currval('seq_doc'), 'LA', localtimestamp, 2)")};
    TQuery ligacao{QStringLiteral("insert into cde values (1, currval('seq_cpr1'), 1, currval('seq_doc'))")};
    TQuery status{QStringLiteral("update folha set folhasta = 'G', folhaaltusuparcod = 2, folhaalthorario = "
                                 "localtimestamp where folhacod = :0")};
    const char* const valores[] = {"1687.30", "184.00", "460.00", "184.00"};
    const int contas[] = {760, 761, 762, 766};
    const auto inicio = Relogio::now();
    dbkuo().StartTransaction();
    status.SetParams(folha);
    status.ExecSQL();
    for (int f = primeiro; f < primeiro + n; ++f) {
        for (int k = 0; k < 4; ++k) {
            conta.SetParams(QVariantList{f, f, QString::fromLatin1(valores[k]), contas[k], folha});
            conta.ExecSQL();
            parcela.SetParams(QString::fromLatin1(valores[k]));
            parcela.ExecSQL();
            titulo.SetParams(QVariantList{f, QString::fromLatin1(valores[k]), contas[k]});
            titulo.ExecSQL();
            historico.ExecSQL();
            ligacao.ExecSQL();
        }
    }
    dbkuo().Commit();
    return std::chrono::duration<double, std::milli>(Relogio::now() - inicio).count();
}

void BM_FolhaPagamentoCompleta(benchmark::State& state)
{
    // A clone of this call's own: each repetition sets up its rows afresh.
    Banco banco;
    const int pequena = bench::Tamanho(50, 5), grande = bench::Tamanho(500, 20), vezes = bench::Tamanho(3, 1);
    double servicoPequena = 1e12, servicoGrande = 1e12, sqlGrande = 1e12;
    for (auto _ : state) {
        Servico(10000, 20, 1); // warm-up
        // Each measured three times, in turns, the fastest kept: the machine's other work weighs on one run, not
        // on the ratio.
        for (int vez = 0; vez < vezes; ++vez) {
            const int base = 100000 * (vez + 1);
            servicoPequena = std::min(servicoPequena, Servico(base, pequena, 2 + vez * 3));
            servicoGrande = std::min(servicoGrande, Servico(base + 10000, grande, 3 + vez * 3));
            sqlGrande = std::min(sqlGrande, SQLDireto(base + 20000, grande, 4 + vez * 3));
        }
    }
    state.counters["ms_servico500"] = servicoGrande;
    state.counters["ms_sql500"] = sqlGrande;
    bench::Razao(state, "servico/sql", servicoGrande / sqlGrande, 5);
    bench::Razao(state, "custo500/custo50", (servicoGrande / grande) / (servicoPequena / pequena), 1.5);
}
BENCHMARK(BM_FolhaPagamentoCompleta)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) { return tavoren::bench::ExecutarBenchmarks(argc, argv); }
