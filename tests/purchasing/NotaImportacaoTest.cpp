// The import declaration reader: a declaration of two additions (three and two goods) with the broker's usual
// text, its shares checked by hand; the small cases of the file as one table (dates, implied decimals, a good
// without value in the currency, the "demonstrativo" layout, another root, a missing element); hostile files; and
// the invoice code enumerations.
#include "purchasing/UnNotaImportacao.h"
#include "purchasing/UnTiposCompra.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace tavoren;

namespace {

// A good: quantity and unit value in the currency as plain numbers, written with their implied decimals.
QString mercadoria(int seq, double quantidade, double unitario, const char* descricao = "PECA")
{
    // Quantity is written with 5 implied decimals and unit value with 7, so 2 pieces at 100 become
    // 200000 and 1000000000. The casts to qint64 cut off any remainder instead of rounding, so use
    // values that scale to whole numbers. The arguments are filled in one after another: a
    // description holding a marker such as %2 would swallow a later one.
    return QStringLiteral("<mercadoria><descricaoMercadoria>%1</descricaoMercadoria><numeroSequencialItem>%2"
                          "</numeroSequencialItem><quantidade>%3</quantidade><unidadeMedida>UN</unidadeMedida>"
                          "<valorUnitario>%4</valorUnitario></mercadoria>")
        .arg(QString::fromLatin1(descricao))
        .arg(seq)
        .arg(qint64(quantidade * 100000))
        .arg(qint64(unitario * 100 * 100000));
}

// An addition: currency at 5 reais (1.000,00 against 5.000,00), PIS 2,10 %, COFINS 9,65 %, II 14 %, IPI 5 %.
QString adicao(const char* numero, double basePisCofins, const QString& mercadorias, qint64 moeda = 100000)
{
    // The exchange rate follows from the two sale values, both in cents: 500000 in reais over
    // 100000 in the currency gives 5, and a moeda of 0 leaves the addition without a rate. The II
    // base and the amounts to collect are written as 0, so the taxes the tests expect come from
    // the percentages applied to the PIS/COFINS base. The goods go in last, so no later argument
    // can alter them.
    return QStringLiteral("<adicao><numeroDI>2312345678</numeroDI><numeroAdicao>%1</numeroAdicao>"
                          "<condicaoVendaValorMoeda>%2</condicaoVendaValorMoeda>"
                          "<condicaoVendaValorReais>500000</condicaoVendaValorReais>"
                          "<pisCofinsBaseCalculoValor>%3</pisCofinsBaseCalculoValor>"
                          "<pisPasepAliquotaAdValorem>210</pisPasepAliquotaAdValorem>"
                          "<pisPasepAliquotaValorRecolher>0</pisPasepAliquotaValorRecolher>"
                          "<cofinsAliquotaAdValorem>965</cofinsAliquotaAdValorem>"
                          "<cofinsAliquotaValorRecolher>0</cofinsAliquotaValorRecolher>"
                          "<iiBaseCalculo>0</iiBaseCalculo><iiAliquotaAdValorem>1400</iiAliquotaAdValorem>"
                          "<iiAliquotaValorRecolher>0</iiAliquotaValorRecolher>"
                          "<ipiAliquotaAdValorem>500</ipiAliquotaAdValorem>"
                          "<ipiAliquotaValorRecolher>0</ipiAliquotaValorRecolher>%4</adicao>")
        .arg(QString::fromLatin1(numero))
        .arg(moeda)
        .arg(qint64(basePisCofins * 100))
        .arg(mercadorias);
}

QByteArray declaracao(const QString& adicoes, const QString& informacao, const char* data = "20230115")
{
    // The three strings are filled in by a single arg() call, so a marker inside the additions or
    // the text is left alone. Only the text is escaped: it is free text inside an element, while
    // the additions are already markup. The bytes must be UTF-8 to agree with the XML header,
    // since the text has accents.
    return (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><ListaDeclaracoes><declaracaoImportacao>"
                           "<dataRegistro>%1</dataRegistro>%2<informacaoComplementar>%3</informacaoComplementar>"
                           "</declaracaoImportacao></ListaDeclaracoes>")
                .arg(QString::fromLatin1(data), adicoes, informacao.toHtmlEscaped()))
        .toUtf8();
}

