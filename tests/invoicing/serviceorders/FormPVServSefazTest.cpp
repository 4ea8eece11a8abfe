// The service NF-e transmission window offscreen: its log, the buttons locked while the requests run on a worker
// thread, the day's log file, Esc, and its picture.
#include "ServicoNFeTeste.h"

#include "invoicing/serviceorders/UnFormPVServSefaz.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// Presses the window's own buttons for order 900 and reads the outcome from its log, the database
// and the day's file. SetUp() builds the order before the window, and TearDown() destroys the
// window before the base fixture is taken down. click() returns when the work is over, so a test
// reads the log straight after it.
class FormPVServSefazTest : public ServicoNFeTeste {
protected:
    void SetUp() override
    {
        ServicoNFeTeste::SetUp();
        respostas.AceitarAvisos();
        // The name depends on the date alone, so lines left by an earlier test would break the
        // check that the file starts with this test's text.
        QFile::remove(TFormPVServSefaz::ArquivoLog(QDate::currentDate()));
        janela = std::make_unique<TFormPVServSefaz>(900);
        janela->show();
    }
    void TearDown() override
    {
        janela.reset();
        ServicoNFeTeste::TearDown();
    }
    QStringList log() const { return janela->RichEdit1->toPlainText().split(u'\n', Qt::SkipEmptyParts); }
    std::unique_ptr<TFormPVServSefaz> janela;
};

} // namespace

TEST_F(FormPVServSefazTest, GeneratingLogsEachStepWithItsTimeAndTheEndInGreen)
{
    EXPECT_EQ(janela->windowTitle(), QStringLiteral("NF - e"));
    janela->bbGerarXml->click();
    const QStringList texto = log();
    // Stops the test here on a wrong count, since texto[3] and texto[4] are read below.
    ASSERT_EQ(texto.size(), 5) << qPrintable(texto.join(u'\n'));
    const QRegularExpression hora(QStringLiteral("^ \\[\\d\\d:\\d\\d:\\d\\d\\] "));
    for (const QString& l : texto)
        EXPECT_TRUE(hora.match(l).hasMatch()) << qPrintable(l);
    EXPECT_TRUE(texto[0].endsWith(QStringLiteral("] Gerando...")));
    EXPECT_TRUE(texto[3].contains(QStringLiteral("] Atualizando Chave...NFe")));
    EXPECT_TRUE(texto[4].endsWith(QStringLiteral("] Arquivo Gerado")));
    // Order 900 starts as 'AA' and no test code invoices it, so 'FT' shows that generating in the
    // window invoices it too.
    EXPECT_EQ(linhas("select servsta from serv where servcod = 900"), QStringLiteral("FT"));

    // The last line's text is green, its time black.
    QTextCursor cursor(janela->RichEdit1->document());
    cursor.movePosition(QTextCursor::End);
    cursor.movePosition(QTextCursor::PreviousCharacter);
    EXPECT_EQ(cursor.charFormat().foreground().color(), QColor(0, 128, 0));
    cursor.movePosition(QTextCursor::StartOfBlock);
    // charFormat() describes the character before the cursor: two steps into " [hh:mm:ss]" it
    // reads the "[", which belongs to the time.
    cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::MoveAnchor, 2);
    EXPECT_EQ(cursor.charFormat().foreground().color(), QColor(0, 0, 0));

    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(janela.get(), &esc);
    EXPECT_FALSE(janela->isVisible());
}

TEST_F(FormPVServSefazTest, SendingRunsOffTheWindowsThreadWithTheButtonsLockedAndEverySendIsLogged)
{
    janela->bbGerarXml->click();
    int voltas = 0;
    bool liberado = false;
    QTimer relogio;
    // An interval of 0 fires on each pass of the event loop, so voltas can grow only if the loop
    // keeps turning inside the click below.
    relogio.setInterval(0);
    QObject::connect(&relogio, &QTimer::timeout, [&] {
        if (!janela->Ocupado())
            return;
        ++voltas;
        // liberado never goes back to false: one button found enabled in one pass is enough to
        // fail the test.
        for (QPushButton* b : {janela->bbGerarXml, janela->bbImprimir, janela->bbConsultar, janela->bbEnviar,
                               janela->bbFechar})
            liberado = liberado || b->isEnabled();
        janela->close(); // refused while the send runs
    });
    relogio.start();
    janela->bbEnviar->click();
    relogio.stop();
    // The window kept handling its events while the requests ran, with every button locked.
    EXPECT_GT(voltas, 0);
    EXPECT_FALSE(liberado);
    EXPECT_TRUE(janela->isVisible());
    EXPECT_TRUE(janela->bbEnviar->isEnabled());
    EXPECT_EQ(linhas("select nfeserv_infprot_cstat from nfeserv"), QStringLiteral("104"));
    // Copied now because the next send replaces the window's text, while the file must still begin
    // with it.
    const QString primeiro = janela->RichEdit1->toPlainText();
    EXPECT_TRUE(primeiro.contains(QStringLiteral("Obtendo retorno"))) << qPrintable(primeiro);

    FotografarTela(janela.get(), {.Textos = {{"bbConsultar", "&Consultar"}, {"bbEnviar", "&Enviar"}}, .Arquivo = "nfe-servico.png"});

    // The second send of the day finds no note built in this opening; its error in red, and the file keeps both.
    janela->bbEnviar->click();
    // value(0) gives an empty string on an empty log, so the check fails instead of reading out of
    // range.
    EXPECT_TRUE(log().value(0).endsWith(QStringLiteral("Gere o XML da nota antes de enviá-la.")));
    QFile arquivo(TFormPVServSefaz::ArquivoLog(QDate::currentDate()));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QString conteudo = QString::fromUtf8(arquivo.readAll());
    EXPECT_TRUE(conteudo.startsWith(primeiro)) << qPrintable(conteudo);
    EXPECT_TRUE(conteudo.contains(QStringLiteral("Gere o XML da nota antes de enviá-la.")));
    EXPECT_TRUE(arquivo.fileName().endsWith(QDate::currentDate().toString(QStringLiteral("yyyy_MM_dd")) +
                                            QStringLiteral(".log")));

}
