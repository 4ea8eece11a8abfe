// The printer choice dialogs and the one road of a text print: the registered printers and the machine's queues
// listed and chosen, and a print taken only by a device or a queue that the settings list.

#include "framework/routines/ImpressaoTexto.h"
#include "framework/routines/UnFormEscolheImpr.h"
#include "framework/routines/UnFormImpressoras.h"
#include "framework/widgets/EventosMensagem.h"
#include "platform/PortaDispositivo.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/Digitacao.h"
#include "tests/support/FilaImpressaoDuplo.h"
#include "tests/support/ScriptedAnswers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

namespace tavoren::test {
namespace {

// Drives the printer dialogs through their widgets and checks which ports a text print accepts.
// SetUp registers two printers in the database, and the queue double stands for a queue of the
// machine called EPSON, so one name exists in both sources with different ports. A test queues a
// handler in respostas and then calls the routine that opens the dialog; the handler sets the
// widgets, clicks a button and returns the modal result. Print tests compare the spool folder and
// the bytes the double received.
class ImpressorasTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        // A registered printer named like one of the machine's queues.
        sql("insert into impressora (impr_nome, impr_porta) values ('EPSON', '/dev/null'), ('BALCAO', 'fila_balcao')");
        // Makes the real dialog the one that MostrarEscolhaImpressora opens in these tests.
        RegistrarDialogoImpressoras();
    }
    void TearDown() override
    {
        // An empty factory removes that registration before the base class takes down its own
        // state, so later tests do not inherit it.
        DefinirFabricaEscolhaImpressora({});
        CadastroTest::TearDown();
    }
    // A folder that does not exist yet gives an empty list, so the comparison also works before
    // the first file is spooled.
    static QStringList spool()
    {
        return QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/spool"))
            .entryList(QDir::Files);
    }
    TFilaImpressaoDuplo fila{QStringLiteral("EPSON")};
    ScriptedAnswers respostas;
};

TEST_F(ImpressorasTest, TheDialogListsRegisteredPrintersFirstAndGivesThePortAndCopies)
{
    const struct {
        const char* caso;
        int entrada; // -1: none chosen
        bool arquivo;
        int copias;
        // A valid result is a list with the port first and the copies last. Out-of-range copies
        // are brought to the nearest limit: 0 becomes 1 and 5000 becomes 999.
        QVariant esperado; // invalid: the dialog stays open ("Escolha a impressora.") and is then cancelled
    } casos[] = {
        {"the registered EPSON", 1, false, 2, QVariantList{QStringLiteral("/dev/null"), 0, 0, 2}},
        {"the machine's EPSON", 2, false, 1, QVariantList{QStringLiteral("EPSON"), 0, 0, 1}},
        {"to a file, nothing chosen", -1, true, 1, QVariantList{QStringLiteral("<Arquivo>"), 0, 0, 1}},
        {"to a file over a chosen printer", 0, true, 3, QVariantList{QStringLiteral("<Arquivo>"), 0, 0, 3}},
        {"copies below 1", 0, false, 0, QVariantList{QStringLiteral("fila_balcao"), 0, 0, 1}},
        {"copies above 999", 0, false, 5000, QVariantList{QStringLiteral("fila_balcao"), 0, 0, 999}},
        {"nothing chosen", -1, false, 1, QVariant()},
    };
    for (const auto& c : casos) {
        respostas.AceitarAvisos();
        bool pediu = false;
        respostas.ResponderDialogo([&](QWidget& janela) {
            auto& d = dynamic_cast<TFormImpressoras&>(janela);
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Imprimir"));
            EXPECT_EQ(d.PanelMensagem->text(), QStringLiteral("Prepare o formulário"));
            QStringList itens;
            for (int i = 0; i < d.ComboImpressoras->count(); ++i)
                itens << d.ComboImpressoras->itemText(i);
            // Entry 0 is BALCAO with port fila_balcao, entry 1 the registered EPSON with
            // /dev/null, and entry 2 the machine's queue EPSON. The two EPSON entries look alike,
            // so the cases tell them apart by index and by the port returned.
            EXPECT_EQ(itens, (QStringList{"   BALCAO", "   EPSON", "   EPSON"}));
            EXPECT_EQ(d.LabelPorta->text(), QString()) << "nothing chosen at first";
            // Index -1 clears the choice, which is how the cases without a printer are set up.
            d.ComboImpressoras->setCurrentIndex(c.entrada);
            d.CheckArquivo->setChecked(c.arquivo);
            d.SpinEdit1->setValue(c.copias);
            // The message count taken before the click tells whether OK was turned down. If it
            // grew, the modal result is still 0 and the handler has to cancel, or it would return
            // without having closed the dialog.
            const qsizetype vistas = respostas.Mensagens().size();
            d.bbOk->click();
            if (respostas.Mensagens().size() > vistas) {
                pediu = respostas.Ultima().mensagem == QStringLiteral("Escolha a impressora.");
                EXPECT_EQ(d.ModalResult(), 0) << "stays open";
                d.bbCancelar->click();
            }
            return d.ModalResult();
        });
        EXPECT_EQ(MostrarEscolhaImpressora(QStringLiteral("Prepare o formulário")), c.esperado) << c.caso;
        // The request to choose a printer must appear exactly in the case whose expected result is
        // invalid; choosing the file makes up for having no printer.
        EXPECT_EQ(pediu, !c.esperado.isValid()) << c.caso;
    }
}

