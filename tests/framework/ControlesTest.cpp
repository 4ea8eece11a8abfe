/*
 * Exercises the widget toolkit through real Qt widgets: synthetic typing and focus changes go in,
 * and the tests read back text, palettes, fonts, labels and window visibility. The edit tests
 * share a fixture whose window must be active before focus can move. Several of them install a
 * handler on a control before attaching the behaviour under test, because that order decides
 * whether the handler is kept, chained or left in charge. Window tests look dialogs up through
 * global accessors and flush deferred deletion by hand, since no event loop is running. The last
 * group covers free routines for text, panels, file download and stored settings.
 */
#include "framework/widgets/CompCtrl.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosSistema.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/FormAguarde.h"
#include "framework/widgets/FormProcesso.h"
#include "framework/widgets/FrameValorMinMax.h"
#include "framework/widgets/PainelResizer.h"
#include "framework/widgets/PoliticaCalculoEditValorDesc.h"
#include "framework/widgets/VaskEdit.h"
#include "framework/widgets/WizardPageControl.h"
#include "tests/support/Digitacao.h"
#include "tests/support/ScriptedAnswers.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QThread>
#include <QUrl>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace tavoren;
using tavoren::test::Digitar;
using tavoren::test::ScriptedAnswers;

namespace {

// Stands for a data-bound edit in the enabling test, where it is expected to go read-only while a
// plain QLineEdit is disabled. Q_OBJECT gives it a meta-object of its own, which is why the moc
// output is included at the end.
class TDBEdit : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;
};

const QColor kAzul(0, 128, 192);

// Reads the Active colour group whatever state the widget is in. For a disabled widget this is not
// the colour on screen, so the disabled look has to be checked through QPalette::Disabled.
QColor Fundo(const QWidget* w)
{
    return w->palette().color(QPalette::Active, QPalette::Base);
}

// A plain window (no key conventions of its own) holding a few edits.
class ControlesTest : public ::testing::Test {
protected:
    // Focus events reach a widget only while its window is active, hence the wait at the end. If
    // it fails, the fatal assertion makes gtest skip the test body, and TearDown still runs.
    void SetUp() override
    {
        janela = new QWidget;
        auto* layout = new QVBoxLayout(janela);
        for (int i = 0; i < 4; ++i) {
            auto* e = new QLineEdit(janela);
            e->setObjectName(QStringLiteral("Edit%1").arg(i));
            layout->addWidget(e);
            edits.append(e);
        }
        vask = new TVaskEdit(janela);
        vask->setObjectName(QStringLiteral("EditVask"));
        layout->addWidget(vask);
        janela->show();
        QApplication::setActiveWindow(janela);
        ASSERT_TRUE(QTest::qWaitForWindowActive(janela));
    }
    // The window owns the edits and the TVaskEdit, so this one delete frees them all. The pointers
    // left behind are not reused, because gtest builds a new fixture object for each test.
    void TearDown() override { delete janela; }

    QWidget* janela = nullptr;
    QList<QLineEdit*> edits;
    TVaskEdit* vask = nullptr;
};

} // namespace

TEST_F(ControlesTest, CompCtrlColoursOnFocusAndLeavesOwnHandlersAlone)
{
    TCompCtrl::Create(edits[0]);
    QStringList proprios;
    // Must be set before Create, which is expected to leave an existing OnEnter in place. That is
    // why edits[1] later records "enter" and does not turn blue.
    TEventosControle::De(edits[1])->OnEnter = [&](QWidget*) { proprios.append(QStringLiteral("enter")); };
    TCompCtrl::Create(edits[1]);

    // Moves focus elsewhere first. If edits[0] already had it, setFocus would change nothing and
    // no focus-in event would colour it.
    edits[2]->setFocus();
    edits[0]->setFocus();
    EXPECT_EQ(Fundo(edits[0]), kAzul);
    EXPECT_TRUE(edits[0]->font().bold());
    edits[1]->setFocus();
    EXPECT_EQ(Fundo(edits[0]), QColor(Qt::white));
    EXPECT_FALSE(edits[0]->font().bold());
    EXPECT_EQ(proprios, QStringList{"enter"});
    EXPECT_NE(Fundo(edits[1]), kAzul); // its own OnEnter stays, no colour
}

