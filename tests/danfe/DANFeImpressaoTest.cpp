// The DANFE layouts as a user meets them: the PDF they write, read back by pdftotext, pdfinfo, pdftoppm and
// zbarimg; the print job on a printer whose output is a file; the preview.

#include "DANFeTeste.h"
#include "dfe/DFeUtil.h"
#include "nfe/danfe/layouts/NFeDANFeRL.h"
#include "nfe/model/NFeException.h"

#include "framework/data/AvisosSaida.h"
#include "platform/VUVuException.h"
#include "tests/support/AbridorArquivos.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

using namespace tavoren;
using namespace tavoren::nfe;
using namespace tavoren::nfe::teste;

namespace {

// Gives each test its own temporary folder and its own print object set to write there. Settings
// changed on danfe therefore last for one test, but the printer behind rl::ImpressoraAtual() is
// shared by the tests of the process.
class DANFeImpressaoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so nothing is
        // written to a folder that does not exist.
        ASSERT_TRUE(pasta.isValid());
        // TAVOREN_MANTER_PDF keeps the PDFs of a run for a look at the layouts.
        if (!qEnvironmentVariableIsEmpty("TAVOREN_MANTER_PDF")) {
            pasta.setAutoRemove(false);
            std::printf("PDFs in %s\n", qPrintable(pasta.path()));
        }
        // With the preview on, ImprimirDANFE would go to the viewer instead of the printer.
        danfe.MostraPreview = false;
        danfe.setPathPDF(pasta.path());
    }

    // The PDF of one note, written through the stream entry point.
    QString Pdf(TNFe& nfe, const QString& nome)
    {
        const QString arquivo = pasta.filePath(nome);
        QFile f(arquivo);
        // EXPECT and not ASSERT, because the fatal form returns without a value and does not
        // compile in a method that returns a QString.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        danfe.ImprimirDANFEPDF(&f, &nfe);
        // Closing flushes the file, which must be complete before the external tools open it.
        f.close();
        return arquivo;
    }

    // The access key is the Id without its letters. This is the form the barcodes hold and the one
    // used in the names of the PDF files.
    static QString Chave(const TNFe& n) { return dfe::SomenteDigitos(n.infNFe.Id); }

    QTemporaryDir pasta;
    TVUVuNFeDANFeRL danfe;
};

int Ocorrencias(const QString& texto, const QString& trecho)
{
    // The cast keeps the comparison with int literals between equal types where Qt returns a wider
    // count.
    return int(texto.count(trecho));
}

} // namespace

TEST_F(DANFeImpressaoTest, PortraitOfASampleNote)
{
    TNFe n = NotaAutorizada();
    // The first item keeps the name "PRODUTO DE TESTE 001" and the added ones are called ITEM 002
    // and ITEM 003. The total goes from 21,00 to 26,00, or 2,50 for each added item.
    ComItens(n, 3);
    const QString pdf = Pdf(n, QStringLiteral("retrato.pdf"));
    const QString texto = TextoPDF(pdf);
    for (const QString& esperado : {FormatarChaveAcesso(Chave(n)),
                                    QStringLiteral("ORVANE DISTRIBUIDORA LTDA"),
                                    QStringLiteral("RUA DAS FLORES, 100"),
                                    QStringLiteral("11.222.333/0001-81"),
                                    QStringLiteral("CLIENTE EXEMPLO COMERCIO LTDA"),
                                    QStringLiteral("11.444.777/0001-61"),
                                    QStringLiteral("AVENIDA BRASIL, 2000 SALA 3"),
                                    QStringLiteral("13010-000"),
                                    QStringLiteral("PRODUTO DE TESTE 001"),
                                    QStringLiteral("PRODUTO DE TESTE ITEM 002"),
                                    QStringLiteral("PRODUTO DE TESTE ITEM 003"),
                                    QStringLiteral("VALOR TOTAL DA NOTA"),
                                    QStringLiteral("26,00"),
                                    QStringLiteral("PROTOCOLO DE AUTORIZAÇÃO DE USO"),
                                    QStringLiteral("135240000012345 05/03/2024 10:25:07"),
                                    QStringLiteral("Nº 000.004.321"),
                                    QStringLiteral("SÉRIE 001"),
                                    QStringLiteral("fl. 1/1"),
                                    QStringLiteral("VENDA DE MERCADORIA"),
                                    QStringLiteral("05/03/2024"),
                                    QStringLiteral("11:00:00"),
                                    QStringLiteral("RECEBEMOS DE ORVANE DISTRIBUIDORA LTDA OS PRODUTOS"),
                                    QStringLiteral("VALOR TOTAL: R$ 26,00"),
                                    QStringLiteral("Consulta de autenticidade no portal nacional da NF-e")})
        EXPECT_TRUE(texto.contains(esperado)) << esperado.toStdString();
    // An authorised note must not carry the notice of the test environment, and a print that fits
    // on one page has no continuation heading.
    EXPECT_FALSE(texto.contains(QStringLiteral("HOMOLOGAÇÃO")));
    EXPECT_FALSE(texto.contains(QStringLiteral("CONTINUAÇÃO")));

    EXPECT_EQ(PaginasPDF(pdf), 1);
    EXPECT_TRUE(InfoPDF(pdf, QStringLiteral("Page size")).contains(QStringLiteral("A4")));
    EXPECT_EQ(InfoPDF(pdf, QStringLiteral("Title")), "DANFE - Nota fiscal nº 000.004.321");
    EXPECT_EQ(InfoPDF(pdf, QStringLiteral("Author")), "Tavoren");
    EXPECT_TRUE(InfoPDF(pdf, QStringLiteral("Creator")).startsWith(QStringLiteral("Tavoren")));
    // The document properties hold the CNPJ as bare digits, while the page shows it with
    // punctuation. The number is formatted in both places.
    EXPECT_EQ(InfoPDF(pdf, QStringLiteral("Keywords")),
              "Número:000.004.321; Data de emissão: 05/03/2024; Destinatário: CLIENTE EXEMPLO COMERCIO LTDA; "
              "CNPJ: 11444777000161; Valor total: 26,00");

    // Comparing the whole list also fails on a second barcode or on one read with a wrong digit,
    // not just on a missing key.
    EXPECT_EQ(CodigosDeBarras(pdf), QStringList{Chave(n)});
    CapturarPagina(pdf, QStringLiteral("danfe-retrato.png"));

    // Turning the formatting off must reach the page and the title property alike, giving 4321
    // without zeros or dots. The NFC-e type still prints here on an A4 page in portrait.
    danfe.FormatarNumeroDocumento = false;
    danfe.setTipoDANFE(tiNFCe);
    const QString outra = Pdf(n, QStringLiteral("nfce.pdf"));
    EXPECT_TRUE(TextoPDF(outra).contains(QStringLiteral("Nº 4321")));
    EXPECT_EQ(InfoPDF(outra, QStringLiteral("Title")), "DANFE - Nota fiscal nº 4321");
    EXPECT_EQ(InfoPDF(outra, QStringLiteral("Page size")), "595 x 842 pts (A4)");
}