// A machine with no printer registered nor installed: the dialog says so, names where printers are registered and
// starts with the file chosen, so OK prints to the desktop file; a listed printer hides the notice.
TEST_F(ImpressorasTest, WithNoPrinterTheDialogSaysSoAndOffersTheFile)
{
    // The pass with printers has to come first, because the second one deletes the table rows and
    // empties the queue list without restoring them inside the loop.
    for (const bool nenhuma : {false, true}) {
        if (nenhuma) {
            sql("delete from impressora");
            DefinirFilasImpressao([] { return QStringList(); });
        }
        respostas.ResponderDialogo([&](QWidget& janela) {
            auto& d = dynamic_cast<TFormImpressoras&>(janela);
            // isVisibleTo() asks whether the label would show if the dialog did, so it works
            // although the dialog itself may not be visible yet.
            EXPECT_EQ(d.LabelSemImpressora->isVisibleTo(&d), nenhuma);
            EXPECT_EQ(d.CheckArquivo->isChecked(), nenhuma);
            if (nenhuma)
                EXPECT_EQ(d.LabelSemImpressora->text(),
                          QStringLiteral("Nenhuma impressora cadastrada (Cadastros > Configurações do Sistema, atalho "
                                         "2, página \"Impressões automáticas\") nem instalada nesta máquina: a "
                                         "impressão vai para um arquivo na Área de Trabalho."));
            // Needed in the first pass, where the box starts unchecked; in the second it is
            // already checked. Both passes then give the same result.
            d.CheckArquivo->setChecked(true);
            d.bbOk->click();
            return d.ModalResult();
        });
        EXPECT_EQ(MostrarEscolhaImpressora(QString()), (QVariantList{QStringLiteral("<Arquivo>"), 0, 0, 1}));
    }
    // Removes the lambda that reports no queues, so it does not stay in force after this test.
    DefinirFilasImpressao({});
}

