/*
 * Builds in memory, as UTF-8 bytes, the XML that the import reads. One pass over the additions
 * fills two strings side by side, the XML elements and the broker's text blocks, so both always
 * speak of the same additions with the same numbers. They are joined only after the loop, the text
 * going in as one escaped field behind the additions.
 */
#pragma once
// An import declaration (DI) file for the import invoice's tests and bench: additions of goods, every good two units
// of 100,00 in a currency worth 5 reais (1.000,00 in reais), the additions' PIS 2,10 %, COFINS 9,65 %, II 14 %, IPI
// 5 % on a PIS/COFINS base of 1.000,00 a good, and the broker's text giving each addition its Siscomex fee (10,00 a
// good), ICMS base (1.500,00 a good) and ICMS at 18 %.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace tavoren::test {

// Each entry is the number of goods of one addition: {2, 1} gives addition 001 with two goods and
// 002 with one. A zero gives an addition without goods and with zero amounts. Numero goes into the
// XML unescaped, so it must hold no markup.
inline QByteArray DeclaracaoImportacao(const std::vector<int>& BensPorAdicao, const char* Numero = "2312345678")
{
    QString adicoes, blocos;
    for (size_t a = 0; a < BensPorAdicao.size(); ++a) {
        const int bens = BensPorAdicao[a];
        const QString numero = QString::number(a + 1).rightJustified(3, QLatin1Char('0'));
        QString mercadorias;
        // Amounts carry no decimal separator: 200000 is 2 units with five decimals, 1000000000 is
        // 100,00 with seven. The sequence restarts at 1 in each addition.
        for (int g = 1; g <= bens; ++g)
            mercadorias += QStringLiteral("<mercadoria><descricaoMercadoria>BEM %1-%2</descricaoMercadoria>"
                                          "<numeroSequencialItem>%2</numeroSequencialItem><quantidade>200000</quantidade>"
                                          "<unidadeMedida>UN</unidadeMedida><valorUnitario>1000000000</valorUnitario>"
                                          "</mercadoria>")
                               .arg(numero)
                               .arg(g);
        // Two decimals here: three goods give 60000 (600,00) and 300000 (3.000,00), and a rate of
        // 210 is 2,10 %.
        adicoes += QStringLiteral("<adicao><numeroDI>%1</numeroDI><numeroAdicao>%2</numeroAdicao>"
                                  "<condicaoVendaValorMoeda>%3</condicaoVendaValorMoeda>"
                                  "<condicaoVendaValorReais>%4</condicaoVendaValorReais>"
                                  "<pisCofinsBaseCalculoValor>%5</pisCofinsBaseCalculoValor>"
                                  "<pisPasepAliquotaAdValorem>210</pisPasepAliquotaAdValorem>"
                                  "<pisPasepAliquotaValorRecolher>0</pisPasepAliquotaValorRecolher>"
                                  "<cofinsAliquotaAdValorem>965</cofinsAliquotaAdValorem>"
                                  "<cofinsAliquotaValorRecolher>0</cofinsAliquotaValorRecolher>"
                                  "<iiBaseCalculo>0</iiBaseCalculo><iiAliquotaAdValorem>1400</iiAliquotaAdValorem>"
                                  "<iiAliquotaValorRecolher>0</iiAliquotaValorRecolher>"
                                  "<ipiAliquotaAdValorem>500</ipiAliquotaAdValorem>"
                                  "<ipiAliquotaValorRecolher>0</ipiAliquotaValorRecolher>%6</adicao>")
                       .arg(QString::fromLatin1(Numero), numero)
                       .arg(qint64(bens) * 20000)
                       .arg(qint64(bens) * 100000)
                       .arg(qint64(bens) * 100000)
                       .arg(mercadorias);
        // Whole reais as the broker writes them: "1.500,00".
        const auto reais = [](int v) {
            QString t = QString::number(v);
            // Goes from right to left so that a point put in does not shift the places still to
            // come: 1500 becomes 1.500, while 270 has no place and stays.
            for (qsizetype k = t.size() - 3; k > 0; k -= 3)
                t.insert(k, QLatin1Char('.'));
            return t + QStringLiteral(",00");
        };
        blocos += QStringLiteral("ADICAO.............: %1 NCM 84713012\nDespesas Aduaneiras: 10,00 Taxa Siscomex......: "
                                 "%2 Base CAlculo PIS 0\nBase CAlculo ICMS..: %3 ICMS...............: 18,00 Red: 0,00 "
                                 "R$ %4 CAmbio 5,0000\n")
                      .arg(numero, reais(10 * bens), reais(1500 * bens), reais(270 * bens));
    }
    const QString texto = QStringLiteral("DADOS COMISSARIA: DESPACHOS LTDA ENDERECO: RUA DO PORTO, 1\n"
                                         "PESO LIQUIDO: 120,500 Kgs PESO BRUTO..: 130,000 Kgs\n") +
                          blocos;
    // Both arguments are replaced in one pass, so a percent sign in the text could not be taken
    // for a marker.
    return (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><ListaDeclaracoes><declaracaoImportacao>"
                           "<dataRegistro>20261201</dataRegistro>%1<informacaoComplementar>%2</informacaoComplementar>"
                           "</declaracaoImportacao></ListaDeclaracoes>")
                .arg(adicoes, texto.toHtmlEscaped()))
        .toUtf8();
}

} // namespace tavoren::test