// The broker's usual text: weights, totals, then a block per addition.
QString textoUsual(const QString& blocos)
{
    // The reader finds each value by the label in front of it, so the dots, spacing and mixed case
    // of these labels are part of the test data and must not be tidied. Numbers use a dot for
    // thousands and a comma for decimals. These totals stay the same whatever blocks follow.
    return QStringLiteral("DADOS COMISSARIA: DESPACHOS LTDA ENDERECO: RUA DO PORTO, 1\n"
                          "PESO LIQUIDO: 1.234,500 Kgs PESO BRUTO..: 1.300,000 Kgs\n"
                          "PIS/COFINS.......................: R$ 1.061,50 PIS IMPORTAçãO 94,50\n"
                          "I.P.I. IMPORTAçãO RECOLHIDO.................: R$ 513,00 VALOR BASE PIS 9.000,00\n"
                          "ICMS.....: 2.430,00 Frete Internacional 0,00\n")
           + blocos;
}

// Amounts are passed as text in the broker's own number format. The customs expenses are fixed at
// 10,00 and the ICMS rate at 18,00, so a base and value should agree with that rate: 9.000,00 at
// 18 % is 1.620,00.
QString bloco(const char* numero, const char* siscomex, const char* baseICMS, const char* valorICMS)
{
    return QStringLiteral("ADICAO.............: %1 NCM 84713012\nDespesas Aduaneiras: 10,00 Taxa Siscomex......: %2 "
                          "Base CAlculo PIS 0\nBase CAlculo ICMS..: %3 ICMS...............: 18,00 Red: 0,00 R$ %4 "
                          "CAmbio 5,0000\n")
        .arg(QString::fromLatin1(numero), QString::fromLatin1(siscomex), QString::fromLatin1(baseICMS),
             QString::fromLatin1(valorICMS));
}

// The goods of 001 have different quantities (2, 1 and 4) but the same value, 200 in the currency,
// or 1.000,00 at the rate of 5. A split by quantity would give 2/7, 1/7 and 4/7 instead of thirds
// and fail here.
TEST(NotaImportacaoTest, TwoAdditionsWithTheirShares)
{
    // Addition 001: three goods of 1.000,00 in reais each; 002: two of 1.500,00. The declaration: 6.000,00.
    const QByteArray xml = declaracao(
        adicao("001", 6000, mercadoria(1, 2, 100) + mercadoria(2, 1, 200) + mercadoria(3, 4, 50))
            + adicao("002", 3000, mercadoria(1, 1, 300) + mercadoria(2, 3, 100)),
        textoUsual(bloco("001", "150,00", "9.000,00", "1.620,00") + bloco("002", "60,00", "4.500,00", "810,00")));
    TNotaFiscal di;
    di.CarregarTexto(xml);
    EXPECT_EQ(di.DataRegistro, QDate(2023, 1, 15));
    EXPECT_DOUBLE_EQ(di.PesoLiquido, 1234.5);
    EXPECT_DOUBLE_EQ(di.PesoBruto, 1300);
    EXPECT_DOUBLE_EQ(di.ValorPisCofins, 1061.5);
    EXPECT_DOUBLE_EQ(di.ValorIPI, 513);
    EXPECT_DOUBLE_EQ(di.ValorICMS, 2430);
    // The counts are asserted, not just expected, because the lines below reach into the lists by
    // index and must not run on a shorter one.
    ASSERT_EQ(di.Adicoes.Count(), 2);
    ASSERT_EQ(di.Adicoes.GetItem(0).Produtos.Count(), 3);
    ASSERT_EQ(di.Adicoes.GetItem(1).Produtos.Count(), 2);
    EXPECT_DOUBLE_EQ(di.TotalMercadoriaReais, 6000);
    // The sum of the two blocks' bases: 9.000,00 + 4.500,00.
    EXPECT_DOUBLE_EQ(di.TotalBaseICMS, 13500);

    // Each good of 001 takes a third: PIS/COFINS base 2.000,00, PIS 42,00, COFINS 193,00, II 280,00, IPI 5 % of
    // 2.280,00, ICMS a third of 1.620,00, Siscomex a third of 150,00; its ICMS base is its share of the whole
    // declaration (1.000 of 6.000) of the addition's 9.000,00.
    for (int i = 0; i < 3; ++i) {
        const TProduto& p = di.Adicoes.GetItem(0).Produtos.GetItem(i);
        EXPECT_DOUBLE_EQ(p.ValorUnitarioReais() * p.Quantidade, 1000) << i;
        EXPECT_DOUBLE_EQ(p.PisCofins.Base, 2000) << i;
        EXPECT_DOUBLE_EQ(p.PisCofins.ValorPis, 42) << i;
        EXPECT_DOUBLE_EQ(p.PisCofins.ValorCofins, 193) << i;
        // 14 % of the good's 2.000,00 share of the PIS/COFINS base, not of its 1.000,00 sale
        // value.
        EXPECT_DOUBLE_EQ(p.ImpostoImportacao.Valor, 280) << i;
        EXPECT_DOUBLE_EQ(p.IPI.Valor, 114) << i;
        EXPECT_DOUBLE_EQ(p.ICMS.Valor, 540) << i;
        EXPECT_DOUBLE_EQ(p.ICMS.Aliquota, 18) << i;
        EXPECT_DOUBLE_EQ(p.ValorSiscomex, 50) << i;
        // PIS 42 + COFINS 193 + Siscomex 50; II and IPI are not part of it.
        EXPECT_DOUBLE_EQ(p.OutrasDespesas, 285) << i;
        EXPECT_DOUBLE_EQ(p.ICMS.Base, 1500) << i;
        // Cost is the PIS/COFINS base share plus II, 2.000 + 280. IPI, ICMS and the other expenses
        // stay out.
        EXPECT_DOUBLE_EQ(p.CustoUnitario * p.Quantidade, 2280) << i;
    }
    // Two pieces share the 2.280,00.
    EXPECT_DOUBLE_EQ(di.Adicoes.GetItem(0).Produtos.GetItem(0).CustoUnitario, 1140);
    const TProduto& ultimo = di.Adicoes.GetItem(1).Produtos.GetItem(1);
    EXPECT_DOUBLE_EQ(ultimo.PisCofins.Base, 1500);
    EXPECT_DOUBLE_EQ(ultimo.ValorSiscomex, 30);
    // 1.500 of the declaration's 6.000 is a quarter, and a quarter of the 4.500,00 of addition 002
    // is 1.125.
    EXPECT_DOUBLE_EQ(ultimo.ICMS.Base, 1125);
    EXPECT_DOUBLE_EQ(di.Adicoes.GetItem(0).TotalCusto, 6840);
    // Addition 001 costs 3 x 2.280 = 6.840. Each good of 002 costs 1.500 + 14 % = 1.710.
    EXPECT_DOUBLE_EQ(di.TotalCusto, 6840 + 2 * 1710);
}

