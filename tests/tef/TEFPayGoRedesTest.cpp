// The PayGo networks table: lookups by the file-exchange client's code and by the PayGo Web library's name, the rows
// shipped with the program, the file beside the program that replaces them, and the NFC-e data a PayGo answer takes.

#include "tef/VUVuTEFDArquivos.h"
#include "tef/VUVuTEFPayGoRedes.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tavoren;

namespace {

// With no file name the table keeps to the rows built into the program, so a networks file lying
// beside the test executable cannot change the results.
TVUVuTEFPayGoTabelaRedes embutida()
{
    TVUVuTEFPayGoTabelaRedes t;
    t.ArquivoRedes.clear();
    return t;
}

// Covers both lookups, a few values of the shipped rows and their number.
TEST(TEFPayGoRedesTest, NetworksAreFoundByCodeAndByTheWebName)
{
    TVUVuTEFPayGoTabelaRedes t = embutida();
    // A name is matched trimmed and without regard to case, so " cielo " finds 44. VISANET finds
    // nothing because it is a NomePayGoIP, and the search goes by the web name.
    struct Caso {
        const char* busca;
        int codigo;  // -1: by name
        int esperado;  // -1: none
    } casos[] = {
        {"52", 52, 52}, {"2", 2, -1}, {" cielo ", -1, 44}, {"VISANET", -1, -1}, {"ALELO", -1, 95}, {"", -1, -1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.busca);
        // By name is marked with -1 rather than 0, because 0 is itself a network's code.
        const TVUVuTEFPayGoRede* r =
            c.codigo >= 0 ? t.BuscarPorCodigo(c.codigo) : t.BuscarPorNome(QString::fromLatin1(c.busca));
        if (c.esperado < 0) {
            EXPECT_EQ(r, nullptr);
            continue;
        }
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->CodigoPayGo, c.esperado);
    }
    // Fixes the number of shipped rows: a network added or removed has to be reflected here.
    EXPECT_EQ(t.Count(), 86);
    const TVUVuTEFPayGoRede* rede = t.BuscarPorCodigo(52);
    EXPECT_EQ(rede->NomePayGoIP, QStringLiteral("REDECARD"));
    EXPECT_EQ(rede->NomePayGoWeb, QStringLiteral("REDE"));
    EXPECT_EQ(rede->CodigoSATCFe, 25);
    EXPECT_EQ(rede->CNPJ, QStringLiteral("01.425.787/0001-04"));
    EXPECT_EQ(t.BuscarPorCodigo(95)->CodigoSATCFe, 999);
    EXPECT_EQ(t.BuscarPorCodigo(90)->CNPJ, QStringLiteral("24.734.420/0001-60 "));  // as written
    EXPECT_EQ(t.BuscarPorCodigo(0)->NomePayGoIP, QStringLiteral("VISANET"));
}

// The file's rows are not merged with the shipped ones: once it is loaded, code 52 is gone.
TEST(TEFPayGoRedesTest, AFileBesideTheProgramReplacesTheShippedRowsWhole)
{
    QTemporaryDir pasta;
    TVUVuTEFPayGoTabelaRedes t;
    t.ArquivoRedes = pasta.filePath(QStringLiteral("RedesPayGo.txt"));
    QFile f(t.ArquivoRedes);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Two of the four networks survive. The # line is skipped, 501 has too few columns and X is
    // not a number. 502 is kept although it has no CNPJ, and its unreadable abc becomes 999.
    f.write("#Cod_PayGo|NomePayGo_IP|NomePayGo_Web|Cod_SATCFe|CNPJ\r\n"
            "500|NOVA|NOVAWEB|7|11.111.111/0001-11\r\n"
            "501|TRES|CAMPOS\r\n"
            "X|NAO|NUMERO|1|\r\n"
            "502|SEMCNPJ|SEMCNPJ|abc\r\n");
    // Closing flushes the rows to disk; Carregar opens the file on its own.
    f.close();
    ASSERT_TRUE(t.Carregar());
    EXPECT_EQ(t.Count(), 2);
    EXPECT_EQ(t.BuscarPorCodigo(52), nullptr);
    EXPECT_EQ(t.BuscarPorNome(QStringLiteral("novaweb"))->CodigoSATCFe, 7);
    EXPECT_EQ(t.BuscarPorCodigo(502)->CodigoSATCFe, 999);
    EXPECT_EQ(t.BuscarPorCodigo(502)->CNPJ, QString());
}

// The code in field 739 is kept as received, "052", but looked up as the number 52. The row's
// CodigoSATCFe is then written with three digits, so 25 becomes "025".
TEST(TEFPayGoRedesTest, APayGoAnswerNamesTheNetworkByItsCode)
{
    struct Caso {
        const char *codigo, *bandeira, *cnpj, *credenciadora;
    } casos[] = {
        {"052", "REDECARD", "01.425.787/0001-04", "025"},
        {"095", "ALELO", "04.740.876/0001-25", "999"},
        {"999", "", "", "999"},  // unknown: the code only
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        TVUVuTEFDRespPayGo r;
        r.Conteudo.GravaInformacao(9, 0, QStringLiteral("0"));
        r.Conteudo.GravaInformacao(739, 0, QLatin1String(c.codigo));
        // The last four digits are taken from the end of this value: 4111111111 gives 1111.
        r.Conteudo.GravaInformacao(740, 0, QStringLiteral("4111111111"));
        r.ConverterConteudo();
        EXPECT_EQ(r.CodigoRedeAutorizada, QLatin1String(c.codigo));
        EXPECT_EQ(r.NFCeSAT.Bandeira, QLatin1String(c.bandeira));
        EXPECT_EQ(r.NFCeSAT.CNPJCredenciadora, QLatin1String(c.cnpj));
        EXPECT_EQ(r.NFCeSAT.CodCredenciadora, QLatin1String(c.credenciadora));
        EXPECT_EQ(r.NFCeSAT.UltimosQuatroDigitos, QStringLiteral("1111"));
    }
}

} // namespace