TEST_F(ControlesTest, CompCtrlKeyFilters)
{
    struct Caso {
        std::function<void(TCompCtrl*)> filtros;
        QString digitado;
        QString esperado;
    };
    // In the first case the dot becomes a comma, the later comma is dropped as a second separator,
    // and "a" and "-" are refused: "1.5,2a-" gives "1,52". FiltrarNumerico differs in that it
    // keeps repeated commas and drops the dot. FiltrarMaiuscula also strips accents, while
    // FiltrarLetra refuses "ç" and keeps the case as typed.
    const QList<Caso> casos = {
        {[](TCompCtrl* c) { c->FiltrarDecimal(); }, QStringLiteral("1.5,2a-"), QStringLiteral("1,52")},
        {[](TCompCtrl* c) { c->FiltrarDecimal()->FiltrarMaiuscula(); }, QStringLiteral("12.3"), QStringLiteral("12,3")},
        {[](TCompCtrl* c) { c->FiltrarNumerico(); }, QStringLiteral("1,2,3.x"), QStringLiteral("1,2,3")},
        {[](TCompCtrl* c) { c->FiltrarMaiuscula(); }, QStringLiteral("ação~"), QStringLiteral("ACAO")},
        {[](TCompCtrl* c) { c->FiltrarLetra(); }, QStringLiteral("ab1 C-ç"), QStringLiteral("abC")},
    };
    for (const Caso& c : casos) {
        auto* e = new QLineEdit(janela);
        c.filtros(TCompCtrl::Create(e));
        e->setFocus();
        Digitar(e, c.digitado);
        EXPECT_EQ(e->text(), c.esperado) << c.digitado.toStdString();
        delete e;
    }

    // An edit with its own key handler keeps it and is not filtered.
    auto* proprio = new QLineEdit(janela);
    int chamadas = 0;
    // Assigned before Create, so the later FiltrarNumerico must not replace it. The two letters
    // arriving intact show that no filter ran, and the count of 2 shows one call per typed
    // character.
    TEventosControle::De(proprio)->OnKeyPress = [&](QWidget*, QChar&) { ++chamadas; };
    TCompCtrl::Create(proprio)->FiltrarNumerico();
    proprio->setFocus();
    Digitar(proprio, QStringLiteral("ab"));
    EXPECT_EQ(proprio->text(), QStringLiteral("ab"));
    EXPECT_EQ(chamadas, 2);
}

TEST_F(ControlesTest, EnablingGroupsOfControls)
{
    auto* dados = new TDBEdit(janela);
    const QColor amarelo(255, 255, 192);
    // The same call treats the two kinds differently: the plain edit is disabled and takes the
    // button colour, while the TDBEdit stays enabled and only becomes read-only. The yellow
    // applies on enabling.
    HabilitarCamposCor({edits[0], dados}, false, amarelo);
    EXPECT_FALSE(edits[0]->isEnabled());
    EXPECT_EQ(edits[0]->palette().color(QPalette::Disabled, QPalette::Base),
              QApplication::palette().color(QPalette::Button));
    EXPECT_TRUE(dados->isEnabled());
    EXPECT_TRUE(dados->isReadOnly());

    HabilitarCamposCor({edits[0], dados}, true, amarelo);
    EXPECT_TRUE(edits[0]->isEnabled());
    EXPECT_EQ(Fundo(edits[0]), amarelo);
    EXPECT_FALSE(dados->isReadOnly());

    const QColor antes = Fundo(edits[1]);
    // This variant takes no colour, so the background must be the same before and after.
    HabilitarCampos({edits[1]}, false);
    EXPECT_FALSE(edits[1]->isEnabled());
    EXPECT_EQ(Fundo(edits[1]), antes);
}

