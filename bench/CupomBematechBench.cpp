// A coupon of many items on a Bematech printer through the fiscal printer component and its driver (the simulated
// printer of a pseudo-terminal, no pause after a command), against the same frames written and their answers read
// by a bare loop on the same line, in turn (counter "driver/bare": what the component, the driver's framing, status
// decoding and the command cycle cost over the bytes themselves).
#include "ExecucaoBench.h"
#include "devices/VUVuECF.h"
#include "devices/devicelayer/VUVuDevice.h"
#include "tests/support/BematechSimulada.h"

#include <QApplication>

#include <cstdlib>

using namespace tavoren;

namespace {

void BM_CupomBematech(benchmark::State& state)
{
    const int itens = bench::Tamanho(300, 5);
    test::TImpressoraSimulada impressora(std::make_unique<test::TProtocoloBematechSimulado>());
    TVUVuECF ecf;
    ecf.SetModelo(ecfBematech);
    ecf.SetPorta(impressora.Porta());
    ecf.SetTimeOut(3);
    ecf.SetExibeMensagem(false);
    ecf.SetBloqueiaMouseTeclado(false);
    ecf.SetIntervaloAposComando(0);
    ecf.Ativar();
    ecf.CarregaAliquotas();
    ecf.CarregaFormasPagamento();

    auto cupom = [&] {
        ecf.AbreCupom();
        for (int i = 0; i < itens; ++i)
            ecf.VendeItem(QString::number(1000 + i), QStringLiteral("PRODUTO %1").arg(i), QStringLiteral("T01"), 1, 2.50, 0,
                          QStringLiteral("UN"), QStringLiteral("$"));
        ecf.SubtotalizaCupom(0);
        ecf.EfetuaPagamento(QStringLiteral("01"), 2.50 * itens);
        ecf.FechaCupom();
    };
    // The frames of one coupon and what the printer answered each.
    impressora.LimparComandos();
    cupom();
    const QList<QByteArray> quadros = impressora.Quadros();
    const QList<QByteArray> respostas = impressora.Respostas();
    if (quadros.size() < itens || quadros.size() != respostas.size())
        std::abort();

    TVUVuDevice& porta = ecf.Device();
    auto nua = [&] {
        for (qsizetype i = 0; i < quadros.size(); ++i) {
            porta.EnviaString(QString::fromLatin1(quadros[i]));
            if (porta.LeString(3000, int(respostas[i].size())).size() != respostas[i].size())
                std::abort();
        }
    };
    bench::Relogio::duration d{}, n{};
    for (auto _ : state) {
        const auto t0 = bench::Relogio::now();
        cupom();
        const auto t1 = bench::Relogio::now();
        nua();
        const auto t2 = bench::Relogio::now();
        d += t1 - t0;
        n += t2 - t1;
    }
    state.counters["itens"] = itens;
    bench::Razao(state, "driver/bare", double(d.count()) / double(std::max<qint64>(n.count(), 1)), 3);
    ecf.Desativar();
}
BENCHMARK(BM_CupomBematech)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    return bench::Executar(argc, argv);
}