// The small cases of a declaration, each a file and what it must give.
TEST(NotaImportacaoTest, CasesOfTheFile)
{
    const QString semTexto = textoUsual(QString());
    const struct {
        const char* caso;
        QByteArray xml;
        // Copied into the declaration before loading. The demonstrativo case gives the broker's
        // name just as its text has it after DADOS COMISSARIA; the other cases leave it empty.
        QString comissariaDemonstrativo;
        // The whole message is compared, not a part of it, so a change of wording in the reader
        // must be made here too.
        const char* erro; // '' read
        // Null in the cases that expect an error, where there is nothing to check.
        std::function<void(const TNotaFiscal&)> conferir;
    } casos[] = {
        {"implied decimals", declaracao(adicao("001", 0, mercadoria(1, 1, 1)), semTexto), {}, "",
         [](const TNotaFiscal& di) {
             const TProduto& p = di.Adicoes.GetItem(0).Produtos.GetItem(0);
             EXPECT_DOUBLE_EQ(p.Quantidade, 1);    // 100000
             EXPECT_DOUBLE_EQ(p.ValorUnitario, 1); // 10000000
             EXPECT_DOUBLE_EQ(p.ValorUnitarioReais(), 5);
         }},
        {"no value in the currency", declaracao(adicao("001", 1000, mercadoria(1, 1, 10), 0), textoUsual(bloco("001", "10,00", "100,00", "18,00"))),
         {}, "",
         [](const TNotaFiscal& di) {
             // The shares follow the goods' value in reais. Without a rate that value is 0, so the
             // good gets nothing of the PIS/COFINS base of 1.000,00, the ICMS of 18,00 or the
             // Siscomex of 10,00, and no division by zero may slip through.
             const TProduto& p = di.Adicoes.GetItem(0).Produtos.GetItem(0);
             EXPECT_EQ(p.Cotacao.Taxa(), 0);
             EXPECT_EQ(p.ValorUnitarioReais(), 0);
             EXPECT_EQ(p.PisCofins.Base, 0);
             EXPECT_EQ(p.ICMS.Valor, 0);
             EXPECT_EQ(p.ValorSiscomex, 0);
         }},
        {"demonstrativo layout",
         declaracao(adicao("001", 1000, mercadoria(1, 2, 100)),
                    QStringLiteral("DADOS COMISSARIA: DESPACHOS B ENDERECO: CAIS 3\nDEMONSTRATIVO DE CALCULOS:\nADIÇÃO: 1 "
                                   "- NCM: 84713012\nVALOR ADUANEIRO .......R$ 1.000,00 I.I. 140,00\n"
                                   "TX.SISCOMEX............R$ 30,00\nFIM\n")),
         QStringLiteral("DESPACHOS B"), "",
         [](const TNotaFiscal& di) {
             // The text heads this block with addition 1 while the XML says 001, so the two must
             // match as numbers. In this layout the customs value fills DespesasAduaneiras.
             const TAdicao& a = di.Adicoes.GetItem(0);
             EXPECT_DOUBLE_EQ(a.DespesasAduaneiras, 1000);
             EXPECT_DOUBLE_EQ(a.TaxaSiscomex, 30);
             // Base 1.000, II 14 % = 140, IPI 5 % of 1.140 = 57, PIS 21, COFINS 96,50 and Siscomex
             // 30 add up to 1.344,50.
             const TProduto& p = a.Produtos.GetItem(0);
             // No ICMS in the text: the base is the cost, IPI, PIS, COFINS and Siscomex.
             EXPECT_DOUBLE_EQ(p.ICMS.Base, 1000 + 140 + 57 + 21 + 96.5 + 30);
         }},
        {"another root", QByteArray("<?xml version=\"1.0\"?><Declaracoes><declaracaoImportacao/></Declaracoes>"), {},
         "Nó: \"ListaDeclaracoes\" não encontrado", nullptr},
        {"a missing element",
         declaracao(adicao("001", 0, mercadoria(1, 1, 1)).replace(QStringLiteral("<numeroDI>2312345678</numeroDI>"),
                                                                  QString()),
                    semTexto),
         {}, "Nó: numeroDI não encontrado no nó: adicao", nullptr},
    };
    for (const auto& c : casos) {
        TNotaFiscal di;
        di.ComissariaDemonstrativo = c.comissariaDemonstrativo;
        // Both outcomes are checked against the same field: a file read when an error was expected
        // fails on the comparison with the empty text, and an unexpected exception fails in the
        // handler because its message is not empty.
        try {
            di.CarregarTexto(c.xml);
            EXPECT_STREQ(c.erro, "") << c.caso;
            if (c.conferir)
                c.conferir(di);
        } catch (const std::exception& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), QString::fromUtf8(c.erro)) << c.caso;
        }
    }
}