TEST_F(ControlesTest, VaskEditUpperCaseDigitsOnlyAndFocusLook)
{
    QStringList eventos;
    // Records the background as the handler sees it. "enter-colorido" therefore proves that the
    // control applies its focus look before it calls OnEnter.
    TEventosControle::De(vask)->OnEnter = [&](QWidget* w) {
        eventos.append(Fundo(w) == kAzul ? QStringLiteral("enter-colorido") : QStringLiteral("enter"));
    };
    vask->setFocus();
    EXPECT_EQ(eventos, QStringList{"enter-colorido"});
    EXPECT_TRUE(vask->font().bold());
    // The accent survives here ("ç" becomes "Ç"), unlike with FiltrarMaiuscula, which turns it
    // into a plain "C".
    Digitar(vask, QStringLiteral("abç1"));
    EXPECT_EQ(vask->text(), QStringLiteral("ABÇ1"));

    vask->clear();
    // Despite the name, the comma is still accepted: from "1a.2,3" the letter and the dot are
    // dropped, leaving "12,3".
    vask->SetSomenteNumeros(true);
    Digitar(vask, QStringLiteral("1a.2,3"));
    EXPECT_EQ(vask->text(), QStringLiteral("12,3"));

    edits[0]->setFocus();
    EXPECT_EQ(Fundo(vask), QColor(Qt::white));
    EXPECT_FALSE(vask->font().bold());

    // Disabled while focused, it still gets its normal look back when the focus leaves it.
    vask->setFocus();
    // Fatal on purpose: if the edit were not blue at this point, finding it white afterwards would
    // prove nothing.
    ASSERT_EQ(Fundo(vask), kAzul);
    vask->setEnabled(false);
    EXPECT_FALSE(vask->hasFocus());
    EXPECT_EQ(Fundo(vask), QColor(Qt::white));
}

TEST(FrameValorMinMaxTest, FilterByChoiceAndKind)
{
    struct Caso {
        int item;
        const char* ini;
        const char* fim;
        int tipo;
        bool preenchido;
        const char* filtro;
    };
    // Item 0 builds ">=", item 1 "<=" and item 2 "between"; kind 0 writes four decimals and kind 1
    // whole numbers. Text that is no number counts as filled but reads as zero, so "abc" to "3,5"
    // gives "between .0000 and 3.5000". With item 0 only the first edit counts: an empty start
    // with "9" as the end is not filled.
    const QList<Caso> casos = {
        {0, "10,5", "", 0, true, " and pedvl >= 10.5000"},
        {1, "0,25", "", 0, true, " and pedvl <= .2500"},
        {2, "1", "2", 1, true, " and pedvl between 1 and 2"},
        {2, "", "7", 1, true, " and pedvl between 0 and 7"},
        {2, "abc", "3,5", 0, true, " and pedvl between .0000 and 3.5000"},
        {0, "x", "", 1, true, " and pedvl >= 0"},
        {0, "", "9", 1, false, ""},
        {2, "", "", 0, false, ""},
    };
    for (const Caso& c : casos) {
        TFrameValorMinMax frame;
        frame.cbFlag->setCurrentIndex(c.item);
        frame.EditVlIni->setText(QString::fromUtf8(c.ini));
        frame.EditVlFim->setText(QString::fromUtf8(c.fim));
        EXPECT_EQ(frame.Preenchido(), c.preenchido) << c.item << c.ini << c.fim;
        // Starts with old text so that the unfilled cases show the output being overwritten with
        // an empty string, not left as it was.
        QString filtro = QStringLiteral("antigo");
        frame.MontarFiltro(QStringLiteral("pedvl"), c.tipo, filtro);
        EXPECT_EQ(filtro, QString::fromUtf8(c.filtro));
    }
    TFrameValorMinMax frame;
    // isHidden reports the widget's own flag, so the frame need not be shown. isVisible would be
    // false here whatever the choice.
    EXPECT_TRUE(frame.EditVlFim->isHidden());
    frame.cbFlag->setCurrentIndex(2);
    EXPECT_FALSE(frame.EditVlFim->isHidden());
    EXPECT_FALSE(frame.Lblentre->isHidden());
    frame.cbFlag->setCurrentIndex(1);
    EXPECT_TRUE(frame.EditVlFim->isHidden());
}

