// The import declaration reader per goods line at two sizes of one run: a declaration of 500 goods lines and one of
// 5,000 (additions of ten goods each, the broker's block of every addition in the free text). Reading must stay flat
// per line: "por_linha_grande/por_linha_pequena" at most 1.5 (each block reads its own text and finds its addition
// once).
#include "ExecucaoBench.h"
#include "purchasing/UnNotaImportacao.h"

#include <QString>

using namespace tavoren;

namespace {

// Builds the declaration in two strings side by side: the XML of the additions, and the broker's
// free text with one block per addition. The text joins the XML only at the end, in a single
// element after the last addition, so both the number of additions and the length of that text
// grow with the goods lines asked for.
QByteArray declaracao(int linhas)
{
    // Rounds up, so a partial last addition still gets its own element: 500 lines give 50
    // additions, 45 would give 5. BM_DeclaracaoPorLinha repeats this formula in its check, so the
    // two must change together.
    const int adicoes = (linhas + 9) / 10;
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><ListaDeclaracoes><declaracaoImportacao>"
                                 "<dataRegistro>20230115</dataRegistro>");
    QString texto = QStringLiteral("DADOS COMISSARIA: DESPACHOS LTDA ENDERECO: RUA DO PORTO, 1\nPESO LIQUIDO: 1.234,500 "
                                   "Kgs PESO BRUTO..: 1.300,000 Kgs\n");
    int feitas = 0;
    for (int a = 1; a <= adicoes; ++a) {
        // The same zero-padded number goes into the addition's element and its text block, which
        // is what ties the two together: addition 7 is "007" in both.
        const QString numero = QStringLiteral("%1").arg(a, 3, 10, QLatin1Char('0'));
        xml += QStringLiteral("<adicao><numeroDI>2312345678</numeroDI><numeroAdicao>%1</numeroAdicao>"
                              "<condicaoVendaValorMoeda>100000</condicaoVendaValorMoeda>"
                              "<condicaoVendaValorReais>500000</condicaoVendaValorReais>"
                              "<pisCofinsBaseCalculoValor>600000</pisCofinsBaseCalculoValor>"
                              "<pisPasepAliquotaAdValorem>210</pisPasepAliquotaAdValorem>"
                              "<pisPasepAliquotaValorRecolher>0</pisPasepAliquotaValorRecolher>"
                              "<cofinsAliquotaAdValorem>965</cofinsAliquotaAdValorem>"
                              "<cofinsAliquotaValorRecolher>0</cofinsAliquotaValorRecolher>"
                              "<iiBaseCalculo>0</iiBaseCalculo><iiAliquotaAdValorem>1400</iiAliquotaAdValorem>"
                              "<iiAliquotaValorRecolher>0</iiAliquotaValorRecolher>"
                              "<ipiAliquotaAdValorem>500</ipiAliquotaAdValorem>"
                              "<ipiAliquotaValorRecolher>0</ipiAliquotaValorRecolher>")
                   .arg(numero);
        // The item number restarts at 1 in each addition while feitas runs across all of them, so
        // the last addition stops early when the lines run out. The single arg(m) fills both %1
        // markers.
        for (int m = 1; m <= 10 && feitas < linhas; ++m, ++feitas)
            xml += QStringLiteral("<mercadoria><descricaoMercadoria>PECA %1</descricaoMercadoria><numeroSequencialItem>"
                                  "%1</numeroSequencialItem><quantidade>200000</quantidade><unidadeMedida>UN"
                                  "</unidadeMedida><valorUnitario>1000000000</valorUnitario></mercadoria>")
                       .arg(m);
        xml += QStringLiteral("</adicao>");
        texto += QStringLiteral("ADICAO.............: %1 NCM 84713012\nDespesas Aduaneiras: 10,00 Taxa Siscomex......: "
                                "150,00 Base CAlculo PIS 0\nBase CAlculo ICMS..: 9.000,00 ICMS...............: 18,00 "
                                "Red: 0,00 R$ 1.620,00 CAmbio 5,0000\n")
                     .arg(numero);
    }
    xml += QStringLiteral("<informacaoComplementar>") + texto.toHtmlEscaped() +
           QStringLiteral("</informacaoComplementar></declaracaoImportacao></ListaDeclaracoes>");
    return xml.toUtf8();
}

// Milliseconds per goods line of reading the declaration, the best of a few rounds.
double porLinha(const QByteArray& xml, int linhas, int rodadas)
{
    // Keeps the lowest round, because other load on the machine can only lengthen a reading. The
    // first round is taken unconditionally, otherwise the starting 0 would win every comparison.
    double melhor = 0;
    for (int r = 0; r < rodadas; ++r) {
        // Each round reads into a new object, prepared before the clock starts, so nothing left
        // from an earlier reading shortens or lengthens the next.
        TNotaFiscal di;
        di.ComissariaDemonstrativo = QStringLiteral("NENHUMA"); // the usual layout, no settings read
        const auto inicio = bench::Relogio::now();
        di.CarregarTexto(xml);
        const double ms = bench::Ms(inicio) / linhas;
        if (r == 0 || ms < melhor)
            melhor = ms;
    }
    return melhor;
}

void BM_DeclaracaoPorLinha(benchmark::State& state)
{
    // Either pair keeps the large declaration ten times the small one. Cost that is linear in the
    // lines gives a ratio near 1, while cost growing with their square would push it towards 10.
    const int pequena = bench::Tamanho(500, 50), grande = bench::Tamanho(5000, 500);
    const QByteArray xmlPequeno = declaracao(pequena), xmlGrande = declaracao(grande);
    double p = 0, g = 0;
    for (auto _ : state) {
        p = porLinha(xmlPequeno, pequena, bench::Tamanho(5, 1));
        g = porLinha(xmlGrande, grande, bench::Tamanho(5, 1));
    }
    // Reads once more outside the timed rounds, so the check costs the figures nothing. For 5,000
    // lines it expects 500 additions, and the 150 comes from "150,00" in the free text, so the
    // first addition must also have received its block.
    TNotaFiscal conferida;
    conferida.ComissariaDemonstrativo = QStringLiteral("NENHUMA");
    conferida.CarregarTexto(xmlGrande);
    if (conferida.Adicoes.Count() != (grande + 9) / 10 || conferida.Adicoes.GetItem(0).TaxaSiscomex != 150)
        state.SkipWithError("the declaration was not read whole");
    state.counters["ms_linha_pequena"] = p;
    state.counters["ms_linha_grande"] = g;
    bench::Razao(state, "por_linha_grande/por_linha_pequena", g / p, 1.5);
}
BENCHMARK(BM_DeclaracaoPorLinha)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    return bench::Executar(argc, argv);
}