TEST_F(DANFeImpressaoTest, ReceiptStubPlaces)
{
    TNFe n = NotaAutorizada();
    // An A4 page is 842 points high and the positions count from the top left corner, so a y above
    // 421 lies in the lower half.
    const double meio = 842.0 / 2;
    // The default place of the stub is the head of the page. One file per position keeps the
    // prints apart.
    EXPECT_LT(PosicaoPalavra(Pdf(n, QStringLiteral("topo.pdf")), QStringLiteral("RECEBEMOS")).y(), 60);
    danfe.PosCanhoto = prRodape;
    EXPECT_GT(PosicaoPalavra(Pdf(n, QStringLiteral("rodape.pdf")), QStringLiteral("RECEBEMOS")).y(), meio);

    // The bar form carries the key's barcode too.
    danfe.PosCanhoto = prCabecalho;
    danfe.PosCanhotoLayout = prlBarra;
    const QString barra = Pdf(n, QStringLiteral("barra.pdf"));
    // The search is limited to the top 80 points of the page, so the key's barcode in the body of
    // the DANFE cannot stand in for the one on the stub.
    EXPECT_EQ(CodigosDeBarras(barra, 1, QRectF(0, 0, 595, 80)), QStringList{Chave(n)});
    EXPECT_TRUE(TextoPDF(barra).contains(QStringLiteral("RECEBEMOS DE ORVANE DISTRIBUIDORA LTDA")));

    // Landscape: a strip along the left edge, or the right one.
    danfe.setTipoDANFE(tiPaisagem);
    EXPECT_LT(PosicaoPalavra(Pdf(n, QStringLiteral("esquerda.pdf")), QStringLiteral("RECEBEMOS")).x(), 60);
    danfe.PosCanhoto = prRodape;
    EXPECT_GT(PosicaoPalavra(Pdf(n, QStringLiteral("direita.pdf")), QStringLiteral("RECEBEMOS")).x(), 780);
}

TEST_F(DANFeImpressaoTest, ManyItemsRunOverSeveralPages)
{
    TNFe n = NotaAutorizada();
    ComItens(n, 120);
    const QString pdf = Pdf(n, QStringLiteral("itens.pdf"));
    const int paginas = PaginasPDF(pdf);
    // ASSERT, because the checks below read page 2 and compare with the page count.
    ASSERT_GE(paginas, 3);
    const QString primeira = TextoPDF(pdf, 1);
    EXPECT_TRUE(primeira.contains(QStringLiteral("DESTINATÁRIO / REMETENTE")));
    EXPECT_TRUE(primeira.contains(QStringLiteral("DADOS ADICIONAIS")));
    // The page total is printed on the first page already, so the number of pages has to be known
    // before that page is drawn.
    EXPECT_TRUE(primeira.contains(QStringLiteral("fl. 1/%1").arg(paginas)));
    // A continuation page repeats the issuer's head and numbers itself, but leaves out the
    // recipient and the additional data, which makes room for more items.
    const QString segunda = TextoPDF(pdf, 2);
    EXPECT_TRUE(segunda.contains(QStringLiteral("CONTINUAÇÃO DOS DADOS DO PRODUTO / SERVIÇOS")));
    EXPECT_TRUE(segunda.contains(QStringLiteral("ORVANE DISTRIBUIDORA LTDA")));
    EXPECT_TRUE(segunda.contains(QStringLiteral("fl. 2/%1").arg(paginas)));
    EXPECT_FALSE(segunda.contains(QStringLiteral("DESTINATÁRIO / REMETENTE")));
    EXPECT_FALSE(segunda.contains(QStringLiteral("DADOS ADICIONAIS")));
    // Every item once, none lost at a page break.
    const QString todas = TextoPDF(pdf);
    // Starts at 2 because the first item has a different name. The number is padded to three
    // digits and the line break is part of the search, so the name must end its line. A count of 1
    // also catches an item printed twice around a page break.
    for (int i = 2; i <= 120; ++i)
        EXPECT_EQ(Ocorrencias(todas, QStringLiteral("PRODUTO DE TESTE ITEM %1\n").arg(i, 3, 10, QLatin1Char('0'))), 1)
            << i;
    // The key's barcode is repeated on the second page, so a loose sheet can still be traced to
    // its note.
    EXPECT_EQ(CodigosDeBarras(pdf, 2), QStringList{Chave(n)});
}

