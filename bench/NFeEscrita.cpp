// Writing a 50-item NF-e against one RSA-2048 signature, the step that follows it when a document is issued.
// The document should cost at most a quarter of the signature.
#include "model/NFeW.h"

#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>

#include <QFile>

#include <chrono>
#include <cstdlib>
#include <memory>

using namespace tavoren::nfe;

namespace {

void PreencherItem(TDetCollectionItem& det, int n)
{
    TProd& p = det.Prod;
    p.nItem = n;
    p.cProd = QStringLiteral("PRD%1").arg(n, 5, 10, QLatin1Char('0'));
    p.cEAN = QStringLiteral("7891000315507");
    p.xProd = QStringLiteral("ARROZ TIPO 1 & FEIJÃO CARIOCA <PACOTE> 5KG ITEM %1").arg(n);
    p.NCM = QStringLiteral("10063021");
    p.CEST = QStringLiteral("1700700");
    p.CFOP = QStringLiteral("5102");
    p.uCom = QStringLiteral("UN");
    p.qCom = 12.0 + n;
    p.vUnCom = 23.4567;
    p.vProd = (12.0 + n) * 23.4567;
    p.cEANTrib = p.cEAN;
    p.uTrib = QStringLiteral("UN");
    p.qTrib = p.qCom;
    p.vUnTrib = p.vUnCom;
    p.vDesc = 1.25;
    p.xPed = QStringLiteral("PED-4471");
    p.nItemPed = QString::number(n);

    TImposto& t = det.Imposto;
    t.vTotTrib = 42.17;
    t.ICMS.orig = oe0;
    t.ICMS.CST = n % 2 ? cst00 : cst10;
    t.ICMS.modBC = dbiValorOperacao;
    t.ICMS.vBC = p.vProd;
    t.ICMS.pICMS = 18;
    t.ICMS.vICMS = double(p.vProd) * 0.18;
    t.ICMS.modBCST = dbisMargemValorAgregado;
    t.ICMS.pMVAST = 40;
    t.ICMS.vBCST = double(p.vProd) * 1.4;
    t.ICMS.pICMSST = 18;
    t.ICMS.vICMSST = double(p.vProd) * 0.072;
    t.IPI.cEnq = QStringLiteral("999");
    t.IPI.CST = ipi50;
    t.IPI.vBC = p.vProd;
    t.IPI.pIPI = 5;
    t.IPI.vIPI = double(p.vProd) * 0.05;
    t.PIS.CST = pis01;
    t.PIS.vBC = p.vProd;
    t.PIS.pPIS = 1.65;
    t.PIS.vPIS = double(p.vProd) * 0.0165;
    t.COFINS.CST = cof01;
    t.COFINS.vBC = p.vProd;
    t.COFINS.pCOFINS = 7.6;
    t.COFINS.vCOFINS = double(p.vProd) * 0.076;
    det.infAdProd = QStringLiteral("Lote 2024/03 - validade 12 meses");
}

void PreencherNFe(TNFe& nfe, int itens)
{
    nfe.infNFe.versao = 4.00;
    TIde& ide = nfe.Ide;
    ide.cUF = 35;
    ide.cNF = 12345678;
    ide.natOp = QStringLiteral("VENDA DE MERCADORIA");
    ide.modelo = 55;
    ide.serie = 1;
    ide.nNF = 4471;
    ide.dEmi = QDateTime(QDate(2024, 3, 5), QTime(10, 20, 30));
    ide.dSaiEnt = ide.dEmi;
    ide.tpNF = tnSaida;
    ide.cMunFG = 3550308;
    ide.tpImp = tiRetrato;
    ide.tpAmb = taHomologacao;
    ide.indFinal = cfConsumidorFinal;
    ide.indPres = pcPresencial;
    ide.verProc = QStringLiteral("Tavoren 1.0");
    TEmit& e = nfe.Emit;
    e.CNPJCPF = QStringLiteral("11222333000181");
    e.xNome = QStringLiteral("DISTRIBUIDORA ORVANE LTDA");
    e.EnderEmit.xLgr = QStringLiteral("RUA DAS FLORES");
    e.EnderEmit.nro = QStringLiteral("100");
    e.EnderEmit.xBairro = QStringLiteral("CENTRO");
    e.EnderEmit.cMun = 3550308;
    e.EnderEmit.xMun = QStringLiteral("SAO PAULO");
    e.EnderEmit.UF = QStringLiteral("SP");
    e.EnderEmit.CEP = 1001000;
    e.IE = QStringLiteral("110042490114");
    e.CRT = crtRegimeNormal;
    TDest& d = nfe.Dest;
    d.CNPJCPF = QStringLiteral("52998224725");
    d.xNome = QStringLiteral("CLIENTE FINAL");
    d.EnderDest = e.EnderEmit;
    d.indIEDest = inNaoContribuinte;
    for (int i = 1; i <= itens; ++i)
        PreencherItem(*nfe.Det.Add(), i);
    nfe.Transp.modFrete = mfSemFrete;
    TpagCollectionItem* pag = nfe.pag.New();
    pag->tPag = fpDinheiro;
    pag->vPag = 1000;
}

void BM_EscreverNFe(benchmark::State& state)
{
    TNFe nfe;
    PreencherNFe(nfe, int(state.range(0)));
    TNFeW w(nfe);
    for (auto _ : state) {
        w.GerarXml();
        benchmark::DoNotOptimize(w.Gerador.ArquivoFormatoXML.constData());
    }
    state.counters["caracteres"] = double(w.Gerador.ArquivoFormatoXML.size());
    // TAVOREN_BENCH_XML=<file> keeps the document, to compare what two builds write.
    if (const char* arquivo = std::getenv("TAVOREN_BENCH_XML")) {
        QFile f(QString::fromLocal8Bit(arquivo));
        if (f.open(QIODevice::WriteOnly))
            f.write(w.Gerador.ArquivoFormatoXML.toUtf8() + "\n" + w.Gerador.ListaDeAlertas.join(u'\n').toUtf8());
    }
}
BENCHMARK(BM_EscreverNFe)->Arg(50)->Unit(benchmark::kMicrosecond);

struct LiberarChave {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct LiberarContexto {
    void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};

// One PKCS#1 v1.5 signature of the signed-info block, as the signing layer makes it.
void BM_AssinaturaRSA2048(benchmark::State& state, const EVP_MD* digest)
{
    std::unique_ptr<EVP_PKEY, LiberarChave> chave(EVP_RSA_gen(2048));
    if (!chave) {
        state.SkipWithError("RSA key generation failed");
        return;
    }
    const QByteArray signedInfo =
        "<SignedInfo xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><CanonicalizationMethod "
        "Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"></CanonicalizationMethod><SignatureMethod "
        "Algorithm=\"http://www.w3.org/2000/09/xmldsig#rsa-sha1\"></SignatureMethod><Reference "
        "URI=\"#NFe35240311222333000181550010000044711123456780\"><DigestValue>q1m0b8bKkq1m0b8bKkq1m0b8bKk="
        "</DigestValue></Reference></SignedInfo>";
    unsigned char assinatura[512];
    for (auto _ : state) {
        std::unique_ptr<EVP_MD_CTX, LiberarContexto> ctx(EVP_MD_CTX_new());
        size_t tamanho = sizeof assinatura;
        if (EVP_DigestSignInit(ctx.get(), nullptr, digest, nullptr, chave.get()) != 1 ||
            EVP_DigestSign(ctx.get(), assinatura, &tamanho, reinterpret_cast<const unsigned char*>(signedInfo.data()),
                           size_t(signedInfo.size())) != 1) {
            state.SkipWithError("signature failed");
            return;
        }
        benchmark::DoNotOptimize(assinatura);
    }
}
BENCHMARK_CAPTURE(BM_AssinaturaRSA2048, sha1, EVP_sha1())->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_AssinaturaRSA2048, sha256, EVP_sha256())->Unit(benchmark::kMicrosecond);

// Both steps in turn, so that both see the same load on a shared machine: "escrita/assinatura" is the share of
// a signature that writing the document costs (the aim is at most 0.25).
void BM_EscritaSobreAssinatura(benchmark::State& state)
{
    TNFe nfe;
    PreencherNFe(nfe, 50);
    TNFeW w(nfe);
    std::unique_ptr<EVP_PKEY, LiberarChave> chave(EVP_RSA_gen(2048));
    if (!chave) {
        state.SkipWithError("RSA key generation failed");
        return;
    }
    const QByteArray signedInfo = "<SignedInfo>" + QByteArray(200, 'x') + "</SignedInfo>";
    unsigned char assinatura[512];
    using Relogio = std::chrono::steady_clock;
    Relogio::duration escrita{}, assinar{};
    for (auto _ : state) {
        const auto t0 = Relogio::now();
        w.GerarXml();
        benchmark::DoNotOptimize(w.Gerador.ArquivoFormatoXML.constData());
        const auto t1 = Relogio::now();
        std::unique_ptr<EVP_MD_CTX, LiberarContexto> ctx(EVP_MD_CTX_new());
        size_t tamanho = sizeof assinatura;
        if (EVP_DigestSignInit(ctx.get(), nullptr, EVP_sha1(), nullptr, chave.get()) != 1 ||
            EVP_DigestSign(ctx.get(), assinatura, &tamanho, reinterpret_cast<const unsigned char*>(signedInfo.data()),
                           size_t(signedInfo.size())) != 1) {
            state.SkipWithError("signature failed");
            return;
        }
        benchmark::DoNotOptimize(assinatura);
        const auto t2 = Relogio::now();
        escrita += t1 - t0;
        assinar += t2 - t1;
    }
    state.counters["escrita/assinatura"] = double(escrita.count()) / double(assinar.count());
}
BENCHMARK(BM_EscritaSobreAssinatura)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
