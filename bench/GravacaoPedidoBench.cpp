// "Gravar" of a 100-line order against the bare inserts of the same rows in one transaction, in one run:
// "gravar/inserir" is the ratio of the two mean times (the save locks the order, client and stock rows, attends each
// line by its key under the sales restriction, sums the totals, checks credit and moves the reservation). Run by
// hand, it starts a private cluster of its own.
#include "BancoBench.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "sales/rules/UnGravacaoPedido.h"

using namespace tavoren;

namespace {

constexpr int kLinhas = 100;

struct Banco : bench::BancoClonado {
    Banco()
    {
        Executar("insert into marcas values (1, 'MARCA'); insert into depp values (1, 'DEPARTAMENTO');"
                 "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) "
                 "  select g, 'PRODUTO ' || g, 1, 1, '19053100' from generate_series(1, 100) g;"
                 "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uvemult, uvessegcod) "
                 "  select g, g, 'P', 'UN', 1, 1 from generate_series(1, 100) g;"
                 "insert into est (estempparcod, estprocod, estqtde) select 1, g, 1000 from generate_series(1, 100) g;"
                 "insert into restrvenda select 1, g, g, 500, 30 from generate_series(1, 100, 2) g;"
                 "insert into par (parcod, pardes, parcnpjcpf) values (50, 'CLIENTE', '12345678000199');"
                 "insert into cli (cliparcod, clilim) values (50, 1000000);"
                 "insert into plpg (plpgcod, plpgdes, plpgpzmedio) values (2, '30 DIAS', 30);"
                 "insert into tc (tccod, tcdes, tctdoc) values (3, 'BOLETO', 'BO');"
                 "insert into opnf (opnfcod, opnfdes, opnfsta, opnftopnfcod) values (1, 'VENDA', 'G', 'VE');"
                 "update conf set conftravaprodutosemestoque = 'S' where confempparcod = 1;"
                 "insert into pv (pvcod, pvempparcod, pvsta, pvopnfcod, pvcliparcod, pvplpgcod, pvtccod, "
                 "  pvcadhorario) values (1, 1, 'AA', 1, 50, 2, 3, now())");
        Sessao().Empresa = 1;
    }
};

void inserirLinhas()
{
    for (int i = 1; i <= kLinhas; ++i)
        ExecutarComando(QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviseq, "
                                       "pviuvessegcod, pviqtde, pviuvemult, pvivv) values (1, 1, :0, :1, :2, 1, 3, 1, "
                                       "12.5)"),
                        QVariantList{i, i, i});
}

void BM_GravarPedido(benchmark::State& state)
{
    static Banco banco;
    const auto gravar = [] {
        TGravacaoPedido g(1, 1, {QStringLiteral("AA"), QStringLiteral("AA"), false, false});
        g.Bloquear();
        inserirLinhas();
        g.AtenderItens();
        g.VerificarCredito();
        g.AtualizarBloqueioESupervisor();
        ExecutarComando(QStringLiteral("select f_ratear_frete_pedido(:0)"), 1);
        g.AtualizarReserva();
    };
    bench::MedirGravarContraInserir(state, 3, inserirLinhas, gravar);
}
BENCHMARK(BM_GravarPedido)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) { return tavoren::bench::ExecutarBenchmarks(argc, argv); }
