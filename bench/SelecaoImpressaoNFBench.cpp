// The invoice print screen's selection over 100,000 invoices (each with its status history, a third printed, on
// loads with their history, some delivered), for the formula "?-100001" on the numbers, the series, and the printed
// and load conditions as the screen hands them to the form dispatcher: the codes of the invoices the dispatcher's
// filter selects (the one the screen takes its first layout from, "Select Min(eollaycod) " + it, checked once per
// run), against a bare select of the same invoices' codes, in the same run. "selecao/simples" must stay within 3. Run by hand, it
// starts a private cluster of its own.
#include "BancoBench.h"
#include "ExecucaoBench.h"
#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "printing/forms/ImpressaoFormulario.h"

#include <vector>

using namespace tavoren;

namespace {

using bench::Ms;
using bench::Relogio;

const int kNotas = bench::Tamanho(100000, 1000);

struct Banco : bench::BancoClonado {
    Banco()
    {
        Executar(QStringLiteral("insert into par (parcod, pardes, parsit) select 1000 + g, 'CLIENTE ' || g, 'A' from "
                 "generate_series(1, 500) g;"
                 "insert into opnf (opnfcod, opnfdes, opnfsta, opnftopnfcod, opnfesp, opnfnat, opnfsit) values "
                 "(1, 'VENDA', 'GC', 'VE', 'NF', 'S', 'A');"
                 "insert into lay (laycod, laydes) values (6, 'RASCUNHO') on conflict (laycod) do update set laydes = excluded.laydes;"
                 "insert into eol (eolempparcod, eolopnfcod, eollaycod) values (1, 1, 6);"
                 "insert into car (carcod, carempparcod, carnum, carsta) select g, 1, g, 'FT' from "
                 "generate_series(1, 1000) g;"
                 "insert into cars (carscarempparcod, carscarcod, carscarsta, carsdhi, carsdhf) select 1, g, 'FT', now(), "
                 "case when g % 10 = 0 then now() end from generate_series(1, 1000) g;"
                 "insert into cars (carscarempparcod, carscarcod, carscarsta, carsdhi) select 1, g, 'EF', now() from "
                 "generate_series(10, 1000, 10) g;"
                 // The histories before the invoices: the invoices take their printed marks as they are written,
                 // so their table holds no second versions of its rows and both reads below scan as many pages.
                 "insert into nfs (nfsnfempparcod, nfsnfparcod, nfsnfnum, nfsnfserie, nfsnfsta, nfsdhi, nfsdhf) select 1, "
                 " 1001 + g % 500, g, '1', 'FT', now(), case when g % 3 = 0 then now() end from "
                 " generate_series(1, 100000) g;"
                 "insert into nfs (nfsnfempparcod, nfsnfparcod, nfsnfnum, nfsnfserie, nfsnfsta, nfsdhi) select 1, "
                 " 1001 + g % 500, g, '1', 'IM', now() from generate_series(3, 100000, 3) g;"
                 "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nfpvcarcod, nfvl, "
                 " nfcadhorario, nfdtemi, nftipoemissao) select g, 1, 1001 + g % 500, g, '1', 1, 'FT', 1 + g % 1000, "
                 " 100, now(), now(), 'T' from generate_series(1, 100000) g;"
                 "analyze nf; analyze nfs; analyze cars; analyze car; analyze opnf; analyze eol; analyze lay")
                     .replace(QStringLiteral("100000"), QString::number(kNotas)));
        // The history as the server's autovacuum leaves it, so that its indexes are read as in use.
        Executar(QStringLiteral("vacuum analyze nfs"));
        Executar(QStringLiteral("vacuum analyze nf"));
        Sessao().Empresa = 1;
        Sessao().Usuario = 2;
    }
};

void BM_SelecaoImpressaoNF(benchmark::State& state)
{
    static Banco banco;
    TSelecaoNotasFormulario s;
    s.Empresa = 1;
    s.Serie = QStringLiteral("1");
    s.FaixasNumeros = LerFaixasFormula({QStringLiteral("?-%1").arg(kNotas + 1)});
    TOpcoesImpressaoFormulario o;
    o.FiltroImpressas = QStringLiteral("N");
    o.StatusCarga = QStringLiteral("EF");
    const TSelecaoLayout selecao = FiltroNotasFormulario(s, o);
    std::vector<double> selecoes, simpless, razoes;
    int notas = 0, esperadas = 0;
    for (auto _ : state) {
        {
            if (AbrirConsultaValor(QStringLiteral("Select Min(eollaycod) ") + selecao.SQL, selecao.Parametros).toInt() != 6)
                state.SkipWithError("the selection's layout is not the draft's");
            const auto inicio = Relogio::now();
            TQuery q(QStringLiteral("select nfcod ") + selecao.SQL);
            q.Open(selecao.Parametros);
            notas = q.RecordCount();
            selecoes.push_back(Ms(inicio));
        }
        {
            const auto inicio = Relogio::now();
            TQuery q(QStringLiteral("select nfcod from nf where nfempparcod = :0 and nfnum % 3 <> 0 and "
                                    "nfpvcarcod % 10 <> 0"));
            q.Open(1);
            esperadas = q.RecordCount();
            simpless.push_back(Ms(inicio));
        }
        razoes.push_back(selecoes.back() / simpless.back());
    }
    if (notas != esperadas)
        state.SkipWithError("the selection did not find the invoices it should");
    state.counters["notas"] = notas;
    // Medians over the rounds, a ratio's taken over each round's (both sides saw the same load).
    state.counters["selecao_ms"] = bench::Mediana(selecoes);
    state.counters["simples_ms"] = bench::Mediana(simpless);
    bench::Razao(state, "selecao/simples", bench::Mediana(razoes), 3);
}
BENCHMARK(BM_SelecaoImpressaoNF)->Unit(benchmark::kMillisecond)->Iterations(bench::Tamanho(5, 1));

} // namespace

int main(int argc, char** argv)
{
    return bench::ExecutarBenchmarks(argc, argv);
}
