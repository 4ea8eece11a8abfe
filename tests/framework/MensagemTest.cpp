/*
 * Checks the message window and the functions that ask through it. Some tests drive a TFormMens
 * directly: PrepararMensagem sets caption, icon, buttons and focus from the kind, and the window
 * is then opened without blocking so that clicks and keys can be sent. The others call the asking
 * functions while a ScriptedAnswers object is alive; it hands back queued results and records what
 * was asked. Answers are therefore queued before the call, and any left over when the object is
 * destroyed fail the test.
 */
#include "framework/data/Sessao.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/FormMens.h"
#include "tests/support/ScriptedAnswers.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace tavoren;
using tavoren::test::ScriptedAnswers;

namespace {

// One row of the kind table. botoes and esquerdas are paired by index, an empty foco means that no
// button is recorded for the focus, and a null icone means that no icon shows.
struct KindCase {
    quint8 tipo;
    const char* titulo;
    QStringList botoes;         // left to right
    QList<int> esquerdas;       // their left positions
    const char* foco;
    const char* icone;
};

// Asks isHidden() rather than isVisible(), because the window has not been shown and isVisible()
// would be false for all its buttons. Sorting by x gives the order on screen, whatever order the
// members are listed in.
QList<QPushButton*> VisiveisOrdenados(TFormMens& f)
{
    QList<QPushButton*> r;
    for (QPushButton* b : {f.bbSim, f.bbNao, f.bbCancel, f.bbOk})
        if (!b->isHidden())
            r.append(b);
    std::sort(r.begin(), r.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
    return r;
}

class MensagemTest : public ::testing::Test {
protected:
    // Lower case with an accent, so that the upper-cased JOÃO in the shown text proves something.
    // The session is global, hence the clearing in TearDown.
    void SetUp() override { Sessao().Login = QStringLiteral("joão"); }
    void TearDown() override { Sessao().Login.clear(); }
};

} // namespace

TEST_F(MensagemTest, EachKindSetsCaptionIconButtonsPositionsAndFocus)
{
    // Buttons are packed to the right: the last one sits at 300, the one before it at 216 and a
    // third at 133. Kind 32 has no &Excluir, so its &Alterar moves from 133 to 216. The row with 0
    // covers a kind without buttons or icon.
    const QList<KindCase> casos = {
        {1, "Mensagem Confirma Exclusão", {"&Sim", "&Não"}, {216, 300}, "&Não", "ImgExc"},
        {2, "Mensagem Confirma Gravação", {"&Sim", "&Não", "&Cancelar"}, {133, 216, 300}, "&Cancelar", "ImgGrav"},
        {4, "Mensagem de Advertência", {"&OK"}, {300}, "&OK", "ImgAdv"},
        {8, "Mensagem de Informação", {"&OK"}, {300}, "&OK", "ImgInfo"},
        {16, "Mensagem de Confirmação", {"&Sim", "&Não"}, {216, 300}, "&Não", "ImgConf"},
        {32, "Atenção", {"&Alterar", "&Cancelar"}, {216, 300}, "&Cancelar", "ImgResAEC"},
        {64, "Atenção", {"&Alterar", "&Excluir", "&Cancelar"}, {133, 216, 300}, "&Alterar", "ImgResAEC"},
        {0, "Confirmar Exclusão de Arquivos", {}, {}, "", nullptr},
        {128, "Mensagem de Confirmação", {"&OK", "&Cancelar"}, {216, 300}, "&OK", "ImgConf"},
    };
    for (const KindCase& c : casos) {
        SCOPED_TRACE(int(c.tipo));
        TFormMens f;
        f.PrepararMensagem(QStringLiteral("X"), c.tipo);
        EXPECT_EQ(f.windowTitle(), QString::fromUtf8(c.titulo));
        const QList<QPushButton*> visiveis = VisiveisOrdenados(f);
        QStringList titulos;
        QList<int> esquerdas;
        for (QPushButton* b : visiveis) {
            titulos.append(b->text());
            esquerdas.append(b->x());
        }
        EXPECT_EQ(titulos, c.botoes);
        EXPECT_EQ(esquerdas, c.esquerdas);
        EXPECT_EQ(f.BotaoFoco ? f.BotaoFoco->text() : QString(), QString::fromUtf8(c.foco));
        int icones = 0;
        for (QLabel* img : {f.ImgExc, f.ImgGrav, f.ImgAdv, f.ImgInfo, f.ImgConf, f.ImgResAEC})
            if (!img->isHidden()) {
                ++icones;
                EXPECT_EQ(img->objectName(), QString::fromLatin1(c.icone));
            }
        // The loop above checks names alone, so the count is what catches a missing icon.
        EXPECT_EQ(icones, c.icone ? 1 : 0);
    }
}

TEST_F(MensagemTest, ButtonsAndKeysGiveTheirResults)
{
    struct Caso {
        quint8 tipo;
        // Acts on the open window. A button keeps its result under another caption: for kind 64
        // bbNao gives mrNo, which PerguntarRegistroExistente takes as the wish to delete.
        std::function<void(TFormMens&)> acao;
        int esperado;
    };
    const QList<Caso> casos = {
        {4, [](TFormMens& f) { QTest::mouseClick(f.bbOk, Qt::LeftButton); }, mrOk},
        {4, [](TFormMens& f) { QTest::keyClick(&f, Qt::Key_Escape); }, mrCancel},
        {2, [](TFormMens& f) { QTest::mouseClick(f.bbSim, Qt::LeftButton); }, mrYes},
        {2, [](TFormMens& f) { QTest::mouseClick(f.bbNao, Qt::LeftButton); }, mrNo},
        {2, [](TFormMens& f) { QTest::mouseClick(f.bbCancel, Qt::LeftButton); }, mrCancel},
        {64, [](TFormMens& f) { QTest::mouseClick(f.bbNao, Qt::LeftButton); }, mrNo},
        {32, [](TFormMens& f) { QTest::mouseClick(f.bbSim, Qt::LeftButton); }, mrYes},
        // Enter in the text presses Yes when shown, else OK.
        {16, [](TFormMens& f) { QTest::keyClick(f.Memo1, Qt::Key_Return); }, mrYes},
        {8, [](TFormMens& f) { QTest::keyClick(f.Memo1, Qt::Key_Return); }, mrOk},
        // No known bit: no button; only Esc closes it.
        {0, [](TFormMens& f) { QTest::keyClick(f.Memo1, Qt::Key_Return); QTest::keyClick(&f, Qt::Key_Escape); },
         mrCancel},
        {2, [](TFormMens& f) { f.close(); }, mrCancel},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(int(c.tipo));
        TFormMens f;
        f.PrepararMensagem(QStringLiteral("texto"), c.tipo);
        // The spy has to exist before the action, since finished() carries the result and is
        // emitted while the action runs. open() returns at once, where exec() would block the
        // test.
        QSignalSpy fim(&f, &QDialog::finished);
        f.open();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
        c.acao(f);
        // Fatal, because the next line reads the first emission.
        ASSERT_EQ(fim.count(), 1);
        EXPECT_EQ(fim.at(0).at(0).toInt(), c.esperado);
    }
}

TEST_F(MensagemTest, ShownWindowFocusesTheRecordedButton)
{
    TFormMens f;
    f.PrepararMensagem(QStringLiteral("x"), tmConfirmaGravacao);
    f.open();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    EXPECT_EQ(f.focusWidget(), f.bbCancel);
    f.done(mrCancel);
}

// A box shows its whole text: a longer text grows the box downwards with its buttons below the text, and only a
// text taller than the display scrolls, the box still inside the display.
TEST_F(MensagemTest, TheBoxGrowsToItsTextAndScrollsOnlyBeyondTheDisplay)
{
    const int alturaTela = QGuiApplication::primaryScreen()->availableGeometry().height();
    for (int linhas : {1, 7, 8, 20, 200}) {
        SCOPED_TRACE(linhas);
        TFormMens f;
        QStringList texto;
        for (int i = 0; i < linhas; ++i)
            texto.append(QStringLiteral("linha %1").arg(i));
        f.PrepararMensagem(texto.join(QLatin1String("\r\n")), tmInformacao);
        f.open();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
        // Assumes a display on which 20 lines and the buttons fit; 200 lines must exceed it.
        const bool cabe = linhas <= 20;
        EXPECT_EQ(f.Memo1->verticalScrollBar()->isVisible(), !cabe);
        if (cabe)
            EXPECT_GE(f.Memo1->viewport()->height(),
                      linhas * f.Memo1->fontMetrics().lineSpacing()) << "the whole text in view";
        // bottom() is the last pixel row inside the rectangle, so buttons that directly touch the
        // text still pass.
        EXPECT_GE(f.bbOk->y(), f.Memo1->geometry().bottom()) << "the buttons below the text";
        EXPECT_LE(f.bbOk->geometry().bottom(), f.height());
        EXPECT_LE(f.height(), alturaTela);
        EXPECT_GE(f.height(), 158);
        f.done(mrOk);
    }
}

TEST_F(MensagemTest, MessageBoxRecordsWhatItShowedAndReturnsTheAnswer)
{
    ScriptedAnswers respostas;
    respostas.Responder(mrNo);
    EXPECT_EQ(MostrarMensagem(QStringLiteral("Deseja salvar?"), tmConfirmaGravacao), mrNo);
    const TMensagemExibida& m = respostas.Ultima();
    EXPECT_EQ(m.tipo, tmConfirmaGravacao);
    EXPECT_EQ(m.mensagem, QStringLiteral("Deseja salvar?"));
    // What the window displays: the login on a line of its own, then the message. The field
    // mensagem holds the text as the caller passed it.
    EXPECT_EQ(m.texto, QStringLiteral("JOÃO\r\nDeseja salvar?")); // login upper-cased, accents kept
    EXPECT_EQ(m.titulo, QStringLiteral("Mensagem Confirma Gravação"));
    EXPECT_EQ(m.botoes, (QStringList{"&Sim", "&Não", "&Cancelar"}));
    EXPECT_EQ(m.botaoFoco, QStringLiteral("&Cancelar"));
}

TEST_F(MensagemTest, ExistingRecordQuestion)
{
    struct Caso {
        QList<int> respostas;
        const char* esperado;
        int mensagens;
    };
    // The second question comes only after mrNo to the first. Refusing it gives "mrCancelar" and
    // does not return to the first question, so {mrNo, mrNo} ends after two messages.
    const QList<Caso> casos = {
        {{mrYes}, "mrAlterar", 1},
        {{mrNo, mrYes}, "mrExcluir", 2},
        {{mrNo, mrNo}, "mrCancelar", 2},
        {{mrCancel}, "mrCancelar", 1},
    };
    for (const Caso& c : casos) {
        ScriptedAnswers respostas;
        for (int r : c.respostas)
            respostas.Responder(r);
        EXPECT_EQ(PerguntarRegistroExistente(), QString::fromLatin1(c.esperado));
        // Fatal, as the lines below index the list; the count also shows that no confirmation was
        // asked when it should not be.
        ASSERT_EQ(respostas.Mensagens().size(), c.mensagens);
        EXPECT_EQ(respostas.Mensagens()[0].tipo, tmAlterarExcluir);
        EXPECT_EQ(respostas.Mensagens()[0].mensagem, QStringLiteral("Registro já existente. O que deseja fazer?"));
        if (c.mensagens == 2) {
            EXPECT_EQ(respostas.Mensagens()[1].tipo, tmConfirmacao);
            EXPECT_EQ(respostas.Mensagens()[1].mensagem, QStringLiteral("Tem certeza que deseja excluir?"));
        }
    }
}

TEST_F(MensagemTest, RequiredValueWarning)
{
    ScriptedAnswers respostas;
    respostas.Responder(mrOk);
    // The function puts "Informe um " in front, so the caller supplies the noun and the full stop.
    AvisarInformeUm(QStringLiteral("CPF válido."));
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Informe um CPF válido."));
    EXPECT_EQ(respostas.Ultima().tipo, tmAdvertencia);
}

TEST_F(MensagemTest, PrinterChoiceThroughTheRegisteredDialog)
{
    // Registers a stand-alone window in place of a printer dialog. The object names are the
    // contract: the message is written to PanelMensagem, and the port and the number of copies are
    // read back from LabelPorta and SpinEdit1. The labels and the spin box belong to the window
    // and are deleted with it.
    DefinirFabricaEscolhaImpressora([] {
        auto janela = std::make_unique<QWidget>();
        (new QLabel(janela.get()))->setObjectName(QStringLiteral("PanelMensagem"));
        auto* porta = new QLabel(QStringLiteral("LPT1"), janela.get());
        porta->setObjectName(QStringLiteral("LabelPorta"));
        auto* copias = new QSpinBox(janela.get());
        copias->setObjectName(QStringLiteral("SpinEdit1"));
        copias->setRange(1, 999);
        return janela;
    });
    ScriptedAnswers respostas;
    QString mensagemVista;
    respostas.ResponderDialogo([&](QWidget& j) {
        mensagemVista = j.findChild<QLabel*>(QStringLiteral("PanelMensagem"))->text();
        j.findChild<QSpinBox*>(QStringLiteral("SpinEdit1"))->setValue(3);
        return int(mrOk);
    });
    EXPECT_EQ(MostrarEscolhaImpressora(QStringLiteral("Imprimir pedido")), QVariant(QVariantList{"LPT1", 0, 0, 3}));
    EXPECT_EQ(mensagemVista, QStringLiteral("Imprimir pedido"));

    // Two windows in a row: accepting the first yields its port, cancelling the second yields an
    // empty string.
    respostas.ResponderDialogo(mrOk).ResponderDialogo(mrCancel);
    EXPECT_EQ(ObterPortaImpressora(), QStringLiteral("LPT1"));
    EXPECT_EQ(ObterPortaImpressora(), QString());
    // The factory is global; an empty one removes the registration for later tests.
    DefinirFabricaEscolhaImpressora({});
}

TEST_F(MensagemTest, InputBoxAnswers)
{
    ScriptedAnswers respostas;
    respostas.ResponderTexto(QStringLiteral("ABC")).CancelarTexto();
    QString valor = QStringLiteral("padrão");
    EXPECT_TRUE(PerguntarTexto(QStringLiteral("Busca"), QStringLiteral("Informe (o/a) Nome."), valor));
    EXPECT_EQ(valor, QStringLiteral("ABC"));
    // Cancelling leaves valor as it was, so it still holds ABC from the first answer.
    EXPECT_FALSE(PerguntarTexto(QStringLiteral("Busca"), QStringLiteral("Informe (o/a) Nome."), valor));
    EXPECT_EQ(valor, QStringLiteral("ABC"));
    EXPECT_EQ(respostas.Entradas().size(), 2);
    EXPECT_EQ(respostas.Entradas()[0].titulo, QStringLiteral("Busca"));
}

TEST_F(MensagemTest, UnscriptedQuestionFailsTheTestInsteadOfBlocking)
{
    // The macro demands exactly one failure with the given text. The inner comparison must
    // therefore hold, which fixes mrCancel as the result of an unscripted question.
    // ScriptedAnswers lives inside the statement so that its destructor, which reports unused
    // answers, runs while failures are being caught.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedAnswers respostas;
            EXPECT_EQ(MostrarMensagem(QStringLiteral("sem resposta"), tmConfirmacao), mrCancel);
        },
        "message box without a scripted answer");
    EXPECT_NONFATAL_FAILURE({ ScriptedAnswers respostas; respostas.Responder(mrYes); }, "left unused");
}

TEST_F(MensagemTest, WarningsMayBeAcceptedWithoutScripting)
{
    ScriptedAnswers respostas;
    // Covers warnings and information boxes, which then return mrOk without a queued answer but
    // are still recorded.
    respostas.AceitarAvisos();
    EXPECT_EQ(MostrarMensagem(QStringLiteral("aviso"), tmAdvertencia), mrOk);
    EXPECT_EQ(MostrarMensagem(QStringLiteral("info"), tmInformacao), mrOk);
    EXPECT_EQ(respostas.TextosMensagens(), (QStringList{"aviso", "info"}));
}