TEST_F(ControlesTest, SaleValueAndDiscountPolicy)
{
    int enterAnterior = 0;
    // Installed before the policy is built on the same edit. The policy has to call it as well as
    // doing its own work on entry, hence the count of 1.
    TEventosControle::De(edits[1])->OnEnter = [&](QWidget*) { ++enterAnterior; };
    edits[0]->setText(QStringLiteral("10,00"));
    edits[1]->setText(QStringLiteral("9,50"));
    TPoliticaCalculoEditValorDesc politica(edits[0], edits[1], edits[2]);

    edits[1]->setFocus();
    EXPECT_EQ(enterAnterior, 1);
    EXPECT_FALSE(politica.ValorVendaAlterado());
    EXPECT_EQ(edits[2]->text(), QStringLiteral("0")); // an empty percent reads as 0
    // The edit was entered holding 9,50, and that counts as unaltered; only a different value,
    // 9,00 here, makes the policy report a change. The percent edit follows the same pattern, from
    // 0 to 5.
    edits[1]->setText(QStringLiteral("9,00"));
    EXPECT_TRUE(politica.ValorVendaAlterado());

    edits[2]->setFocus();
    EXPECT_FALSE(politica.PercentualAlterado());
    edits[2]->setText(QStringLiteral("5"));
    EXPECT_TRUE(politica.PercentualAlterado());

    edits[0]->setText(QStringLiteral("0"));
    EXPECT_FALSE(politica.PercentualAlterado()); // no product value: nothing to recompute
}

TEST(PainelResizerTest, SlidesInStepsOnTheInterfaceThread)
{
    QWidget tela;
    auto* caixa = new QGroupBox(QStringLiteral("Busca avançada ( Ctrl + F )"), &tela);
    tela.show();
    QList<int> alturas;
    bool foraDaInterface = false;
    // Watches the box without interfering: returning false lets the resize go on to the widget.
    // aoMudar must be set before the filter is installed, as calling an empty std::function
    // throws.
    struct Observador : QObject {
        std::function<void()> aoMudar;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Resize)
                aoMudar();
            return false;
        }
    } observador;
    observador.aoMudar = [&] {
        alturas.append(caixa->height());
        // Accumulates with |=, so a single resize made on another thread is enough to fail the
        // final check.
        foraDaInterface |= QThread::currentThread() != qApp->thread();
    };
    TPainelResizer resizer(caixa, 12, 260);
    resizer.DefinirIntervaloPasso(0);
    EXPECT_EQ(caixa->title(), QStringLiteral(" + Busca avançada ( Ctrl + F )"));
    EXPECT_EQ(caixa->height(), 12);
    // Installed only after the constructor has collapsed the box to 12, which keeps that first
    // resize out of the recorded heights.
    caixa->installEventFilter(&observador);

    for (const auto& [altura, titulo] :
         {std::pair{260, " - Busca avançada ( Ctrl + F )"}, std::pair{12, " + Busca avançada ( Ctrl + F )"}}) {
        alturas.clear();
        resizer.Alternar();
        resizer.Alternar(); // ignored while sliding
        ASSERT_TRUE(QTest::qWaitFor([&] { return !resizer.EmAndamento(); }, 10000));
        EXPECT_EQ(caixa->height(), altura);
        EXPECT_EQ(resizer.AlturaAtual(), altura);
        EXPECT_EQ(caixa->title(), QString::fromUtf8(titulo));
        ASSERT_FALSE(alturas.isEmpty());
        EXPECT_EQ(alturas.last(), altura);
        // Steps of ten from 12 reach 252 after 24 resizes, and the 25th covers the last 8. Had the
        // second Alternar been obeyed, extra or reversed steps would change this count.
        EXPECT_EQ(alturas.size(), 25); // (260 - 12) / 10 rounded up: one way only
    }
    EXPECT_FALSE(foraDaInterface);
}

TEST(WizardPageControlTest, MovesWithinThePages)
{
    QTabWidget paginas;
    for (int i = 0; i < 3; ++i)
        paginas.addTab(new QWidget, QString::number(i));
    // Starts on the last page so that the wizard's jump back to page 0 on construction can be
    // seen.
    paginas.setCurrentIndex(2);
    TWizardPageControl wizard(&paginas);
    EXPECT_EQ(paginas.currentIndex(), 0);
    EXPECT_TRUE(paginas.tabBar()->isHidden());
    wizard.Voltar();
    EXPECT_EQ(paginas.currentIndex(), 0);
    wizard.Avancar();
    wizard.Avancar();
    // With three pages the second Avancar already reaches index 2; this third one must stay there.
    wizard.Avancar();
    EXPECT_EQ(paginas.currentIndex(), 2);
    wizard.IrParaPagina(1);
    EXPECT_EQ(paginas.currentIndex(), 1);
}