TEST_F(DANFeImpressaoTest, NoteStatesAndTheirTexts)
{
    // A row of the table: what to change in the note, which texts must and must not appear, and
    // how many barcodes the page carries. cancelada has a default, so just the row that prints
    // through ImprimirComoCancelada gives it.
    struct Caso {
        const char* nome;
        std::function<void(TNFe&)> preparar;
        QStringList esperados;
        QStringList ausentes;
        int codigos; // barcodes read on the page
        bool cancelada = false;
    };
    const Caso casos[] = {
        {"homologation",
         [](TNFe& n) { n.Ide.tpAmb = taHomologacao; },
         {QStringLiteral("AMBIENTE DE HOMOLOGAÇÃO - NF-E SEM VALOR FISCAL"), QStringLiteral("135240000012345")},
         {},
         1},
        {"never sent",
         [](TNFe& n) {
             // No status, no protocol number and no receipt date: together they make a note that
             // was not sent. The key exists before sending, so its barcode is still expected.
             n.procNFe.cStat = 0;
             n.procNFe.nProt.clear();
             n.procNFe.dhRecbto = QDateTime();
         },
         {QStringLiteral("NF-E NÃO ENVIADA PARA SEFAZ"),
          QStringLiteral("NF-e NÃO PROTOCOLADA NA SEFAZ - SEM VALOR FISCAL")},
         {QStringLiteral("PROTOCOLO DE AUTORIZAÇÃO DE USO"), QStringLiteral("Consulta de autenticidade")},
         1},
        {"cancelled (135)",
         [](TNFe& n) { n.procNFe.cStat = 135; },
         {QStringLiteral("NF-e CANCELADA"), QStringLiteral("PROTOCOLO DE HOMOLOGAÇÃO DE CANCELAMENTO")},
         {QStringLiteral("PROTOCOLO DE AUTORIZAÇÃO DE USO")},
         1},
        {"denied (302)",
         [](TNFe& n) { n.procNFe.cStat = 302; },
         {QStringLiteral("NF-e DENEGADA"), QStringLiteral("PROTOCOLO DE DENEGAÇÃO DE USO")},
         {},
         1},
        {"printed as cancelled",
         [](TNFe&) {},
         {QStringLiteral("NF-e CANCELADA"), QStringLiteral("PROTOCOLO DE HOMOLOGAÇÃO DE CANCELAMENTO")},
         {},
         1,
         true},
        {"FS-DA with its second barcode",
         [](TNFe& n) {
             // The protocol number stays filled while the status is zero, and the protocol heading
             // must still be absent. The grouped digits are the contingency key of this note, the
             // same 36 digits that GerarChaveContingencia gives for it.
             n.Ide.tpEmis = teFSDA;
             n.procNFe.cStat = 0;
             // The date and the reason feed the contingency texts; the reason must be printed with
             // its label.
             n.Ide.dhCont = QDateTime(QDate(2024, 3, 5), QTime(8, 0));
             n.Ide.xJust = QStringLiteral("SEFAZ FORA DO AR DESDE CEDO");
         },
         {QStringLiteral("DADOS DA NF-E"), QStringLiteral("3551 1444 7770 0016 1000 0000 0002 1001 2058"),
          QStringLiteral("DANFE em Contingência - Impresso em decorrência de problemas técnicos"),
          QStringLiteral("Motivo contingência: SEFAZ FORA DO AR DESDE CEDO"),
          QStringLiteral("DANFE EM CONTINGÊNCIA, IMPRESSO EM DECORRÊNCIA DE PROBLEMAS TÉCNICOS")},
         {QStringLiteral("PROTOCOLO DE AUTORIZAÇÃO DE USO")},
         2},
        {"DPEC without registration",
         [](TNFe& n) {
             // The heading for the registration is printed even though there is no number to put
             // under it. This form of contingency has no second barcode, unlike FS-DA.
             n.Ide.tpEmis = teDPEC;
             n.procNFe.cStat = 0;
             n.procNFe.nProt.clear();
         },
         {QStringLiteral("NÚMERO DE REGISTRO DO EPEC"),
          QStringLiteral("DANFE impresso em contingência - DPEC regularmente recebida pela Receita Federal do Brasil")},
         {},
         1},
    };
    int numero = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TNFe n = NotaAutorizada();
        c.preparar(n);
        // A number in the name gives each row its own file, so a print that writes nothing cannot
        // pass on the output of the row before.
        const QString arquivo = pasta.filePath(QStringLiteral("estado%1.pdf").arg(++numero));
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        if (c.cancelada) {
            // The cancelled print goes through the print-as-cancelled entry point, to the "printer".
            f.close();
            rl::ImpressoraAtual().setOutputFileName(arquivo);
            danfe.ImprimirComoCancelada(&n);
            // The cancelled state belongs to that one print. If it stayed on, the next row would
            // come out as cancelled, since the print object is shared by the rows.
            EXPECT_FALSE(danfe.Cancelada());
        } else {
            danfe.ImprimirDANFEPDF(&f, &n);
            f.close();
        }
        // simplified() turns line breaks and runs of spaces into single spaces, so a long text
        // that wraps inside its box still matches.
        const QString texto = TextoPDF(arquivo).simplified();
        for (const QString& e : c.esperados)
            EXPECT_TRUE(texto.contains(e)) << e.toStdString();
        for (const QString& a : c.ausentes)
            EXPECT_FALSE(texto.contains(a)) << a.toStdString();
        const QStringList codigos = CodigosDeBarras(arquivo);
        // The exact count catches a barcode too many as well as one too few, and a failure lists
        // what was read.
        EXPECT_EQ(codigos.size(), c.codigos) << codigos.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(codigos.contains(Chave(n)));
        // The count alone would accept two copies of the access key, so the second code's content
        // is checked too.
        if (c.codigos == 2) {
            EXPECT_TRUE(codigos.contains(QStringLiteral("355114447770001610000000000210012058")));
        }
    }
}

