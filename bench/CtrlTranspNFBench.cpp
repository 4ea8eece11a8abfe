// The transport control's list over 100,000 sales invoices of two companies (200 clients, two drivers): the screen's
// "Selecionar" (the statement, the grid's data set, its mark column and totals) against a bare select of the same
// invoices' columns the list shows, straight from nf, in turn, in one run (counter "lista/sql", at most 3). A select
// of every column of nf would cost the bare side as much as the list and hide half a second added to it. Run by
// hand, it starts a private cluster of its own.
#include "BancoBench.h"
#include "TelasBench.h"
#include "framework/data/Sessao.h"
#include "logistics/transport/UnFormCtrlTranspNF.h"
#include "tests/support/ScriptedAnswers.h"

#include <QCheckBox>
#include <QPushButton>

using namespace tavoren;

namespace {

const int kNotas = bench::Tamanho(100000, 500);

struct Banco : bench::BancoClonado {
    Banco()
    {
        Executar(QStringLiteral(
                     "insert into emp (empparcod) select 2 where not exists (select 1 from emp where empparcod = 2);"
                     "insert into par (parcod, pardes, parfan, parsit) select g, 'CLIENTE ' || g, 'FANTASIA ' || g, 'A' "
                     "  from generate_series(1000, 1201) g;"
                     "insert into mot (motparcod, motcnhvalidade) values (1200, now() + interval '1 year'), (1201, now() + "
                     "  interval '1 year');"
                     "insert into opnf (opnfcod, opnfdes, opnfsta, opnftopnfcod, opnfnat) values (910, 'VENDA', 'G', "
                     "  'VE', 'S') on conflict do nothing;"
                     "insert into nf (nfcod, nfempparcod, nfnum, nfserie, nfparcod, nfopnfcod, nfsta, nfvc, nfdemi, "
                     "  nfdlan, nfmotcod, nfpvcarcod) select g, 1 + g % 2, g, '1', 1000 + g % 200, 910, 'N', g % 1000, "
                     "  current_date - g % 300, current_date - g % 300, 1200 + g % 2, g % 50 from generate_series(1, %1) g;"
                     "analyze nf; analyze par; analyze opnf")
                     .arg(kNotas));
        Sessao().Empresa = 1;
    }
};

void BM_ListaCtrlTranspNF(benchmark::State& state)
{
    static Banco banco;
    test::ScriptedAnswers respostas;
    respostas.AceitarAvisos();
    auto* f = new TFormCtrlTranspNF;
    f->show();
    f->CheckQualquerData->setChecked(true);
    const QVariantList valores;
    TQuery simples(QStringLiteral("select nfnum, nfserie, nfparcod, nfdemi, nfvc, nfpvcarcod, nfmotcod, nfempparcod "
                                  "from nf where nfopnfcod = 910 and nfsta <> 'EX' order by nfnum"));
    auto* selecionar = f->findChild<QPushButton*>(QStringLiteral("bbSelecionar"));
    bench::MedirListaContraSQL(
        state, 3,
        [&] {
            selecionar->click();
            return f->QNotas.RecordCount();
        },
        simples, QVariant(valores), kNotas);
    delete f;
}
BENCHMARK(BM_ListaCtrlTranspNF)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(bench::Tamanho(2.0, 0.000001));

} // namespace

int main(int argc, char** argv) { return tavoren::bench::ExecutarBenchmarksTelas(argc, argv); }