TEST(FormAguardeTest, ShowAndCloseTheWaitWindow)
{
    FecharAguarde(); // nothing open: nothing happens
    MostrarAguarde(2);
    ASSERT_NE(FormAguarde(), nullptr);
    EXPECT_TRUE(FormAguarde()->isVisible());
    EXPECT_EQ(FormAguarde()->Label1->text(), QStringLiteral("Processando Dados"));
    EXPECT_EQ(DialogoAberto(TDialogoFrente::Aguarde), FormAguarde());
    // Called while the window is still open: the text changes to the one for kind 1 without a
    // close in between.
    MostrarAguarde(1);
    EXPECT_EQ(FormAguarde()->Label1->text(), QStringLiteral("Imprimindo Relatório"));
    FecharAguarde();
    EXPECT_EQ(FormAguarde(), nullptr);
    EXPECT_EQ(DialogoAberto(TDialogoFrente::Aguarde), nullptr);
}

TEST(ProcessamentoTest, RunsTheEventAndLeavesTheLogOpen)
{
    EXPECT_THROW(
        {
            try {
                TProcessamento semEvento({});
            } catch (const std::invalid_argument& e) {
                EXPECT_STREQ(e.what(), "O evento de processamento não foi informado");
                // Rethrown so that the outer EXPECT_THROW still sees the exception type after the
                // message has been checked.
                throw;
            }
        },
        std::invalid_argument);

    // Begins as true, so the later false can only come from the event having run with the close
    // button disabled.
    bool fecharHabilitadoDurante = true;
    TProcessamento processamento([&] {
        fecharHabilitadoDurante = FormProcesso()->bbFechar->isEnabled();
        FormProcesso()->EscreverMensagem(QStringLiteral("Iniciando"), 0);
        FormProcesso()->EscreverMensagem(QStringLiteral("Falhou o item 3"), 1);
        FormProcesso()->EscreverMensagem(QStringLiteral("Concluído"), 3);
    });
    processamento.Executar();
    // A QPointer turns null when the form is destroyed, which lets the end of the test tell a
    // deleted window from a merely hidden one.
    QPointer<TFormProcesso> form = FormProcesso();
    ASSERT_TRUE(form);
    EXPECT_FALSE(fecharHabilitadoDurante);
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->bbFechar->isEnabled());

    const QStringList linhas = form->RichEdit1->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(linhas.size(), 3);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^ \\[\\d\\d:\\d\\d:\\d\\d\\] Falhou o item 3$"))
                    .match(linhas[1])
                    .hasMatch())
        << linhas[1].toStdString();
    // The time is black, the text in its kind's colour.
    const QTextBlock bloco = form->RichEdit1->document()->findBlockByNumber(1);
    // Qt splits a block into fragments where the format changes, so this list also checks that the
    // line has exactly two runs: black for the time and red for kind 1.
    QList<QColor> cores;
    for (auto it = bloco.begin(); !it.atEnd(); ++it)
        cores.append(it.fragment().charFormat().foreground().color());
    EXPECT_EQ(cores, (QList<QColor>{QColor(0, 0, 0), QColor(255, 0, 0)}));

    // Esc asks; No keeps the window, Yes closes it.
    ScriptedAnswers respostas;
    // The answers are queued before the keys are sent, because the question is asked while the key
    // press is being handled. They are used in order: No first, then Yes.
    respostas.Responder(mrNo).Responder(mrYes);
    QTest::keyClick(form->RichEdit1, Qt::Key_Escape);
    EXPECT_TRUE(form->isVisible());
    QTest::keyClick(form->RichEdit1, Qt::Key_Escape);
    EXPECT_EQ(respostas.TextosMensagens(),
              (QStringList{"Deseja realmente desistir da operação?", "Deseja realmente desistir da operação?"}));
    EXPECT_FALSE(form->isVisible());
    // Closing only schedules the deletion. With no event loop running, the pending DeferredDelete
    // has to be delivered explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull());
}

