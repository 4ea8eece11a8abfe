// A CT-e with 990 NF-e keys (about 79 KB, the size of the NF-e benches' document) signed by the project's signer,
// and signed, read into a fresh model and its signature verified over one reading of the signed text, each against
// one raw RSA-2048 signature made in the same run with the same key. Aims, the NF-e figures: signing at most 3.5
// raw signatures ("assinatura/rsa"), the three together at most 7 ("leitura+assinatura/rsa"). All three are
// measured in turn in one loop, so they see the same load.
#include "ExecucaoBench.h"
#include "AssinaturaBench.h"
#include "cte/xml/CTeR.h"
#include "cte/xml/CTeW.h"
#include "tests/cte/CTeTeste.h"

#include <chrono>
#include <memory>
#include <cstdlib>

using namespace tavoren;
using namespace tavoren::cte;

namespace {

struct Ambiente : bench::ChaveBench {
    QString cte;

    Ambiente()
    {
        const teste::FusoDoEstado fuso;
        TCTe documento;
        teste::PreencherCTe(documento);
        TInfNFeCollection& lista = documento.infCTeNorm.infDoc.infNFe;
        lista.Clear();
        for (int i = 0; i < 990; ++i)
            lista.Add()->chave = teste::ChaveTeste(55, 1000 + i);
        TCTeW w(documento);
        w.GerarXml();
        cte = w.Gerador.ArquivoFormatoXML;
    }

    QString Assinar() { return ssl.Assinar(cte, QStringLiteral("CTe"), QStringLiteral("infCte")); }

    // Signs the document, then reads the signed text into a fresh model and verifies its signature, over one
    // reading of the text, as a received document is loaded (the NF-e reader's CarregarXml).
    void LerAssinarVerificar()
    {
        const QString assinado = Assinar();
        const auto documento = std::make_shared<const dfe::TDocumentoXML>(assinado.toUtf8(), "Id");
        TCTe lido;
        TCTeR r(lido);
        r.Leitor.DefinirArquivo(assinado, documento);
        r.LerXml();
        QString erro;
        if (!ssl.VerificarAssinatura(*documento, erro, QStringLiteral("infCte")) ||
            lido.infCTeNorm.infDoc.infNFe.Count() != 990 ||
            lido.infCTeNorm.infDoc.infNFe[989].chave != teste::ChaveTeste(55, 1000 + 989))
            std::abort();
        benchmark::DoNotOptimize(lido.signature.DigestValue.constData());
    }
};

Ambiente& Amb()
{
    static Ambiente a;
    return a;
}

void BM_AssinarCTe(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(Amb().Assinar().constData());
    state.counters["caracteres"] = double(Amb().cte.size());
}
BENCHMARK(BM_AssinarCTe)->Unit(benchmark::kMicrosecond);

void BM_AssinaturaCTeEmProporcao(benchmark::State& state)
{
    Ambiente& a = Amb();
    using Relogio = std::chrono::steady_clock;
    Relogio::duration rsa{}, assinatura{}, leitura{};
    for (auto _ : state) {
        const auto t0 = Relogio::now();
        a.AssinaturaRSA();
        const auto t1 = Relogio::now();
        benchmark::DoNotOptimize(a.Assinar().constData());
        const auto t2 = Relogio::now();
        a.LerAssinarVerificar();
        const auto t3 = Relogio::now();
        rsa += t1 - t0;
        assinatura += t2 - t1;
        leitura += t3 - t2;
    }
    bench::Razao(state, "assinatura/rsa", double(assinatura.count()) / double(rsa.count()), 3.5);
    bench::Razao(state, "leitura+assinatura/rsa", double(leitura.count()) / double(rsa.count()), 7);
}
BENCHMARK(BM_AssinaturaCTeEmProporcao)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return tavoren::bench::Executar(argc, argv); }