TEST_F(DANFeImpressaoTest, AdditionalInformationContinuesAfterTheItems)
{
    TNFe n = NotaAutorizada();
    QStringList frases;
    // Numbered sentences make each piece of the long text traceable. The two digits keep "FRASE
    // 01" from being found inside another number.
    for (int i = 1; i <= 70; ++i)
        frases << QStringLiteral("FRASE %1 DAS INFORMAÇÕES COMPLEMENTARES DA NOTA.").arg(i, 2, 10, QLatin1Char('0'));
    n.InfAdic.infCpl = frases.join(QLatin1Char(' '));
    const QString pdf = Pdf(n, QStringLiteral("continuacao.pdf"));
    // Seventy sentences do not fit in the box of the first page. The rest must go to a second page
    // under its own heading, with the last sentence there.
    ASSERT_EQ(PaginasPDF(pdf), 2);
    EXPECT_FALSE(TextoPDF(pdf, 1).contains(QStringLiteral("CONTINUAÇÃO DAS INFORMAÇÕES COMPLEMENTARES")));
    EXPECT_TRUE(TextoPDF(pdf, 2).contains(QStringLiteral("CONTINUAÇÃO DAS INFORMAÇÕES COMPLEMENTARES")));
    EXPECT_TRUE(TextoPDF(pdf, 2).contains(QStringLiteral("FRASE 70")));
    const QString todas = TextoPDF(pdf).simplified();
    // One occurrence per sentence means that none is lost or repeated where the text is split. The
    // spaces are collapsed first because a sentence may wrap.
    for (int i = 1; i <= 70; ++i)
        EXPECT_EQ(Ocorrencias(todas, QStringLiteral("FRASE %1 DAS").arg(i, 2, 10, QLatin1Char('0'))), 1) << i;

    // Growing instead of continuing.
    n.InfAdic.infCpl = frases.mid(0, 30).join(QLatin1Char(' '));
    danfe.ExpandirDadosAdicionaisAuto = true;
    const QString expandida = Pdf(n, QStringLiteral("expandida.pdf"));
    EXPECT_EQ(PaginasPDF(expandida), 1);
    EXPECT_FALSE(TextoPDF(expandida).contains(QStringLiteral("CONTINUAÇÃO DAS INFORMAÇÕES COMPLEMENTARES")));
    EXPECT_TRUE(TextoPDF(expandida).contains(QStringLiteral("FRASE 30")));
    // Back to the fixed box. The same thirty sentences must now take two pages, which is the
    // baseline that gives meaning to the single page with the next option.
    danfe.ExpandirDadosAdicionaisAuto = false;

    // A shorter continuation may stay on the first page when allowed.
    EXPECT_EQ(PaginasPDF(Pdf(n, QStringLiteral("continuacao2.pdf"))), 2);
    danfe.ImprimeContinuacaoDadosAdicionaisPrimeiraPagina = true;
    const QString mesma = Pdf(n, QStringLiteral("continuacao1.pdf"));
    EXPECT_EQ(PaginasPDF(mesma), 1);
    // One page alone would also be true of a grown box; the heading shows that the text was really
    // split and continued on the same page.
    EXPECT_TRUE(TextoPDF(mesma).contains(QStringLiteral("CONTINUAÇÃO DAS INFORMAÇÕES COMPLEMENTARES")));
}

TEST_F(DANFeImpressaoTest, EveryInstalmentAndPaymentIsPrinted)
{
    TNFe n = NotaAutorizada();
    n.Cobr.Fat.nFat = QStringLiteral("FAT-1");
    n.Cobr.Fat.vOrig = 26;
    n.Cobr.Fat.vLiq = 26;
    // Seventy instalments are more than a usual note carries, so a table with a fixed number of
    // cells would drop some. The numbers D001 to D070 let a missing one be named.
    for (int i = 1; i <= 70; ++i) {
        TDupCollectionItem& d = *n.Cobr.Dup.Add();
        d.nDup = QStringLiteral("D%1").arg(i, 3, 10, QLatin1Char('0'));
        d.dVenc = QDateTime(QDate(2024, 4, 5).addDays(i), QTime());
        d.vDup = 1;
    }
    // Nineteen payments join the one the note already has. Type fpOutro is printed with the free
    // text of xPag, which makes each of them recognisable.
    for (int i = 1; i < 20; ++i) {
        TpagCollectionItem& p = *n.pag.New();
        p.tPag = fpOutro;
        p.xPag = QStringLiteral("MEIO %1").arg(i, 2, 10, QLatin1Char('0'));
        p.vPag = 1;
    }
    // Puts the payments in a box on the page instead of in the additional information.
    danfe.ExibeCampoDePagamento = eipQuadro;
    // Looks for presence, not for a count, and prints the number of the missing entry. The same
    // check serves both orientations, whose layouts differ.
    const auto verificar = [&](const QString& arquivo) {
        const QString texto = TextoPDF(arquivo);
        EXPECT_TRUE(texto.contains(QStringLiteral("FAT-1")));
        for (int i = 1; i <= 70; ++i)
            EXPECT_TRUE(texto.contains(QStringLiteral("D%1").arg(i, 3, 10, QLatin1Char('0')))) << i;
        for (int i = 1; i < 20; ++i)
            EXPECT_TRUE(texto.contains(QStringLiteral("MEIO %1").arg(i, 2, 10, QLatin1Char('0')))) << i;
    };
    {
        SCOPED_TRACE("portrait");
        verificar(Pdf(n, QStringLiteral("duplicatas.pdf")));
    }
    {
        SCOPED_TRACE("landscape");
        danfe.setTipoDANFE(tiPaisagem);
        verificar(Pdf(n, QStringLiteral("duplicatas-paisagem.pdf")));
    }
}