TEST(ProcessamentoTest, AFailingEventClosesTheWindowAndPropagates)
{
    TProcessamento processamento([] {
        FormProcesso()->EscreverMensagem(QStringLiteral("a"), 0);
        throw std::runtime_error("falha");
    });
    EXPECT_THROW(processamento.Executar(), std::runtime_error);
    QPointer<TFormProcesso> form = FormProcesso();
    // Either outcome is accepted right after the failure, destroyed or just hidden; the flush that
    // follows must then leave no form at all.
    EXPECT_TRUE(!form || !form->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull());
}

TEST(RotinasSistemaTest, ZeroPaddingAndChoice)
{
    // Separators are removed before padding: "1.234,5" becomes "12345", then three zeros bring it
    // to 8. Text already longer than the width is returned whole, not cut.
    EXPECT_EQ(CompletarZerosEsquerda(QStringLiteral("1.234,5"), 8), QStringLiteral("00012345"));
    EXPECT_EQ(CompletarZerosEsquerda(QStringLiteral("123456789"), 8), QStringLiteral("123456789"));
    EXPECT_EQ(CompletarZerosEsquerda(QStringLiteral(" 12 "), 4), QStringLiteral("0012"));
    EXPECT_EQ(EscolherTexto(true, QStringLiteral("S"), QStringLiteral("N")), QStringLiteral("S"));
    EXPECT_EQ(EscolherTexto(false, QStringLiteral("S"), QStringLiteral("N")), QStringLiteral("N"));
}

TEST(RotinasSistemaTest, DashboardPanelsAreKeyedByName)
{
    TListaPaineis lista;
    QWidget a, b, outroA;
    a.setObjectName(QStringLiteral("PanelPedidos"));
    b.setObjectName(QStringLiteral("PanelTitulos"));
    outroA.setObjectName(QStringLiteral("PanelPedidos"));
    RegistrarPainel(lista, &a);
    RegistrarPainel(lista, &b);
    // Has the same object name as the first panel, so it replaces that entry's widget instead of
    // adding a third. The entry also keeps its place, which is why "PanelTitulos" is still at the
    // head.
    RegistrarPainel(lista, &outroA);
    EXPECT_EQ(std::distance(lista.begin(), lista.end()), 2);
    ASSERT_NE(LocalizarPainel(lista, &a), nullptr);
    EXPECT_EQ(LocalizarPainel(lista, &a)->Painel, &outroA);
    EXPECT_EQ(lista.front().Nome, QStringLiteral("PanelTitulos")); // new entries go to the head
    QWidget c;
    c.setObjectName(QStringLiteral("PanelOutro"));
    EXPECT_EQ(LocalizarPainel(lista, &c), nullptr);
}

TEST(RotinasSistemaTest, DownloadWritesTheFileOnlyOnSuccess)
{
    QTemporaryDir pasta;
    const QString origem = pasta.filePath(QStringLiteral("origem.txt"));
    QFile f(origem);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("conteudo");
    // Closing flushes the buffered text to disk; the download reads the file by its path and could
    // otherwise find it empty.
    f.close();
    const QString destino = pasta.filePath(QStringLiteral("destino.txt"));
    // A file URL exercises the download routine without needing a network.
    EXPECT_TRUE(BaixarArquivoURL(QUrl::fromLocalFile(origem).toString(), destino));
    QFile lido(destino);
    ASSERT_TRUE(lido.open(QIODevice::ReadOnly));
    EXPECT_EQ(lido.readAll(), QByteArray("conteudo"));

    const QString falha = pasta.filePath(QStringLiteral("falha.txt"));
    EXPECT_FALSE(BaixarArquivoURL(QUrl::fromLocalFile(pasta.filePath(QStringLiteral("nao-existe"))).toString(), falha));
    EXPECT_FALSE(QFile::exists(falha));
}

TEST(RotinasSistemaTest, StoredValuesRoundTrip)
{
    QTemporaryDir pasta;
    // Has to come before the first read, since QSettings applies a new path only to objects
    // created afterwards. It points the stored values at the temporary folder, so the first lookup
    // finds nothing.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, pasta.path());
    EXPECT_EQ(LerValorRegistro(QStringLiteral("usuario")), QString());
    GravarValorRegistro(QStringLiteral("usuario"), QStringLiteral("MARIA"));
    EXPECT_EQ(LerValorRegistro(QStringLiteral("usuario")), QStringLiteral("MARIA"));
}

#include "ControlesTest.moc"
