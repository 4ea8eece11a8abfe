// A transfer of 500 items between two companies saved through GravarTransferenciaEstoque (numbering, both companies'
// stock rows locked, the outgoing and entry invoices with their items in one statement each, every exit and entry
// through the stock functions with its movement, the destination's blocked stock recomputed) against bare statements
// over the same rows in the same run: the two invoices, one INSERT per item of each, and one UPDATE of each
// company's stock row per item. "servico/bare" is the ratio (target: at most 5). Run by hand, it starts a private
// cluster of its own.
#include "BancoBench.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/UnControleTransacao.h"
#include "stock/transfers/UnGravacaoTransfEstoque.h"

using namespace tavoren;

namespace {

// Both the seeding and the transfer run on this count: product codes 1 to kItens must exist in
// pro, uve and est before a transfer names them, so the two loops must keep the same upper bound.
const int kItens = bench::Tamanho(500, 20);

struct Banco : bench::BancoClonado {
    // The base class is constructed first, so these statements run with the clone already
    // constructed.
    Banco()
    {
        // Bare opens its transaction through TControleTransacao, so the database is set here,
        // before the first run.
        TControleTransacao::DefinirDatabase(&dbkuo());
        // Packaging codes equal product codes, which lets the transfer use one number for both.
        // Each product starts with 1,000,000 units in each company, far above the 2 units a pass
        // moves. Operation 900 names 901, the entry operation, in opnfcorresp. The closing analyze
        // gives the planner statistics on the rows just loaded.
        Executar(QStringLiteral(
                     "insert into par (parcod, pardes) values (2000, 'FILIAL') on conflict do nothing;"
                     "insert into emp (empparcod) values (2000) on conflict do nothing;"
                     "insert into unidade (uncod, undes) values ('UN', 'UNIDADE') on conflict do nothing;"
                     "insert into marcas (marcascod, marcasdes) values (1, 'MARCA') on conflict do nothing;"
                     "insert into depp (deppcod, deppdes) values (1, 'DEPTO') on conflict do nothing;"
                     "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) select g, 'PRODUTO ' || g, 1, 1,"
                     " '10063021' from generate_series(1, %1) g;"
                     "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult) select g, g, 'P', 'UNIDADE',"
                     " 'UN', 1 from generate_series(1, %1) g;"
                     "insert into est (estempparcod, estprocod, estqtde, estqtdecont, estqtderes, estqtdebloq,"
                     " estqtdepend, estqtdediverg, estusacontrolelote) select e, g, 1000000, 1000000, 0, 0, 0, 0, 'N'"
                     " from generate_series(1, %1) g, (values (1), (2000)) v(e);"
                     "insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta, opnfesp, opnfestpend,"
                     " opnfcorresp, opnfcfopcode, opnfcfopcodi, opnfpis_cst) values"
                     " (901, 'ENTRADA DE TRANSFERENCIA', 'E', 'A', 'TF', 'GC', 'NF', 'N', null, 1152, 2152, '50'),"
                     " (900, 'TRANSFERENCIA', 'S', 'A', 'TF', 'GC', 'NF', 'N', 901, null, null, null);"
                     "insert into lay (laycod, laydes) values (60, 'TRANSFERENCIAS') on conflict (laycod) do update set laydes = excluded.laydes;"
                     "insert into el (elempparcod, ellaycod, elnfnum, elnfserie) values (1, 60, 0, '2');"
                     "insert into eol (eolempparcod, eolopnfcod, eollaycod) values (1, 900, 60);"
                     "analyze est; analyze pro; analyze uve")
                     .arg(kItens));
    }
};

// Builds the one input that both sides of the comparison take, from company 1 to company 2000,
// using the codes seeded by Banco.
TTransferenciaEstoque transferencia()
{
    TTransferenciaEstoque t;
    t.Origem = 1;
    t.Destino = 2000;
    t.Operacao = 900;
    t.Usuario = 2;
    for (int p = 1; p <= kItens; ++p) {
        TItemTransferencia i;
        i.Produto = p;
        i.Embalagem = p;
        i.DescricaoEmbalagem = QStringLiteral("UNIDADE");
        i.Unidade = QStringLiteral("UN");
        // The result of DeTexto is dereferenced unchecked here and below, so these literals must
        // stay valid decimals.
        i.Multiplicador = *TDecimal::DeTexto(QStringLiteral("1"));
        i.Quantidade = *TDecimal::DeTexto(QStringLiteral("2"));
        i.Valor = *TDecimal::DeTexto(QStringLiteral("3.5"));
        // The line total, not the unit price: 2 * 3.5 = 7. Bare writes this figure to nfivl.
        i.Impostos.Valor = i.Quantidade * i.Valor;
        t.Itens << i;
    }
    return t;
}

double Servico(const TTransferenciaEstoque& t)
{
    const auto inicio = bench::Relogio::now();
    GravarTransferenciaEstoque(dbkuo(), t);
    return bench::Ms(inicio);
}

// The same rows by bare statements in one transaction.
double Bare(const TTransferenciaEstoque& t)
{
    // This variable has two uses: its value is the start time, and its address is the first
    // argument of Executar. The clock starts before the transaction, so opening and closing it
    // count in the result.
    const auto inicio = bench::Relogio::now();
    TControleTransacao::Executar(&inicio, [&] {
        // Pass 0 is the exit from company 1 with 2000 as partner, pass 1 the mirrored entry. With
        // 500 items the two passes make 2 invoice inserts, 1,000 item inserts and 1,000 stock
        // updates.
        for (int n = 0; n < 2; ++n) {
            const int nota = int(ObterProximoValorSequencia(QStringLiteral("nf_nfcod_seq")));
            const int empresa = n == 0 ? 1 : 2000, parceiro = n == 0 ? 2000 : 1;
            // The fresh sequence value serves as both code and invoice number, so repeated runs
            // don't reuse a number within series 'B'.
            ExecutarComando(QStringLiteral("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfsta, "
                                           "nfopnfcod) values (:0, :1, :2, :3, 'B', 'FT', 900)"),
                            QVariantList{nota, empresa, parceiro, nota});
            // Restarts for each invoice, so both number their items from 1.
            int seq = 0;
            for (const TItemTransferencia& i : t.Itens) {
                ExecutarComando(QStringLiteral("insert into nfi (nfinfcod, nfinfempparcod, nfinfparcod, nfiseq, nfiprocod, "
                                               "nfiuvecod, nfiuvedes, nfiuveun, nfiuvemult, nfiqtde, nfivl) values (:0, "
                                               ":1, :2, :3, :4, :5, :6, :7, :8, :9, :10)"),
                                QVariantList{nota, empresa, parceiro, ++seq, i.Produto, i.Embalagem,
                                             i.DescricaoEmbalagem, i.Unidade, i.Multiplicador.Texto(),
                                             i.Quantidade.Texto(), i.Impostos.Valor.Texto()});
                // The 2 repeats the quantity set in transferencia() and must change with it. A
                // product at 1,000,000 in both companies goes to 999,998 at the origin and
                // 1,000,002 at the destination.
                ExecutarComando(QStringLiteral("update est set estqtde = estqtde + :0 where estempparcod = :1 and "
                                               "estprocod = :2"),
                                QVariantList{n == 0 ? -2 : 2, empresa, i.Produto});
            }
        }
    });
    return bench::Ms(inicio);
}

void BM_TransferenciaEstoque(benchmark::State& state)
{
    // Static, so the clone and its seed are made once even if the library calls this function
    // again, and outside the timed loop.
    static Banco banco;
    const TTransferenciaEstoque t = transferencia();
    double servico = 0, bare = 0;
    for (auto _ : state) {
        // Its time is discarded, but its rows stay: the measured runs work on tables that already
        // hold this transfer.
        Servico(t); // warm-up
        bare = Bare(t);
        servico = Servico(t);
    }
    state.counters["ms_servico"] = servico;
    state.counters["ms_bare"] = bare;
    // For example, 40 ms against 10 ms gives 4, within the target of 5.
    bench::Razao(state, "servico/bare", servico / bare, 5);
}
// One iteration already holds three full saves. The library's own time covers them all, warm-up
// included, so read the ms counters for each side.
BENCHMARK(BM_TransferenciaEstoque)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) { return tavoren::bench::ExecutarBenchmarks(argc, argv); }