// The broker's blocks: a value whose start marker is missing reads as 0 (not as the text at some offset), and each
// addition is found once by its block, in whatever order the blocks come.
TEST(NotaImportacaoTest, BlocksOfTheBrokersText)
{
    // One good per addition, so it takes the addition's whole Siscomex and the last check of the
    // loop can compare the two directly.
    const QString adicoes = adicao("001", 6000, mercadoria(1, 3, 200)) + adicao("002", 3000, mercadoria(1, 3, 100));
    // Only the label loses its dots; the 150,00 is still in the text. The reader must give 0 for
    // it and still find the ICMS base further on in the same block.
    const QString sem = bloco("001", "150,00", "9.000,00", "1.620,00").replace(QStringLiteral("Taxa Siscomex......:"),
                                                                             QStringLiteral("Taxa Siscomex:"));
    const struct {
        const char* caso;
        QString blocos;
        // An addition that has no block in the text is expected at 0 in both figures.
        double siscomex1, siscomex2, baseICMS1, baseICMS2;
    } casos[] = {
        {"block without the Siscomex start marker", sem + bloco("002", "60,00", "4.500,00", "810,00"), 0, 60, 9000, 4500},
        {"two additions, blocks in reverse order",
         bloco("002", "60,00", "4.500,00", "810,00") + bloco("001", "150,00", "9.000,00", "1.620,00"), 150, 60, 9000,
         4500},
        {"a block of no addition is skipped",
         bloco("007", "99,00", "1,00", "1,00") + bloco("001", "150,00", "9.000,00", "1.620,00"), 150, 0, 9000, 0},
    };
    for (const auto& c : casos) {
        TNotaFiscal di;
        di.CarregarTexto(declaracao(adicoes, textoUsual(c.blocos)));
        ASSERT_EQ(di.Adicoes.Count(), 2) << c.caso;
        const TAdicao& a1 = di.Adicoes.GetItem(0);
        const TAdicao& a2 = di.Adicoes.GetItem(1);
        EXPECT_DOUBLE_EQ(a1.TaxaSiscomex, c.siscomex1) << c.caso;
        EXPECT_DOUBLE_EQ(a2.TaxaSiscomex, c.siscomex2) << c.caso;
        // Checked for 001 only, as it has a block in every case while 002 has none in the last.
        EXPECT_DOUBLE_EQ(a1.DespesasAduaneiras, 10) << c.caso;
        // Each addition closed once: the declaration's sums hold each addition's base and cost once.
        EXPECT_DOUBLE_EQ(di.TotalBaseICMS, c.baseICMS1 + c.baseICMS2) << c.caso;
        // A base above 0 stands for an addition that had its block. In the last case 002 has none,
        // so its cost must not enter the declaration's total.
        const double custo = (c.baseICMS1 > 0 ? a1.TotalCusto : 0) + (c.baseICMS2 > 0 ? a2.TotalCusto : 0);
        EXPECT_DOUBLE_EQ(di.TotalCusto, custo) << c.caso;
        EXPECT_DOUBLE_EQ(a1.Produtos.GetItem(0).ValorSiscomex, c.siscomex1) << c.caso;
    }
}

