// The PDF of texts read back by poppler's tools: the texts of each page where they were placed (accents and signs
// the font has included), the rules, the page size, and every font embedded in part with its map to the characters.
#include "reports/PdfTexto.h"
#include "tests/support/TextoPdf.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QRawFont>
#include <QProcess>
#include <QTemporaryDir>

namespace tavoren::test {
namespace {

QString saida(const QString& programa, const QStringList& argumentos)
{
    QProcess p;
    p.start(programa, argumentos);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST(PdfTextoTest, TheTextsOfEachPageAreReadBackWhereTheyWerePlaced)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("texto.pdf"));
    TPdfTexto pdf(QSizeF(841.89, 595.28), QStringLiteral("Teste"));
    QFont f(QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
    f.setPointSizeF(10);
    const int normal = pdf.Fonte(f);
    f.setBold(true);
    f.setPointSizeF(12);
    const int negrito = pdf.Fonte(f);
    EXPECT_GT(pdf.Altura(negrito), pdf.Altura(normal));
    EXPECT_GT(pdf.Ascendente(normal), 0);
    EXPECT_LT(pdf.Ascendente(normal), pdf.Altura(normal));
    pdf.Texto(negrito, 30, 40, QStringLiteral("Romaneio de entrega"));
    pdf.Texto(normal, 30, 60, QStringLiteral("Ação número 1"));
    pdf.Texto(normal, 400, 60, QStringLiteral("€ 1.234,50 (à vista)"));
    pdf.Texto(normal, 30, 80, QString()); // nothing to write
    pdf.Linha(8.5, 878, 90, 0.1);
    pdf.Texto(normal, 30, 100, QStringLiteral("Depois da linha"));
    pdf.NovaPagina();
    pdf.Texto(negrito, 30, 40, QStringLiteral("Segunda página"));
    EXPECT_EQ(pdf.Paginas(), 2);
    ASSERT_TRUE(pdf.Gravar(arquivo));

    const QString p1 = TextoPdf(arquivo, 1, 1), p2 = TextoPdf(arquivo, 2, 2);
    EXPECT_TRUE(p1.contains(QStringLiteral("Romaneio de entrega\n"))) << p1.toStdString();
    // Both texts of a line on one line of the page, in their order.
    EXPECT_TRUE(p1.contains(QStringLiteral("Ação número 1 € 1.234,50 (à vista)\n"))) << p1.toStdString();
    EXPECT_LT(p1.indexOf(QStringLiteral("número")), p1.indexOf(QStringLiteral("Depois da linha")));
    EXPECT_FALSE(p1.contains(QStringLiteral("Segunda")));
    EXPECT_TRUE(p2.contains(QStringLiteral("Segunda página"))) << p2.toStdString();

    const QString info = saida(QStringLiteral("pdfinfo"), {arquivo});
    EXPECT_TRUE(info.contains(QStringLiteral("Pages:           2"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("841.89 x 595.28 pts (A4)"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("Title:           Teste"))) << info.toStdString();
    // Two fonts (one family, two weights, each embedded once whatever its sizes), in part, mapped to Unicode.
    const QStringList fontes = saida(QStringLiteral("pdffonts"), {arquivo}).split(u'\n', Qt::SkipEmptyParts).mid(2);
    ASSERT_EQ(fontes.size(), 2) << fontes.join(u'\n').toStdString();
    for (const QString& l : fontes)
        EXPECT_TRUE(l.contains(QStringLiteral("CID TrueType")) && l.contains(QStringLiteral("Identity-H"))
                    && l.simplified().contains(QStringLiteral("yes yes yes")))
            << l.toStdString();
}

// A character the font lacks comes from another family that has it, in its place along the text.
TEST(PdfTextoTest, ACharacterTheFontLacksIsDrawnInAnotherFamily)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("reserva.pdf"));
    TPdfTexto pdf(QSizeF(595, 842), QStringLiteral("Teste"));
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPointSizeF(10);
    ASSERT_EQ(QRawFont::fromFont(f).familyName(), QStringLiteral("Liberation Sans"));
    ASSERT_FALSE(QRawFont::fromFont(f).supportsCharacter(U'\u2603')) << "the case needs a character the font lacks";
    pdf.Texto(pdf.Fonte(f), 30, 40, QStringLiteral("Neve \u2603 no inverno"));
    ASSERT_TRUE(pdf.Gravar(arquivo));
    EXPECT_TRUE(TextoPdf(arquivo).contains(QStringLiteral("Neve \u2603 no inverno"))) << TextoPdf(arquivo).toStdString();
    const QString fontes = saida(QStringLiteral("pdffonts"), {arquivo});
    EXPECT_TRUE(fontes.contains(QStringLiteral("LiberationSans")) && fontes.contains(QStringLiteral("DejaVuSans")))
        << fontes.toStdString();
}

TEST(PdfTextoTest, AFileThatCannotBeWrittenIsSaid)
{
    TPdfTexto pdf(QSizeF(595, 842), QStringLiteral("Teste"));
    EXPECT_FALSE(pdf.Gravar(QStringLiteral("/nonexistent-folder/texto.pdf")));
}

} // namespace
} // namespace tavoren::test