TEST_F(DANFeImpressaoTest, SeveralNotesAsFilesStreamAndOnePrintJob)
{
    TVUVuNFe c;
    Adicionar(c, {NotaAutorizada(11), NotaAutorizada(12), NotaAutorizada(13)});
    // The link gives the print object the list of notes, which the calls without a note below go
    // through.
    danfe.setVUVuNFe(&c);

    // Through the component's document list, as the program prints.
    c.NotasFiscais().ImprimirPDF();
    // ArquivoPDF holds the paths of the last run, joined by CR LF in the order of the notes.
    QStringList arquivos = danfe.ArquivoPDF().split(QStringLiteral("\r\n"));
    // ASSERT, because the loop indexes the list. With no document name set, each file is called by
    // its key followed by "-nfe.pdf".
    ASSERT_EQ(arquivos.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(arquivos[i], pasta.filePath(Chave(c.NotaFiscalNFe(i)) + QStringLiteral("-nfe.pdf")));
        EXPECT_TRUE(TextoPDF(arquivos[i]).contains(QStringLiteral("Nº 000.000.0%1").arg(11 + i)));
    }
    // The run moves this index from note to note and has to set it back, since the sub-folder of
    // the PDFs is chosen by it.
    EXPECT_EQ(danfe.IndiceDocumentoAtual, 0);

    // One name for several notes still gives one file per note.
    danfe.setNomeDocumento(QStringLiteral("lote"));
    danfe.ImprimirDANFEPDF();
    arquivos = danfe.ArquivoPDF().split(QStringLiteral("\r\n"));
    ASSERT_EQ(arquivos.size(), 3);
    EXPECT_EQ(QSet<QString>(arquivos.begin(), arquivos.end()).size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(arquivos[i],
                  pasta.filePath(QStringLiteral("lote-") + Chave(c.NotaFiscalNFe(i)) + QStringLiteral(".pdf")));
        EXPECT_TRUE(TextoPDF(arquivos[i]).contains(QStringLiteral("Nº 000.000.0%1").arg(11 + i)));
    }
    // A single note keeps the name as given.
    c.NotasFiscais()[0].ImprimirPDF();
    EXPECT_EQ(danfe.ArquivoPDF(), pasta.filePath(QStringLiteral("lote.pdf")));

    // Into a stream: every note, each numbering its own pages.
    const QString stream = pasta.filePath(QStringLiteral("stream.pdf"));
    {
        QFile f(stream);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The device already holds bytes and its position is past them. The print must discard
        // them and start from the beginning, or the result would not be a clean three-page PDF.
        f.write("old content that must go");
        danfe.ImprimirDANFEPDF(&f);
    }
    ASSERT_EQ(PaginasPDF(stream), 3);
    // The three notes share one PDF but each counts its own pages, hence "1/1" on all three. Page
    // p holds note 10 + p, so page 1 shows 11.
    for (int p = 1; p <= 3; ++p) {
        const QString texto = TextoPDF(stream, p);
        EXPECT_TRUE(texto.contains(QStringLiteral("fl. 1/1"))) << p;
        EXPECT_TRUE(texto.contains(QStringLiteral("Nº 000.000.0%1").arg(10 + p))) << p;
    }

    // To the printer: one job, page numbers restarting per note, the copies set.
    const QString job = pasta.filePath(QStringLiteral("job.pdf"));
    QPrinter& impressora = rl::ImpressoraAtual();
    impressora.setOutputFileName(job);
    // A known start value shows that the 2 found after the print comes from setNumCopias.
    impressora.setCopyCount(1);
    danfe.setNumCopias(2);
    c.NotasFiscais().Imprimir();
    EXPECT_EQ(impressora.copyCount(), 2);
    // The copies are left to the printer: with two copies set, the job still has three pages, one
    // per note.
    ASSERT_EQ(PaginasPDF(job), 3);
    for (int p = 1; p <= 3; ++p)
        EXPECT_TRUE(TextoPDF(job, p).contains(QStringLiteral("fl. 1/1"))) << p;
    // Zero means that the printer's own setting is left alone, so the count is still 2 from the
    // job before. This print goes to the same output file, whose pages were checked already.
    danfe.setNumCopias(0);
    danfe.ImprimirDANFE(&c.NotaFiscalNFe(0));
    EXPECT_EQ(impressora.copyCount(), 2);

    // The preview shows the same job as a PDF.
    QByteArray visto;
    // DefinirVisualizador returns the viewer it replaces. It is put back right after the print,
    // because the lambda refers to a local variable that is gone when the test ends.
    const rl::TVisualizador anterior =
        rl::DefinirVisualizador([&visto](const QByteArray& pdf, const QString&) { visto = pdf; });
    danfe.MostraPreview = true;
    danfe.ImprimirDANFE();
    rl::DefinirVisualizador(anterior);
    // The viewer receives the PDF as bytes in memory, and the tools read files, so it is saved
    // first. Its three pages match the printed job.
    const QString previa = pasta.filePath(QStringLiteral("previa.pdf"));
    QFile f(previa);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(visto);
    f.close();
    EXPECT_EQ(PaginasPDF(previa), 3);

    // A null device is refused with an exception. The cast picks the overload for a device, as a
    // bare nullptr fits other pointer types too.
    EXPECT_THROW(danfe.ImprimirDANFEPDF(static_cast<QIODevice*>(nullptr)), EVUVuNFeException);
}