// Files from outside: a DOCTYPE (entities), a file cut short and one above a declaration's size are refused with
// a message, before anything is read from them.
TEST(NotaImportacaoTest, HostileFilesAreRefused)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QByteArray boa = declaracao(adicao("001", 0, mercadoria(1, 1, 1)), QStringLiteral("x"));
    const struct {
        const char* arquivo;
        QByteArray conteudo;
        // 0 keeps the file as written. The large one is grown to 17 MiB by resizing, without
        // writing that much data.
        qint64 tamanho; // a sparse file of this size, when given
        const char* trecho;
    } casos[] = {
        {"doctype.xml",
         QByteArray("<?xml version=\"1.0\"?><!DOCTYPE ListaDeclaracoes [<!ENTITY a \"aaaa\"><!ENTITY b \"&a;&a;&a;\">]>"
                    "<ListaDeclaracoes><declaracaoImportacao><dataRegistro>&b;</dataRegistro></declaracaoImportacao>"
                    "</ListaDeclaracoes>"),
         0, "DOCTYPE"},
        {"cortado.xml", boa.left(boa.size() / 2), 0, "não pôde ser lido"},
        {"grande.xml", QByteArray(), qint64(17) * 1024 * 1024, "declaração de importação"},
    };
    for (const auto& c : casos) {
        const QString nome = pasta.filePath(QString::fromLatin1(c.arquivo));
        QFile f(nome);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.conteudo);
        if (c.tamanho > 0)
            ASSERT_TRUE(f.resize(c.tamanho));
        // Closing flushes the buffered bytes; the reader opens the file by name and could
        // otherwise find it still empty.
        f.close();
        TNotaFiscal di;
        try {
            di.CarregarXML(nome);
            // Without this a file that loads without an exception would pass unnoticed.
            ADD_FAILURE() << c.arquivo << " was read";
        } catch (const std::exception& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QString::fromUtf8(c.trecho))) << c.arquivo << ": " << e.what();
        }
        // A refused file must leave no half-filled list behind for a caller that catches the
        // exception.
        EXPECT_EQ(di.Adicoes.Count(), 0) << c.arquivo;
    }
}

// An index outside the list gives an empty text. The way back is more lenient: lower case is
// accepted, and an unknown or empty text becomes 0, the same index as P, so it cannot be told
// apart from a real P.
TEST(NotaImportacaoTest, InvoiceCodeEnumerations)
{
    const struct {
        // Indexes are turned into text so that both directions fit in one table.
        QString obtido, esperado;
    } casos[] = {
        {TipoFreteParaTexto(0), QStringLiteral("C")},      {TipoFreteParaTexto(1), QStringLiteral("F")},
        {TipoFreteParaTexto(2), QString()},                {TipoEmissaoParaTexto(0), QStringLiteral("P")},
        {TipoEmissaoParaTexto(1), QStringLiteral("T")},    {TipoContaAPagarParaTexto(0), QStringLiteral("CPF")},
        {TipoContaAPagarParaTexto(1), QStringLiteral("CPO")}, {TipoContaAPagarParaTexto(-1), QString()},
        {QString::number(TextoParaTipoEmissao(QStringLiteral("t"))), QStringLiteral("1")},
        {QString::number(TextoParaTipoEmissao(QStringLiteral("X"))), QStringLiteral("0")},
        {QString::number(TextoParaTipoEmissao(QString())), QStringLiteral("0")},
    };
    for (const auto& c : casos)
        EXPECT_EQ(c.obtido, c.esperado);
}

} // namespace
