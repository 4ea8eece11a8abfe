// Settling titles through the title service against bare SQL doing the same writes (the title's update, its history
// row, the movement and the movement's history row) in one transaction, both for 100 and for 1,000 open titles.
// "servico/sql" is the ratio of the two times for 1,000 titles; "custo1000/custo100" the service's time per title
// at 1,000 over that at 100 (at most 1.5: flat). Run by hand, it starts a private cluster of its own.
#include "BancoBench.h"
#include "finance/services/UnBaixaDocumentos.h"
#include "framework/data/EventosConsulta.h"

#include <chrono>

using namespace tavoren;

namespace {

struct Banco : bench::BancoClonado {
    Banco()
    {
        Executar("insert into cx (cxcod, cxdes) values (1, 'CAIXA');"
                 "insert into tc (tccod, tcdes, tclancx) values (1, 'DINHEIRO', 'S')");
    }
    // `n` open receivables numbered from `primeiro`.
    static void Titulos(int primeiro, int n)
    {
        Executar(QStringLiteral("insert into doc (docempparcod, doccod, doctipo, docsta, docv, docnum, doctccod, "
                                "docdvenc) select 1, g, 'CRC', 'LA', 100, g::text, 1, current_date "
                                "from generate_series(%1, %2) g; analyze doc")
                     .arg(primeiro)
                     .arg(primeiro + n - 1));
    }
};

using Relogio = std::chrono::steady_clock;

double Servico(int primeiro, int n)
{
    Banco::Titulos(primeiro, n);
    QList<TTituloBaixa> lista;
    for (int i = 0; i < n; ++i) {
        TTituloBaixa t;
        t.Empresa = 1;
        t.Codigo = primeiro + i;
        t.Numero = QString::number(t.Codigo);
        t.ValorPago = *TDecimal::DeTexto(QStringLiteral("100.5"));
        t.DataPagamento = QDate::currentDate();
        t.Conta = 1;
        t.TipoCobranca = 1;
        lista.append(t);
    }
    TOpcoesBaixa opcoes;
    opcoes.Caixa = 1;
    opcoes.Usuario = 1;
    const auto inicio = Relogio::now();
    BaixarDocumentos(dbkuo(), lista, opcoes);
    return std::chrono::duration<double, std::milli>(Relogio::now() - inicio).count();
}

double SQLDireto(int primeiro, int n)
{
    Banco::Titulos(primeiro, n);
    const QString tipo =
        QString::number(AbrirConsultaValor("select tcxmvcod from tcxmv where tcxmvsigla = 'BR'").toInt());
    TQuery titulo{QStringLiteral("update doc set docdbai = localtimestamp, docdpag = current_date, doc_conta_id = 1, "
                                 "docsta = 'BA', docdsta = localtimestamp, docdonocxcod = 1, doc_cart_codigo = 1 "
                                 "where docempparcod = 1 and doccod = :0")};
    TQuery historico{QStringLiteral("insert into docs values (1, :0, 'BA', localtimestamp, 1)")};
    TQuery movimento{QStringLiteral("insert into cxmv (cxmvempparcod, cxmvcod, cxmvtcxmvcod, cxmvnumdoc, cxmvtipo, "
                                    "cxmvcxcod, cxmvdlanc, cxmvfunparcod, cxmvv, cxmvdsis, cxmvsta, cxmv_conta_id, "
                                    "cxmvdoccod, cxmv_d_conc, cxmvtccod) values (1, nextval('seq_cxmv'), ") +
                     tipo +
                     QStringLiteral(", :0, 'C', 1, localtimestamp, 1, 100.5, localtimestamp, 'B', 1, :1, "
                                    "current_date, 1)")};
    TQuery movimentoHistorico{QStringLiteral("insert into cxmvs values (1, currval('seq_cxmv'), 'B', localtimestamp, "
                                             "null, '', 1)")};
    const auto inicio = Relogio::now();
    dbkuo().StartTransaction();
    for (int c = primeiro; c < primeiro + n; ++c) {
        titulo.SetParams(c);
        titulo.ExecSQL();
        historico.SetParams(c);
        historico.ExecSQL();
        movimento.SetParams(QVariantList{QString::number(c), c});
        movimento.ExecSQL();
        movimentoHistorico.ExecSQL();
    }
    dbkuo().Commit();
    return std::chrono::duration<double, std::milli>(Relogio::now() - inicio).count();
}

void BM_BaixaDocumentos(benchmark::State& state)
{
    // A clone of this call's own: each repetition sets up its rows afresh.
    Banco banco;
    double servico100 = 0, servico1000 = 0, sql1000 = 0;
    int proximo = 1;
    for (auto _ : state) {
        Servico(proximo, 50); // warm-up
        proximo += 50;
        servico100 = Servico(proximo, 100);
        proximo += 100;
        servico1000 = Servico(proximo, 1000);
        proximo += 1000;
        sql1000 = SQLDireto(proximo, 1000);
        proximo += 1000;
    }
    state.counters["ms_servico1000"] = servico1000;
    state.counters["ms_sql1000"] = sql1000;
    bench::Razao(state, "servico/sql", servico1000 / sql1000, 5);
    bench::Razao(state, "custo1000/custo100", (servico1000 / 1000) / (servico100 / 100), 1.5);
}
BENCHMARK(BM_BaixaDocumentos)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) { return tavoren::bench::ExecutarBenchmarks(argc, argv); }
