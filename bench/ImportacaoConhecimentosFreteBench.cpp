// A carrier's sheet of 10,000 freight bills imported, in one run, against bare inserts of the same rows (one
// statement a row, their values given, in one transaction): "importar/insercoes", at most 5. The sheet is built in
// memory, so the figure is the import's own work per line (its checks, the destination's look-up, the insert), not
// the file's reading. Medians of three runs. Run by hand, it starts a private cluster of its own.
#include "BancoBench.h"
#include "cte/freight/UnImportacaoCFrete.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/UnControleTransacao.h"
#include "platform/LeitorPlanilha.h"

#include <vector>

using namespace tavoren;

namespace {

using bench::Mediana;
using bench::Ms;
using bench::Relogio;

// Party 61 is the supplier that the import and the bare inserts both use. The document numbers of
// 70 and 71 must match the two that Planilha writes in column 9, or the destination's look-up
// would find no one.
struct Banco : bench::BancoClonado {
    Banco()
    {
        Executar("insert into par (parcod, pardes, parsit, parcnpjcpf) values (61, 'TRANSP', 'A', '22333444000155'), "
                 "(70, 'DESTINO', 'A', '01234567000189'), (71, 'DESTINO DOIS', 'A', '12345678909');"
                 "insert into tforn (tforcod, tfordes) values ('SE', 'SERVICOS') on conflict do nothing;"
                 "insert into forn (forparcod, fortforcod) values (61, 'SE') on conflict do nothing");
    }
};

// Bills are numbered from primeiro upwards, so a caller that passes ranges that do not overlap
// gets no repeated numbers.
TPlanilha Planilha(int linhas, int primeiro)
{
    TPlanilha p;
    for (int i = 0; i < linhas; ++i) {
        // Data starts at row 2 and row 1 is left unset, so the last of 10,000 bills is on row
        // 10,001.
        const int l = i + 2;
        p.Definir(l, 1, QStringLiteral("X"));
        p.Definir(l, 4, QString::number(primeiro + i));
        p.Definir(l, 5, QStringLiteral("05/03/2026 10:00:00"));
        // The remainders mix the cases over the sheet. Row i = 0 has the shorter document, FOB and
        // a rate of 0, while i = 1 has the longer document, CIF and 12. The shorter document comes
        // on every second row, FOB on every third and the zero rate on every fifth.
        p.Definir(l, 9, i % 2 ? QStringLiteral("01234567000189") : QStringLiteral("12345678909"));
        p.Definir(l, 15, i % 3 ? QStringLiteral("CIF") : QStringLiteral("FOB"));
        p.Definir(l, 20, QStringLiteral("150.5"));
        p.Definir(l, 22, QStringLiteral("150.5"));
        p.Definir(l, 23, i % 5 ? QStringLiteral("12") : QStringLiteral("0"));
        p.Definir(l, 24, QStringLiteral("18.06"));
    }
    return p;
}

double Insercoes(int linhas, int primeiro)
{
    const auto inicio = Relogio::now();
    // Only its address is used, to tell the transaction who opened it, so the value does not
    // matter.
    const char dono = 0;
    TControleTransacao::Executar(&dono, [&] {
        for (int i = 0; i < linhas; ++i)
            ExecutarComando(QStringLiteral("insert into cfrete (cfrete_id, cfrete_empparcod, cfrete_tipo, "
                                           "cfrete_conhecimento, cfrete_serie, cfrete_subserie, cfrete_modelo, "
                                           "cfrete_destinatario_cod, cfrete_demi, cfrete_dlan, cfrete_situacao, "
                                           "cfrete_frete, cfrete_fornecedor_cod, cfrete_cfop, cfrete_comp_bcicms, "
                                           "cfrete_comp_aliqicms, cfrete_comp_vicms, cfrete_comp_isento, "
                                           "cfrete_comp_outros, cfrete_comp_totalserv) values (nextval('seq_cfrete'), "
                                           "1, 'E', :0, 'B', '', '08', 70, '2026-03-05', '2026-03-05', 'N', '0', 61, "
                                           "'1352', 150.5, 12, 18.06, 0, 0, 150.5)"),
                            primeiro + i);
    });
    return Ms(inicio);
}

// Import and bare inserts alternate within each iteration, so both sides of a ratio are timed
// close together and on a table of similar size.
void BM_ImportacaoConhecimentosFrete(benchmark::State& state)
{
    static Banco banco;
    const int linhas = bench::Tamanho(10000, 100);
    // Static like the database: the rows of earlier runs stay in the table, so the numbering has
    // to go on from where it stopped.
    static int primeiro = 1;
    std::vector<double> importar, insercoes, razoes;
    for (auto _ : state) {
        const TPlanilha p = Planilha(linhas, primeiro);
        TImportacaoCFrete imp;
        imp.Empresa = 1;
        imp.Fornecedor = 61;
        imp.Lancamento = QDate(2026, 3, 18);
        const auto inicio = Relogio::now();
        // Leaves at once when the count differs, so a partial import never enters the medians and
        // no counters are set.
        if (ImportarConhecimentosFrete(p, imp) != linhas) {
            state.SkipWithError("the sheet was not imported whole");
            return;
        }
        const double ms = Ms(inicio);
        const double bare = Insercoes(linhas, primeiro);
        // Moves on after both sides have used the range, so the next import starts at 10,001 and
        // does not meet numbers already stored.
        primeiro += linhas;
        importar.push_back(ms);
        insercoes.push_back(bare);
        razoes.push_back(ms / bare);
    }
    state.counters["ms_importar"] = Mediana(importar);
    state.counters["ms_insercoes"] = Mediana(insercoes);
    // Takes the median of the per-run ratios, which can differ from the ratio of the two medians.
    // Imports of 400, 600 and 450 ms against 100, 200 and 90 ms give ratios 4, 3 and 5, so 4,
    // while the medians alone would give 4.5.
    bench::Razao(state, "importar/insercoes", Mediana(razoes), 5);
}
BENCHMARK(BM_ImportacaoConhecimentosFrete)->Unit(benchmark::kSecond)->Iterations(bench::Tamanho(3, 1));

} // namespace

int main(int argc, char** argv) { return tavoren::bench::ExecutarBenchmarks(argc, argv); }