// Where the pages went is said: the print job by its file (or its printer), the preview by the PDF it wrote to
// the temporary folder and opened; with no printer installed the printer dialog says so and prints to a PDF file.
TEST_F(DANFeImpressaoTest, APrintAndAPreviewSayWhereTheyWent)
{
    TVUVuNFe c;
    Adicionar(c, {NotaAutorizada(21)});
    danfe.setVUVuNFe(&c);
    // Takes note of the files the program asks to open. It has to exist before the preview runs.
    tavoren::test::AbridorArquivos abridor;

    // The notices pile up across prints, so they are cleared before each step; the comparison then
    // shows that the step gave exactly one.
    LimparAvisosSaida();
    const QString job = pasta.filePath(QStringLiteral("aviso.pdf"));
    rl::ImpressoraAtual().setOutputFileName(job);
    danfe.MostraPreview = false;
    danfe.ImprimirDANFE();
    EXPECT_EQ(AvisosSaida(), QStringList{AvisoArquivoGravado(job)});
    // An empty name ends the output to a file on the shared printer, so later prints do not go on
    // writing to this test's folder.
    rl::ImpressoraAtual().setOutputFileName(QString());

    LimparAvisosSaida();
    danfe.MostraPreview = true;
    danfe.ImprimirDANFE();
    // ASSERT, because the path is used below. The preview must have opened one file.
    ASSERT_EQ(abridor.abertos.size(), 1);
    EXPECT_TRUE(abridor.abertos[0].startsWith(QDir::tempPath())) << abridor.abertos[0].toStdString();
    EXPECT_GT(PaginasPDF(abridor.abertos[0]), 0);
    EXPECT_EQ(AvisosSaida(), QStringList{AvisoArquivoGravado(abridor.abertos[0])});
    // The preview's PDF lies in the system's temporary folder and not in the test's own, so it has
    // to be removed by hand.
    QFile::remove(abridor.abertos[0]);

    // The rest holds just for a machine without a printer, since with one installed the dialog
    // would wait for a user. The skip marks the test as skipped although the checks above have
    // run.
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "this machine has a printer installed";
    LimparAvisosSaida();
    QPrinter semImpressora;
    // With nothing to choose from, the call still returns true, so the print goes ahead. The
    // printer it was given now writes to a file in the temporary folder, and the single notice
    // tells the user why.
    ASSERT_TRUE(rl::MostrarDialogoImpressora(semImpressora));
    EXPECT_TRUE(semImpressora.outputFileName().startsWith(QDir::tempPath()));
    EXPECT_EQ(AvisosSaida(),
              QStringList{QStringLiteral("Nenhuma impressora instalada nesta máquina: a impressão vai para um arquivo PDF.")});
}

TEST_F(DANFeImpressaoTest, LandscapeLayout)
{
    TNFe n = NotaAutorizada();
    ComItens(n, 40);
    TProd& p = n.Det[0].Prod;
    // Round numbers that can be told apart in the row: 2 x 50 gives 100 gross, the discount of 10
    // leaves 90 net, and as a percentage it is 10.
    p.qCom = 2;
    p.vUnCom = 50;
    p.vProd = 100;
    p.vDesc = 10;
    danfe.setTipoDANFE(tiPaisagem);
    // The EAN column exists in landscape alone, so the type must be set first; the end of the test
    // shows the setter having no effect in portrait.
    danfe.setExibeEAN(true);
    EXPECT_TRUE(danfe.ExibeEAN());

    const QString pdf = Pdf(n, QStringLiteral("paisagem.pdf"));
    const QString tamanho = InfoPDF(pdf, QStringLiteral("Page size"));
    EXPECT_EQ(tamanho, "842 x 595 pts (A4)");
    ASSERT_GE(PaginasPDF(pdf), 2);
    // The texts of the whole document, since items and headings spread over the pages. The series
    // is printed here as 1, while the portrait layout pads it to 001.
    const QString texto = TextoPDF(pdf);
    for (const QString& esperado :
         {FormatarChaveAcesso(Chave(n)), QStringLiteral("ORVANE DISTRIBUIDORA LTDA"),
          QStringLiteral("CLIENTE EXEMPLO COMERCIO LTDA"), QStringLiteral("PRODUTO DE TESTE 001"),
          QStringLiteral("PRODUTO DE TESTE ITEM 040"), QStringLiteral("SÉRIE 1"), QStringLiteral("VALOR TOTAL DA NOTA"),
          QStringLiteral("SEM GTIN"), QStringLiteral("ou no site da Sefaz autorizadora"),
          QStringLiteral("CONTINUAÇÃO DOS DADOS DO PRODUTO / SERVIÇOS")})
        EXPECT_TRUE(texto.contains(esperado)) << esperado.toStdString();
    EXPECT_EQ(CodigosDeBarras(pdf), QStringList{Chave(n)});
    CapturarPagina(pdf, QStringLiteral("danfe-paisagem.png"));

    // Total and discount columns each show their own value; the percentage leaves ImprimeTotalLiquido alone.
    const auto linha = [&](const QString& nome) {
        const QString arquivo = Pdf(n, nome);
        return Executar(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-f"),
                                                     QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                                                     arquivo, QStringLiteral("-")});
    };
    // Unit value, gross total and discount, in this order; \s+ absorbs the varying gaps between
    // the columns.
    EXPECT_TRUE(
        linha(QStringLiteral("bruto.pdf")).contains(QRegularExpression(QStringLiteral("50,00\\s+100,00\\s+10,00"))));
    // The total column turns to 100 - 10 = 90 and its heading says so. The discount column keeps
    // its own value.
    danfe.ImprimeTotalLiquido = true;
    const QString liquido = linha(QStringLiteral("liquido.pdf"));
    EXPECT_TRUE(liquido.contains(QRegularExpression(QStringLiteral("50,00\\s+90,00\\s+10,00"))));
    EXPECT_TRUE(liquido.contains(QStringLiteral("LÍQUIDO")));
    // The percentage of this item is 10,00, the same digits as its amount, so the heading is what
    // shows that the column changed.
    danfe.ImprimeDescPorPercentual = true;
    const QString percentual = linha(QStringLiteral("percentual.pdf"));
    EXPECT_TRUE(percentual.contains(QStringLiteral("PERC.(%)")));
    EXPECT_TRUE(percentual.contains(QRegularExpression(QStringLiteral("50,00\\s+90,00\\s+10,00"))));
    // The print reads the settings and must not change them, or a second print with the same
    // object would differ.
    EXPECT_TRUE(danfe.ImprimeTotalLiquido);

    // The option is tied to the type: going back to portrait turns it off, and setting it again
    // there is ignored.
    danfe.setTipoDANFE(tiRetrato);
    EXPECT_FALSE(danfe.ExibeEAN());
    danfe.setExibeEAN(true);
    EXPECT_FALSE(danfe.ExibeEAN());
}

