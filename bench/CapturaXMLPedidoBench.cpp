// A supplier's NF-e captured into the goods entry against its purchase order (TFormNFPedCompra::CapturarArquivoXML:
// the file read and its signature checked, each line's product, CFOP and PIS/COFINS code looked up, the order's
// received quantities set from it, the note calculated from the order and confronted with the file), in one run at
// 50 and at 500 lines: the capture's time per line of the 500-line file against that of the 50-line one
// ("linha500/linha50", at most 1.5: a line's work does not grow with the lines before it).
// Medians of three runs. Run by hand, it starts a private cluster of its own.
// Debug build on the shared machine (load 55-140), 2026-12-27: 0,72-0,97 (captures of 50 lines 0,24-0,33 s, of 500
// 1,9-3,2 s). Before the capture found each file line's order item and each note item's file line through a table
// read once, and kept the grids still while it filled their lists, it was 1,21-1,55.
#include "EntradaBench.h"
#include "NotaFornecedorBench.h"
#include "TelasBench.h"
#include "goods/orders/UnNFPedCompra.h"
#include "tests/support/ScriptedAnswers.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextEdit>

#include <vector>

using namespace tavoren;

namespace {

using bench::Mediana;
using bench::Ms;
using bench::Relogio;

constexpr int kPoucas = 50, kMuitas = 500;

// Orders 50 and 500 of supplier 60, open, one item a product (1 .. n) in the quantity the file brings of it.
struct Banco : bench::BancoClonado {
    Banco()
    {
        bench::PrepararProdutosFornecedor(QStringLiteral("10063021"));
        Executar("update par set parcnpjcpf = '11444777000161' where parcod = 1;"
                 // The packagings for entry as the capture reads them: the company's, of the older layout.
                 "update uve set uveestempparcod = 1, uveestprocod = uveprocod, uvessegcod = 1;"
                 "update conf set confprorrogauto = 'N', conf_critica_tfrete = 'N',"
                 "  conf_nf_permite_lancar_valor_in = 'N', confmfparcnf = 1 where confempparcod = 1;"
                 "insert into cfop_reverso (cfoprevempparcod, cfoprevforparcod, cfoprevcfopcod, cfoprevcfopcodreverso)"
                 "  values (1, 60, 5102, 1102);"
                 "insert into cst_reverso (cstrevempparcod, cstrevforparcod, cstrevcstcod, cstrevcstreverso)"
                 "  values (1, 60, '01', '50');"
                 "insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta, opnfcpr, opnfcped, opnfcv,"
                 "  opnftrat) values (901, 'COMPRA FISCAL', 'E', 'A', 'CO', 'GC', 'N', 'S', 'S', 'G');"
                 "insert into pc (pccod, pcempparcod, pcforparcod, pcopnfcod, pcsta, pctipofrete, pcdtprog, pcvltotal,"
                 "  pccadhorario, pcea) select n, 1, 60, 901, 'AA', 'C', current_date, n * 1000, now(), 'N'"
                 "  from (values (50), (500)) v(n);"
                 "insert into pci (pcipccod, pcipcempparcod, pciprocod, pciuvecod, pciuvessegcod, pciuveun, pciuvemult,"
                 "  pciqtde, pcivl) select n, 1, g, g, 1, 'UN', 1, 12 + g, 23.45 from (values (50), (500)) v(n), generate_series(1, n) g");
    }
};

void BM_CapturaXMLPedido(benchmark::State& state)
{
    static Banco banco;
    test::ScriptedAnswers respostas;
    respostas.AceitarAvisos();
    QTemporaryDir pasta;
    static int numero = 8000;
    // The capture of an `n`-line file against order `n`, on a screen of its own; its milliseconds, or -1 when the
    // file was not taken whole.
    const auto capturar = [&](int n) {
        const QByteArray bytes = bench::ArquivoNotaFornecedor(n, ++numero);
        const QString arquivo = pasta.filePath(QStringLiteral("nfe-%1.xml").arg(numero));
        QFile a(arquivo);
        if (bytes.isEmpty() || !a.open(QIODevice::WriteOnly) || a.write(bytes) != bytes.size())
            return -1.0;
        a.close();
        auto* f = new TFormNFPedCompra;
        f->show();
        f->CarregarPedidoCompra(n);
        const auto inicio = Relogio::now();
        f->CapturarArquivoXML(arquivo);
        const double ms = Ms(inicio);
        const bool ok = f->RichEditXML->toPlainText().contains(QStringLiteral("ARQUIVO IMPORTADO COM SUCESSO!"))
                        && f->QueryNFI.RecordCount() == n;
        if (!ok)
            state.SkipWithError(qPrintable(QStringLiteral("the %1-line file was not captured: ").arg(n)
                                           + f->RichEditXML->toPlainText().right(3000)));
        delete f;
        return ok ? ms : -1.0;
    };
    std::vector<double> poucas, muitas, razoes;
    for (auto _ : state) {
        const double ms50 = capturar(kPoucas);
        if (ms50 < 0)
            return;
        const double ms500 = capturar(kMuitas);
        if (ms500 < 0)
            return;
        poucas.push_back(ms50);
        muitas.push_back(ms500);
        razoes.push_back((ms500 / kMuitas) / (ms50 / kPoucas));
    }
    state.counters["ms_captura50"] = Mediana(poucas);
    state.counters["ms_captura500"] = Mediana(muitas);
    bench::Razao(state, "linha500/linha50", Mediana(razoes), 1.5);
}
BENCHMARK(BM_CapturaXMLPedido)->Unit(benchmark::kSecond)->Iterations(bench::Tamanho(3, 1));

} // namespace

int main(int argc, char** argv) { return tavoren::bench::ExecutarBenchmarksTelas(argc, argv); }
