// A basket order saved against bare inserts of the same rows, in one run: a new order of 2 baskets whose
// composition has 60 components (the number drawn, the order and client locked, the line written, the components
// priced by the client's book and written as items, the stock rows locked and the reservation moved) against the
// order, its line and its 60 items inserted bare, one statement a row, in one transaction - "gravar/inserir", at
// most 5. Each side's mean of rolled-back transactions, warmed first. Run by hand, it starts a private cluster of
// its own.
#include "BancoBench.h"
#include "framework/data/Database.h"
#include "framework/data/EventosConsulta.h"
#include "serviceorders/baskets/UnGravacaoPedidoCesta.h"

using namespace tavoren;

namespace {

// Components are numbered from 1 to this count, and the same number serves as product, packaging
// and sequence on both sides of the comparison.
const int kComponentes = bench::Tamanho(60, 5);
// Must stay above kComponentes: the basket is itself a row in the product and packaging tables,
// and a component with the same code would collide with it.
constexpr int kCesta = 100000;

// Builds a client whose price book 901 prices every component, and a basket made of all of them.
// Component g goes in with quantity 1 + g % 3 at price 2 + g % 7, so component 4 has quantity 2 at
// 6. Components have 1,000 in stock and the basket itself none.
struct Banco : bench::BancoClonado {
    Banco()
    {
        // ITENS and CESTA are replaced as plain text wherever they occur in capitals, inside
        // quoted descriptions too, so any word added here that contains one of them changes as
        // well. The 'CB' row is inserted just when it is missing, and the basket's stock row looks
        // its code up by that abbreviation instead of assuming 91. Operation 213 is forced to
        // status 'G' even if the cloned database already has it.
        Executar(QStringLiteral(
                     "insert into app (appcod, appdes, appsigla) select 91, 'CESTA BASICA', 'CB' where not exists "
                     " (select 1 from app where appsigla = 'CB');"
                     "insert into app (appcod, appdes, appsigla) values (92, 'MERCEARIA', 'ME') on conflict do nothing;"
                     "insert into depp (deppcod, deppdes) values (1, 'MERCEARIA');"
                     "insert into marcas (marcascod, marcasdes) values (1, 'MARCA') on conflict do nothing;"
                     "insert into pro (procod, prodes, prodeppcod, promarcascod, proncm) select g, 'PRODUTO ' || g, 1, 1,"
                     " '10063021' from generate_series(1, ITENS) g;"
                     "insert into pro (procod, prodes, prodeppcod, promarcascod, proncm) values (CESTA, 'CESTA', 1, 1, '1');"
                     "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult, uvedivunit, uvessegcod, "
                     " uvedispven) select g, g, 'P', 'PCT', 'UN', 1, 1, 1, 'S' from generate_series(1, ITENS) g;"
                     "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult, uvedivunit, uvessegcod, "
                     " uvedispven) values (CESTA, CESTA, 'P', 'CESTA', 'UN', 1, 1, 1, 'S');"
                     "insert into est (estempparcod, estprocod, estqtde, estqtderes, estqtdebloq, estqtdepend, "
                     " estqtdediverg, estappcod, estcustocompra, estcustoreal) select 1, g, 1000, 0, 0, 0, 0, 92, 1, 1 "
                     " from generate_series(1, ITENS) g;"
                     "insert into est (estempparcod, estprocod, estqtde, estqtderes, estqtdebloq, estqtdepend, "
                     " estqtdediverg, estappcod) values (1, CESTA, 0, 0, 0, 0, 0, (select appcod from app where "
                     " appsigla = 'CB'));"
                     "insert into cbi (cbicbprocod, cbiitemprocod, cbiqtde) select CESTA, g, 1 + g % 3 from "
                     " generate_series(1, ITENS) g;"
                     "insert into lp (lpcod, lpdes, lpempparcod) values (901, 'LIVRO', 1);"
                     "insert into preco (precolpcod, precoprocod, precodisp, precovlvendaatual, precodesc, precoaum) "
                     " select 901, g, 'S', 2 + g % 7, 0, 0 from generate_series(1, ITENS) g;"
                     "insert into par (parcod, pardes, parsit) values (50, 'CLIENTE', 'A');"
                     "insert into cli (cliparcod, clilpcod, clilim) values (50, 901, 1000000);"
                     "insert into plpg (plpgcod, plpgdes, plpgpzmedio) values (2, '30 DIAS', 30);"
                     "insert into tc (tccod, tcdes, tctdoc) values (3, 'BOLETO', 'BO');"
                     "insert into opnf (opnfcod, opnfdes, opnfsta, opnftopnfcod) values (213, 'VENDA', 'G', 'VE') on "
                     " conflict (opnfcod) do update set opnfsta = 'G';"
                     "analyze pro; analyze uve; analyze est; analyze cbi; analyze preco")
                     .replace(QStringLiteral("ITENS"), QString::number(kComponentes))
                     .replace(QStringLiteral("CESTA"), QString::number(kCesta)));
    }
};

// The same rows written bare: the order, its line and each item, one insert each.
void Inserir()
{
    // A sequence does not go back when a transaction is rolled back, so each repetition gets a new
    // order number. Drawing it here also puts that cost on the bare side, as the save draws its
    // own.
    const int pedido = AbrirConsultaValor(QStringLiteral("select nextval('pv_pvcod_seq')")).toInt();
    ExecutarComando(QStringLiteral("insert into pv (pvcod, pvnumped, pvempparcod, pvcanal, pvsta, pvcliparcod, pvplpgcod, "
                                   "pvtccod, pvopnfcod, pvvltotal, pvcadhorario) values (:0, :1, 1, 'BR', 'AA', 50, 2, "
                                   "3, 213, 162, now())"),
                    QVariantList{pedido, pedido});
    // The amounts are given ready made and have to agree with the line built in
    // BM_GravacaoPedidoCesta: 2 baskets at 81 make 162, the same total as in the order's header.
    ExecutarComando(QStringLiteral("insert into pvicb (pvipvempparcod, pvipvcod, pviprocod, pviuvecod, pviqtde, "
                                   "pviqtdeate, pviqtdeatecar, pvivltab, pvivlven, pvivltotal) values (1, :0, :1, :2, 2, "
                                   "2, 2, 81, 81, 162)"),
                    QVariantList{pedido, kCesta, kCesta});
    // One statement per component, so 60 components cost 60 round trips. Each row carries the
    // basket's code beside its own product, and fixed amounts, 2 at 3 making 6, since nothing is
    // looked up or priced on this side.
    for (int i = 1; i <= kComponentes; ++i)
        ExecutarComando(QStringLiteral("insert into pvi (pvipvempparcod, pvipvcod, pviprocod, pviuvecod, pviuvessegcod, "
                                       "pviuvemult, pviqtde, pviqtdeate, pviqtdeatecar, pvivltab, pvivlven, pvivv, "
                                       "pvivltotal, pvicbprocod, pviseq, pvicanal) values (1, :0, :1, :2, 1, 1, 2, 2, 2, "
                                       "3, 3, 3, 6, :3, :4, 'TL')"),
                        QVariantList{pedido, i, i, kCesta, i});
}

// The save runs inside a lambda that MedirGravarContraInserir calls, so a failure is carried out
// through gravou and reported after the measurement.
void BM_GravacaoPedidoCesta(benchmark::State& state)
{
    static Banco banco;
    bool gravou = true;
    bench::MedirGravarContraInserir(state, 5, Inserir, [&] {
        // Header and order are built anew on every call, so nothing the save may write into them
        // reaches the next repetition. The codes are those seeded in Banco: client 50, plan 2 and
        // billing type 3.
        TCabecalhoGravacaoCesta c;
        c.Empresa = 1;
        c.Usuario = 2;
        c.Cliente = 50;
        c.Plano = 2;
        c.Cobranca = 3;
        TPedidoCesta p;
        TLinhaCesta l;
        l.Produto = l.Embalagem = kCesta;
        l.Sigla = QStringLiteral("CB");
        // Quantities and money are expressed in multiples of their unit constants, so a bare 2 or
        // 81 would be a different amount. In units the line reads multiplier 1, quantity 2, price
        // 81 and total 162.
        l.Multiplicador = kUnidadeQuantidade;
        l.Quantidade = 2 * kUnidadeQuantidade;
        l.ValorTabela = l.ValorVenda = 81 * kUnidadeValor;
        l.ValorTotal = 162 * kUnidadeValor;
        p.Linhas << l;
        // Has to follow the append, because the totals are worked out from the lines the order
        // holds at that moment.
        RecalcularTotaisPedido(p);
        int dono = 0;
        try {
            GravarPedidoCesta(dbkuo(), c, p, nullptr, &dono);
        } catch (const std::exception& erro) {
            // The exception stops here so that the remaining repetitions still run; its text goes
            // to the error stream, as the message given to SkipWithError below is a fixed one.
            std::cerr << erro.what() << "\n";
            gravou = false;
        }
    });
    // One failed save is enough to discard the result, because a save cut short by an exception
    // would lower the mean and flatter the ratio.
    if (!gravou)
        state.SkipWithError("the basket order was not saved");
    state.counters["componentes"] = kComponentes;
}
BENCHMARK(BM_GravacaoPedidoCesta)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    return bench::ExecutarBenchmarks(argc, argv);
}