TEST_F(DANFeImpressaoTest, SimplifiedStripAndLabel)
{
    TNFe n = NotaAutorizada();
    ComItens(n, 4);
    // Additional text on the second item, which must come out under its "InfAd:" label.
    n.Det[1].infAdProd = QStringLiteral("LOTE 42");
    // Enough instalments to need several rows on the narrow strip. They fall on successive months
    // and are looked up by number, P01 to P16.
    for (int i = 1; i <= 16; ++i) {
        TDupCollectionItem& d = *n.Cobr.Dup.Add();
        d.nDup = QStringLiteral("P%1").arg(i, 2, 10, QLatin1Char('0'));
        d.dVenc = QDateTime(QDate(2024, 4, 5).addMonths(i), QTime());
        d.vDup = 1.625;
    }
    // The four items make a total of 28,50, that is 21,00 plus 3 x 2,50, so 2.85 of tax is the
    // 10,00% expected in the text.
    n.Total.ICMSTot.vTotTrib = 2.85;
    n.InfAdic.infCpl = QStringLiteral("OBSERVACAO DA NOTA");
    danfe.setTipoDANFE(tiSimplificado);
    const QString pdf = Pdf(n, QStringLiteral("simplificado.pdf"));
    EXPECT_EQ(PaginasPDF(pdf), 1);
    // The width is fixed at 255 points, about 90 mm, the size of a receipt roll. The height is
    // left open in the check; the page count above shows that the content stays on one page.
    EXPECT_TRUE(InfoPDF(pdf, QStringLiteral("Page size")).startsWith(QStringLiteral("255 x ")));
    const QString texto = TextoPDF(pdf);
    for (const QString& esperado :
         {QStringLiteral("DANFE Simplificado da NF-e"), FormatarChaveAcesso(Chave(n)),
          QStringLiteral("Protocolo de Autorização"), QStringLiteral("ORVANE DISTRIBUIDORA LTDA"),
          QStringLiteral("RUA DAS FLORES, 100, CENTRO, SAO PAULO/ SP"),
          QStringLiteral("Número: 000.004.321 - Série: 001"), QStringLiteral("Emissão: 05/03/2024 10:20:30"),
          QStringLiteral("CLIENTE EXEMPLO COMERCIO LTDA"), QStringLiteral("PRODUTO DE TESTE ITEM 004"),
          QStringLiteral("InfAd:"), QStringLiteral("LOTE 42"), QStringLiteral("Qtde Total de Itens"),
          QStringLiteral("Valor aprox. dos tributos: 2,85(10,00%)(Fonte: IBPT)"), QStringLiteral("OBSERVACAO DA NOTA")})
        EXPECT_TRUE(texto.contains(esperado)) << esperado.toStdString();
    for (int i = 1; i <= 16; ++i)
        EXPECT_TRUE(texto.contains(QStringLiteral("P%1").arg(i, 2, 10, QLatin1Char('0')))) << i;
    EXPECT_EQ(CodigosDeBarras(pdf), QStringList{Chave(n)});
    CapturarPagina(pdf, QStringLiteral("danfe-simplificado.png"));

    // The label is a variant of the same type. It keeps the recipient, the total and the note's
    // own text, and drops the items, the instalments, the item count and the taxes.
    danfe.Etiqueta = true;
    const QString etiqueta = TextoPDF(Pdf(n, QStringLiteral("etiqueta.pdf")));
    EXPECT_TRUE(etiqueta.contains(QStringLiteral("DANFE Simplificado - Etiqueta")));
    EXPECT_TRUE(etiqueta.contains(QStringLiteral("VALOR TOTAL DA NOTA FISCAL:")));
    EXPECT_TRUE(etiqueta.contains(QStringLiteral("CLIENTE EXEMPLO COMERCIO LTDA")));
    EXPECT_TRUE(etiqueta.contains(QStringLiteral("OBSERVACAO DA NOTA")));
    // These texts were produced by the same data in the strip above, so their absence comes from
    // the label option and not from an empty note.
    for (const QString& ausente : {QStringLiteral("PRODUTO DE TESTE"), QStringLiteral("DUPLICATAS"),
                                   QStringLiteral("Valor aprox. dos tributos"), QStringLiteral("Qtde Total de Itens")})
        EXPECT_FALSE(etiqueta.contains(ausente)) << ausente.toStdString();
}