TEST_F(ImpressorasTest, ATextPrintGoesOnlyToADeviceOrQueueTheSettingsList)
{
    QTemporaryDir pasta;
    // This ordinary file is registered as a printer port below. Its content, written here, is read
    // back at the end to show that the refused print left it alone.
    const QString alvo = pasta.filePath(QStringLiteral("importante.txt"));
    {
        QFile f(alvo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("original");
    }
    // The second insert adds /dev/zero through another table, so the accepted ports come from
    // three sources: registered printers, that table and the machine's queues.
    sql(QStringLiteral("insert into impressora (impr_nome, impr_porta) values ('ARQUIVO', '%1');"
                       "insert into esi values (1, 'NF', 1, '/dev/zero')")
            .arg(alvo)
            .toUtf8()
            .constData());
    // Being listed is not enough, and neither is being a device: alvo is registered but is a plain
    // file, while /dev/full is a device that no list names. Both are refused, with different
    // reasons.
    const struct {
        QString porta;
        QString recusa; // '' when it prints
    } casos[] = {
        {alvo, QStringLiteral("não é um dispositivo nem uma fila de impressão")},
        {pasta.filePath(QStringLiteral("novo.txt")), QStringLiteral("não está entre as impressoras cadastradas")},
        {QStringLiteral("/dev/full"), QStringLiteral("não está entre as impressoras cadastradas")},
        {QStringLiteral("outra_fila"), QStringLiteral("não está entre as impressoras cadastradas")},
        {QStringLiteral("EPSON"), QString()},
        {QStringLiteral("/dev/null"), QString()},
        {QStringLiteral("/dev/zero"), QString()}, // a printing service's printer
    };
    for (const auto& c : casos) {
        // Taken anew for each port, since an accepted print may change the folder and the
        // comparison concerns just the current one.
        const QStringList antes = spool();
        QString recusa;
        try {
            ImprimirTextoPorta(c.porta, "\x1b@LINHA\r\n");
        } catch (const EPortaRecusada& e) {
            recusa = e.Mensagem();
        }
        if (c.recusa.isEmpty()) {
            EXPECT_EQ(recusa, QString()) << qPrintable(c.porta);
        } else {
            // The refusal has to carry both the reason and the port, so that the clerk can tell
            // which setting is meant.
            EXPECT_TRUE(recusa.contains(c.recusa) && recusa.contains(c.porta))
                << qPrintable(c.porta) << ": " << qPrintable(recusa);
            EXPECT_EQ(spool(), antes) << "nothing written for " << qPrintable(c.porta);
        }
    }
    QFile original(alvo);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    EXPECT_EQ(original.readAll(), "original");
    EXPECT_FALSE(QFile::exists(pasta.filePath(QStringLiteral("novo.txt"))));
    // Of the three accepted ports just EPSON leads to the double, so it holds one copy of the
    // text, with the escape byte intact. It also shows that the name was taken as the queue and
    // not as the registered EPSON, whose port is /dev/null.
    EXPECT_EQ(fila.Recebido(), QByteArray("\x1b@LINHA\r\n"));
}

TEST_F(ImpressorasTest, ThePrinterTypeGoesToTheScreenThatOpenedTheDialog)
{
    struct Tela : ITipoImpressora {
        // A starting value the dialog does not produce, so an untouched screen can be told from
        // one set to MATRICIAL or JATO.
        QString tipo = QStringLiteral("ANTES");
        void DefinirTipoImpressora(const QString& Tipo) override { tipo = Tipo; }
    };
    const struct {
        const char* caso;
        int opcao;         // the item chosen before the way out (-1: as it opened)
        int saida;         // 0: a click on OK, else the key pressed
        const char* tipo;  // the opening screen's printer type afterwards
    } casos[] = {
        {"matrix, as it opens", -1, 0, "MATRICIAL"},
        {"inkjet", 1, 0, "JATO"},
        {"Esc", 1, Qt::Key_Escape, "ANTES"},
        {"Enter", 1, Qt::Key_Return, "ANTES"},
    };
    for (const auto& c : casos) {
        // outra is not passed to the routine; it must keep its starting value, which shows that
        // the choice goes to the given screen and not to whichever is open.
        Tela abriu, outra; // another screen open at the same time
        respostas.ResponderDialogo([&](QWidget& janela) {
            auto& d = dynamic_cast<TFormEscolheImpr&>(janela);
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Escolha o Tipo de Impressora"));
            // The first option is checked on opening, which is why the case with opcao -1 yields
            // MATRICIAL.
            EXPECT_TRUE(Achar<QRadioButton>(&d, "RadioGroup1_0")->isChecked());
            if (c.opcao >= 0)
                Achar<QRadioButton>(&d, c.opcao == 0 ? "RadioGroup1_0" : "RadioGroup1_1")->setChecked(true);
            d.show();
            // The keys go to the second radio button, not to OK. Enter there ends like Esc: the
            // routine returns false and the type stays ANTES even though JATO was selected.
            if (c.saida == 0)
                d.bbOk->click();
            else
                QTest::keyClick(d.RadioGroup1->findChild<QRadioButton*>(QStringLiteral("RadioGroup1_1")),
                                Qt::Key(c.saida));
            return d.ModalResult();
        });
        EXPECT_EQ(EscolherTipoImpressora(abriu), c.saida == 0) << c.caso;
        EXPECT_EQ(abriu.tipo, QString::fromLatin1(c.tipo)) << c.caso;
        EXPECT_EQ(outra.tipo, QStringLiteral("ANTES")) << c.caso;
    }
}

TEST_F(ImpressorasTest, PictureOfThePrinterDialog)
{
    TFormImpressoras impressoras;
    impressoras.PanelMensagem->setText(QStringLiteral("TAVOREN, prepare a impressora com o formulário: 1-NOTA FISCAL"));
    // Entry 1 is the registered EPSON, so the port label must read /dev/null; choosing it fills
    // the label without any click.
    impressoras.ComboImpressoras->setCurrentIndex(1);
    impressoras.show();
    FotografarTela(&impressoras, {.Textos = {{"LabelCopias", "Número de cópias"}, {"GroupCopias", "Cópias"}}});
    EXPECT_EQ(impressoras.LabelPorta->text(), QStringLiteral("/dev/null"));
}

TEST_F(ImpressorasTest, PictureOfThePrinterTypeDialog)
{
    // The dialog takes the screen by reference, so tela is declared before it and outlives it. Its
    // setter does nothing because this test does not choose a type.
    struct Tela : ITipoImpressora {
        void DefinirTipoImpressora(const QString&) override {}
    } tela;
    TFormEscolheImpr tipo(tela);
    tipo.show();
    EXPECT_TRUE(tipo.findChild<QRadioButton*>(QStringLiteral("RadioGroup1_0"))->isChecked()) << "the matrix printer";
    FotografarTela(&tipo, {nullptr, -1, {{"RadioGroup1_0", QStringLiteral("Impressora Matricial")},
                                         {"RadioGroup1_1", QStringLiteral("Impressora Jato de Tinta")},
                                         {"bbOk", QStringLiteral("OK")}}});
}

} // namespace
} // namespace tavoren::test
