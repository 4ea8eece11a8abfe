// Reconciling marked card titles through the title service against bare SQL writing the same rows (the title's
// update, its history row, the credit and the fee's debit with their history rows) in one transaction, in one run.
// "servico/sql" is the ratio of the two for the larger list (2,000 titles; target: at most 5); "custo2000/custo200"
// the service's time per title at 2,000 over that at 200 (at most 1.5: flat). The test command runs it at a tenth.
#include "BancoBench.h"
#include "finance/services/UnConciliacaoCartao.h"
#include "framework/data/EventosConsulta.h"

using namespace tavoren;

namespace {

using bench::Ms;
using bench::Relogio;

struct Banco : bench::BancoClonado {
    Banco()
    {
        // Card type 14 carries the 2.5 percent fee that both sides apply to the titles below.
        Executar("insert into cx (cxcod, cxdes, cxtipo) values (1, 'BANCO', 'BANCO');"
                 "insert into tc (tccod, tcdes, tctdoc, tclancx, tctaxacartao, tclancvlliquido) values "
                 "  (14, 'CARTAO CREDITO', 'POSC', 'S', 2.5, 'N')");
    }
    // `n` open card receivables of 200,00 numbered from `primeiro`.
    static void Titulos(int primeiro, int n)
    {
        // The numbers run from primeiro to primeiro + n - 1 and must not have been used before in
        // this clone. The analyze keeps the planner's statistics in step with the growing table,
        // and it runs before the callers start their clocks.
        Executar(QStringLiteral("insert into doc (docempparcod, doccod, doctipo, docsta, docv, docnum, doctccod, "
                                "docdvenc, doc_conta_id) select 1, g, 'CRC', 'LA', 200, g::text, 14, current_date, 1 "
                                "from generate_series(%1, %2) g; analyze doc")
                     .arg(primeiro)
                     .arg(primeiro + n - 1));
    }
};

// Seeds its own titles and builds the list before the clock starts, so the figure covers the
// service call alone.
double Servico(int primeiro, int n)
{
    Banco::Titulos(primeiro, n);
    QList<TTituloConciliacao> lista;
    // Each title is reconciled with a rate of 2.5 and a fee of 5, which is 200 * 2.5 / 100.
    for (int i = 0; i < n; ++i)
        lista.append({1, primeiro + i, *TDecimal::DeTexto(QStringLiteral("2.5")),
                      *TDecimal::DeTexto(QStringLiteral("5")), QDate::currentDate(), QDate::currentDate()});
    const auto inicio = Relogio::now();
    const QList<int> movimentos = ConciliarCartoes(dbkuo(), {.Caixa = 1, .Usuario = 1}, lista);
    const double ms = Ms(inicio);
    // A title yields two movements, the credit and the fee's debit. A shorter result would make
    // the service look faster than it is, so it ends the run.
    if (movimentos.size() != 2 * n)
        throw std::runtime_error("the reconciliation lost movements");
    return ms;
}

double SQLDireto(int primeiro, int n)
{
    Banco::Titulos(primeiro, n);
    // The movement type is looked up once, outside the timed part, and written into the statement
    // as a constant.
    const QString tipo =
        QString::number(AbrirConsultaValor("select tcxmvcod from tcxmv where tcxmvsigla = 'BR'").toInt());
    TQuery movimento{QStringLiteral("insert into cxmv (cxmvempparcod, cxmvcod, cxmvtcxmvcod, cxmvnumdoc, cxmvtipo, "
                                    "cxmvcxcod, cxmvdlanc, cxmvfunparcod, cxmvv, cxmvdsis, cxmvsta, cxmv_conta_id, "
                                    "cxmvdoccod, cxmv_d_conc, cxmvtccod) values (1, nextval('seq_cxmv'), ") +
                     tipo +
                     QStringLiteral(", :0, :1, 1, localtimestamp, 1, :2, localtimestamp, 'B', :3, :4, current_date, "
                                    "14)")};
    // Takes no parameters: currval reads the code the session's last movement insert drew, so this
    // must run straight after the movement it describes.
    TQuery historicoMovimento{QStringLiteral("insert into cxmvs values (1, currval('seq_cxmv'), 'B', localtimestamp, "
                                             "localtimestamp, 'Movimento referente a Conciliação de Cartão.', 1)")};
    // It runs after both inserts, so currval gives the code of the debit here.
    TQuery titulo{QStringLiteral("update doc set docsta = 'BA', docdsta = localtimestamp, docfunparcod = 1, "
                                 "docdonocxcod = 1, docdonousuparcod = 1, docdonodt = localtimestamp, "
                                 "docdbai = current_date, docdpag = current_date, doctaxacartao = 2.5, "
                                 "doccxmvcod = currval('seq_cxmv') where docempparcod = 1 and doccod = :0")};
    TQuery historico{QStringLiteral("insert into docs values (1, :0, 'BA', localtimestamp, 1)")};
    const auto inicio = Relogio::now();
    // One transaction holds all the titles, and its commit falls inside the measured time.
    dbkuo().StartTransaction();
    // Six statements a title, so 12,000 for the larger list. The order matters, since three of
    // them depend on the sequence value left by the insert before.
    for (int c = primeiro; c < primeiro + n; ++c) {
        movimento.SetParams(QVariantList{QString::number(c), QStringLiteral("C"), QStringLiteral("200"), 1, c});
        movimento.ExecSQL();
        historicoMovimento.ExecSQL();
        movimento.SetParams(QVariantList{QString::number(c), QStringLiteral("D"), QStringLiteral("5"), 841, c});
        movimento.ExecSQL();
        historicoMovimento.ExecSQL();
        titulo.SetParams(c);
        titulo.ExecSQL();
        historico.SetParams(c);
        historico.ExecSQL();
    }
    dbkuo().Commit();
    return Ms(inicio);
}

void BM_ConciliacaoCartao(benchmark::State& state)
{
    // A clone of this call's own: each repetition sets up its rows afresh.
    Banco banco;
    const int pequeno = bench::Tamanho(200, 20), grande = bench::Tamanho(2000, 200);
    double servicoPequeno = 0, servicoGrande = 0, sqlGrande = 0;
    // First title number not yet used. Every call moves it on by the titles it consumed, since a
    // reconciled title cannot be seeded again under its number. At full size the ranges are 1-50,
    // 51-100, 101-300, 301-2300 and 2301-4300.
    int proximo = 1;
    for (auto _ : state) {
        Servico(proximo, pequeno / 4); // warm-up
        proximo += pequeno / 4;
        SQLDireto(proximo, pequeno / 4);
        proximo += pequeno / 4;
        servicoPequeno = Servico(proximo, pequeno);
        proximo += pequeno;
        servicoGrande = Servico(proximo, grande);
        proximo += grande;
        sqlGrande = SQLDireto(proximo, grande);
        proximo += grande;
    }
    state.counters["ms_servico_grande"] = servicoGrande;
    state.counters["ms_sql_grande"] = sqlGrande;
    // Both times cover the same number of titles, so they divide directly.
    bench::Razao(state, "servico/sql", servicoGrande / sqlGrande, 5);
    // Here the list sizes differ, so each time is first divided by its titles: 4,000 ms for 2,000
    // and 500 ms for 200 would give 2 / 2.5 = 0.8.
    bench::Razao(state, "custo2000/custo200", (servicoGrande / grande) / (servicoPequeno / pequeno), 1.5);
}
BENCHMARK(BM_ConciliacaoCartao)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) { return tavoren::bench::ExecutarBenchmarks(argc, argv); }
