// "&Gravar" of a 100-line retail order against the bare inserts of the same rows (its header and lines) in one
// transaction, in one run: "gravar/inserir" is the ratio of the two mean times; target at most 10. The save writes
// the header and the lines, locks the order, client and stock rows, attends each line, checks the credit, moves the
// reservation through the stock functions, stamps the commission rates and writes the history. Run by hand, it
// starts a private cluster of its own.
#include "BancoBench.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "retail/UnGravacaoPVvarejo.h"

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
                 "insert into ce (cecod, cedes) values (1, 'GERAL'); insert into cr (crcod, crdes) values (1, 'TABELA');"
                 "insert into crce (crceempparcod, crcecrcod, crcececod, crceperccom) values (1, 1, 1, 2);"
                 "insert into est (estempparcod, estprocod, estqtde, estcecod) select 1, g, 1000, 1 "
                 "  from generate_series(1, 100) g;"
                 "insert into par (parcod, pardes, parcnpjcpf) values (50, 'CLIENTE', '12345678000199'), "
                 "  (7, 'VENDEDOR', '');"
                 "insert into rca (rcaparcod, rcacrcod) values (7, 1);"
                 "insert into cli (cliparcod, clilim) values (50, 1000000);"
                 "insert into pp (ppcod, ppdes, pp_pz_medio, ppcom) values (2, '30 DIAS', 30, 'S');"
                 "insert into tc (tccod, tcdes, tctdoc) values (3, 'BOLETO', 'BO');"
                 "insert into opnf (opnfcod, opnfdes, opnfsta, opnftopnfcod) values (1, 'VENDA', 'G', 'VE');"
                 "update conf set conftravaprodutosemestoque = 'S' where confempparcod = 1");
        Sessao().Empresa = 1;
        Sessao().Usuario = 7;
    }
};

const char* const kCabecalho =
    "insert into pv (pvcod, pvempparcod, pvca, pvsta, pvparcod, pvcliparcod, pvopnfcod, pvtccod, pvppcod, pvdprog) "
    "values (1, 1, 'BL', 'AA', 7, 50, 1, 3, 2, now())";

QList<QVariantMap> linhas()
{
    QList<QVariantMap> r;
    for (int i = 1; i <= kLinhas; ++i)
        r << QVariantMap{{"pviprocod", i}, {"pviuvecod", i}, {"pviuvessegcod", 1}, {"pviuvemult", "1"},
                         {"pviqtde", "3"}, {"pviqtdeate", "3"}, {"pviqtdeatecar", "0"}, {"pvivltab", "12.5000"},
                         {"pvivv", "12.5000"}, {"pvivvate", "12.5000"}, {"pvi_ca", "BL"}};
    return r;
}

void inserir()
{
    ExecutarComando(QString::fromLatin1(kCabecalho));
    for (int i = 1; i <= kLinhas; ++i)
        ExecutarComando(QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviseq, pviprocod, pviuvecod, "
                                       "pviuvessegcod, pviuvemult, pviqtde, pviqtdeate, pvivltab, pvivv, pvivvate, "
                                       "pvi_ca) values (1, 1, :0, :1, :2, 1, 1, 3, 3, 12.5, 12.5, 12.5, 'BL')"),
                        QVariantList{i, i, i});
}

void BM_GravarPedidoVarejo(benchmark::State& state)
{
    static Banco banco;
    const QList<QVariantMap> itens = linhas();
    const auto gravar = [&] {
        TOpcoesGravacaoVarejo o;
        o.StatusEscolhido = QStringLiteral("AA");
        o.Novo = true;
        o.Operacao = 1;
        TGravacaoPVvarejo(1, 1, o).Gravar([] { ExecutarComando(QString::fromLatin1(kCabecalho)); }, itens);
    };
    bench::MedirGravarContraInserir(state, 10, inserir, gravar);
}
BENCHMARK(BM_GravarPedidoVarejo)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) { return tavoren::bench::ExecutarBenchmarks(argc, argv); }