TEST_F(DANFeImpressaoTest, SimplifiedStatusMessages)
{
    danfe.setTipoDANFE(tiSimplificado);
    // The strip has its own wording for the state of a note, so it gets a table apart from the one
    // for the larger layouts.
    const struct {
        const char* nome;
        std::function<void(TNFe&)> preparar;
        QString mensagem;
    } casos[] = {
        {"homologation", [](TNFe& n) { n.Ide.tpAmb = taHomologacao; },
         QStringLiteral("HOMOLOGAÇÂO - SEM VALOR FISCAL")},
        {"homologation in FS-DA",
         [](TNFe& n) {
             // Two conditions at once: the contingency text has to appear even though the note is
             // in the test environment.
             n.Ide.tpAmb = taHomologacao;
             n.Ide.tpEmis = teFSDA;
         },
         QStringLiteral("DANFE em Contingencia - impresso em decorrencia de problemas tecnicos")},
        {"cancellation event (135)",
         [](TNFe& n) {
             // For this status the strip prints the reason that came with the protocol, where the
             // portrait layout has a fixed "NF-e CANCELADA".
             n.procNFe.cStat = 135;
             n.procNFe.xMotivo = QStringLiteral("Evento registrado e vinculado a NF-e");
         },
         QStringLiteral("Evento registrado e vinculado a NF-e")},
        {"denied (110)", [](TNFe& n) { n.procNFe.cStat = 110; }, QStringLiteral("NF-e DENEGADA")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        TNFe n = NotaAutorizada();
        c.preparar(n);
        // The file is written anew for each row and read back before the next one. The text is not
        // simplified, so the message must stand on a single line of the strip.
        const QString texto = TextoPDF(Pdf(n, QStringLiteral("situacao.pdf")));
        EXPECT_TRUE(texto.contains(c.mensagem)) << texto.toStdString();
    }
}

TEST_F(DANFeImpressaoTest, PdfFileChecksPicturesAndFaces)
{
    rl::TFiltroPDF filtro;
    EXPECT_THROW(
        {
            try {
                // A name made of blanks counts as no name. The inner handler checks the message
                // and throws again, because EXPECT_THROW looks at the type alone and needs to see
                // the exception itself.
                TDFeReportFortes::PrepararArquivoPDF(filtro, danfe, QStringLiteral("  "));
            } catch (const EVUVuException& e) {
                EXPECT_EQ(e.message(), "Erro ao gerar PDF. Arquivo não informado");
                throw;
            }
        },
        EVUVuException);
    // An ordinary file takes the name that the path below needs for a folder. Creating
    // "arquivo/sub" then fails whatever rights the user running the tests has.
    QFile ocupado(pasta.filePath(QStringLiteral("arquivo")));
    ASSERT_TRUE(ocupado.open(QIODevice::WriteOnly));
    ocupado.close();
    const QString impossivel = pasta.filePath(QStringLiteral("arquivo/sub/danfe.pdf"));
    try {
        TDFeReportFortes::PrepararArquivoPDF(filtro, danfe, impossivel);
        // Without this line a call that does not throw would skip the handler and pass unnoticed.
        ADD_FAILURE() << "no error for a folder that cannot be made";
    } catch (const EVUVuException& e) {
        // The message names the folder that failed, not the file that was asked for.
        EXPECT_EQ(e.message(), "Erro ao gerar PDF. Diretório: " + pasta.filePath(QStringLiteral("arquivo/sub")) +
                                   " não pode ser criado");
    }
    // The program folder is taken from this variable, and a file name without a folder comes out
    // as a full path inside it. It is unset right after the call, so the later steps and tests do
    // not see it.
    qputenv("TAVOREN_HOME", pasta.path().toLocal8Bit());
    TDFeReportFortes::PrepararArquivoPDF(filtro, danfe, QStringLiteral("avulso.pdf"));
    qunsetenv("TAVOREN_HOME");
    EXPECT_EQ(filtro.arquivo, pasta.filePath(QStringLiteral("avulso.pdf")));

    // The logo from a file or from the picture's data; anything else leaves it empty.
    QImage figura(40, 20, QImage::Format_RGB32);
    figura.fill(Qt::darkBlue);
    const QString png = pasta.filePath(QStringLiteral("logo.png"));
    ASSERT_TRUE(figura.save(png));
    QFile f(png);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray dados = f.readAll();
    rl::TImagem imagem(QStringLiteral("logo"), {});
    EXPECT_TRUE(TDFeReportFortes::CarregarImagemLogo(imagem, png));
    // The same property accepts a file name or the picture itself. fromLatin1 maps one byte to one
    // character, so the binary data can travel in a QString and be turned back.
    EXPECT_TRUE(TDFeReportFortes::CarregarImagemLogo(imagem, QString::fromLatin1(dados)));
    EXPECT_EQ(imagem.imagem.size(), QSize(40, 20));
    // A failed load returns false and also clears the picture loaded before, so an old logo cannot
    // remain on the next print.
    EXPECT_FALSE(TDFeReportFortes::CarregarImagemLogo(imagem, QStringLiteral("nem arquivo nem figura")));
    EXPECT_TRUE(imagem.imagem.isNull());

    TNFe n = NotaAutorizada();
    // pdfimages -list prints two heading lines before the pictures, hence the 2 taken from the
    // line count.
    const auto imagens = [](const QString& pdf) {
        return Executar(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}).count(QLatin1Char('\n')) - 2;
    };
    danfe.Logo = png;
    danfe.MarcadAgua = png;
    const QString comFiguras = Pdf(n, QStringLiteral("figuras.pdf"));
    // One entry for the logo and one for the watermark.
    EXPECT_EQ(imagens(comFiguras), 2);
    // A logo that is neither file nor picture and a watermark file that does not exist must not
    // stop the print: it comes out without pictures and with the issuer's text in place.
    danfe.Logo = QStringLiteral("nem arquivo nem figura");
    danfe.MarcadAgua = pasta.filePath(QStringLiteral("nao-existe.png"));
    const QString semFiguras = Pdf(n, QStringLiteral("sem-figuras.pdf"));
    EXPECT_EQ(imagens(semFiguras), 0);
    EXPECT_TRUE(TextoPDF(semFiguras).contains(QStringLiteral("RUA DAS FLORES, 100")));

    // Times New Roman, Arial and Courier New are drawn with their Liberation faces.
    const auto faces = [](const QString& pdf) { return Executar(QStringLiteral("pdffonts"), {pdf}); };
    EXPECT_TRUE(faces(semFiguras).contains(QStringLiteral("LiberationSerif")));
    // The fixed-width face must be absent at first, so that finding it after the change of font
    // below proves that the setting took effect.
    EXPECT_FALSE(faces(semFiguras).contains(QStringLiteral("LiberationMono")));
    danfe.Fonte.Nome = nfCourierNew;
    EXPECT_TRUE(faces(Pdf(n, QStringLiteral("courier.pdf"))).contains(QStringLiteral("LiberationMono")));
}
